#pragma once
// The graph as the Dimensions & Graphs screen and the Selected Model display
// draw it, without a window: operating point and extents, then the graph.
#include "performance/graph_drawing.h"
#include "performance/operating_point.h"

// What DrawGraphSettings does: the operating point of GraphAirSetting and
// GraphInletScale for CurrentModel (warning when the air setting is above
// the model's maximum), then the graph at (kGraphOriginX, kGraphOriginY).
// A null picture becomes a 619 x 461 one. ShowDuty is left as it is: the
// screen clears it when it opens.
GraphOutcome DrawGraphAtSettings(platform::Picture& image, GraphPanelCaptions* captions = nullptr,
                                 GraphGeometry* geometry = nullptr);

// The Selected Model display's graph: the extents of the selection's
// conditions, ShowDuty set, and the graph with the duty marked.
GraphOutcome DrawSelectedModelGraph(platform::Picture& image, GraphPanelCaptions* captions = nullptr,
                                    GraphGeometry* geometry = nullptr);
