/*
 * Paints a model's dimension drawing by looking its number up in a table that pairs routines with
 * origins. The one-argument overload takes the model and units from the shared state and passes
 * them to the other, which wipes and frames the picture, sets the starting pen, brush and font,
 * runs the matching routine and writes the title last.
 */
#include "drawings/model_drawing.h"

#include <algorithm>

#include "catalogue/shared_state.h"
#include "drawings/dimension_primitives.h"
#include "drawings/kv8_kv14_drawings.h"
#include "drawings/kv_drawings.h"

using platform::BrushStyle;
using platform::Canvas;
using platform::PenStyle;
using platform::Picture;

// Built on the first call and kept until the program ends, so references and row pointers stay
// valid. Each number from 1 to 44 stands in exactly one row; keep it so, because the lookup stops
// at the first match.
const std::vector<ModelDrawingEntry>& ModelDrawingTable() {
  // Every catalogue model has its routine; the notice is left for numbers outside the catalogue.
  static const std::vector<ModelDrawingEntry> kTable = {
      {"DrawKV15", DrawKV15, {150, 125}, {1, 2, 4}},
      {"DrawKV62", DrawKV62, {88, 125}, {3, 5}},
      {"DrawKV233", DrawKV233, {50, 125}, {6}},
      {"DrawKV303", DrawKV303, {50, 125}, {7}},
      {"DrawKVD1_5", DrawKVD1_5, {150, 145}, {8}},
      {"DrawKVD4", DrawKVD4, {150, 75}, {9, 17}},
      {"DrawKVD7", DrawKVD7, {130, 125}, {10, 11, 12, 15}},
      {"DrawKVD32", DrawKVD32, {70, 125}, {13, 14, 16}},
      {"DrawKVT7", DrawKVT7, {105, 125}, {18, 19, 21, 22, 24}},
      {"DrawKVT14", DrawKVT14, {70, 125}, {20, 23, 25, 26}},
      {"Draw8KVD1", Draw8KVD1, {100, 100}, {27, 28, 29}},
      {"Draw8KVD5", Draw8KVD5, {40, 175}, {30, 31, 32, 33}},
      {"Draw8KVD150", Draw8KVD150, {41, 175}, {34}},
      {"Draw8KVT5", Draw8KVT5, {40, 175}, {35, 36, 37}},
      {"Draw8KVT14", Draw8KVT14, {40, 175}, {38, 39}},
      {"Draw8KVT30", Draw8KVT30, {40, 175}, {40, 41}},
      {"Draw14KVD", Draw14KVD, {130, 170}, {42, 43}},
      {"Draw14KVT", Draw14KVT, {130, 170}, {44}},
  };
  return kTable;
}

// For example, 17 is found in the sixth row, giving DrawKVD4 at (150, 75).
const ModelDrawingEntry* FindModelDrawing(int modelNumber) {
  for (const ModelDrawingEntry& entry : ModelDrawingTable())
    if (std::find(entry.Models.begin(), entry.Models.end(), modelNumber) != entry.Models.end()) return &entry;
  return nullptr;
}

bool DrawingIsMetric() { return Shared.DisplayState != kDisplayDrawingInches; }

void DrawModelDrawing(Picture& image) { DrawModelDrawing(image, Shared.CurrentModel, DrawingIsMetric()); }

void DrawModelDrawing(Picture& image, const TPumpRecord& model, bool metric) {
  {
    // The inner block destroys this canvas before a routine is handed the same picture.
    Canvas c(image);
    // The primitives all leave the brush solid; a picture that last showed something
    // else may not, and a clear brush would leave that picture under the drawing.
    c.CanvasBrush().Style = BrushStyle::Solid;
    c.CanvasBrush().Color = Qt::white;
    c.CanvasPen().Color = Qt::black;
    c.FillRect(0, 0, image.Width(), image.Height());
    // Black serves the border only; the brush goes back to white below, as it is the background of
    // the first note.
    c.CanvasBrush().Color = Qt::black;
    c.FrameRect(0, 0, image.Width(), image.Height());
    c.CanvasBrush().Color = Qt::white;
    c.CanvasFont() = platform::Font{QStringLiteral("arial"), 10, QColor(0, 0, 255), false, false};
    c.CanvasPen().Style = PenStyle::Solid;
    c.CanvasPen().Width = 1;
  }
  const ModelDrawingEntry* entry = FindModelDrawing(model.ModelNumber);
  if (entry && entry->Routine)
    entry->Routine(image, entry->Origin.x(), entry->Origin.y(), metric, model.ModelNumber);
  else
    DrawNotWrittenNotice(image, kNotWrittenOrigin.x(), kNotWrittenOrigin.y());
  // Written after the notice too, so a model without a drawing still shows its designation.
  DrawDrawingTitle(image, model.Series + model.Suffix);
}
