// The selection page: the duty as the selection screen takes it, the list of
// models with the recommended one and its margins, and for a picked model its
// graph, its drawing and its printouts. Every figure comes from the server; the
// page only lays them out. The address holds the listed duty and the picked
// model (/?duty=...&model=...), so that a link, a reload and the back button
// bring the same list back.
"use strict";

const kPsiPerBar = 14.50377;
const kCubicFeetPerLitre = 0.03531466621266132;
const kLitresPerCubicFoot = 28.316847;
const kGasCount = 7;
// Longer than any number a person types; a link's entry beyond it is no entry.
const kEntryTextLimit = 40;
const kLinkTextLimit = 4000;
const kLanguages = ["en", "de", "fr"];
// Languages that write a decimal comma: an entry typed with one is sent with a point.
const kCommaLanguages = ["de", "fr"];

// The entries each application type reads, as on the selection screen.
const kTypeEntries = {
  flow: ["air", "air-available", "inlet", "outlet", "flow"],
  fill: ["air", "air-available", "inlet", "receiver-start", "receiver-final", "receiver-capacity"],
  transfer: ["air", "air-available", "supply-start", "supply-min", "supply-capacity",
    "receiver-start", "receiver-final", "receiver-capacity"],
  empty: ["air", "air-available", "supply-start", "supply-min", "supply-capacity", "outlet"],
};
const kTypeNames = { flow: "typeFlow", fill: "typeFill", transfer: "typeTransfer", empty: "typeEmpty" };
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
// The result's figure behind each value column, for sorting.
function columnFields(type) {
  return type === "flow" ? ["gas_flow", "air_used", "cycles_per_minute"]
    : ["time", "average_air", "average_cycles", "total_air"];
}
// What each limit of a near miss measures, for its units.
const kLimitKinds = {
  flow: "flow", stall: "flow", drive_air: "pressure", minimum_inlet: "pressure", maximum_inlet: "pressure",
  outlet: "pressure", ratio: "ratio", end_flow: "flow", start_cycles: "cycles", step_time: "minutes", time: "time",
};

const $ = (id) => document.getElementById(id);
const state = {
  language: "en",
  metric: false,
  duty: null,     // the duty listed, as sent
  outcome: null,  // the server's answer to it
  picked: -1,     // index in outcome.results
  order: [],      // indices of outcome.results as the list shows them
  sort: "",       // "" the listed order, else "column:asc" or "column:desc"
  stop: 0,        // the position in the list that holds its one tab stop
  request: 0,     // the latest listing asked for; an older answer arriving later is dropped
};

// ---- Words ----------------------------------------------------------------

const english = {};  // the English of the page's data-i18n texts, as index.html has it

function t(key, ...args) {
  const text = kStrings[state.language]?.[key] ?? kStrings.en[key] ?? english[key] ?? key;
  return text.replace(/\{(\d)\}/g, (_, i) => String(args[Number(i)] ?? ""));
}

function number(value, decimals) {
  return new Intl.NumberFormat(state.language, { maximumFractionDigits: decimals }).format(value);
}
function percent(fraction) {
  return new Intl.NumberFormat(state.language, { style: "percent", maximumFractionDigits: 1 }).format(fraction);
}

function preferredLanguage() {
  try {
    const chosen = localStorage.getItem("quorin-language");
    if (kLanguages.includes(chosen)) return chosen;
  } catch (e) { /* storage refused: the browser's languages decide */ }
  for (const tag of navigator.languages || [navigator.language || ""]) {
    const base = String(tag).toLowerCase().split("-")[0];
    if (kLanguages.includes(base)) return base;
  }
  return "en";
}

function applyLanguage(language) {
  state.language = language;
  document.documentElement.lang = language;
  $("language").value = language;
  for (const element of document.querySelectorAll("[data-i18n]")) element.textContent = t(element.dataset.i18n);
  if (!state.outcome) return;
  showResults({ focus: false, announce: false });
  showPrintedDuty();
}

// ---- Entries --------------------------------------------------------------

