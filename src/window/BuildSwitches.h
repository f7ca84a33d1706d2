// Switches of the build that the window reads: the tool-bar panels of the SatcoDX import and the
// optimiser are hidden unless the build turns them on (CMake options TORVANE_SATCODX_BUTTON and
// TORVANE_OPTIMIZE_BUTTON).
#pragma once

#ifndef TORVANE_SATCODX_BUTTON
#define TORVANE_SATCODX_BUTTON 0
#endif
#ifndef TORVANE_OPTIMIZE_BUTTON
#define TORVANE_OPTIMIZE_BUTTON 0
#endif

namespace buildswitch {
constexpr bool kSatcoDxButton = TORVANE_SATCODX_BUTTON != 0;
constexpr bool kOptimizeButton = TORVANE_OPTIMIZE_BUTTON != 0;
}  // namespace buildswitch
