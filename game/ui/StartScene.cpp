/*
 * Runs the main menu. Awake copies the test flag into the game settings and prepares the music,
 * Start plays it if the setting allows, and the click handlers load the level selection, switch
 * the music or pass requests to the host. Two quit methods are registered by name, and both end in
 * ApplicationQuit.
 */
#include "game/ui/StartScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/GuiLabel.h"
#include "engine/ui/Image.h"
#include "game/common/GameSetting.h"
#include "game/host/MessageToJava.h"
#include "game/ui/SettingsLog.h"

namespace wf {
namespace {

constexpr eng::ViewRect kTestLabelPlace{8, 6, 160, 32};
constexpr int kTestLabelSize = 24;
constexpr eng::Color kTestLabelRed{0.85f, 0.12f, 0.10f, 1};

}  // namespace

void StartScene::Awake() {
  RegisterMethod(kExitFromJava, [this](const std::string& key) { ExitFromJava(key); });
  RegisterMethod(kApplicationQuit, [this] { ApplicationQuit(); });
  GameSetting::isTest = isTest;
  eng::Time::setTimeScale(1);
  if (!bgMusic) bgMusic = gameObject().GetComponent<eng::AudioSource>();
  if (bgMusic) {
    bgMusic->setClip(eng::AudioClip::Load(kMusic));
    bgMusic->setLoop(true);
    // Start decides whether the music plays, so the source is left silent until then.
    bgMusic->Stop();
  }
}

void StartScene::Start() {
  if (GameSetting::isMusic && bgMusic) bgMusic->Play();
  ShowMusicSwitch();
  MessageToJava::StartToJava();
}

void StartScene::Update() {
  if (!isTest) return;
  eng::GuiLabel::Draw(kTestLabelPlace, kTestModeText, kTestLabelSize, kTestLabelRed);
}

void StartScene::OnStartClick() {
  eng::Scenes::Load(GameSetting::level_select);
}

void StartScene::OnMusicClick() {
  // Flipped first, because the playback and the button's sprite below both follow the new value.
  GameSetting::isMusic = !GameSetting::isMusic;
  if (bgMusic) {
    if (GameSetting::isMusic) {
      bgMusic->Play();
    } else {
      bgMusic->Stop();
    }
  }
  ShowMusicSwitch();
  LogSettings();
}

void StartScene::ShowMusicSwitch() {
  if (!musicButton) return;
  musicButton->SetSpriteName(GameSetting::isMusic ? musicOpen : musicClose);
  // Sized after the swap, so the button takes the new sprite's dimensions.
  musicButton->SetNativeSize();
}

void StartScene::OnExitClick() {
  if (GameSetting::isTest) {
    ApplicationQuit();
    return;
  }
  MessageToJava::ExitToJava();
}

void StartScene::OnMoreClick() {
  MessageToJava::MoreGameToJava();
}

void StartScene::ApplicationQuit() {
  eng::Application::Quit();
}

// The key is ignored: a call quits at once, without asking the host again.
void StartScene::ExitFromJava(const std::string& /*key*/) {
  ApplicationQuit();
}

}  // namespace wf
