// The largest values a transponder field takes when typed: satellite frequency (MHz) and
// symbol rate (kS/s), terrestrial frequency (kHz) and channel number. Every field starts at 0.
#pragma once

namespace tplimits {

constexpr long long kMaxFrequencyMhz = 12750;
constexpr long long kMaxSymbolRate = 45000;
constexpr long long kMaxTerFrequencyKhz = 1000000;
constexpr long long kMaxTerChannel = 255;

}  // namespace tplimits
