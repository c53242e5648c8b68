/*
 * Presses the fight screen's attack, dodge and skill buttons as fingers do, then checks the hero's
 * state, his MP and what the buttons show. A test that needs bought skills writes the skill list
 * first; StartFight then builds the scene, and Shortcut(n) gives the button of skill 2000 + n.
 * Presses pass through an input frame and a world tick, so the button, the control and the hero
 * all take part. Time moves in fixed steps, with timer, mask and figure read in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AttackFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualJoystick.h"

namespace wf::testing {
namespace {

class CombatButtonsTest : public AttackFixture {
 protected:
  // The catalogue of a player who bought and loaded every skill; skill 1 cools down for
  // `palmCooldown` seconds.
  void OwnAllSkills(int palmCooldown = 3) {
    // Has to be written before StartFight, because the buttons fill from it as the scene starts.
    // CMV is the MP a cast takes and CT its cooldown in seconds: skill 2002 with CMV 30 brings 100
    // MP down to 70.
    WriteSaved("SkillInfo",
               "<Infos>"
               "<skill id=\"2001\" BS=\"1\" LS=\"1\" name=\"Gale Palm\" CMV=\"20\" CT=\"" +
                   std::to_string(palmCooldown) +
                   "\" BM=\"100\" atkPoint=\"2\" />"
                   "<skill id=\"2002\" BS=\"1\" LS=\"1\" name=\"Whirlwind\" CMV=\"30\" CT=\"6\" "
                   "BM=\"300\" atkPoint=\"3\" />"
                   "<skill id=\"2003\" BS=\"1\" LS=\"1\" name=\"Thunder Fist\" CMV=\"50\" "
                   "CT=\"10\" BM=\"800\" atkPoint=\"5\" />"
                   "</Infos>");
  }
  static bool Enabled(SkillShortcut2D& s) { return s.button->interactable(); }
  static float Mask(SkillShortcut2D& s) { return s.mask->GetFillAmount(); }
  // A disabled text reads as "(hidden)", which keeps it apart from one that is enabled but empty.
  static std::string Counter(SkillShortcut2D& s) {
    return s.ctText->enabled() ? s.ctText->text() : "(hidden)";
  }

  // A pointer event of finger `finger` at a screen point, then one frame.
  void Finger(int finger, eng::Input::PointerAction action, eng::Vec2 screen) {
    // The input frame opens before the event and the tick follows it, so a Down and an Up sent by
    // two calls fall in separate frames.
    eng::Input::BeginFrame();
    eng::Input::PointerEvent(finger, action,
                             eng::RectTransformUtility::ScreenPointToNormalisedView(screen));
    world().Tick(kStep);
  }
  // Needs the scene built by StartFight, since the search result is dereferenced unchecked.
  eng::VirtualJoystick& Stick() { return *world().FindObjectOfType<eng::VirtualJoystick>(); }
};

TEST_F(CombatButtonsTest, TheFiveButtonsSitOnTheFightScreenAndReachThePresses) {
  OwnAllSkills();
  StartFight();
  for (int i = 1; i <= 3; ++i) {
    SkillShortcut2D& s = Shortcut(i);
    EXPECT_EQ(s.id, 2000 + i);
    EXPECT_FALSE(s.isEmpty) << "bought and loaded skills fill their buttons at the start";
    EXPECT_TRUE(Enabled(s));
    EXPECT_EQ(s.skillIcon->GetSpriteName(), "Sprites/UI/skill_200" + std::to_string(i));
  }
  TapButton("btn_attack");
  EXPECT_EQ(HeroState(), "atk1");
  // Back to idle before the next tap, so that each button is tried on a hero who is free to act.
  ASSERT_TRUE(StepUntilState("idle"));
  TapButton("btn_dodge");
  EXPECT_EQ(HeroState(), "dodge");
  ASSERT_TRUE(StepUntilState("idle"));
  TapButton("btn_skill2");
  EXPECT_EQ(HeroState(), "skill2");
  EXPECT_EQ(Data().GetMP(), 70);
  ASSERT_TRUE(StepUntilState("idle"));
  TapButton("btn_skill2");  // cooling down: the button is off
  Steps(2);
  EXPECT_EQ(HeroState(), "idle");
  EXPECT_EQ(Data().GetMP(), 70);
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(CombatButtonsTest, ACooldownOfFiveShowsFiveToOneAndEndsAfterFiveSeconds) {
  OwnAllSkills(5);
  StartFight();
  SkillShortcut2D& palm = Shortcut(1);
  TapButton("btn_skill1");
  ASSERT_TRUE(palm.isOn);
  EXPECT_FALSE(Enabled(palm));
  std::vector<std::string> shown;
  int steps = 0;
  // The step limit ends the loop if the button never comes back; the time check below then fails.
  while (!Enabled(palm) && steps < 400) {
    Steps(1);
    ++steps;
    std::string now = Counter(palm);
    // Only changes are kept, so the list holds the order of the figures and not how long each one
    // stood.
    if (now != "(hidden)" && (shown.empty() || shown.back() != now)) shown.push_back(now);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_NEAR(steps * kStep, 5, 0.05);
  EXPECT_EQ(Counter(palm), "(hidden)");
  EXPECT_FLOAT_EQ(Mask(palm), 0);
}

// MP runs 100, 80 after the palm, 10 after the extra cost and 40 after the potion. The palm costs
// 20 and the thunder fist 50, so the potion frees the first and leaves the second masked.
TEST_F(CombatButtonsTest, MpSpentElsewhereFreezesACooldownUntilAPotionLetsItGoOn) {
  OwnAllSkills();
  StartFight();
  SkillShortcut2D& palm = Shortcut(1);
  SkillShortcut2D& thunder = Shortcut(3);
  TapButton("btn_skill1");
  RunSeconds(1);
  ASSERT_TRUE(palm.isOn);
  // After 1 of 3 seconds the mask should stand near 2/3.
  EXPECT_LT(Mask(palm), 0.8f);
  Data().CostMP(70);  // 10 left: short of every skill
  const float frozen = palm.timer;
  RunSeconds(1);
  // Being short of MP stops the countdown itself and shows a full mask, whatever time is left.
  EXPECT_FLOAT_EQ(palm.timer, frozen);
  EXPECT_FLOAT_EQ(Mask(palm), 1);
  EXPECT_EQ(palm.ctText->text(), "");
  EXPECT_FALSE(Enabled(palm));
  EXPECT_FLOAT_EQ(Mask(thunder), 1);
  EXPECT_TRUE(Enabled(thunder)) << "short of MP but not cooling: the hero's press refuses it";
  TapButton("btn_skill3");
  EXPECT_FALSE(thunder.isOn) << "no cooldown without the cast";

  Data().AddMP(30);  // an MP potion: 40
  EXPECT_FLOAT_EQ(Mask(palm), 0) << "cleared for a frame";
  Steps(1);
  // The next step draws the mask again as time left over cooldown length, here 3 seconds, so the
  // cooldown resumes where it froze.
  EXPECT_NEAR(Mask(palm), frozen / 3, 0.02f);
  EXPECT_LT(palm.timer, frozen);
  RunSeconds(frozen + 0.1);
  EXPECT_FALSE(palm.isOn);
  EXPECT_TRUE(Enabled(palm));
  EXPECT_FLOAT_EQ(Mask(thunder), 1) << "40 is still short of 50";
}

// A button needs both a loaded skill and a finished cooldown. The two are changed in either order
// here, and MP tells whether a cast went through: 80 after the first, 60 after the second.
TEST_F(CombatButtonsTest, UnloadingDuringACooldownKeepsTheButtonOffUntilBothAllowIt) {
  OwnAllSkills();
  StartFight();
  SkillShortcut2D& palm = Shortcut(1);
  TapButton("btn_skill1");
  Steps(10);
  Control().SetUnLoadSkillToShortCut(2001);
  EXPECT_TRUE(palm.isEmpty);
  EXPECT_FALSE(Enabled(palm));
  EXPECT_EQ(palm.skillIcon->GetSpriteName(), "Sprites/UI/skill_empty");
  Steps(2);
  EXPECT_FLOAT_EQ(Mask(palm), 0) << "no cooldown length: a clear mask, not a division by 0";
  EXPECT_EQ(Counter(palm), "(hidden)");
  Control().SetLoadSkillToShortCut(2001);  // again, during the same cooldown
  EXPECT_FALSE(palm.isEmpty);
  EXPECT_FALSE(Enabled(palm)) << "still cooling down";
  Tap(SDL_SCANCODE_U);
  Steps(2);
  EXPECT_EQ(Data().GetMP(), 80) << "the key waits for the cooldown as the button does";
  RunSeconds(3);
  EXPECT_TRUE(Enabled(palm));

  // Emptied and left empty until its cooldown is over: the end does not enable it.
  TapButton("btn_skill1");
  // Unloaded just after the second cast, which has already taken its 20 MP.
  Control().SetUnLoadSkillToShortCut(2001);
  RunSeconds(3.2);
  EXPECT_FALSE(palm.isOn);
  EXPECT_FALSE(Enabled(palm));
  Tap(SDL_SCANCODE_U);
  Steps(2);
  EXPECT_EQ(Data().GetMP(), 60) << "an empty button casts nothing";
  Control().SetLoadSkillToShortCut(2001);
  EXPECT_TRUE(Enabled(palm)) << "loaded after the cooldown: ready at once";
}

TEST_F(CombatButtonsTest, TwoShortcutsOfOneSkillBothLoad) {
  StartFight();
  eng::GameObject& spare = eng::GameObject::Create("btn_spare", &Control().transform());
  spare.AddComponent<eng::Image>();
  spare.AddComponent<eng::Button>();
  auto& twin = spare.AddComponent<SkillShortcut2D>();
  twin.id = 2002;
  Control().skillShortcuts.emplace_back(&twin);
  // One step lets the new shortcut start before its state is read.
  Steps(1);
  ASSERT_TRUE(twin.isEmpty);
  ASSERT_TRUE(Shortcut(2).isEmpty) << "nothing bought on a first run";
  // Loading goes by id, so both shortcuts holding 2002 must fill while skill 1's stays empty.
  Control().SetLoadSkillToShortCut(2002);
  EXPECT_FALSE(twin.isEmpty);
  EXPECT_FALSE(Shortcut(2).isEmpty);
  EXPECT_TRUE(Shortcut(1).isEmpty);
  EXPECT_FLOAT_EQ(twin.CdRate, 6);
  EXPECT_FLOAT_EQ(twin.costMp, 30);
}

TEST_F(CombatButtonsTest, AReviveAtFullMpLiftsTheMasksThatMpHadFrozen) {
  OwnAllSkills();
  StartFight();
  Data().CostMP(100);
  // No step runs between the cost and this check: the masks must fill within the CostMP call.
  for (int i = 1; i <= 3; ++i) ASSERT_FLOAT_EQ(Mask(Shortcut(i)), 1);
  Data().CostHP(1000);
  Steps(200);
  GameManager::Instance()->OnReliveClick();
  // Again no step first, so the revive itself has to clear the masks and make the skills usable.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(Shortcut(i).canNextUse) << i;
    EXPECT_FLOAT_EQ(Mask(Shortcut(i)), 0) << i;
  }
}

TEST_F(CombatButtonsTest, AThumbOnTheStickAndAFingerOnAttackActAtOnce) {
  StartFight();
  eng::VirtualJoystick& stick = Stick();
  const eng::Vec2 centre = stick.transform().position().xy();
  const float radius = stick.background()->rectTransform().rect().width / 2;
  Finger(1, eng::Input::PointerAction::Down, centre);
  // Pushed right by half the background's width, which brings the axis to its full value.
  Finger(1, eng::Input::PointerAction::Move, centre + eng::Vec2(radius, 0));
  RunSeconds(0.3);
  ASSERT_EQ(HeroState(), "run");
  const float walkedFrom = HeroPos().x;

  auto attackAt = eng::UiPath::Centre("Canvas/UI/fightGameObject/btn_attack");
  ASSERT_TRUE(attackAt);
  // Finger takes screen points and converts them itself, so the button's normalised centre is
  // turned back first.
  const eng::Vec2 attack = eng::RectTransformUtility::NormalisedViewToScreenPoint(*attackAt);
  std::vector<std::string> states;
  // Runs after each frame of the combo, so losing the stick for even one frame fails. Only changes
  // of state are recorded.
  auto watch = [&] {
    EXPECT_EQ(stick.touchPointer(), 1) << "the stick never lets go";
    EXPECT_GT(stick.axisX(), 0.99f);
    if (states.empty() || states.back() != HeroState()) states.push_back(HeroState());
  };
  // Each tap lasts two frames and eight more follow, so presses come ten frames apart, close
  // enough for the blows to chain without falling back to run.
  for (int tap = 0; tap < 3; ++tap) {
    Finger(2, eng::Input::PointerAction::Down, attack);
    watch();
    Finger(2, eng::Input::PointerAction::Up, attack);
    watch();
    for (int i = 0; i < 8; ++i) {
      Steps(1);
      watch();
    }
  }
  // Leaves time for the third blow to end and the held stick to bring the run back.
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    watch();
  }
  EXPECT_EQ(states, (std::vector<std::string>{"run", "atk1", "atk2", "atk3", "run"}));
  const float afterCombo = HeroPos().x;
  EXPECT_GT(afterCombo, walkedFrom + 1) << "walked before, lunged during, walks after";
  RunSeconds(0.3);
  EXPECT_GT(HeroPos().x, afterCombo + 1) << "still walking";

  // Finger 2 presses attack and lifts first, then the thumb lifts: nothing stays pressed.
  Finger(2, eng::Input::PointerAction::Down, attack);
  Finger(2, eng::Input::PointerAction::Up, attack);
  EXPECT_TRUE(stick.isTouched());
  Finger(1, eng::Input::PointerAction::Up, centre + eng::Vec2(radius, 0));
  auto& events = eng::EventSystem::Instance();
  // Finger 0 was not used in this test and must read as released too.
  for (int finger : {0, 1, 2}) EXPECT_FALSE(events.pressed(finger)) << finger;
  EXPECT_FALSE(Control().btn_attack->isPressed());
  EXPECT_FALSE(stick.isTouched());
  EXPECT_EQ(stick.axis(), eng::Vec2{});
  // The hero may need some steps to leave his run, so his resting place is taken only once he is
  // idle.
  ASSERT_TRUE(StepUntilState("idle"));
  const float stopped = HeroPos().x;
  Steps(20);
  EXPECT_FLOAT_EQ(HeroPos().x, stopped);
}

}  // namespace
}  // namespace wf::testing
