#pragma once

#include <string>
#include <vector>

#include "HeroFixture.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/ui/UiPath.h"
#include "game/actors/QuilmAnimation.h"
#include "game/hero/ACTHeroAttack.h"
#include "game/hero/HeroControl2D.h"
#include "game/hero/SkillShortcut2D.h"
#include "game/items/Casks.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemScene.h"
#include "game/ui/UICombo.h"
#include "support/FixtureEnemy.h"

namespace wf::testing {

// The play scene of level 1 with the hero standing at kHome, the combo counter and the item
// manager (without the layout's casks), and fixture enemies placed around the hero by the
// tests.
class AttackFixture : public HeroFixture {
 protected:
  static constexpr eng::Vec3 kHome{2, -1.25f, 0};
  // The blows' reach is measured from here.
  static eng::Vec3 Pivot() { return kHome + eng::Vec3(0, ACTHeroData::kPivotHeight, 0); }

  void StartFight() {
    StartLevel();
    eng::Transform& fight = eng::GameObject::Require("Canvas/UI/fightGameObject").transform();
    if (!UICombo::Instance())
      eng::Prefabs::Instantiate(UICombo::kTemplate, fight.position(), {}, &fight);
    if (!ItemManager::Instance()) ItemScene::Build();
    for (auto& cask : ItemManager::Instance()->casksList) {
      if (cask) world().Destroy(cask->gameObject());
    }
    ItemManager::Instance()->casksList.clear();
    PutHero(kHome);
    Steps(3);  // the fight screen and its buttons start
    ASSERT_TRUE(GameSetting::isGame);
  }

  ACTHeroAttack& Attack() { return HeroObject().RequireComponent<ACTHeroAttack>(); }
  eng::Animator& HeroAnim() { return *Hero().animator(); }
  // A clip event, called by name as the clip calls it.
  void ClipEvent(const char* name) { ASSERT_TRUE(Attack().CallMethod(name)) << name; }

  test::FixtureEnemy& Enemy(eng::Vec3 at, const std::string& name = "Enemy") {
    return test::FixtureEnemy::Spawn(at, name);
  }
  // A cask of the layout's kind; it joins the item manager's list when it starts.
  Casks& Cask(eng::Vec3 at) {
    return eng::Prefabs::Instantiate(Casks::kTemplate, at).RequireComponent<Casks>();
  }
  // The combo counter's running chain.
  static int Combo() { return UICombo::Instance()->GetCombo(); }
  // Sparks of a kind alive now.
  int Sparks(const std::string& name = "hero_hitEffect") {
    int n = 0;
    for (auto* spark : world().FindObjectsOfType<QuilmAnimation>()) {
      if (spark->gameObject().name() == name && !spark->gameObject().destroyRequested()) ++n;
    }
    return n;
  }

  HeroControl2D& Control() { return *HeroControl2D::Instance(); }
  SkillShortcut2D& Shortcut(int skill) { return *Control().Shortcut(skill - 1); }
  void LoadSkills() {
    for (int id : {2001, 2002, 2003}) Control().SetLoadSkillToShortCut(id);
  }
  // A press and release on a fight-screen button by pointer `finger`, one frame each.
  void TapButton(const std::string& button, int finger = 0) {
    auto at = eng::UiPath::Centre("Canvas/UI/fightGameObject/" + button);
    ASSERT_TRUE(at) << button;
    eng::Input::BeginFrame();
    eng::Input::PointerEvent(finger, eng::Input::PointerAction::Down, *at);
    world().Tick(kStep);
    eng::Input::BeginFrame();
    eng::Input::PointerEvent(finger, eng::Input::PointerAction::Up, *at);
    world().Tick(kStep);
  }
  // Steps until the hero's state is `state`; false after `limit` steps.
  bool StepUntilState(const std::string& state, int limit = 100) {
    for (int i = 0; i < limit; ++i) {
      if (HeroState() == state) return true;
      Steps(1);
    }
    return HeroState() == state;
  }
};

}  // namespace wf::testing
