#pragma once
// What a later start sends the running copy over the local socket, and how the running copy
// judges what a caller has sent so far. Plain C++ so that the judging can be fuzzed as it runs.
#include <string_view>

namespace sv {

// The one request a later start makes.
inline constexpr std::string_view kBringBackRequest = "show\n";
// Anything longer than this without a line end is not a start of ours.
inline constexpr std::size_t kLongestRequest = 64;

enum class CallVerdict {
    Waiting,   // nothing decided yet: the request may still be on its way
    BringBack, // the request: bring the window back
    Refused,   // anything else: the caller is dropped
};

// Judges the bytes a caller has sent so far (all of them, from the first).
inline CallVerdict JudgeCall(std::string_view received) {
    const std::size_t end = received.find('\n');
    if (end == std::string_view::npos)
        return received.size() > kLongestRequest ? CallVerdict::Refused : CallVerdict::Waiting;
    return received.substr(0, end + 1) == kBringBackRequest ? CallVerdict::BringBack
                                                            : CallVerdict::Refused;
}

} // namespace sv
