// The selection page: the duty as the selection screen takes it, the list of
// models with the recommended one and its margins, two to four of them compared,
// the arrangements of several boosters, and for a picked model or arrangement its
// graphs, its drawing and its printouts. Every figure comes from the server; the
// page only lays them out. The address holds the listed duty and the picked
// model or arrangement (/?duty=...&model=... or &arrangement=K[&max-units=N]), so
// that a link, a reload and the back button bring the same list back.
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
const kFewestCompared = 2;
const kMostCompared = 4;
// The arrangements' bound on units: the server's default and range.
const kDefaultMaxUnits = 4;
const kFewestUnits = 2;
const kMostUnits = 10;
// The offer's fields, as the report's parameters name them; each is the entry "o-" + name.
const kOfferFields = ["reference", "revision", "customer", "project", "engineer", "valid-until"];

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
  request: 0,     // the latest listing asked for; an older answer arriving later is dropped
  ticked: [],     // indices of outcome.results ticked for comparing
  compared: null, // the comparison shown: { indices, url } (url: its picture's object URL)
  maxUnits: kDefaultMaxUnits,
  arrangements: null,  // the server's arrangements of the listed duty, once asked
  arrangementsShown: false,
  arranged: -1,   // index in arrangements.arrangements of the picked one
  arranging: 0,   // the latest arrangements asked for, as `request`
  comparing: 0,   // the latest comparison asked for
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
  if (state.compared) showCompare();
  if (state.arrangementsShown) showArrangements({ focus: false });
  if (state.arranged >= 0) showArrangement();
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
  const kept = relist ? pickedNow() : {};
  convertEntries(!state.metric);
  if (relist) listSelections(Object.assign({ address: "replace", focus: false }, kept));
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

// What is picked, as the address and listSelections name it: { model } or { arrangement, maxUnits }.
function pickedNow() {
  if (state.picked >= 0) return { model: state.outcome.results[state.picked].designation };
  if (state.arranged >= 0) return { arrangement: state.arranged + 1, maxUnits: state.maxUnits };
  return {};
}

function addressOf(duty, { model = "", arrangement = 0, maxUnits = kDefaultMaxUnits }) {
  const shared = Object.assign({}, duty);
  delete shared.answers;  // whoever opens the link is asked the search's question again
  const params = new URLSearchParams({ duty: JSON.stringify(shared) });
  if (model) params.set("model", model);
  if (arrangement) {
    params.set("arrangement", String(arrangement));
    if (maxUnits !== kDefaultMaxUnits) params.set("max-units", String(maxUnits));
  }
  return "/?" + params.toString();
}

// "push" makes a new entry of the browser's history, "replace" changes the current one.
function remember(how) {
  if (!how || !state.duty) return;
  const address = addressOf(state.duty, pickedNow());
  if (how === "push" && location.pathname + location.search !== address) history.pushState(null, "", address);
  else history.replaceState(null, "", address);
}

// A link's whole number from `lowest` to `highest`, `missing` when it has none, or null.
function linkNumber(params, name, lowest, highest, missing) {
  const text = params.get(name);
  if (text === null) return missing;
  if (!/^\d{1,3}$/.test(text)) return null;
  const value = Number(text);
  return value >= lowest && value <= highest ? value : null;
}

