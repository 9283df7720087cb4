#pragma once
// The single entry point that paints the current model's dimension drawing, and the
// table that says which drawing routine draws which model at which origin.
#include <QPoint>
#include <vector>

#include "catalogue/pump_record.h"
#include "platform/canvas.h"

// A model drawing routine: draws the elevation with its top-left corner at (x, y),
// with millimetre texts when metric, else inch texts.
using ModelDrawingRoutine = void (*)(platform::Picture& image, int x, int y, bool metric);

struct ModelDrawingEntry {
  const char* Name;  // the routine's name, e.g. "DrawKV15"
  ModelDrawingRoutine Routine;
  QPoint Origin;
  std::vector<int> Models;  // catalogue model numbers it draws
};

// One row per drawing routine, in catalogue order.
const std::vector<ModelDrawingEntry>& ModelDrawingTable();
// The row that draws model `modelNumber`; nullptr for 0, negative numbers and numbers above 44.
const ModelDrawingEntry* FindModelDrawing(int modelNumber);

// Where the not-written notice goes when a model has no drawing.
inline constexpr QPoint kNotWrittenOrigin{50, 150};

// Whether the drawing shows millimetres: always, except in DisplayState 1 (inches).
bool DrawingIsMetric();

// Repaints the whole picture with CurrentModel's drawing, in inches when DisplayState is 1
// and in millimetres otherwise, and writes the designation as the title.
void DrawModelDrawing(platform::Picture& image);
// The same for a given model and units (millimetres when metric, else inches), whatever
// the shared state holds; threads may draw side by side.
void DrawModelDrawing(platform::Picture& image, const TPumpRecord& model, bool metric);
// The model being drawn on this thread, for the routines that draw several models:
// CurrentModel's number when a routine is called outside DrawModelDrawing.
int DrawingModelNumber();
