#pragma once
// The symbols of the grids: a 9x9 grid uses the first nine, a 16x16 grid all sixteen.
#include <string_view>

namespace sv {

inline constexpr std::string_view kAllSymbols = "123456789ABCDEFG";

} // namespace sv
