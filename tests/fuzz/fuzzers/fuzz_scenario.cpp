// libFuzzer entry: one input through fuzzing::RunScenarioText.
#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::RunScenarioText(data, size);
  return 0;
}