function currentType() {
  return document.querySelector('input[name="type"]:checked').value;
}

function entryInput(name) {
  return $("e-" + name);
}

// An entry's text as the server's entry rules read it: a number written with a
// decimal comma, where the page's language writes one, gets a point.
function entryText(text) {
  if (!kCommaLanguages.includes(state.language)) return text;
  return /^\s*(\d+,\d*|,\d+)\s*$/.test(text) ? text.replace(",", ".") : text;
}

function setLegend(element, key) {
  element.dataset.i18n = key;
  element.textContent = t(key);
}

function showType() {
  const type = currentType();
  const used = kTypeEntries[type];
  for (const entry of document.querySelectorAll(".entry")) {
    const on = used.includes(entry.dataset.entry);
    entry.hidden = !on;
    entry.querySelector("input").disabled = !on;
  }
  setLegend($("supply-legend"), type === "transfer" || type === "empty" ? "supplyCylinder" : "supplyGas");
  setLegend($("outlet-legend"), type === "fill" || type === "transfer" ? "receiver" : "delivery");
  $("ignore-flow").disabled = type !== "flow";
  if (type !== "flow") $("ignore-flow").checked = false;
  clearResults();
}

function showUnits() {
  const units = kUnits[state.metric ? "metric" : "imperial"];
  for (const unit of document.querySelectorAll(".unit")) unit.textContent = units[unit.dataset.kind];
  $("units").textContent = state.metric ? "Change to Imperial Units" : "Change to Metric Units";
}

// The screen's unit conversion of every entry: metric to one decimal, imperial
// pressures to whole numbers; an entry that is not a number is left as it is.
function convertEntries(toMetric) {
  for (const entry of document.querySelectorAll(".entry")) {
    const input = entry.querySelector("input");
    const text = entryText(input.value).trim();
    if (!/^[-+]?(\d+\.?\d*|\.\d+)$/.test(text)) continue;
    const value = Number(text);
    const pressure = entry.querySelector(".unit").dataset.kind === "p";
    const factor = pressure ? kPsiPerBar : kCubicFeetPerLitre;
    input.value = toMetric ? (value / factor).toFixed(1) : (value * factor).toFixed(pressure ? 0 : 1);
  }
  state.metric = toMetric;
  showUnits();
}

function switchUnits() {
  const relist = state.outcome !== null;
  convertEntries(!state.metric);
  if (relist) listSelections({ address: "replace" });
}

function currentDuty() {
  const type = currentType();
  const entries = {};
  for (const name of kTypeEntries[type]) entries[name] = entryText(entryInput(name).value);
  return {
    format: "quorin-duty", version: 1, type, metric: state.metric, entries,
    gas: Number($("gas").value), ignoreAir: $("ignore-air").checked, ignoreFlow: $("ignore-flow").checked,
  };
}

// A duty as it came in a link: read as JSON and taken field by field, so that
// nothing but what the page itself could have written gets onto the page (the
// server reads it again). The duty, or the words that refuse it.
function dutyFromLink(text) {
  if (text.length > kLinkTextLimit) return { refusal: t("linkNotDuty") };
  let d;
  try {
    d = JSON.parse(text);
  } catch (e) {
    return { refusal: t("linkNotJson") };
  }
  if (!d || typeof d !== "object" || Array.isArray(d) || d.format !== "quorin-duty" || d.version !== 1)
    return { refusal: t("linkNotDuty") };
  if (typeof d.type !== "string" || !Object.hasOwn(kTypeEntries, d.type)) return { refusal: t("linkType") };
  const used = kTypeEntries[d.type];
  const given = d.entries;
  if (!given || typeof given !== "object" || Array.isArray(given)) return { refusal: t("linkMissing", used[0]) };
  const entries = {};
  for (const [name, value] of Object.entries(given)) {
    if (!used.includes(name) || typeof value !== "string" || value.length > kEntryTextLimit)
      return { refusal: t("linkEntry", name.slice(0, kEntryTextLimit)) };
    entries[name] = value;
  }
  for (const name of used) if (!Object.hasOwn(entries, name)) return { refusal: t("linkMissing", name) };
  const flags = {};
  for (const field of ["metric", "ignoreAir", "ignoreFlow"]) {
    if (d[field] !== undefined && typeof d[field] !== "boolean") return { refusal: t("linkField", field) };
    flags[field] = d[field] === true;
  }
  const gas = d.gas === undefined ? 0 : d.gas;
  if (!Number.isInteger(gas) || gas < 0 || gas >= kGasCount) return { refusal: t("linkField", "gas") };
  return {
    duty: {
      format: "quorin-duty", version: 1, type: d.type, metric: flags.metric, entries, gas,
      ignoreAir: flags.ignoreAir, ignoreFlow: d.type === "flow" && flags.ignoreFlow,
    },
  };
}

