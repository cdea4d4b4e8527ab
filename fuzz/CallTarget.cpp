// What a caller sends the running copy over its local socket, judged as the copy judges it
// (JudgeCall), one piece at a time as the bytes arrive: the first byte of the input sets the
// size of the pieces. Only a caller whose first line is exactly the request brings the window
// back; a caller that sends anything else, or too much without a line end, is dropped; a verdict
// once given never changes as more bytes arrive.
#include <algorithm>
#include <string_view>

#include "FuzzTarget.h"
#include "window/CallRequest.h"

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    CallVerdict verdict = CallVerdict::Waiting;
    for (std::size_t received = 0; received < bytes.size();) {
        received = std::min(bytes.size(), received + piece);
        const CallVerdict now = JudgeCall(bytes.substr(0, received));
        Require(verdict == CallVerdict::Waiting || now == verdict, "a verdict once given stands");
        verdict = now;
        if (verdict != CallVerdict::Waiting) break;
    }
    Require((verdict == CallVerdict::BringBack) == bytes.starts_with(kBringBackRequest),
            "only the request brings the window back");
    Require(verdict != CallVerdict::Waiting ||
                (bytes.find('\n') == std::string_view::npos && bytes.size() <= kLongestRequest),
            "a caller is only waited for while it may still be sending the request");
    return 0;
}
