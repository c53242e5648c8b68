// The list of scrambled single assets: the bytes as the shipped "url" document, with the two
// shipped entries' files stored in the data folder. The scrambled downloads' screen reads it,
// opens every listed file it finds and tries to fetch the others (the fuzzer has no network).
#include <string>

#include "FuzzAssets.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "engine/bundle/Scramble.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "game/assets/AssetSettings.h"
#include "game/assets/QuilmAssets.h"
#include "game/common/GameSetting.h"

namespace {

constexpr int kMostFrames = 120;

std::string Scrambled(const std::string& asset) {
  std::string bytes = fuzz::SmallBundle({asset});
  eng::XorScramble(bytes.data(), static_cast<std::ptrdiff_t>(bytes.size()),
                   wf::AssetSettings::DefaultScrambleKey());
  return bytes;
}

void Store(const std::string& asset, const std::string& bytes) {
  fuzz::SaveDataFile(asset + wf::QuilmAssets::kFileExtension,
                     reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

bool Settled() {
  const wf::QuilmAssets* screen = wf::QuilmAssets::Instance();
  return !screen || (!screen->isChecking() && screen->wwwDict.empty());
}

}  // namespace

WF_FUZZ_TARGET(scrambled_list) {
  static const std::string title = Scrambled("title");
  static const std::string menu = Scrambled("menu_bg");
  fuzz::ReadFilesInPlace();
  fuzz::BeginInput();
  fuzz::ShipResource("xml/url.xml", data, size);
  Store("title", title);
  Store("menu_bg", menu);
  eng::Scenes::Load(wf::GameSetting::level_scrambled);
  fuzz::Frames(1);
  fuzz::FramesUntil(Settled, kMostFrames);
}
