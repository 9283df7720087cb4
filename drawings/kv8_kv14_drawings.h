#pragma once
// Dimension drawings of the 8-inch and 14-inch air drive models. The three smallest 8-inch
// models get a side elevation; the larger 8-inch models a plan with a typical end elevation
// beside it; the 14-inch models a side elevation with stacked dimensions above it. Each
// routine draws its main bitmap with its top-left corner at (x, y) and follows `model`,
// the catalogue number drawn, where its texts differ between the models it draws.
#include "platform/canvas.h"

void Draw8KVD1(platform::Picture& image, int x, int y, bool metric, int model);    // 8KVD-1, -2, -2.8
void Draw8KVD5(platform::Picture& image, int x, int y, bool metric, int model);    // 8KVD-5, -14, -30, -60
void Draw8KVD150(platform::Picture& image, int x, int y, bool metric, int model);  // 8KVD-150
void Draw8KVT5(platform::Picture& image, int x, int y, bool metric, int model);    // 8KVT-5/14, 5/30, 14/30
void Draw8KVT14(platform::Picture& image, int x, int y, bool metric, int model);   // 8KVT-14/60, 30/60
void Draw8KVT30(platform::Picture& image, int x, int y, bool metric, int model);   // 8KVT-30/150, 60/150
void Draw14KVD(platform::Picture& image, int x, int y, bool metric, int model);    // 14KVD-125, -315
void Draw14KVT(platform::Picture& image, int x, int y, bool metric, int model);    // 14KVT-125/315