function enterDuty(duty) {
  document.querySelector(`input[name="type"][value="${duty.type}"]`).checked = true;
  showType();
  if (duty.metric !== state.metric) convertEntries(duty.metric);
  for (const [name, text] of Object.entries(duty.entries)) entryInput(name).value = text;
  $("gas").value = String(duty.gas);
  $("ignore-air").checked = duty.ignoreAir;
  $("ignore-flow").checked = duty.ignoreFlow;
}

// ---- The address ----------------------------------------------------------

function addressOf(duty, model) {
  const shared = Object.assign({}, duty);
  delete shared.answers;  // whoever opens the link is asked the search's question again
  const params = new URLSearchParams({ duty: JSON.stringify(shared) });
  if (model) params.set("model", model);
  return "/?" + params.toString();
}

// "push" makes a new entry of the browser's history, "replace" changes the current one.
function remember(how) {
  if (!how || !state.duty) return;
  const picked = state.picked >= 0 ? state.outcome.results[state.picked].designation : "";
  const address = addressOf(state.duty, picked);
  if (how === "push" && location.pathname + location.search !== address) history.pushState(null, "", address);
  else history.replaceState(null, "", address);
}

// The page as its address says: the duty entered and listed, the model picked.
function openAddress() {
  const params = new URLSearchParams(location.search);
  const text = params.get("duty");
  if (text === null) {
    clearResults();
    return;
  }
  const read = dutyFromLink(text);
  if (!read.duty) {
    clearResults();
    refusePage(read.refusal);
    return;
  }
  enterDuty(read.duty);
  listSelections({ address: "", focus: false, model: (params.get("model") || "").slice(0, kEntryTextLimit) });
}

// ---- Messages -------------------------------------------------------------

function announce(text) {
  const status = $("status");
  status.textContent = "";
  // A new text in a second step, so that saying the same thing twice is heard twice.
  setTimeout(() => { status.textContent = text; }, 50);
}

function showMessage(text, english) {
  $("message-text").textContent = text;
  if (english) $("message-text").lang = "en";
  else $("message-text").removeAttribute("lang");
  $("message").hidden = !text;
}

function clearRefusal() {
  showMessage("", false);
  for (const input of document.querySelectorAll("[aria-invalid]")) unmark(input);
}

function unmark(input) {
  input.removeAttribute("aria-invalid");
  const error = $(input.id + "-error");
  if (error) error.remove();
  describe(input);
}

// Which control a refusal names: its "field", else the entry named before its colon.
function refusedControl(body) {
  const name = typeof body.field === "string" ? body.field
    : (/^([a-z][a-z-]*): /.exec(body.error || "") || [])[1];
  if (!name) return null;
  const controls = { gas: "gas", ignoreAir: "ignore-air", ignoreFlow: "ignore-flow" };
  if (name === "type") return document.querySelector('input[name="type"]:checked');
  const control = Object.hasOwn(controls, name) ? $(controls[name]) : entryInput(name);
  return control && !control.disabled ? control : null;
}

// A refused duty has no list beside it.
function dropResults() {
  state.outcome = null;
  state.picked = -1;
  $("results").hidden = true;
  $("model").hidden = true;
  $("print-duty").hidden = true;
}

