#pragma once
// The dimension drawings of the 5 3/4-inch air drive models: single-acting (KV),
// double-acting (KVD) and two-stage (KVT). Each routine draws the elevation with its
// top-left corner at (x, y), then its dimensions, callouts and notes in a fixed order
// (the brush one primitive leaves is the background of the next note), in millimetres
// when metric, else in inches. Model-dependent texts follow `model`, the catalogue number drawn.
#include "platform/canvas.h"

// The overall width seen from the end, split at the centre line, at the top right of
// the picture: narrow for the single-acting models, wide for the others.
enum class WidthGroup { Narrow, Wide };
void DrawWidthGroup(platform::Picture& image, bool metric, WidthGroup variant);

void DrawKV15(platform::Picture& image, int x, int y, bool metric, int model);    // KV-15, KV-30, KV-75
void DrawKV62(platform::Picture& image, int x, int y, bool metric, int model);    // KV-62, KV-152
void DrawKV233(platform::Picture& image, int x, int y, bool metric, int model);   // KV-233
void DrawKV303(platform::Picture& image, int x, int y, bool metric, int model);   // KV-303
void DrawKVD1_5(platform::Picture& image, int x, int y, bool metric, int model);  // KVD-1.5
void DrawKVD4(platform::Picture& image, int x, int y, bool metric, int model);    // KVD-4, KVT-4
void DrawKVD7(platform::Picture& image, int x, int y, bool metric, int model);    // KVD-7, -15, -30, -75
void DrawKVD32(platform::Picture& image, int x, int y, bool metric, int model);   // KVD-32, -62, -152H
void DrawKVT7(platform::Picture& image, int x, int y, bool metric, int model);    // KVT-7/15 ... KVT-30/75
void DrawKVT14(platform::Picture& image, int x, int y, bool metric, int model);   // KVT-14/62 ... KVT-62/152H