// The page as its address says: the duty entered and listed, the model or arrangement picked.
function openAddress() {
  const params = new URLSearchParams(location.search);
  const text = params.get("duty");
  if (text === null) {
    clearResults();
    return;
  }
  const read = dutyFromLink(text);
  const arrangement = linkNumber(params, "arrangement", 1, 999, 0);
  const maxUnits = linkNumber(params, "max-units", kFewestUnits, kMostUnits, kDefaultMaxUnits);
  const refusal = read.refusal || (arrangement === null ? t("linkArrangementNumber", "arrangement")
    : maxUnits === null ? t("linkArrangementNumber", "max-units") : "");
  if (refusal) {
    clearResults();
    refusePage(refusal);
    return;
  }
  enterDuty(read.duty);
  listSelections({
    address: "", focus: false, model: (params.get("model") || "").slice(0, kEntryTextLimit), arrangement, maxUnits,
  });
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

// A refused duty has no list beside it, nor anything made of the list.
function dropResults() {
  state.outcome = null;
  state.picked = -1;
  dropCompare();
  state.ticked = [];
  dropArrangements();
  for (const id of ["results", "model", "print-duty"]) $(id).hidden = true;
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
  markRefused(control, text);
}

// Marked where it was typed: the control says it is invalid and why (the server's
// words), and has the focus.
function markRefused(control, text) {
  unmark(control);
  const error = document.createElement("p");
  error.className = "entry-error";
  error.id = control.id + "-error";
  error.lang = "en";
  error.textContent = text;
  // Under the control, above its help line.
  const help = $(control.id + "-help");
  if (help) help.before(error);
  else control.closest(".entry, .option, .check, .types, .offer-field").append(error);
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
// `model`, `arrangement` (from 1) and `maxUnits`: what to pick once listed (a link's).
async function listSelections({
  answers = false, address = "push", focus = true, model = "", arrangement = 0, maxUnits = kDefaultMaxUnits,
} = {}) {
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
    ask(body.question || "", () => listSelections({ answers: true, address, focus: true, model, arrangement, maxUnits }));
    return;
  }
  if (!response.ok) {
    if (body.error) refuse(body);
    else refusePage(t("serverAnswered", response.status));
    return;
  }
  dropResults();
  state.duty = sent;
  state.outcome = body;
  state.sort = "";
  state.order = body.results.map((_, i) => i);
  grids.list.stop = 0;
  state.maxUnits = maxUnits;
  $("max-units").value = String(maxUnits);
  showResults({ focus, announce: true });
  showPrintedDuty();
  const wanted = model.toLowerCase();
  const index = !wanted ? -1 : body.results.findIndex(
    (r) => r.designation.toLowerCase() === wanted || String(r.model) === wanted);
  if (index >= 0) pick(index, { address: "" });
  else if (wanted) showMessage(t("linkModel", model), false);
  if (!focus && index < 0 && !arrangement) $("results").scrollIntoView({ block: "start" });
  remember(address);
  // Nothing single fits: the arrangements of several boosters that do, listed at once.
  if (arrangement || body.results.length === 0) await askArrangements({ show: true, arrangement });
}

// A list line: a tab, the designation, a tab, the value columns (the screen's), the model number last.
function cells(line, count) {
  return line.split("\t").slice(1, 1 + count).map((f) => f.trim());
}

function listRows() {
  return gridRows(grids.list);
}

// The models can be compared when at least two are listed: each line then has a box to tick.
function comparable() {
  return state.outcome.results.length >= kFewestCompared;
}

function showResults({ focus, announce: say }) {
  const outcome = state.outcome;
  const metric = state.duty.metric;
  const titles = headings(outcome.type, metric);
  const ticks = comparable();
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
    const tr = gridRow(grids.list, position, index, index === state.picked);
    tr.dataset.model = result.designation;
    const values = cells(outcome.lines[index], titles.length);
    titles.forEach((_, i) => {
      const cell = document.createElement(i === 0 ? "th" : "td");
      if (i === 0) {
        cell.scope = "row";
        // The box that ticks it for comparing goes in the model's cell: the screen's columns stay as they are.
        if (ticks) cell.append(tickBox(index, position));
        cell.append(result.designation);
        if (result.recommended) cell.append(" ", badge());
      } else {
        cell.textContent = values[i] ?? "";
      }
      tr.append(cell);
    });
    body.append(tr);
  });

  showSortChoices(titles);
  showTicks();
  $("arrangements-tool").hidden = outcome.results.length === 0;  // then the offer below the list says it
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
  updateScrollCues();
  if (focus && state.order.length) listRows()[grids.list.stop].focus();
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
  grids.list.stop = Math.max(0, held);
  showResults({ focus: false, announce: false });
  announce(t("sortedStatus", $("sort").selectedOptions[0]?.textContent || ""));
}

// ---- Lists of lines: one tab stop, the arrow keys move it -----------------

// Each list: its table, the box it scrolls in, the line that holds its one tab stop,
// what Enter (or a click) does to a line and what Space does (picks, where it has no other use).
const grids = {
  list: { table: "list-table", wrap: "list-wrap", stop: 0, pick: (i) => pick(i), space: (i) => tick(i) },
  arrangements: {
    table: "arrangements-table", wrap: "arrangements-wrap", stop: 0,
    pick: (i) => pickArrangement(i), space: (i) => pickArrangement(i),
  },
};