// A refusal in the page's own words, of nothing the user typed.
function refusePage(text) {
  dropResults();
  showMessage(text, false);
  $("message").focus();
}

// The server's refusal ({"error": ..., "field": ...}), in its words.
function refuse(body) {
  dropResults();
  const text = String(body.error);
  const control = refusedControl(body);
  if (!control) {
    showMessage(text, true);
    $("message").focus();
    return;
  }
  // Marked where it was typed: the control says it is invalid and why, and has the focus.
  const error = document.createElement("p");
  error.className = "entry-error";
  error.id = control.id + "-error";
  error.lang = "en";
  error.textContent = text;
  // Under the control, above its help line.
  const help = $(control.id + "-help");
  if (help) help.before(error);
  else control.closest(".entry, .option, .check, .types").append(error);
  control.setAttribute("aria-invalid", "true");
  describe(control);
  const hadFocus = document.activeElement === control;
  control.focus();
  if (hadFocus) announce(text);  // a control already focused is not read again
}

// An entry's description: its refusal first, then its help line.
function describe(control) {
  const ids = [control.id + "-error", control.id + "-help"].filter((id) => $(id));
  if (ids.length) control.setAttribute("aria-describedby", ids.join(" "));
  else control.removeAttribute("aria-describedby");
}

function ask(text, onYes) {
  const box = $("question-text");
  box.replaceChildren();
  // The server's lines, each a sentence starting with a capital.
  for (const line of text.split("\n").map((l) => l.trim()).filter(Boolean)) {
    const p = document.createElement("p");
    p.textContent = line.charAt(0).toUpperCase() + line.slice(1);
    box.append(p);
  }
  $("question").hidden = false;
  $("question-yes").onclick = onYes;
  $("question-yes").focus();
}

// ---- Listing --------------------------------------------------------------

function clearResults() {
  ++state.request;
  dropResults();
  $("question").hidden = true;
  clearRefusal();
}

// Lists the duty on the page. `address`: how the address follows ("push", "replace",
// or "" when it already says this); `focus`: the list's first line takes the focus;
// `model`: the model to pick once listed (a link's).
async function listSelections({ answers = false, address = "push", focus = true, model = "" } = {}) {
  const sent = currentDuty();
  if (answers) sent.answers = "yes";
  const request = ++state.request;
  clearRefusal();
  $("question").hidden = true;
  let response;
  try {
    response = await fetch("/api/select", {
      method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(sent),
    });
  } catch (e) {
    if (request === state.request) refusePage(t("unreachable"));
    return;
  }
  const body = await response.json().catch(() => ({}));
  if (request !== state.request) return;
  if (response.status === 409) {
    ask(body.question || "", () => listSelections({ answers: true, address, focus: true, model }));
    return;
  }
  if (!response.ok) {
    if (body.error) refuse(body);
    else refusePage(t("serverAnswered", response.status));
    return;
  }
  state.duty = sent;
  state.outcome = body;
  state.picked = -1;
  state.sort = "";
  state.order = body.results.map((_, i) => i);
  state.stop = 0;
  showResults({ focus, announce: true });
  showPrintedDuty();
  const wanted = model.toLowerCase();
  const index = !wanted ? -1 : body.results.findIndex(
    (r) => r.designation.toLowerCase() === wanted || String(r.model) === wanted);
  if (index >= 0) pick(index, { address: "" });
  else if (wanted) showMessage(t("linkModel", model), false);
  if (!focus && index < 0) $("results").scrollIntoView({ block: "start" });
  remember(address);
}

// A list line: a tab, the designation, a tab, the value columns (the screen's), the model number last.
function cells(line, count) {
  return line.split("\t").slice(1, 1 + count).map((f) => f.trim());
}

function listRows() {
  return [...$("list-table").querySelectorAll("tbody tr[data-index]")];
}

