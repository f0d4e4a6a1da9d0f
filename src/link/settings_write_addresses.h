#pragma once
// Where each written row of the settings area goes: the record's four rows,
// two zero rows and VFO A's frequency row all to 0x0F00 (the last one is
// what the radio keeps), VFO A's parameters, VFO B's two rows, then a zero
// row to 0x0EC0. Both settings windows' engine rows use this one table.
#include <array>
#include <cstdint>

namespace radiolink {

inline constexpr std::array<std::uint16_t, 11> kSettingsWriteAddresses{
    0x0E20, 0x0E30, 0x0E40, 0x0E50, 0x0F00, 0x0F00, 0x0F00, 0x0F10, 0x0F20, 0x0F30, 0x0EC0};

}  // namespace radiolink
