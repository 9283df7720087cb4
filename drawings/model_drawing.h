#pragma once
// The single entry point that paints the current model's dimension drawing, and the
// table that says which drawing routine draws which model at which origin.
#include <QPoint>
#include <vector>

#include "catalogue/pump_record.h"
#include "platform/canvas.h"

// A model drawing routine: draws the elevation of catalogue model `model` with its
// top-left corner at (x, y), with millimetre texts when metric, else inch texts.
using ModelDrawingRoutine = void (*)(platform::Picture& image, int x, int y, bool metric, int model);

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

// Repaints the whole picture with the model's drawing, in millimetres when metric, else
// in inches, and writes the designation as the title. Reads nothing else, so any number
// of threads draw side by side.
void DrawModelDrawing(platform::Picture& image, const TPumpRecord& model, bool metric);
// The screens' drawing: CurrentModel's, in inches when DisplayState is 1 and in millimetres otherwise.
void DrawModelDrawing(platform::Picture& image);