function showResults({ focus, announce: say }) {
  const outcome = state.outcome;
  const metric = state.duty.metric;
  const titles = headings(outcome.type, metric);
  const [sortColumn, sortWay] = state.sort.split(":");
  const head = $("list-table").querySelector("thead tr");
  head.replaceChildren();
  titles.forEach((title, i) => {
    const th = document.createElement("th");
    th.scope = "col";
    th.lang = "en";
    th.textContent = title;
    if (i > 0 && outcome.results.length > 1) {
      th.className = "sortable";
      th.setAttribute("aria-sort", String(i) === sortColumn ? (sortWay === "asc" ? "ascending" : "descending") : "none");
      th.addEventListener("click", () => sortBy(String(i) === sortColumn && sortWay === "desc" ? `${i}:asc` : `${i}:desc`));
    }
    head.append(th);
  });

  const body = $("list-table").querySelector("tbody");
  body.replaceChildren();
  if (outcome.results.length === 0) {
    const tr = document.createElement("tr");
    const td = document.createElement("td");
    td.colSpan = titles.length;
    td.lang = "en";
    td.textContent = outcome.lines[0] || "No selections";
    tr.append(td);
    body.append(tr);
  }
  state.order.forEach((index, position) => {
    const result = outcome.results[index];
    const tr = document.createElement("tr");
    tr.dataset.index = index;
    tr.dataset.model = result.designation;
    tr.tabIndex = position === state.stop ? 0 : -1;
    tr.setAttribute("aria-selected", index === state.picked ? "true" : "false");
    const values = cells(outcome.lines[index], titles.length);
    titles.forEach((_, i) => {
      const cell = document.createElement(i === 0 ? "th" : "td");
      if (i === 0) {
        cell.scope = "row";
        cell.textContent = result.designation;
        if (result.recommended) cell.append(" ", badge());
      } else {
        cell.textContent = values[i] ?? "";
      }
      tr.append(cell);
    });
    tr.addEventListener("click", () => {
      moveStop(position, false);
      pick(index);
    });
    tr.addEventListener("keydown", (event) => rowKey(event, position, index));
    body.append(tr);
  });

  showSortChoices(titles);
  showRecommendation($("recommendation"), $("recommendation-model"), $("recommendation-reason"));
  showNearMisses();
  $("transfer-note").textContent = transferNote(outcome);
  $("transfer-note").hidden = !$("transfer-note").textContent;
  $("list-hint").hidden = outcome.results.length === 0;
  $("results").hidden = false;
  if (state.picked < 0) $("model").hidden = true;
  else showModel();
  $("link-box").hidden = true;
  $("copy-status").textContent = "";
  updateScrollCue();
  if (focus && state.order.length) listRows()[state.stop].focus();
  if (say) {
    const count = outcome.results.length;
    const listed = count === 0 ? t("listedNone") : count === 1 ? t("listedOne") : t("listedMany", count);
    announce(outcome.recommendation ? listed + " " + t("recommendedStatus", outcome.recommendation.designation) : listed);
  }
}

function badge() {
  const span = document.createElement("span");
  span.className = "badge";
  span.textContent = t("recommended");
  return span;
}

function showRecommendation(box, model, reason) {
  const recommendation = state.outcome.recommendation;
  box.hidden = !recommendation;
  if (!recommendation) return;
  if (model) model.textContent = recommendation.designation;
  reason.textContent = recommendation.reason;
}

// What the screen says under a listed transfer: the supply cylinder's pressure after it.
function transferNote(outcome) {
  if (outcome.type !== "transfer" || outcome.results.length === 0) return "";
  const psig = outcome.supply_end_pressure;
  const text = state.duty.metric ? (psig / kPsiPerBar).toFixed(2) + " barg" : psig.toFixed(0) + " psig";
  return "The pressure in the supply cylinder will be reduced to " + text + " after this transfer.";
}

// ---- Sorting --------------------------------------------------------------