function gridRows(grid) {
  return [...$(grid.table).querySelectorAll("tbody tr[data-index]")];
}

// A line of the list at `position` of what it shows, for the item `index`.
function gridRow(grid, position, index, selected) {
  const tr = document.createElement("tr");
  tr.dataset.index = index;
  tr.tabIndex = position === grid.stop ? 0 : -1;
  tr.setAttribute("aria-selected", selected ? "true" : "false");
  tr.addEventListener("click", () => {
    moveStop(grid, position, false);
    grid.pick(index);
  });
  tr.addEventListener("keydown", (event) => gridKey(grid, event, position, index));
  return tr;
}

function selectRow(grid, index) {
  for (const row of gridRows(grid)) row.setAttribute("aria-selected", Number(row.dataset.index) === index ? "true" : "false");
}

function moveStop(grid, position, focus = true) {
  const rows = gridRows(grid);
  if (!rows.length) return;
  grid.stop = Math.min(Math.max(position, 0), rows.length - 1);
  rows.forEach((row, i) => { row.tabIndex = i === grid.stop ? 0 : -1; });
  if (focus) rows[grid.stop].focus();
}

function gridKey(grid, event, position, index) {
  const rows = gridRows(grid).length;
  const wrap = $(grid.wrap);
  switch (event.key) {
    case "ArrowDown": moveStop(grid, position + 1); break;
    case "ArrowUp": moveStop(grid, position - 1); break;
    case "Home": moveStop(grid, 0); break;
    case "End": moveStop(grid, rows - 1); break;
    case "PageDown": moveStop(grid, position + 5); break;
    case "PageUp": moveStop(grid, position - 5); break;
    case "ArrowRight": wrap.scrollLeft += 60; break;
    case "ArrowLeft": wrap.scrollLeft -= 60; break;
    case "Enter": grid.pick(index); break;
    case " ": grid.space(index); break;
    default: return;
  }
  event.preventDefault();
}

// ---- Tables wider than their box ------------------------------------------

// Each table's box shades the edge that has more, and the cue above it says so.
function updateScrollCues() {
  for (const box of document.querySelectorAll(".table-box")) {
    const wrap = box.querySelector(".table-wrap");
    const hidden = wrap.scrollWidth - wrap.clientWidth;
    box.classList.toggle("more-left", hidden > 1 && wrap.scrollLeft > 1);
    box.classList.toggle("more-right", hidden > 1 && wrap.scrollLeft < hidden - 1);
    const cue = box.previousElementSibling;
    if (cue && cue.classList.contains("scroll-cue")) cue.hidden = hidden <= 1;
  }
}

// ---- Compare --------------------------------------------------------------

// The box that ticks a line for comparing: a click ticks it without picking the line,
// and leaves the focus on the line, so that the list stays one tab stop.
function tickBox(index, position) {
  const box = document.createElement("input");
  box.type = "checkbox";
  box.className = "tick";
  box.tabIndex = -1;
  box.checked = state.ticked.includes(index);
  box.setAttribute("aria-label", t("compareTick", state.outcome.results[index].designation));
  box.addEventListener("mousedown", (event) => event.preventDefault());
  box.addEventListener("click", (event) => {
    event.stopPropagation();  // ticks the line, does not pick it; tick() sets the box again, unticking a fifth
    moveStop(grids.list, position);
    tick(index);
  });
  return box;
}

function tick(index) {
  if (!comparable()) {
    pick(index);
    return;
  }
  const designation = state.outcome.results[index].designation;
  const at = state.ticked.indexOf(index);
  let refusal = "";
  if (at >= 0) {
    state.ticked.splice(at, 1);
    announce(t("untickedStatus", designation, state.ticked.length));
  } else if (state.ticked.length >= kMostCompared) {
    refusal = t("compareAtMost", kMostCompared);
    announce(refusal);
  } else {
    state.ticked.push(index);
    announce(t("tickedStatus", designation, state.ticked.length));
  }
  $("compare-status").textContent = refusal;
  showTicks();
}

