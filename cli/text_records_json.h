#pragma once
// The texts a picture drew, as the JSON array `--texts` prints: each text with
// its cell, font and background, in drawing order.
#include <string>
#include <vector>

#include "platform/canvas.h"

std::string TextRecordsJson(const std::vector<platform::TextRecord>& texts);
