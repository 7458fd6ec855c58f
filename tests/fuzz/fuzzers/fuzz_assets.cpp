// libFuzzer entry: one input through fuzzing::LoadAssetText.
#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::LoadAssetText(data, size);
  return 0;
}
