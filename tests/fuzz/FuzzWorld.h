#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Fault.h"

// What every fuzz target shares: a world set up once per process as the game sets it up
// (silent audio, the game's layers, the scenes), a private data folder and a private
// resources root, and a clean slate before each input.
namespace fuzz {

// Once per process (libFuzzer's initialiser, or the replay program, calls it).
void Init();

// Before each input: no objects, time and input at rest, no scene, the settings as at start,
// the data folder empty, every shipped resource as shipped and nothing mounted from a bundle,
// the random generator seeded.
void BeginInput();

// The bytes as the player's saved copy of a document ("HeroInfo" -> <data>/HeroInfo.xml).
void SaveDocument(std::string_view name, const std::uint8_t* data, std::size_t size);

// The bytes as a file of the persistent data folder ("title.bytes" -> <data>/title.bytes).
void SaveDataFile(std::string_view name, const std::uint8_t* data, std::size_t size);

// The bytes in place of a shipped resource file ("xml/chat.xml", "anim/fuzz.xml") until the
// next input.
void ShipResource(std::string_view file, const std::uint8_t* data, std::size_t size);
void ShipResource(std::string_view file, std::string_view bytes);

std::string Text(const std::uint8_t* data, std::size_t size);

// Runs frames of 1/60 s, as the program's loop does.
void Frames(int count);

// From now on the web requests of this process read file addresses at once on the calling
// thread, as the browser's build reads its shipped and stored bundles; anything else fails as
// there. Requests then cost no thread, and the fuzzer's inputs stay quick.
void ReadFilesInPlace();

// Runs frames, as a headless run does (each waits for the web requests under way), until the
// condition holds or `most` frames have passed; whether it holds.
bool FramesUntil(const std::function<bool()>& condition, int most);

// Runs `fn` as the game would meet bad data: an eng::Fault is the reader refusing it, which is
// what it should do. Anything else (another exception, a crash, a sanitizer report) escapes
// and stops the fuzzer with the input that caused it.
template <class F>
void ExpectFaults(F&& fn) {
  try {
    fn();
  } catch (const eng::Fault&) {
  }
}

}  // namespace fuzz
