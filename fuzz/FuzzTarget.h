#pragma once
// A fuzz target is one source file that defines FuzzOne for one reader of outside input. The
// same function runs under libFuzzer (LibFuzzerMain.cpp, clang builds with SV_FUZZ=ON) and in
// the ordinary test run, which replays the target's saved corpus (ReplayMain.cpp).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace sv::fuzz {

// Feeds one input to the code under test and checks its invariants. Returns 0.
int FuzzOne(const std::uint8_t* data, std::size_t size);

// Ends the run when an invariant does not hold: libFuzzer then keeps the input as a crash, and
// the replay test fails naming the file.
inline void Require(bool holds, const char* invariant) {
    if (holds) return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", invariant);
    std::abort();
}

} // namespace sv::fuzz