function showSortChoices(titles) {
  const select = $("sort");
  select.replaceChildren();
  const choices = [["", t("sortListed")]];
  for (let i = 1; i < titles.length; ++i) {
    choices.push([`${i}:desc`, t("sortDesc", titles[i])]);
    choices.push([`${i}:asc`, t("sortAsc", titles[i])]);
  }
  for (const [value, text] of choices) {
    const option = document.createElement("option");
    option.value = value;
    option.textContent = text;
    select.append(option);
  }
  select.value = state.sort;
  select.closest(".tool").hidden = state.outcome.results.length < 2;
}

function sortBy(sort) {
  const outcome = state.outcome;
  state.sort = sort;
  const [column, way] = sort.split(":");
  const field = columnFields(outcome.type)[Number(column) - 1];
  state.order = outcome.results.map((_, i) => i);
  if (field) {
    const sign = way === "asc" ? 1 : -1;
    // Ties keep the listed order.
    state.order.sort((a, b) => sign * ((outcome.results[a][field] ?? 0) - (outcome.results[b][field] ?? 0)) || a - b);
  }
  const held = state.picked >= 0 ? state.order.indexOf(state.picked) : 0;
  state.stop = Math.max(0, held);
  showResults({ focus: false, announce: false });
  announce(t("sortedStatus", $("sort").selectedOptions[0]?.textContent || ""));
}

// ---- The list's keys: one tab stop, the arrow keys move it ----------------

function moveStop(position, focus = true) {
  const rows = listRows();
  if (!rows.length) return;
  state.stop = Math.min(Math.max(position, 0), rows.length - 1);
  rows.forEach((row, i) => { row.tabIndex = i === state.stop ? 0 : -1; });
  if (focus) rows[state.stop].focus();
}

function rowKey(event, position, index) {
  const rows = listRows().length;
  const wrap = $("list-wrap");
  switch (event.key) {
    case "ArrowDown": moveStop(position + 1); break;
    case "ArrowUp": moveStop(position - 1); break;
    case "Home": moveStop(0); break;
    case "End": moveStop(rows - 1); break;
    case "PageDown": moveStop(position + 5); break;
    case "PageUp": moveStop(position - 5); break;
    case "ArrowRight": wrap.scrollLeft += 60; break;
    case "ArrowLeft": wrap.scrollLeft -= 60; break;
    case "Enter": case " ": pick(index); break;
    default: return;
  }
  event.preventDefault();
}

// ---- Tables wider than their box ------------------------------------------

function updateScrollCue() {
  const wrap = $("list-wrap");
  const box = wrap.parentElement;
  const hidden = wrap.scrollWidth - wrap.clientWidth;
  box.classList.toggle("more-left", hidden > 1 && wrap.scrollLeft > 1);
  box.classList.toggle("more-right", hidden > 1 && wrap.scrollLeft < hidden - 1);
  $("list-cue").hidden = hidden <= 1;
}

// ---- Nearest models -------------------------------------------------------

function pressure(psig, metric) {
  return metric ? number(psig / kPsiPerBar, 1) + " barg" : number(psig, 0) + " psig";
}
function gasFlow(scfm, metric) {
  return metric ? number(scfm * kLitresPerCubicFoot, 0) + " nl/min" : number(scfm, Math.abs(scfm) < 1 ? 2 : 1) + " scfm";
}
function airRate(scfm, metric) {
  return metric ? number(scfm * kLitresPerCubicFoot / 1000, 1) + " n.m3/min" : number(scfm, 0) + " scfm";
}

function limitFigure(kind, value, metric) {
  switch (kind) {
    case "pressure": return pressure(value, metric);
    case "flow": return gasFlow(value, metric);
    case "ratio": return number(value, 1);
    case "cycles": return t("cycles", number(value, 0));
    case "minutes": return t("minutes", number(value, 0));
    default: return t("minutes", number(value, 3));
  }
}

