// libFuzzer entry: one input through fuzzing::LoadGltfBytes.
#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::LoadGltfBytes(data, size);
  return 0;
}
