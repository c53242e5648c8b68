#pragma once

#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/actors/Tags.h"
#include "game/common/GameSetting.h"
#include "game/hero/ACTHero.h"
#include "game/hero/ACTHeroData.h"
#include "game/hero/PlayJoystick.h"
#include "game/hero/UIHeroBarManager.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameManager.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/MainCamera.h"

namespace wf::testing {

// The real play scene of a level with a fresh data folder: the level controller spawns the
// hero from its template and the level runs. Frames are 0.02 s, one physics step each.
class HeroFixture : public DataDirFixture {
 protected:
  static constexpr int kScene = GameSetting::level_play;
  static constexpr float kStep = eng::Time::kFixedDeltaTime;

  void SetUp() override {
    DataDirFixture::SetUp();
    // The items' layer, known before the hero is created (it takes the mask then).
    if (eng::Layers::NameToLayer(ACTHero::kCasksLayer) < 0)
      eng::Layers::Define(kCasksIndex, ACTHero::kCasksLayer);
    LoneHeroLevels();
  }

  // Every level's enemy list holds one Bandit standing far beyond the strip, where no camera
  // ever shows it: the hero has the level to itself, and the level does not end for want of
  // enemies. Tests of the enemies take the built-in list back with RealEnemyLevels.
  void LoneHeroLevels() {
    std::string levels;
    for (int level = 0; level <= 12; ++level) {
      const std::string name = "level" + std::to_string(level);
      levels += "<" + name +
                "><Info enemyId=\"1001\" hp=\"60\" atk=\"8\" thinkTime=\"1.5\" addMoney=\"5\" "
                "atkRate=\"0.5\" skillRate=\"0\" posX=\"100\" posY=\"-1.25\" /></" +
                name + ">";
    }
    WriteSaved("EnemyList", "<Infos>" + levels + "</Infos>");
  }
  void RealEnemyLevels() { std::filesystem::remove(dataDir() / "EnemyList.xml"); }

  void StartLevel(int level = 1, int scene = kScene) {
    GameSetting::curLevelId = level;
    eng::Scenes::Load(scene);
    Steps(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
    ASSERT_NE(CharacterManager::Instance(), nullptr);
    ASSERT_TRUE(CharacterManager::Instance()->currentHero);
  }

  void Steps(int count) { Frames(count, kStep); }
  // Takes the layout's casks off the strip, for walks that must not be stopped.
  void ClearCasks() {
    for (eng::GameObject* cask : eng::GameObject::FindGameObjectsWithTag(Tags::Casks_)) {
      world().Destroy(*cask);
    }
    Steps(1);
  }

  eng::GameObject& HeroObject() { return *CharacterManager::Instance()->currentHero; }
  ACTHero& Hero() { return HeroObject().RequireComponent<ACTHero>(); }
  ACTHeroData& Data() { return HeroObject().RequireComponent<ACTHeroData>(); }
  eng::Vec3 HeroPos() { return HeroObject().transform().position(); }
  void PutHero(eng::Vec3 p) { HeroObject().transform().setPosition(p); }
  std::string HeroState() { return Hero().animator()->GetCurrentStateName(); }

  // The newest floating text under "Canvas/UI" (tips go in first), or "" when there is none.
  static std::string NewestTip() {
    eng::GameObject* ui = eng::GameObject::Find("Canvas/UI");
    if (!ui || ui->transform().childCount() == 0) return "";
    eng::GameObject& first = ui->transform().GetChild(0).gameObject();
    auto* text = first.GetComponent<eng::Text>();
    return text ? text->text() : "";
  }

  // Holds the on-screen stick at an offset from its centre, in fractions of its radius.
  void HoldStick(eng::Vec2 axis) {
    PlayJoystick& stick = *eng::World::Instance().FindObjectOfType<PlayJoystick>();
    eng::Vec3 centre = stick.transform().position();  // a screen point
    const float radius = 65;
    eng::Vec2 at{centre.x + axis.x * radius, centre.y + axis.y * radius};
    if (!eng::Input::PointerHeld()) {
      eng::Input::BeginFrame();
      eng::Input::PointerEvent(eng::Input::PointerAction::Down, Normalised(centre.xy()));
      world().Tick(kStep);  // the stick sees the press in this frame
    }
    eng::Input::PointerEvent(eng::Input::PointerAction::Move, Normalised(at));
  }
  // A key pressed for one frame, as a player taps it.
  void Tap(SDL_Scancode key) {
    eng::Input::BeginFrame();
    eng::Input::KeyEvent(key, true);
    world().Tick(kStep);
    eng::Input::BeginFrame();
    eng::Input::KeyEvent(key, false);
  }
  static void ReleaseStick() {
    eng::Input::PointerEvent(eng::Input::PointerAction::Up, eng::Input::PointerPosition());
  }

 private:
  static constexpr int kCasksIndex = 9;

  static eng::Vec2 Normalised(eng::Vec2 screen) {
    return {screen.x / eng::Camera::pixelWidth(), 1 - screen.y / eng::Camera::pixelHeight()};
  }
};

}  // namespace wf::testing