function showNearMisses() {
  const misses = state.outcome.near_misses || [];
  const list = $("near-list");
  list.replaceChildren();
  for (const miss of misses) {
    const kind = Object.hasOwn(kLimitKinds, miss.limit) ? kLimitKinds[miss.limit] : "ratio";
    const metric = state.duty.metric;
    const li = document.createElement("li");
    const model = document.createElement("strong");
    model.textContent = miss.designation;
    const limit = document.createElement("span");
    limit.className = "limit";
    limit.textContent = t("limit_" + miss.limit);
    li.append(model, " — ", limit, ": ",
      t("miss_" + miss.limit, limitFigure(kind, miss.need, metric), limitFigure(kind, miss.has, metric)));
    list.append(li);
  }
  $("near-misses").hidden = misses.length === 0;
}

// ---- The picked model -----------------------------------------------------

function query(params) {
  return new URLSearchParams(params).toString();
}

function pick(index, { address = "replace", scroll = true } = {}) {
  state.picked = index;
  for (const row of listRows()) row.setAttribute("aria-selected", Number(row.dataset.index) === index ? "true" : "false");
  showModel();
  say($("download-message"), "");
  remember(address);
  if (scroll) $("model").scrollIntoView({ block: "start" });
  announce(t("pickedStatus", state.outcome.results[index].designation));
}

function showModel() {
  const result = state.outcome.results[state.picked];
  const metric = state.duty.metric;
  $("model-title").textContent = result.designation;
  const recommended = result.recommended && state.outcome.recommendation;
  $("model-recommended").hidden = !recommended;
  if (recommended) $("model-reason").textContent = state.outcome.recommendation.reason;
  showMargins(result, state.outcome.type, metric);
  const graph = "/api/graph.svg?" + query({ model: result.model, duty: JSON.stringify(state.duty) });
  const drawing = "/api/drawing.svg?" + query({ model: result.model, inches: metric ? "0" : "1" });
  if ($("graph").getAttribute("src") !== graph) $("graph").src = graph;
  if ($("drawing").getAttribute("src") !== drawing) $("drawing").src = drawing;
  $("graph").alt = t("graphAlt", result.designation);
  $("drawing").alt = t("drawingAlt", result.designation);
  $("graph-button").setAttribute("aria-label", t("enlargeGraph", result.designation));
  $("drawing-button").setAttribute("aria-label", t("enlargeDrawing", result.designation));
  updateDatasheet();
  $("model").hidden = false;
}

function showMargins(result, type, metric) {
  const items = [];
  const vessel = type !== "flow";
  if (typeof result.flow_margin === "number")
    items.push([t("flowMargin"), t("flowMarginValue", percent(result.flow_margin))]);
  if (typeof result.air_at_duty === "number")
    items.push([t("airAtDuty"), t("airAtDutyValue", airRate(result.air_at_duty, metric))]);
  items.push([t(vessel ? "cycleShareVessel" : "cycleShare"), t("ofMaximum", percent(result.cycle_share))]);
  items.push([t(vessel ? "ratioShareVessel" : "ratioShare"), t("ofMaximum", percent(result.ratio_share))]);
  items.push([t("airLimited"), t(result.air_limited ? "yes" : "no")]);
  const list = $("margins");
  list.replaceChildren();
  for (const [term, value] of items) {
    const div = document.createElement("div");
    const dt = document.createElement("dt");
    const dd = document.createElement("dd");
    dt.textContent = term;
    dd.textContent = value;
    div.append(dt, dd);
    list.append(div);
  }
}

function say(element, text) {
  element.textContent = text;
  element.hidden = !text;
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
  link.download = fileName(result.designation, "data-sheet");
}

function fileName(designation, what) {
  return designation.replace(/[^A-Za-z0-9.-]+/g, "-") + "-" + what + ".pdf";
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
    say($("download-message"), t("unreachable"));
    return;
  }
  if (!response.ok) {
    const body = await response.json().catch(() => ({}));
    say($("download-message"), body.error || t("serverAnswered", response.status));
    return;
  }
  const blob = await response.blob();
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = fileName(result.designation, "duty-report");
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// A picture at its own size or larger, over the whole window: legible on a phone.
function enlarge(image) {
  $("viewer-image").src = image.src;
  $("viewer-image").alt = image.alt;
  $("viewer-title").textContent = image.alt;
  $("viewer").showModal();
}