function showTicks() {
  for (const row of listRows()) {
    const box = row.querySelector("input.tick");
    if (box) box.checked = state.ticked.includes(Number(row.dataset.index));
  }
  $("compare-button").textContent = t("compareButton", state.ticked.length);
  $("compare-tool").hidden = !comparable();
}

function dropCompare() {
  ++state.comparing;
  if (state.compared) URL.revokeObjectURL(state.compared.url);
  state.compared = null;
  $("compare").hidden = true;
  $("compare-status").textContent = "";
}

function designations(indices) {
  return indices.map((i) => state.outcome.results[i].designation);
}

// The ticked models on one graph, as the list orders them, with their figures side by side.
async function compareTicked() {
  if (state.ticked.length < kFewestCompared) {
    $("compare-status").textContent = t("compareTooFew", kFewestCompared, kMostCompared);
    announce(t("compareTooFew", kFewestCompared, kMostCompared));
    return;
  }
  const indices = state.order.filter((i) => state.ticked.includes(i));
  const models = indices.map((i) => state.outcome.results[i].model).join(",");
  const asked = ++state.comparing;
  const request = state.request;
  $("compare-status").textContent = "";
  let response;
  try {
    response = await fetch("/api/compare.svg?" + query({ models }), {
      method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(state.duty),
    });
  } catch (e) {
    if (asked === state.comparing) $("compare-status").textContent = t("unreachable");
    return;
  }
  const picture = response.ok ? await response.blob() : null;
  const refusal = response.ok ? null : await response.json().catch(() => ({}));
  if (asked !== state.comparing || request !== state.request) return;
  if (!picture) {
    $("compare-status").textContent = refusal.error || t("serverAnswered", response.status);
    return;
  }
  dropCompare();
  state.comparing = asked;
  state.compared = { indices, url: URL.createObjectURL(picture) };
  showCompare();
  $("compare").scrollIntoView({ block: "start" });
  announce(t("comparedStatus", designations(indices).join(", ")));
}

function showCompare() {
  const { indices, url } = state.compared;
  const names = designations(indices).join(", ");
  $("compare-title").textContent = t("compareTitle", names);
  $("compare-graph").src = url;
  $("compare-graph").alt = t("compareAlt", names);
  $("compare-graph-button").setAttribute("aria-label", t("enlargeCompare", names));
  showCompareFigures(indices);
  $("compare").hidden = false;
  updateScrollCues();
}

// A line for each figure, a column for each model: the list's figures as the list shows
// them, then the margins in the page's words.
function showCompareFigures(indices) {
  const outcome = state.outcome;
  const titles = headings(outcome.type, state.duty.metric);
  const head = $("compare-table").querySelector("thead tr");
  const corner = document.createElement("th");
  corner.scope = "col";
  corner.textContent = t("compareFigure");
  head.replaceChildren(corner);
  for (const i of indices) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = outcome.results[i].designation;
    if (outcome.results[i].recommended) th.append(" ", badge());
    head.append(th);
  }
  const lines = titles.slice(1).map((title, c) => ({
    term: title, english: true, values: indices.map((i) => cells(outcome.lines[i], titles.length)[c + 1] ?? ""),
  }));
  const margins = indices.map((i) => marginItems(outcome.results[i], outcome.type, state.duty.metric));
  const keys = [...new Set(margins.flat().map((m) => m.key))];
  for (const key of keys) {
    const term = margins.flat().find((m) => m.key === key).term;
    lines.push({ term, english: false, values: margins.map((m) => m.find((x) => x.key === key)?.value ?? "—") });
  }
  const body = $("compare-table").querySelector("tbody");
  body.replaceChildren();
  for (const line of lines) {
    const tr = document.createElement("tr");
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = line.term;
    if (line.english) th.lang = "en";
    tr.append(th);
    for (const value of line.values) {
      const td = document.createElement("td");
      td.textContent = value;
      tr.append(td);
    }
    body.append(tr);
  }
}

// ---- Nearest models -------------------------------------------------------

