// A clip delivered in a bundle: the bytes as the stage bundle's music (bgm3), packed as the
// bundle packer packs it, opened from memory and mounted as a downloaded bundle is; then the
// level's music loads the music folder and loops clip 3, as the Lotus Palace levels do. The
// bundle targets rarely get a changed clip past the entries' CRCs; this one starts past them.
#include <string>

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "game/assets/AssetSettings.h"
#include "game/level/LevelMusic.h"

namespace {

constexpr int kStageMusic = 3;
constexpr int kFrames = 30;

std::string StageBundle(std::string clip) {
  eng::BundleWriter writer;
  writer.Add("bgm3", "Audio/BGM/bgm3.wav", std::move(clip));
  return writer.Finish();
}

}  // namespace

WF_FUZZ_TARGET(bundle_clip) {
  fuzz::BeginInput();
  std::string error;
  auto bundle = eng::AssetBundle::OpenBytes(StageBundle(fuzz::Text(data, size)), error,
                                            wf::AssetSettings::bundleLimits);
  if (!bundle) return;
  auto asset = bundle->LoadMainAsset(error);
  bundle->Unload();
  if (!asset) return;
  asset->Mount();
  wf::LevelMusic music;
  music._bgmSource = &eng::GameObject::Create("bgm").AddComponent<eng::AudioSource>();
  music._soundSource = &eng::GameObject::Create("sound").AddComponent<eng::AudioSource>();
  music.Load();
  fuzz::ExpectFaults([&] { music.StartLevelMusic(kStageMusic); });
  fuzz::Frames(kFrames);
  music.PlayOnce(music._gameWin);
  if (music._bgmSource->isPlaying()) music._bgmSource->setLoop(false);
  fuzz::Frames(kFrames);
}
