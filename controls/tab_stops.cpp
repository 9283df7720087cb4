/*
 * Converts tab stops from pixel positions to dialog units and back, one by one and in the order
 * given.
 */
#include "controls/tab_stops.h"

#include "platform/numbers.h"

std::vector<std::uint16_t> ConvertTabStops(const std::vector<std::int32_t>& positions, double factor,
                                           int baseUnit) {
  std::vector<std::uint16_t> units;
  units.reserve(positions.size());
  if (baseUnit <= 0) baseUnit = kDialogBaseUnitX;
  for (std::int32_t p : positions) {
    // Wraps instead of clamping: -1 becomes 65535.
    const auto p16 = static_cast<std::uint16_t>(p);
    // The stored value keeps only its low 16 bits, like the word the list takes.
    const int converted = platform::TruncToInt(p16 * factor / baseUnit);
    units.push_back(static_cast<std::uint16_t>(static_cast<std::uint32_t>(converted) & 0xFFFFu));
  }
  return units;
}

std::vector<int> TabStopPixels(const std::vector<std::uint16_t>& dialogUnits, int baseUnit) {
  std::vector<int> pixels;
  pixels.reserve(dialogUnits.size());
  // Position 100 with factor 3.55 and base 8 was stored as 44 (44.375 truncated) and comes back as
  // 88 pixels.
  for (std::uint16_t u : dialogUnits) pixels.push_back(u * baseUnit / 4);
  return pixels;
}