function pressure(psig, metric) {
  return metric ? number(psig / kPsiPerBar, 1) + " barg" : number(psig, 0) + " psig";
}
function gasFlow(scfm, metric) {
  if (metric) return number(scfm * kLitresPerCubicFoot, 0) + " nl/min";
  const decimals = Math.abs(scfm) < 1 ? 2 : 1;
  return new Intl.NumberFormat(state.language, { minimumFractionDigits: decimals, maximumFractionDigits: decimals })
    .format(scfm) + " scfm";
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
  unpickArrangement();
  state.picked = index;
  selectRow(grids.list, index);
  showModel();
  say($("download-message"), "");
  remember(address);
  if (scroll) $("model").scrollIntoView({ block: "start" });
  announce(t("pickedStatus", state.outcome.results[index].designation));
}

function unpickModel() {
  if (state.picked < 0) return;
  state.picked = -1;
  selectRow(grids.list, -1);
  $("model").hidden = true;
}

function showModel() {
  const result = state.outcome.results[state.picked];
  const metric = state.duty.metric;
  $("model-title").textContent = result.designation;
  const recommended = result.recommended && state.outcome.recommendation;
  $("model-recommended").hidden = !recommended;
  if (recommended) $("model-reason").textContent = state.outcome.recommendation.reason;
  showFigures($("margins"), marginItems(result, state.outcome.type, metric));
  const graph = "/api/graph.svg?" + query({ model: result.model, duty: JSON.stringify(state.duty) });
  const drawing = "/api/drawing.svg?" + query({ model: result.model, inches: metric ? "0" : "1" });
  if ($("graph").getAttribute("src") !== graph) $("graph").src = graph;
  if ($("drawing").getAttribute("src") !== drawing) $("drawing").src = drawing;
  $("graph").alt = t("graphAlt", result.designation);
  $("drawing").alt = t("drawingAlt", result.designation);
  $("graph-button").setAttribute("aria-label", t("enlargeGraph", result.designation));
  $("drawing-button").setAttribute("aria-label", t("enlargeDrawing", result.designation));
  $("model-downloads").prepend($("report-tools"));
  updateDatasheet();
  $("model").hidden = false;
}

// A listed model's margins in the page's words: { key, term, value } each.
function marginItems(result, type, metric) {
  const items = [];
  const vessel = type !== "flow";
  const add = (key, term, value) => items.push({ key, term, value });
  if (typeof result.flow_margin === "number")
    add("flow", t("flowMargin"), t("flowMarginValue", percent(result.flow_margin)));
  if (typeof result.air_at_duty === "number")
    add("air", t("airAtDuty"), t("airAtDutyValue", airRate(result.air_at_duty, metric)));
  add("cycles", t(vessel ? "cycleShareVessel" : "cycleShare"), t("ofMaximum", percent(result.cycle_share)));
  add("ratio", t(vessel ? "ratioShareVessel" : "ratioShare"), t("ofMaximum", percent(result.ratio_share)));
  add("limited", t("airLimited"), t(result.air_limited ? "yes" : "no"));
  return items;
}

// Figures as terms and values, each in a box of its own.
function showFigures(list, items) {
  list.replaceChildren();
  for (const { term, value } of items) {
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

// The file name the server gives a download, else `fallback`.
function attachmentName(response, fallback) {
  const found = /filename="([^"]+)"/.exec(response.headers.get("Content-Disposition") || "");
  return found ? found[1] : fallback;
}

function offerInput(name) {
  return $("o-" + name);
}

// The duty report of the picked model or arrangement, headed by the offer's fields.
async function downloadReport() {
  say($("download-message"), "");
  for (const name of kOfferFields) unmark(offerInput(name));
  const arranged = state.arranged >= 0 ? state.arrangements.arrangements[state.arranged] : null;
  const params = arranged ? { arrangement: state.arranged + 1 } : { model: state.outcome.results[state.picked].model };
  if (arranged && state.maxUnits !== kDefaultMaxUnits) params["max-units"] = state.maxUnits;
  params.office = $("office").value;
  for (const name of kOfferFields) {
    const text = offerInput(name).value.trim();
    if (text) params[name] = text;
  }
  const fallback = fileName(arranged ? arrangementName(arranged) : state.outcome.results[state.picked].designation,
    "duty-report");
  const sent = Object.assign({}, state.duty, { answers: "yes" });
  let response;
  try {
    response = await fetch("/api/report.pdf?" + query(params), {
      method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(sent),
    });
  } catch (e) {
    say($("download-message"), t("unreachable"));
    return;
  }
  if (!response.ok) {
    const body = await response.json().catch(() => ({}));
    // The field as the parameter names it ("valid-until") or as the duty's offer does ("validUntil").
    const name = typeof body.field === "string" ? body.field.replace(/[A-Z]/g, (c) => "-" + c.toLowerCase()) : "";
    const field = kOfferFields.includes(name) ? offerInput(name) : null;
    if (field && body.error) {
      $("offer").open = true;
      markRefused(field, String(body.error));
    } else {
      say($("download-message"), body.error || t("serverAnswered", response.status));
    }
    return;
  }
  const blob = await response.blob();
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = attachmentName(response, fallback);
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  announce(t("reportStatus", link.download));
}

