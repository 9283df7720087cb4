#pragma once
// The engineer's answer in words and pictures, below the screens: a listed
// model's figures and margins, an arrangement's row and its stages, a stage's
// graph with its operating point, and two to four listed models compared on one
// graph. All in the duty's units; the screens show them, and the command line
// and the web can say and paint the same.
#include <QString>
#include <QStringList>
#include <vector>

#include "performance/graph_compare.h"
#include "performance/graph_content.h"
#include "selection/arrangements.h"
#include "selection/margins.h"
#include "selection/selection_search.h"

// One figure of a listed model, labelled: {"Flow margin", "154.6%"}.
struct ResultFigure {
  QString Label;
  QString Value;
};
// A listed model's figures at the duty, then its margins (those of its type).
std::vector<ResultFigure> ResultFigures(const SelectionDuty& duty, const SelectionResult& result,
                                        const ResultMargins& margins);
// Its margins on one line: "KVD-1.5: flow margin 154.6%, drive air at duty 21 scfm,
// cycle share 56.3%, ratio share 18.7%".
QString MarginsLine(const SelectionDuty& duty, const SelectionResult& result, const ResultMargins& margins);

// The arrangements' columns: the headings, and one arrangement's texts under them.
// Flow duties: arrangement, units, flow, drive air, interstage pressure; vessel
// duties: arrangement, units, time, average air, total air, interstage pressure
// from the start to the end of the run.
QStringList ArrangementHeadings(const SelectionDuty& duty);
QStringList ArrangementColumns(const SelectionDuty& duty, const Arrangement& arrangement);
// One stage in words, one unit's figures: "Stage 1: 1 x KVD-4, 87 to 612 psig, each
// 0.31 scfm, 50 scfm air, 17 cycles/min" (vessel duties: at the start of the run).
QString StageText(const SelectionDuty& duty, const Arrangement& arrangement, size_t stage);

// The Selected Model display's graph of one unit of a stage at its own inlet, with
// its operating point (its outlet and flow) marked; vessel duties: at the start.
GraphSettings StageGraphSettings(const SelectionDuty& duty, const ArrangementStage& stage, bool metric);

// Listed models compared: the graph's settings of two to four models the search
// listed, in the order named, and where they are in its results.
struct Comparison {
  std::vector<size_t> Results;  // indices in the outcome's results
  CompareGraphSettings Graph;
  QString Refusal;  // why nothing is compared; empty when compared
};
inline const QString kCompareHowMany = QStringLiteral("Pick two to four listed models to compare.");
// `models` by number. Refused with a reason: fewer than two or more than four, a
// model named twice, a model the search did not list.
Comparison CompareListed(const SearchOutcome& outcome, const std::vector<int>& models);

// A comparison's figures side by side: a title per model (the recommended one starred)
// and a row per figure, its label and then each model's value, in the duty's units.
struct ComparedTable {
  QStringList Titles;
  std::vector<QStringList> Rows;
};
ComparedTable ComparedFigures(const SearchOutcome& outcome, const Comparison& comparison);
