/*
 * Gathers what a graph needs, from the shared state or from explicit arguments, and for the shared
 * state also draws it. Draw makes the picture ready, computes the content, paints it and hands the
 * captions and content to a caller that asked for them. The two functions that work out their own
 * extents do so before gathering the settings, because that calculation also updates shared
 * pressures which GraphSettingsFromSharedState then copies. The functions with explicit arguments
 * only return settings.
 */
#include "performance/graph_settings.h"

#include "catalogue/shared_state.h"
#include "performance/flow_model.h"

namespace {

void EnsurePicture(platform::Picture& image) {
  if (image.Image.isNull()) {
    // Replacing the picture would lose the caller's text log, so the pointer is carried over to
    // the new one. A picture that already has an image keeps its size.
    std::vector<platform::TextRecord>* log = image.TextLog;
    image = platform::Picture(kGraphImageWidth, kGraphImageHeight);
    image.TextLog = log;
  }
}

GraphResult Draw(platform::Picture& image, const GraphSettings& settings, bool airClamped, GraphPanelCaptions* captions,
                 GraphContent* content) {
  EnsurePicture(image);
  GraphContent drawn = ComputeGraphContent(settings);
  PaintGraph(image, drawn);
  // The panels keep what they said when the graph is refused or has no scale.
  if (captions && drawn.Captions) *captions = *drawn.Captions;
  const GraphResult result{drawn.Outcome, airClamped};
  // Moved last, once the captions and the outcome have been read from it.
  if (content) *content = std::move(drawn);
  return result;
}

}  // namespace

QStringList GraphResult::Warnings() const {
  QStringList warnings;
  if (AirClamped) warnings << QString::fromLatin1(kAirClampedMessage);
  if (Outcome == GraphOutcome::AirTooLow) warnings << QString::fromLatin1(kAirTooLowMessage);
  return warnings;
}

GraphSettings GraphSettingsFromSharedState(double outletExtent, double flowExtent) {
  GraphSettings s;
  s.Model = Shared.CurrentModel;
  s.ModelIndex = Shared.ModelIndex;
  s.Metric = Shared.DisplayState == kDisplayGraphMetric;
  s.AirDrive = Shared.AirDrivePressure;
  s.Inlet = Shared.InletPressure;
  s.OutletExtent = outletExtent;
  s.FlowExtent = flowExtent;
  s.GasType = Shared.GasType;
  s.Gas = Shared.CompressibilityTable;
  return s;
}

std::optional<GraphDuty> SelectionDutyFromSharedState() {
  GraphDuty duty;
  duty.ApplicationType = Shared.ApplicationType;
  duty.Outlet = Shared.OutletPressure;
  duty.Flow = Shared.GasFlow;
  duty.ReceiverStart = Shared.ReceiverStartPressure;
  duty.ReceiverFinal = Shared.ReceiverFinalPressure;
  if (duty.ApplicationType != kAppFlow) {
    // Models count from 1 and rows from 0, so index 0 would wrap to a huge row number when cast. A
    // Flow duty reads no row and is returned whatever the index.
    if (Shared.ModelIndex < 1 || Shared.ModelIndex > kModelCount) return std::nullopt;
    duty.StepFlows = Shared.FlowTable[static_cast<size_t>(Shared.ModelIndex - 1)];
  }
  return duty;
}

GraphSettings ScreenGraphSettings(const TPumpRecord& model, int modelIndex, bool metric, double airSetting,
                                  double inletScale, int gasType, bool* airClamped) {
  GraphSettings s;
  s.Model = model;
  s.ModelIndex = modelIndex;
  s.Metric = metric;
  s.GasType = gasType;
  s.Gas = CompressibilityTableOf(gasType);
  const GraphOperatingPointValues point = GraphOperatingPointAt(model, modelIndex, airSetting, inletScale, s.Gas);
  s.AirDrive = point.AirDrive;
  s.Inlet = point.Inlet;
  s.OutletExtent = point.Extents.OutletExtent;
  s.FlowExtent = point.Extents.FlowExtent;
  if (airClamped) *airClamped = point.Extents.AirClamped;
  return s;
}

GraphSettings SelectedModelGraphSettings(const TPumpRecord& model, bool metric, double airDrive, double inlet,
                                         int gasType, const GraphDuty& duty) {
  GraphSettings s;
  s.Model = model;
  s.ModelIndex = model.ModelNumber;
  s.Metric = metric;
  s.AirDrive = airDrive;
  s.Inlet = inlet;
  s.GasType = gasType;
  s.Gas = CompressibilityTableOf(gasType);
  // Extents at exactly the given air drive and inlet: unlike in ScreenGraphSettings, neither is
  // clamped or rounded first, and the efficiency correction follows the model's own number.
  const GraphExtents extents = ExtentsAt(model, model.ModelNumber, airDrive, inlet, CompressibilityFactorAt(s.Gas, inlet));
  s.OutletExtent = extents.OutletExtent;
  s.FlowExtent = extents.FlowExtent;
  s.Duty = duty;
  return s;
}

GraphOutcome DrawPerformanceGraph(platform::Picture& image, int x0, int y0, double outletExtent, double flowExtent,
                                  GraphPanelCaptions* captions, GraphContent* content) {
  GraphSettings settings = GraphSettingsFromSharedState(outletExtent, flowExtent);
  settings.Origin = QPoint(x0, y0);
  if (Shared.ShowDuty) settings.Duty = SelectionDutyFromSharedState();
  // The air drive is taken as it stands on this path, so no clamp is reported.
  return Draw(image, settings, false, captions, content).Outcome;
}

GraphResult DrawGraphAtSettings(platform::Picture& image, GraphPanelCaptions* captions, GraphContent* content) {
  const GraphExtents extents = GraphOperatingPoint();
  GraphSettings settings = GraphSettingsFromSharedState(extents.OutletExtent, extents.FlowExtent);
  if (Shared.ShowDuty) settings.Duty = SelectionDutyFromSharedState();
  return Draw(image, settings, extents.AirClamped, captions, content);
}

GraphResult DrawSelectedModelGraph(platform::Picture& image, GraphPanelCaptions* captions, GraphContent* content) {
  const GraphExtents extents = SelectedModelScale();
  // Stays set after the return, so later drawings from the shared state mark the duty too until
  // something clears it.
  Shared.ShowDuty = true;
  GraphSettings settings = GraphSettingsFromSharedState(extents.OutletExtent, extents.FlowExtent);
  settings.Duty = SelectionDutyFromSharedState();
  return Draw(image, settings, extents.AirClamped, captions, content);
}