// A picture at its own size or larger, over the whole window: legible on a phone.
function enlarge(image) {
  $("viewer-image").src = image.src;
  $("viewer-image").alt = image.alt;
  $("viewer-title").textContent = image.alt;
  $("viewer").showModal();
}

// ---- Arrangements of several boosters -------------------------------------

function totalAir(scf, metric) {
  return metric ? number(scf * kLitresPerCubicFoot / 1000, 1) + " n.m3" : number(scf, 0) + " scf";
}

// "KVD-4 then KVT-32/152H", "3 x 8KVD-2": each stage's units and model, first to last.
function arrangementName(arrangement) {
  return arrangement.stages.map((s) => (s.units > 1 ? `${s.units} x ${s.designation}` : s.designation))
    .reduce((first, second) => t("seriesName", first, second));
}

function dropArrangements() {
  ++state.arranging;
  state.arrangements = null;
  state.arrangementsShown = false;
  state.arranged = -1;
  grids.arrangements.stop = 0;
  for (const id of ["arrangements", "arrangement"]) $(id).hidden = true;
}

// Asks the server for the listed duty's arrangements; `show` lists them, `arrangement`
// (from 1, a link's) picks one once they are there.
async function askArrangements({ show = false, arrangement = 0 } = {}) {
  const asked = ++state.arranging;
  const request = state.request;
  let response;
  let body;
  try {
    response = await fetch("/api/arrangements?" + query({ "max-units": state.maxUnits }), {
      method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(state.duty),
    });
    body = await response.json().catch(() => ({}));
  } catch (e) {
    response = null;
  }
  if (asked !== state.arranging || request !== state.request) return false;
  state.arrangements = response && response.ok && Array.isArray(body.arrangements) ? body
    : { arrangements: [], refusal: !response ? t("unreachable") : body.error || t("serverAnswered", response.status) };
  if (show) showArrangements({ focus: false });
  if (state.outcome.results.length === 0) announce(t("listedNone") + " " + arrangementsCount("arrangementsOffer"));
  if (arrangement) {
    if (arrangement <= state.arrangements.arrangements.length) pickArrangement(arrangement - 1, { address: "" });
    else showMessage(t("linkArrangement", arrangement), false);
  }
  return true;
}

function arrangementsCount(key) {
  const found = state.arrangements;
  const n = found.arrangements.length;
  if (found.refusal) return found.refusal;
  return n === 0 ? t(key + "None", state.maxUnits) : n === 1 ? t(key + "One") : t(key + "Many", n);
}

// The arrangements listed on request, from the list's tools.
async function openArrangements() {
  if (!state.arrangements && !(await askArrangements())) return;
  showArrangements({ focus: true });
  $("arrangements").scrollIntoView({ block: "start" });
  announce(arrangementsCount("arrangementsListed"));
}

