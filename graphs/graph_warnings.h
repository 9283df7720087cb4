#pragma once
// The warnings a drawn graph gives, shown as the screens show them: the
// exclamation beep and a warning box with OK, one after the other.
#include "performance/graph_settings.h"

void ShowGraphWarnings(const GraphResult& result);
