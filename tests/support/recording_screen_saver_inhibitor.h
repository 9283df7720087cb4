#pragma once
// Records what the program asks of the desktop's screen saver.
#include "platform/desktop/screen_saver_inhibitor.h"

class RecordingScreenSaverInhibitor : public platform::ScreenSaverInhibitor {
 public:
  void Inhibit() override {
    ++Inhibits;
    Held = true;
  }
  void Release() override {
    if (Held) ++Releases;
    Held = false;
  }
  bool Held = false;
  int Inhibits = 0;
  int Releases = 0;  // of a held inhibition
};
