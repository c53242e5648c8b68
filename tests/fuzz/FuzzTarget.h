#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One fuzz target: a function that feeds a reader the bytes it is given. In the fuzz build
// (WF_FUZZ) each target is a libFuzzer program of its own; in every other build all targets
// join one replay program (wf_fuzz_replay) that the tests run over the seeds and over every
// crash found so far, so a mended crash stays mended.
//
//   WF_FUZZ_TARGET(store_hero_info) {
//     fuzz::SaveDocument("HeroInfo", data, size);
//     ...
//   }
namespace fuzz {

using TargetFn = void (*)(const std::uint8_t* data, std::size_t size);
bool RegisterTarget(std::string_view name, TargetFn fn);

}  // namespace fuzz

#ifdef WF_FUZZ
#define WF_FUZZ_ENTRY(name)                                                           \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    FuzzOne(data, size);                                                              \
    return 0;                                                                         \
  }
#else
#define WF_FUZZ_ENTRY(name) \
  [[maybe_unused]] static const bool registered_##name = fuzz::RegisterTarget(#name, FuzzOne);
#endif

#define WF_FUZZ_TARGET(name)                                                        \
  static void FuzzOne([[maybe_unused]] const std::uint8_t* data, std::size_t size); \
  WF_FUZZ_ENTRY(name)                                                               \
  static void FuzzOne([[maybe_unused]] const std::uint8_t* data, [[maybe_unused]] std::size_t size)