// ---- Sharing --------------------------------------------------------------

async function copyLink() {
  const link = location.href;
  try {
    await navigator.clipboard.writeText(link);
    $("copy-status").textContent = t("linkCopied");
  } catch (e) {
    // No clipboard for this page (not a secure origin, or refused): the link to copy by hand.
    $("link-box").hidden = false;
    $("link-field").value = link;
    $("link-field").focus();
    $("link-field").select();
    $("copy-status").textContent = t("linkSelected");
  }
}

// ---- The printed duty -----------------------------------------------------

function showPrintedDuty() {
  const list = $("print-duty-list");
  list.replaceChildren();
  $("print-duty").hidden = false;
  const add = (term, value, english) => {
    const dt = document.createElement("dt");
    const dd = document.createElement("dd");
    dt.textContent = term;
    dd.textContent = value;
    if (english) dt.lang = "en";
    list.append(dt, dd);
  };
  add(t("typeLegend"), t(kTypeNames[state.duty.type]), false);
  for (const name of kTypeEntries[state.duty.type]) {
    const entry = document.querySelector(`.entry[data-entry="${name}"]`);
    add(entry.querySelector("label").textContent, state.duty.entries[name] + " " + entry.querySelector(".unit").textContent, true);
  }
  add("Compressibility", $("gas").selectedOptions[0].textContent, true);
  if (state.duty.ignoreAir) add("Ignore air available setting", t("yes"), true);
  if (state.duty.ignoreFlow) add("Ignore flow rate setting", t("yes"), true);
}

// ---- Start ----------------------------------------------------------------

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
    showMessage(t("officesUnread"), false);
  }
}

// Each entry is named by its caption and unit, described by its help line.
function connectEntries() {
  for (const entry of document.querySelectorAll(".entry")) {
    const input = entry.querySelector("input");
    const label = entry.querySelector("label");
    const unit = entry.querySelector(".unit");
    label.id = input.id + "-label";
    unit.id = input.id + "-unit";
    entry.querySelector(".help").id = input.id + "-help";
    input.setAttribute("aria-labelledby", label.id + " " + unit.id);
    describe(input);
  }
}

document.addEventListener("DOMContentLoaded", () => {
  for (const element of document.querySelectorAll("[data-i18n]")) english[element.dataset.i18n] = element.textContent;
  connectEntries();
  applyLanguage(preferredLanguage());
  $("language").addEventListener("change", () => {
    try {
      localStorage.setItem("quorin-language", $("language").value);
    } catch (e) { /* kept for this page only */ }
    applyLanguage($("language").value);
  });
  for (const radio of document.querySelectorAll('input[name="type"]')) radio.addEventListener("change", showType);
  for (const input of document.querySelectorAll(".entry input, #gas, #ignore-air, #ignore-flow")) {
    input.addEventListener("change", () => { if (state.outcome) clearResults(); });
    input.addEventListener("input", () => { if (input.hasAttribute("aria-invalid")) unmark(input); });
  }
  $("units").addEventListener("click", switchUnits);
  $("duty").addEventListener("submit", (event) => {
    event.preventDefault();
    listSelections();
  });
  $("question-no").addEventListener("click", () => {
    $("question").hidden = true;
    entryInput(kTypeEntries[currentType()][0]).focus();
  });
  $("sort").addEventListener("change", () => sortBy($("sort").value));
  $("copy-link").addEventListener("click", copyLink);
  $("list-wrap").addEventListener("scroll", updateScrollCue, { passive: true });
  window.addEventListener("resize", () => { if (state.outcome) updateScrollCue(); });
  $("report").addEventListener("click", downloadReport);
  $("office").addEventListener("change", updateDatasheet);
  $("graph-button").addEventListener("click", () => enlarge($("graph")));
  $("drawing-button").addEventListener("click", () => enlarge($("drawing")));
  $("viewer-close").addEventListener("click", () => $("viewer").close());
  window.addEventListener("popstate", openAddress);
  showUnits();
  showType();
  loadOffices();
  openAddress();
});
