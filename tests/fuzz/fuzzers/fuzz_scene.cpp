// libFuzzer entry: one input through fuzzing::LoadSceneText.
#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::LoadSceneText(data, size);
  return 0;
}
