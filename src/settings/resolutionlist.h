#pragma once

#include <array>

// The display modes of the resolution list; the settings file stores the position.
inline constexpr std::array<const char*, 6> ResolutionList = {
    "800x600x16", "1024x768x16", "1280x1024x16", "800x600x32", "1024x768x32", "1280x1024x32"};