function showArrangements({ focus }) {
  state.arrangementsShown = true;
  const found = state.arrangements.arrangements;
  const metric = state.duty.metric;
  const vessel = state.outcome.type !== "flow";
  const note = $("arrangements-note");
  note.textContent = arrangementsCount("arrangementsListed");
  if (state.arrangements.refusal) note.lang = "en";
  else note.removeAttribute("lang");
  const titles = [t("arrangementColumn"), t("unitsColumn")].concat(vessel
    ? [t("timeColumn"), t("averageAirColumn"), t("totalAirColumn"), t("interstageStartColumn")]
    : [t("flowColumn"), t("airColumn"), t("interstageColumn")]);
  const head = $("arrangements-table").querySelector("thead tr");
  head.replaceChildren();
  for (const title of titles) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = title;
    head.append(th);
  }
  const body = $("arrangements-table").querySelector("tbody");
  body.replaceChildren();
  found.forEach((a, index) => {
    const tr = gridRow(grids.arrangements, index, index, index === state.arranged);
    const name = document.createElement("th");
    name.scope = "row";
    name.textContent = arrangementName(a);
    tr.append(name);
    const interstage = typeof a.interstage_pressure === "number" ? pressure(a.interstage_pressure, metric) : "—";
    const values = [number(a.units, 0)].concat(vessel
      ? [t("minutes", number(a.minutes, 0)), airRate(a.average_air, metric), totalAir(a.total_air, metric), interstage]
      : [gasFlow(a.gas_flow, metric), airRate(a.air_used, metric), interstage]);
    for (const value of values) {
      const td = document.createElement("td");
      td.textContent = value;
      tr.append(td);
    }
    body.append(tr);
  });
  const any = found.length > 0;
  $("arrangements-hint").hidden = !any;
  $("arrangements-table").closest(".table-box").hidden = !any;
  $("arrangements").hidden = false;
  updateScrollCues();
  if (focus && any) gridRows(grids.arrangements)[grids.arrangements.stop].focus();
  else if (focus) note.focus();
}

async function changeMaxUnits() {
  state.maxUnits = Number($("max-units").value);
  const shown = state.arrangementsShown;
  unpickArrangement();
  state.arrangements = null;
  grids.arrangements.stop = 0;
  remember("replace");
  if (await askArrangements({ show: shown })) announce(arrangementsCount("arrangementsListed"));
}

function pickArrangement(index, { address = "replace", scroll = true } = {}) {
  unpickModel();
  state.arranged = index;
  selectRow(grids.arrangements, index);
  showArrangement();
  say($("download-message"), "");
  remember(address);
  if (scroll) $("arrangement").scrollIntoView({ block: "start" });
  announce(t("arrangementPicked", arrangementName(state.arrangements.arrangements[index])));
}

function unpickArrangement() {
  if (state.arranged < 0) return;
  state.arranged = -1;
  selectRow(grids.arrangements, -1);
  $("arrangement").hidden = true;
}

function showArrangement() {
  const a = state.arrangements.arrangements[state.arranged];
  const metric = state.duty.metric;
  const vessel = state.outcome.type !== "flow";
  const series = a.kind === "series";
  const name = arrangementName(a);
  $("arrangement-title").textContent = name;
  const items = [{ term: t("kindTerm"), value: t(series ? "kindSeries" : "kindParallel") },
    { term: t("unitsColumn"), value: number(a.units, 0) }];
  if (vessel) {
    items.push({ term: t("timeColumn"), value: t("minutes", number(a.minutes, 0)) },
      { term: t("averageAirColumn"), value: airRate(a.average_air, metric) },
      { term: t("totalAirColumn"), value: totalAir(a.total_air, metric) });
  } else {
    items.push({ term: t("flowColumn"), value: gasFlow(a.gas_flow, metric) },
      { term: t("airColumn"), value: airRate(a.air_used, metric) });
  }
  if (series) items.push({ term: t(vessel ? "interstageStartColumn" : "interstageColumn"), value: pressure(a.interstage_pressure, metric) });
  showFigures($("arrangement-figures"), items);
  const stages = $("stages");
  stages.replaceChildren();
  a.stages.forEach((stage, k) => stages.append(stageCard(a, stage, k, vessel)));
  $("stages-start-note").hidden = !vessel;
  $("arrangement-downloads").prepend($("report-tools"));
  $("arrangement").hidden = false;
}

// A stage: its model and units, one unit's pressures, flow, air and cycles, and its graph.
function stageCard(arrangement, stage, k, vessel) {
  const metric = state.duty.metric;
  const card = document.createElement("section");
  card.className = "stage";
  const title = document.createElement("h4");
  title.id = `stage-${k + 1}-title`;
  title.textContent = arrangement.kind === "series" ? t("stageTitle", k + 1, stage.designation)
    : t("parallelTitle", stage.units, stage.designation);
  card.setAttribute("aria-labelledby", title.id);
  const figures = document.createElement("dl");
  figures.className = "margins";
  showFigures(figures, [
    { term: t("unitsColumn"), value: number(stage.units, 0) },
    { term: t("stageInlet"), value: pressure(stage.inlet, metric) },
    { term: t("stageOutlet"), value: pressure(stage.outlet, metric) },
    { term: t("stageFlow"), value: gasFlow(stage.gas_flow, metric) },
    { term: t("stageAir"), value: airRate(stage.air_used, metric) },
    { term: t("stageCycles"), value: t("cycles", number(stage.cycles_per_minute, 0)) },
  ]);
  card.append(title, figures, stageGraph(arrangement, stage, vessel));
  return card;
}

