#pragma once
// Tab stops of the tabbed list box. Callers give pixel positions and a factor;
// the list keeps them in dialog template units (a quarter of the horizontal
// dialog base unit), so with the usual factor 3.55 each stop lies at about 89%
// of the position given. Kept apart from the widget so printouts can lay out
// the same lines.
#include <cstdint>
#include <vector>

// The horizontal dialog base unit, in pixels, of the system the lists were laid out on.
inline constexpr int kDialogBaseUnitX = 8;

// Each position p (taken as an unsigned 16-bit value) becomes p x factor / base,
// truncated toward zero, as an unsigned 16-bit value.
std::vector<std::uint16_t> ConvertTabStops(const std::vector<std::int32_t>& positions, double factor,
                                           int baseUnit = kDialogBaseUnitX);

// Pixel positions of stops given in dialog template units.
std::vector<int> TabStopPixels(const std::vector<std::uint16_t>& dialogUnits, int baseUnit = kDialogBaseUnitX);
