// The libFuzzer entry of one fuzz target, chosen at build time by PARSCRIBE_FUZZ_TARGET.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::PARSCRIBE_FUZZ_TARGET(data, size);
}
