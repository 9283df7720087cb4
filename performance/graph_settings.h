#pragma once
// The graph as the Dimensions & Graphs screen and the Selected Model display
// draw it, from the shared state, without a window: the operating point and
// extents, then the graph. The warnings are returned for the caller to show.
#include <QStringList>

#include "performance/graph_drawing.h"
#include "performance/operating_point.h"

struct GraphResult {
  GraphOutcome Outcome = GraphOutcome::NoScale;
  bool AirClamped = false;  // the air setting was above the model's maximum
  // The warnings of this drawing, in the order they arose: the air clamp, the low-air refusal.
  QStringList Warnings() const;
  bool operator==(GraphOutcome outcome) const { return Outcome == outcome; }
};

// The graph's settings from the shared state: CurrentModel, ModelIndex, the
// units of DisplayState, AirDrivePressure, InletPressure and the gas.
GraphSettings GraphSettingsFromSharedState(double outletExtent, double flowExtent);
// The duty the selection screen's last search leaves in the shared state, or none
// when the model shown has no flow table row.
std::optional<GraphDuty> SelectionDutyFromSharedState();

// The Dimensions & Graphs screen's graph from explicit inputs rather than the shared
// state: `model` (its efficiency corrected as model `modelIndex`) at the air setting and
// inlet scale of the Adjust dialog and `gasType`, in bar and l/min when `metric`, no duty
// marked; `airClamped` says whether the setting was above the model's maximum. What
// DrawGraphAtSettings draws once the shared state holds the same values.
GraphSettings ScreenGraphSettings(const TPumpRecord& model, int modelIndex, bool metric, double airSetting,
                                  double inletScale, int gasType, bool* airClamped = nullptr);

// The Selected Model display's graph of a listed model from explicit inputs rather
// than the shared state: `model` at the selection's air drive and inlet (psig) and
// gas, in bar and l/min when `metric`, with the extents of those conditions and
// `duty` marked. What DrawSelectedModelGraph draws once "Show Graph" has set the
// shared state from the same search.
GraphSettings SelectedModelGraphSettings(const TPumpRecord& model, bool metric, double airDrive, double inlet,
                                         int gasType, const GraphDuty& duty);

// The graph of the shared state with the axes' origin at (x0, y0) and these
// extents (psig, scfm); the selection's duty is marked while ShowDuty is set.
GraphOutcome DrawPerformanceGraph(platform::Picture& image, int x0, int y0, double outletExtent, double flowExtent,
                                  GraphPanelCaptions* captions = nullptr, GraphContent* content = nullptr);

// What DrawGraphSettings does: the operating point of GraphAirSetting and
// GraphInletScale for CurrentModel, then the graph at the origin. A null picture
// becomes a 619 x 461 one. ShowDuty is left as it is: the screen clears it when it opens.
GraphResult DrawGraphAtSettings(platform::Picture& image, GraphPanelCaptions* captions = nullptr,
                                GraphContent* content = nullptr);

// The Selected Model display's graph: the extents of the selection's
// conditions, ShowDuty set, and the graph with the duty marked.
GraphResult DrawSelectedModelGraph(platform::Picture& image, GraphPanelCaptions* captions = nullptr,
                                   GraphContent* content = nullptr);
