#include "game/ui/Course2D.h"

#include <gtest/gtest.h>

#include <string>

#include "MenuTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPath.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/common/GameSetting.h"
#include "game/common/MyConfig.h"
#include "game/enemies/BossChanllengeManager.h"
#include "game/hero/PlayJoystick.h"
#include "game/level/GameManager.h"
#include "game/level/TimeManager.h"
#include "game/ui/FightHelper.h"
#include "game/ui/UIKnapsack.h"

namespace wf {
namespace {

constexpr const char* kAttack = "Canvas/UI/fightGameObject/btn_attack";
constexpr const char* kDodge = "Canvas/UI/fightGameObject/btn_dodge";
constexpr const char* kBag = "Canvas/UI/btn_Shop";
constexpr const char* kKnapsackClose = "Canvas/UI/Knapsack/panel/btn_close";
// The knapsack slides in before its buttons stand still under a finger.
constexpr double kSlideIn = 0.4;

// The Training Yard from a fresh data folder, where the course is pending.
class CourseTest : public testing::MenuFixture {
 protected:
  void OpenLevel(int level) {
    GameSetting::curLevelId = level;
    eng::Scenes::Load(GameSetting::level_play);
    Frames(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
  }
  void OpenCourse() {
    OpenLevel(0);
    ASSERT_TRUE(GameManager::Instance()->isCourse);
    ASSERT_NE(Course2D::Instance(), nullptr);
  }
  static Course2D& Course() { return *Course2D::Instance(); }
  // Whether tip box i is up (shown and not completed).
  static bool Shown(int i) {
    const eng::ObjectRef& box = Course()._tipBoxs.at(i);
    return box && !box->destroyRequested() && box->activeSelf();
  }
  // Whether the player sees tip box i (its note and hand).
  static bool Seen(int i) {
    return Shown(i) && Course()._tipBoxs.at(i)->transform().Find("view")->gameObject().activeSelf();
  }
  static bool Gone(int i) {
    const eng::ObjectRef& box = Course()._tipBoxs.at(i);
    return !box || box->destroyRequested();
  }
  std::string Config() const { return Saved("config"); }
  static eng::GameObject& ChallengeBoss() {
    return *BossChanllengeManager::Instance()->bosses.at(0);
  }
  // The stick pushed to the right and let go, as a thumb does.
  void SlideStick() {
    PlayJoystick& stick = *eng::World::Instance().FindObjectOfType<PlayJoystick>(true);
    const eng::Vec2 centre = stick.transform().position().xy();
    auto normalised = [](eng::Vec2 p) {
      return eng::Vec2{p.x / eng::Camera::pixelWidth(), 1 - p.y / eng::Camera::pixelHeight()};
    };
    PointerFrame(eng::Input::PointerAction::Down, normalised(centre));
    PointerFrame(eng::Input::PointerAction::Move, normalised(centre + eng::Vec2{60, 0}));
    PointerFrame(eng::Input::PointerAction::Up, normalised(centre + eng::Vec2{60, 0}));
  }
};

TEST_F(CourseTest, TheTrainingYardRunsTheCourseWhileTheConfigSaysItIsPending) {
  struct Case {
    const char* course;
    int level;
    bool runs;
    bool bossTalks;  // the Training Yard's challenge boss comes on when the level starts
  };
  for (const Case& c :
       {Case{"1", 0, true, false}, Case{"0", 0, false, true}, Case{"1", 1, false, false}}) {
    SCOPED_TRACE(std::string("Course=") + c.course + " level " + std::to_string(c.level));
    WriteSaved("config",
               std::string("<Infos><Info Course=\"") + c.course + "\" JoyStick=\"1\" /></Infos>");
    const int starts = LogCount("course.start");
    OpenLevel(c.level);
    GameManager& level = *GameManager::Instance();
    EXPECT_EQ(level.isCourse, c.runs);
    // The level stands still through the lessons (or while a challenge boss talks), with the
    // stick on and the fight HUD up.
    EXPECT_EQ(GameSetting::isGame, !c.runs && !c.bossTalks);
    if (c.level == 0) {
      EXPECT_EQ(ChallengeBoss().activeSelf(), c.bossTalks);
    }
    EXPECT_TRUE(level.fightGameObject->activeSelf());
    EXPECT_EQ(level.courseWindow->activeSelf(), c.runs);
    EXPECT_EQ(level.courseBg->activeSelf(), c.runs);
    EXPECT_TRUE(eng::World::Instance().FindObjectOfType<PlayJoystick>(true)->joystick->activated());
    if (c.runs) {
      EXPECT_TRUE(Shown(0));
      EXPECT_FALSE(Shown(1));
      EXPECT_FALSE(eng::GameObject::Require("Canvas/UI/fightGameObject")
                       .transform()
                       .Find("text_time")
                       ->gameObject()
                       .activeSelf());  // the clock waits with the level
      // The clock does not count and no challenge boss comes while the lessons go on.
      RunSeconds(1.5);
      EXPECT_FALSE(ChallengeBoss().activeSelf());
      EXPECT_FALSE(LogHas("chat.show"));
      EXPECT_EQ(TimeManager::Instance()->GetTime(), 90);
    }
    EXPECT_EQ(LogCount("course.start") - starts, c.runs ? 1 : 0);
    EXPECT_FALSE(LogHas("fault"));
  }
}

TEST_F(CourseTest, EachCombatLessonIsDoneByItsControl) {
  OpenCourse();
  SlideStick();
  EXPECT_TRUE(LogHas("course.step n=0"));
  Frames(1);
  EXPECT_TRUE(Gone(0));
  EXPECT_TRUE(Shown(1));  // no delay after the stick
  Tap(kAttack);
  RunSeconds(0.6);
  EXPECT_TRUE(Gone(1));
  EXPECT_TRUE(Shown(2));
  Tap(kDodge);
  RunSeconds(0.2);
  EXPECT_TRUE(Gone(2));
  EXPECT_TRUE(Shown(3));
  Tap(kBag);
  RunSeconds(0.2);
  EXPECT_TRUE(Gone(3));
  EXPECT_TRUE(Shown(4));
  EXPECT_FALSE(LogHas("fault"));
}

// Lessons done early leave several tip boxes up; the player sees the lowest of the screen in
// front, and none over the pause panel.
TEST_F(CourseTest, ThePlayerSeesOneTipBoxAtATime) {
  OpenCourse();
  Tap(kAttack);
  RunSeconds(0.6);
  ASSERT_TRUE(Shown(0) && Shown(2));
  EXPECT_TRUE(Seen(0));
  EXPECT_FALSE(Seen(2));
  Tap("Canvas/UI/btn_pause");
  Frames(1);
  EXPECT_FALSE(Seen(0));
  Tap("Canvas/UI/pausePanel/panel/btn_continue");
  Frames(1);
  EXPECT_TRUE(Seen(0));
  Tap(kBag);
  RunSeconds(0.6);  // the knapsack is over the fight: its lesson comes first
  ASSERT_TRUE(Shown(Course2D::kBuy));
  EXPECT_TRUE(Seen(Course2D::kBuy));
  EXPECT_FALSE(Seen(0));
  EXPECT_FALSE(Seen(2));
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(CourseTest, WithTheCourseOffAttackChangesNothingInIt) {
  OpenCourse();
  GameManager::Instance()->isCourse = false;
  Tap(kAttack);
  RunSeconds(0.6);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Gone(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_FALSE(LogHas("course.step"));
}

TEST_F(CourseTest, AttackTwiceCompletesItsStepOnceAndTheNextTipComesHalfASecondAfterTheFirst) {
  OpenCourse();
  Tap(kAttack);
  const double first = eng::Time::time();
  RunSeconds(0.2);
  Tap(kAttack);
  EXPECT_EQ(LogCount("course.step n=1"), 1);
  while (eng::Time::time() - first < 0.45) Frames(1);
  EXPECT_FALSE(Shown(2));
  while (eng::Time::time() - first < 0.52) Frames(1);
  EXPECT_TRUE(Shown(2));
  EXPECT_TRUE(Shown(0));  // the stick's lesson is still waiting
}

TEST_F(CourseTest, DodgeBeforeAttackCompletesItsStepWhileTheFirstTipIsUp) {
  OpenCourse();
  Tap(kDodge);
  RunSeconds(0.15);
  EXPECT_TRUE(Gone(Course2D::kDodge));
  EXPECT_TRUE(Shown(Course2D::kDodge + 1));
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Gone(Course2D::kAtk));
}

TEST_F(CourseTest, TwoReportsOfAStepInOneFrameCompleteItOnce) {
  OpenCourse();
  Course().Compele_Buy();
  Course().Compele_Buy();
  EXPECT_EQ(LogCount("course.step n=4"), 1);
  EXPECT_EQ(Course().TipBoxesLeft(), static_cast<int>(Course()._tipBoxs.size()) - 1);
  RunSeconds(0.2);
  EXPECT_TRUE(Shown(5));
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(CourseTest, AStepDoneBehindThePausedKnapsackStillShowsTheNextTip) {
  OpenCourse();
  Tap(kBag);
  RunSeconds(kSlideIn);
  eng::Time::setTimeScale(0);  // as the knapsack holds the game
  Tap("Canvas/UI/Knapsack/panel/tab_skill");
  EXPECT_TRUE(LogHas("course.step n=5"));
  EXPECT_EQ(eng::Time::timeScale(), 1);  // the step's delay must run out
  RunSeconds(0.12);
  EXPECT_TRUE(Shown(Course2D::kSkillToggle + 1));
}

// Every knapsack lesson is done by the knapsack's own control (the HP point finds the purse
// empty after the purchase), and the potion tap waits until no more than three tip boxes are
// left: the first tap, with the combat lessons still open, drinks nothing and completes nothing.
TEST_F(CourseTest, TheKnapsacksLessonsAreDoneByItsControls) {
  OpenCourse();
  Tap(kBag);
  RunSeconds(kSlideIn);
  const std::string panel = "Canvas/UI/Knapsack/panel/";
  struct Lesson {
    std::string control;
    Course2D::Step step;
  };
  for (const Lesson& lesson : {
           Lesson{panel + "shopWindow/layout/ShopItem2001/btn_buy", Course2D::kShop},
           Lesson{"Canvas/UI/UIDialogue/btn_close", Course2D::kBuy},
           Lesson{panel + "tab_skill", Course2D::kSkillToggle},
           Lesson{panel + "skillWindow/rect/SkillItem2001/btn_load", Course2D::kSkillLoad},
           Lesson{panel + "tab_attr", Course2D::kAttr},
           Lesson{panel + "attrWindow/row_hp/btn_add_hp", Course2D::kAttrAddHP},
           Lesson{"Canvas/UI/UIDialogue/btn_close", Course2D::kBuy},  // "Coins Shortage!"
           Lesson{panel + "attrWindow/btn_ok", Course2D::kAttrOK},
           Lesson{panel + "tab_pack", Course2D::kPacker},
       }) {
    SCOPED_TRACE(lesson.control);
    Tap(lesson.control);
    RunSeconds(0.12);
    EXPECT_TRUE(Gone(lesson.step));
  }
  // The first potion held, lifted and dragged out onto the first quick slot.
  const std::string potion = panel + "packWindow/grid0/packItem(Clone)";
  const std::string slot = "Canvas/UI/fightGameObject/ShortCut/grid8";
  const auto from = eng::UiPath::Centre(potion);
  ASSERT_TRUE(from);
  PointerFrame(eng::Input::PointerAction::Down, *from);
  Frames(5);
  PointerFrame(eng::Input::PointerAction::Move, *from + eng::Vec2{0, 0.1f});
  EXPECT_TRUE(Gone(Course2D::kDraing));
  RunSeconds(kSlideIn);
  const auto to = eng::UiPath::Centre(slot);
  ASSERT_TRUE(to);
  PointerFrame(eng::Input::PointerAction::Up, *to);
  EXPECT_TRUE(Gone(Course2D::kDragOut));
  RunSeconds(0.6);
  Tap(slot + "/packItem(Clone)");
  EXPECT_FALSE(Gone(Course2D::kUseDrug));
  EXPECT_FALSE(LogHas("potion.use"));
  SlideStick();
  Tap(kAttack);
  Tap(kDodge);
  RunSeconds(0.6);
  EXPECT_EQ(Course().TipBoxesLeft(), 3);
  Tap(slot + "/packItem(Clone)");
  EXPECT_TRUE(Gone(Course2D::kUseDrug));
  EXPECT_TRUE(LogHas("potion.use id=3001 slot=8"));
  EXPECT_FALSE(LogHas("fault"));
}

// A lesson's hand is on its control, but while the notice lies over the knapsack (after a
// purchase) it is on the notice's close button, which takes the touches until it is closed.
TEST_F(CourseTest, TheHandGoesToTheNoticesCloseWhileTheNoticeIsUp) {
  auto centre = [](const std::string& path) {
    const auto corners =
        eng::GameObject::Require(path).GetComponent<eng::RectTransform>()->GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).xy();
  };
  auto hand = [](int box) {
    eng::Transform* pointer = Course()._tipBoxs.at(box)->transform().Find("view/pointer");
    return pointer->position().xy();
  };
  const std::string buy = "Canvas/UI/Knapsack/panel/shopWindow/layout/ShopItem2001/btn_buy";
  const std::string close = "Canvas/UI/UIDialogue/btn_close";
  OpenCourse();
  Tap(kBag);
  RunSeconds(kSlideIn);
  EXPECT_LT((hand(Course2D::kBuy) - centre(buy)).Length(), 1.0f);
  Tap(buy);
  RunSeconds(0.3);  // the notice pops up
  ASSERT_TRUE(Shown(Course2D::kBuy));
  EXPECT_LT((hand(Course2D::kBuy) - centre(close)).Length(), 1.0f);
  Tap(close);
  RunSeconds(0.3);
  EXPECT_TRUE(Gone(Course2D::kBuy));
  EXPECT_LT((hand(Course2D::kSkillToggle) - centre("Canvas/UI/Knapsack/panel/tab_skill")).Length(),
            1.0f);
  EXPECT_FALSE(LogHas("fault"));
}

TEST_F(CourseTest, ClosingTheKnapsackEndsTheCourseAndTheChallengeBossComesAtOnce) {
  OpenCourse();
  Tap(kBag);
  RunSeconds(kSlideIn);
  Tap(kKnapsackClose);
  GameManager& level = *GameManager::Instance();
  EXPECT_FALSE(level.isCourse);
  EXPECT_TRUE(LogHas("course.end"));
  EXPECT_NE(Config().find("Course=\"0\""), std::string::npos) << Config();
  // By the next look of the waiting routines, not up to 0.2 s later.
  Frames(1);
  EXPECT_TRUE(ChallengeBoss().activeSelf());
  // The window, its backdrop and the course are gone; the clock is back.
  EXPECT_FALSE(level.courseWindow);
  EXPECT_FALSE(level.courseBg);
  EXPECT_EQ(Course2D::Instance(), nullptr);
  EXPECT_NE(eng::GameObject::Find("Canvas/UI/fightGameObject/text_time"), nullptr);
  // The boss holds the level still and the fight's call waits for it.
  RunSeconds(1);
  EXPECT_FALSE(GameSetting::isGame);
  EXPECT_TRUE(BossChanllengeManager::Instance()->BossShow);
  EXPECT_FALSE(LogHas("fault"));
}

// Only the knapsack's close ends the course: restarting or leaving by the pause panel keeps it
// pending, and the next visit runs it again.
TEST_F(CourseTest, LeavingByThePausePanelKeepsTheCoursePending) {
  for (const char* button : {"btn_restart", "btn_menu"}) {
    SCOPED_TRACE(button);
    OpenCourse();
    Tap(kAttack);
    Tap("Canvas/UI/btn_pause");
    Tap(std::string("Canvas/UI/pausePanel/panel/") + button);
    Frames(2);
    EXPECT_EQ(Config().find("Course=\"0\""), std::string::npos) << Config();
    EXPECT_FALSE(LogHas("course.end"));
    OpenCourse();  // from its first lesson again
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Gone(Course2D::kAtk));
  }
}

TEST_F(CourseTest, AConfigThatCannotBeWrittenSpoilsNothingOfTheClose) {
  OpenCourse();
  Tap(kBag);
  RunSeconds(kSlideIn);
  const std::string broken = "<Infos><Info Course=\"1\"></Infos>";
  WriteSaved("config", broken);
  Tap(kKnapsackClose);
  EXPECT_TRUE(LogHas("fault"));
  EXPECT_TRUE(LogHas("course.end"));
  EXPECT_FALSE(GameManager::Instance()->isCourse);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(UIKnapsack::Instance()->isShow);
  EXPECT_EQ(Config(), broken);  // kept as it was, never overwritten
  // The level runs once the challenge boss has had its say.
  ChallengeBoss().SetActive(false);
  eng::World::Instance().Destroy(ChallengeBoss());
  Frames(2);
  EXPECT_TRUE(GameSetting::isGame);
}

// The fight's call plays once the level runs: at once where no boss talks first.
TEST_F(CourseTest, TheFightStartCallWaitsForTheLevelToRun) {
  WriteSaved("config", "<Infos><Info Course=\"0\" JoyStick=\"1\" /></Infos>");
  OpenLevel(1);
  RunSeconds(0.1);
  ASSERT_NE(FightHelper::Instance(), nullptr);
  ASSERT_TRUE(FightHelper::Instance()->tween);
  EXPECT_TRUE(FightHelper::Instance()->tween->IsPlaying());
  EXPECT_FALSE(BossChanllengeManager::Instance()->BossShow);

  OpenLevel(3);  // the Iron Ox talks first
  RunSeconds(1);
  EXPECT_FALSE(FightHelper::Instance()->tween->IsPlaying());
  EXPECT_TRUE(BossChanllengeManager::Instance()->BossShow);
  EXPECT_FALSE(LogHas("fault"));
}

}  // namespace
}  // namespace wf