// A stage's duty as a continuous flow of its own pressures: the list lists its model
// whatever flow it gives, and the graph marks the flow it gives there.
function stageDuty(stage) {
  const duty = state.duty;
  const metric = duty.metric;
  const p = (psig) => String(metric ? psig / kPsiPerBar : psig);
  return {
    format: "quorin-duty", version: 1, type: "flow", metric,
    entries: {
      air: duty.entries.air, "air-available": duty.entries["air-available"], inlet: p(stage.inlet), outlet: p(stage.outlet),
      flow: String(metric ? stage.gas_flow * kLitresPerCubicFoot : stage.gas_flow),
    },
    gas: duty.gas, ignoreAir: duty.ignoreAir, ignoreFlow: true, answers: "yes",
  };
}

// The stage's performance graph with its operating point: the Selected Model graph of
// its model at its pressures. Each unit of a parallel vessel arrangement works the
// vessels as its model alone would, so a model the duty lists has the duty's own graph.
function stageGraph(arrangement, stage, vessel) {
  const listed = vessel && arrangement.kind === "parallel" && state.outcome.results.some((r) => r.model === stage.model);
  const duty = listed ? state.duty : stageDuty(stage);
  const figure = document.createElement("figure");
  const button = document.createElement("button");
  button.type = "button";
  button.className = "enlarge";
  const image = document.createElement("img");
  image.width = 619;
  image.height = 461;
  image.alt = t("stageGraphAlt", stage.designation, stage.units);
  button.setAttribute("aria-label", t("enlargeGraph", stage.designation));
  button.addEventListener("click", () => enlarge(image));
  const url = "/api/graph.svg?" + query({ model: stage.model, duty: JSON.stringify(duty) });
  image.addEventListener("error", () => graphRefused(figure, url), { once: true });
  image.src = url;
  button.append(image);
  const caption = document.createElement("figcaption");
  caption.textContent = t("stageGraphCaption");
  figure.append(button, caption);
  return figure;
}

// The server drew no graph of the stage: its words in place of the picture.
async function graphRefused(figure, url) {
  let words = "";
  try {
    const response = await fetch(url);
    words = (await response.json()).error || "";
  } catch (e) { /* said without the server's words */ }
  const note = document.createElement("p");
  note.className = "stage-no-graph";
  note.append(t("stageNoGraph"));
  if (words) {
    const said = document.createElement("span");
    said.lang = "en";
    said.textContent = " " + words;
    note.append(said);
  }
  figure.replaceChildren(note);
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
  $("compare-button").addEventListener("click", compareTicked);
  $("arrangements-button").addEventListener("click", openArrangements);
  $("max-units").addEventListener("change", changeMaxUnits);
  $("copy-link").addEventListener("click", copyLink);
  for (const wrap of document.querySelectorAll(".table-wrap")) wrap.addEventListener("scroll", updateScrollCues, { passive: true });
  window.addEventListener("resize", () => { if (state.outcome) updateScrollCues(); });
  $("report").addEventListener("click", downloadReport);
  for (const name of kOfferFields) {
    const input = offerInput(name);
    describe(input);
    input.addEventListener("input", () => { if (input.hasAttribute("aria-invalid")) unmark(input); });
  }
  $("office").addEventListener("change", updateDatasheet);
  $("graph-button").addEventListener("click", () => enlarge($("graph")));
  $("drawing-button").addEventListener("click", () => enlarge($("drawing")));
  $("compare-graph-button").addEventListener("click", () => enlarge($("compare-graph")));
  $("viewer-close").addEventListener("click", () => $("viewer").close());
  window.addEventListener("popstate", openAddress);
  showUnits();
  showType();
  loadOffices();
  openAddress();
});
