// libFuzzer entry: one input through fuzzing::LoadSettingsText.
#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::LoadSettingsText(data, size);
  return 0;
}
