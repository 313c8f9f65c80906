// An input recording as a damaged or hand-edited file might hold it.
#include "engine/input/input.h"
#include "engine/platform/input_replay.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  forno_fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::InputReplay replay;
  if (!replay.Load(forno_fuzz::AsFile(data, size))) __builtin_trap();
  replay.QueueUpTo(1e9);
  if (!replay.finished()) __builtin_trap();
  engine::Input::Reset();
  return 0;
}
