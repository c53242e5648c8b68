#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/assets/AssetsHelper.h"
#include "game/assets/LoadTest.h"
#include "game/assets/QuilmAssets.h"
#include "game/common/GameSetting.h"
#include "game/scenes/DownloadScreen.h"
#include "game/ui/SceneUi.h"

// The screen of the scrambled single-asset downloads: a slider with the file counter and the
// percentage, and the dialog that offers a retry or the way on when files are missing. The
// asset store is made here once and then lives on.
namespace wf {
namespace {

constexpr eng::Color kTrack{0.16f, 0.11f, 0.08f, 1};
constexpr const char* kMissing =
    "Some files could not be fetched.\nTry again, or go on without them.";

eng::Slider& BuildSlider(eng::Transform& band) {
  eng::GameObject& track = SceneUi::Element("slider", band, {{0.5f, 0}, {0, 62}, {500, 20}});
  track.AddComponent<eng::Image>().SetColor(kTrack);
  eng::Slider& slider = track.AddComponent<eng::Slider>();
  slider.setInteractable(false);  // it shows progress; it takes no touch
  eng::GameObject& fill = eng::GameObject::Create("fill", &track.transform());
  eng::RectTransform::Of(fill).Stretch(2, 2, 2, 2);
  fill.AddComponent<eng::Image>("Sprites/UI/bar_mp").setRaycastTarget(false);
  slider.setFillRect(&eng::RectTransform::Of(fill));
  return slider;
}

void BuildScrambled() {
  if (!AssetsHelper::Instance()) {
    eng::GameObject::Create("AssetsHelper").AddComponent<AssetsHelper>();
  }
  eng::Transform& ui = DownloadScreen::Screen();
  eng::Transform& band = DownloadScreen::Band(ui);
  eng::Slider& slider = BuildSlider(band);
  eng::GameObject& packet = DownloadScreen::CounterLabel(band, "packet", true);
  eng::GameObject& progress = DownloadScreen::CounterLabel(band, "progress", false);
  // The downloader reads its widgets when it wakes: they are made first, inactive with it.
  eng::GameObject& holder = eng::GameObject::Create("DownLoad");
  holder.SetActive(false);
  QuilmAssets& assets = holder.AddComponent<QuilmAssets>();
  holder.AddComponent<LoadTest>();
  assets.slider = &slider;
  assets.m_Packet = packet.GetComponent<eng::Text>();
  assets.m_Progress = progress.GetComponent<eng::Text>();
  const eng::Ref<QuilmAssets> downloader(&assets);
  assets.dialogGameObj = &DownloadScreen::Dialog(
      ui, "Downloads incomplete", kMissing,
      {"btn_retry", "Retry", [downloader] { downloader->Retry(); }},
      {"btn_go_on", "Go on", [downloader] { downloader->GoOnToMainMenu(); }});
  holder.SetActive(true);
}

const bool registered =
    eng::Scenes::Register(GameSetting::level_scrambled, "scrambled", BuildScrambled);

}  // namespace
}  // namespace wf
