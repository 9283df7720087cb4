#include "performance/graph_settings.h"

#include "catalogue/shared_state.h"

namespace {

void EnsurePicture(platform::Picture& image) {
  if (image.Image.isNull()) {
    std::vector<platform::TextRecord>* log = image.TextLog;
    image = platform::Picture(kGraphImageWidth, kGraphImageHeight);
    image.TextLog = log;
  }
}

}  // namespace

GraphOutcome DrawGraphAtSettings(platform::Picture& image, GraphPanelCaptions* captions, GraphGeometry* geometry) {
  EnsurePicture(image);
  const GraphExtents extents = GraphOperatingPoint();
  return DrawPerformanceGraph(image, kGraphOriginX, kGraphOriginY, extents.OutletExtent, extents.FlowExtent,
                              captions, geometry);
}

GraphOutcome DrawSelectedModelGraph(platform::Picture& image, GraphPanelCaptions* captions,
                                    GraphGeometry* geometry) {
  EnsurePicture(image);
  const GraphExtents extents = SelectedModelScale();
  Shared.ShowDuty = true;
  return DrawPerformanceGraph(image, kGraphOriginX, kGraphOriginY, extents.OutletExtent, extents.FlowExtent,
                              captions, geometry);
}
