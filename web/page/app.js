// The selection page: the duty as the selection screen takes it, the list of
// models, and for a picked model its graph, its drawing and its printouts. Every
// figure comes from the server; the page only lays them out.
"use strict";

const kPsiPerBar = 14.50377;
const kCubicFeetPerLitre = 0.03531466621266132;

// The entries each application type reads, as on the selection screen.
const kTypeEntries = {
  flow: ["air", "air-available", "inlet", "outlet", "flow"],
  fill: ["air", "air-available", "inlet", "receiver-start", "receiver-final", "receiver-capacity"],
  transfer: ["air", "air-available", "supply-start", "supply-min", "supply-capacity",
    "receiver-start", "receiver-final", "receiver-capacity"],
  empty: ["air", "air-available", "supply-start", "supply-min", "supply-capacity", "outlet"],
};
const kUnits = {
  imperial: { p: "psig", q: "scfm", v: "ft³" },
  metric: { p: "barg", q: "nl/min", v: "litres" },
};
// The list's column headings, as the screen captions them.
function headings(type, metric) {
  const first = type === "flow" ? (metric ? "Flow rate nl/min" : "Flow rate Scfm")
    : type === "empty" ? "Minutes to Empty" : "Fill Time Minutes";
  if (type === "flow")
    return ["Model Number", first, metric ? "Air used n.m3" : "Air Used Scfm", "Cycles / Min"];
  return ["Model Number", first, metric ? "Average Air used n.m3" : "Average Air Used Scfm",
    "Average Cycles / Min", metric ? "Total Air n.m3" : "Total Air S.Cu.Ft"];
}

const $ = (id) => document.getElementById(id);
const state = { metric: false, duty: null, outcome: null, picked: -1 };

function currentType() {
  return document.querySelector('input[name="type"]:checked').value;
}

function showType() {
  const type = currentType();
  const used = kTypeEntries[type];
  for (const entry of document.querySelectorAll(".entry")) {
    const on = used.includes(entry.dataset.entry);
    entry.hidden = !on;
    entry.querySelector("input").disabled = !on;
  }
  $("supply-legend").textContent = type === "transfer" || type === "empty" ? "Supply cylinder" : "Gas supply";
  $("outlet-legend").textContent = type === "fill" || type === "transfer" ? "Receiver" : "Delivery";
  $("ignore-flow").disabled = type !== "flow";
  if (type !== "flow") $("ignore-flow").checked = false;
  clearResults();
}

function showUnits() {
  const units = kUnits[state.metric ? "metric" : "imperial"];
  for (const unit of document.querySelectorAll(".unit")) unit.textContent = units[unit.dataset.kind];
  $("units").textContent = state.metric ? "Change to Imperial Units" : "Change to Metric Units";
}

// The screen's unit switch: every entry converted, metric to one decimal, imperial
// pressures to whole numbers; an entry that is not a number is left as it is.
function switchUnits() {
  state.metric = !state.metric;
  for (const entry of document.querySelectorAll(".entry")) {
    const input = entry.querySelector("input");
    const text = input.value.trim();
    if (!/^[-+]?(\d+\.?\d*|\.\d+)$/.test(text)) continue;
    const value = Number(text);
    const pressure = entry.querySelector(".unit").dataset.kind === "p";
    const factor = pressure ? kPsiPerBar : kCubicFeetPerLitre;
    input.value = state.metric ? (value / factor).toFixed(1) : (value * factor).toFixed(pressure ? 0 : 1);
  }
  showUnits();
  if (state.outcome) listSelections();
}

function duty(answers) {
  const entries = {};
  for (const name of kTypeEntries[currentType()]) entries[name] = $("e-" + name).value;
  const d = {
    format: "quorin-duty", version: 1, type: currentType(), metric: state.metric, entries,
    gas: Number($("gas").value), ignoreAir: $("ignore-air").checked, ignoreFlow: $("ignore-flow").checked,
  };
  if (answers) d.answers = "yes";
  return d;
}

function say(element, text) {
  element.textContent = text;
  element.hidden = !text;
}

function clearResults() {
  state.outcome = null;
  state.picked = -1;
  $("results").hidden = true;
  $("model").hidden = true;
  $("question").hidden = true;
  say($("message"), "");
}

async function listSelections(answers = false) {
  const sent = duty(answers);
  say($("message"), "");
  $("question").hidden = true;
  let response;
  try {
    response = await fetch("/api/select", {
      method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(sent),
    });
  } catch (e) {
    refuse("The server cannot be reached.");
    return;
  }
  const body = await response.json().catch(() => ({}));
  if (response.status === 409) {
    ask(body.question || "");
    return;
  }
  if (!response.ok) {
    refuse(body.error || ("The server answered " + response.status + "."));
    return;
  }
  state.duty = sent;
  state.outcome = body;
  showResults();
}

function refuse(text) {
  $("results").hidden = true;
  $("model").hidden = true;
  say($("message"), text);
  $("message").focus();
}

function ask(text) {
  $("question-text").textContent = text;
  $("question").hidden = false;
  $("question-yes").focus();
}

// A list line: a tab, the designation, a tab, the value columns (the screen's), the model number last.
function cells(line, count) {
  return line.split("\t").slice(1, 1 + count).map((f) => f.trim());
}

