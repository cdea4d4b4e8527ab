// The libFuzzer entry point of every target.
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return sv::fuzz::FuzzOne(data, size);
}