function showResults() {
  const outcome = state.outcome;
  const head = $("list-table").querySelector("thead tr");
  const body = $("list-table").querySelector("tbody");
  head.replaceChildren();
  body.replaceChildren();
  const titles = headings(outcome.type, state.duty.metric);
  for (const title of titles) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = title;
    head.append(th);
  }
  if (outcome.results.length === 0) {
    const tr = document.createElement("tr");
    const td = document.createElement("td");
    td.colSpan = titles.length;
    td.textContent = outcome.lines[0] || "No selections";
    tr.append(td);
    body.append(tr);
  }
  outcome.results.forEach((result, index) => {
    const tr = document.createElement("tr");
    tr.tabIndex = 0;
    tr.dataset.model = result.designation;
    tr.setAttribute("aria-selected", "false");
    const values = cells(outcome.lines[index], titles.length);
    titles.forEach((_, i) => {
      const td = document.createElement(i === 0 ? "th" : "td");
      if (i === 0) td.scope = "row";
      td.textContent = i === 0 ? result.designation : (values[i] ?? "");
      tr.append(td);
    });
    tr.addEventListener("click", () => pick(index));
    tr.addEventListener("keydown", (event) => rowKey(event, index));
    body.append(tr);
  });
  say($("transfer-note"), transferNote(outcome));
  $("results").hidden = false;
  $("model").hidden = true;
  const first = body.querySelector("tr[tabindex]");
  if (first) first.focus();
}

// What the screen says under a listed transfer: the supply cylinder's pressure after it.
function transferNote(outcome) {
  if (outcome.type !== "transfer" || outcome.results.length === 0) return "";
  const psig = outcome.supply_end_pressure;
  const text = state.duty.metric ? (psig / kPsiPerBar).toFixed(2) + " barg" : psig.toFixed(0) + " psig";
  return "The pressure in the supply cylinder will be reduced to " + text + " after this transfer.";
}

function rowKey(event, index) {
  const rows = $("list-table").querySelectorAll("tbody tr[tabindex]");
  if (event.key === "ArrowDown" && index + 1 < rows.length) rows[index + 1].focus();
  else if (event.key === "ArrowUp" && index > 0) rows[index - 1].focus();
  else if (event.key === "Enter" || event.key === " ") pick(index);
  else return;
  event.preventDefault();
}

function query(params) {
  return new URLSearchParams(params).toString();
}

function pick(index) {
  const result = state.outcome.results[index];
  state.picked = index;
  for (const [i, row] of $("list-table").querySelectorAll("tbody tr[tabindex]").entries())
    row.setAttribute("aria-selected", i === index ? "true" : "false");
  const metric = state.duty.metric;
  $("model-title").textContent = result.designation;
  const dutyText = JSON.stringify(state.duty);
  $("graph").src = "/api/graph.svg?" + query({ model: result.model, duty: dutyText });
  $("graph").alt = "Performance graph of " + result.designation + " with the duty marked";
  $("drawing").src = "/api/drawing.svg?" + query({ model: result.model, inches: metric ? "0" : "1" });
  $("drawing").alt = "Dimension drawing of " + result.designation;
  updateDatasheet();
  say($("download-message"), "");
  $("model").hidden = false;
}

function updateDatasheet() {
  if (state.picked < 0) return;
  const result = state.outcome.results[state.picked];
  const link = $("datasheet");
  link.href = "/api/datasheet.pdf?" + query({
    model: result.model, graph: "1", metric: state.duty.metric ? "1" : "0",
    air: state.duty.metric ? String(Number(state.duty.entries.air) * kPsiPerBar) : state.duty.entries.air,
    gas: state.duty.gas, office: $("office").value,
  });
  link.download = result.designation.replace(/[^A-Za-z0-9.-]+/g, "-") + "-data-sheet.pdf";
}

async function downloadReport() {
  const result = state.outcome.results[state.picked];
  say($("download-message"), "");
  const sent = Object.assign({}, state.duty, { answers: "yes" });
  let response;
  try {
    response = await fetch("/api/report.pdf?" + query({ model: result.model, office: $("office").value }), {
      method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(sent),
    });
  } catch (e) {
    say($("download-message"), "The server cannot be reached.");
    return;
  }
  if (!response.ok) {
    const body = await response.json().catch(() => ({}));
    say($("download-message"), body.error || ("The server answered " + response.status + "."));
    return;
  }
  const blob = await response.blob();
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = result.designation.replace(/[^A-Za-z0-9.-]+/g, "-") + "-duty-report.pdf";
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function loadOffices() {
  const select = $("office");
  try {
    const response = await fetch("/api/offices");
    const body = await response.json();
    for (const office of body.offices) {
      const option = document.createElement("option");
      option.value = office.index;
      option.textContent = office.region + " - " + office.company;
      option.selected = office.index === body.default;
      select.append(option);
    }
  } catch (e) {
    say($("message"), "The offices cannot be read from the server.");
  }
}

document.addEventListener("DOMContentLoaded", () => {
  for (const radio of document.querySelectorAll('input[name="type"]')) radio.addEventListener("change", showType);
  for (const input of document.querySelectorAll(".entry input, #gas, #ignore-air, #ignore-flow"))
    input.addEventListener("change", () => { if (state.outcome) clearResults(); });
  $("units").addEventListener("click", switchUnits);
  $("duty").addEventListener("submit", (event) => {
    event.preventDefault();
    listSelections(false);
  });
  $("question-yes").addEventListener("click", () => listSelections(true));
  $("question-no").addEventListener("click", () => {
    $("question").hidden = true;
    $("list").focus();
  });
  $("report").addEventListener("click", downloadReport);
  $("office").addEventListener("change", updateDatasheet);
  showUnits();
  showType();
  loadOffices();
});
