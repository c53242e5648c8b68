// The Training Yard's course in the play scene: the backdrop "Canvas/UI/courseBg", a banner over
// the fight that says the lessons are on, under the pause panel and the knapsack; and the course
// window "Canvas/UI/courseWindow" over the knapsack (only the notice draws over it), carrying
// Course2D with one tip box per lesson. A tip box is a parchment note with the lesson's number
// and a line or two of what to do, and a demonstration: a glowing ring round the control with a
// hand that taps it or drags from it. The level controller shows both while the course runs.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayHud.h"
#include "game/common/PlayParts.h"
#include "game/ui/Course2D.h"
#include "game/ui/CoursePointer.h"
#include "game/ui/CourseTipFocus.h"
#include "game/ui/SceneUi.h"
#include "game/ui/UIEnemyCount.h"

namespace wf {
namespace {

using Place = SceneUi::Place;

// Where a lesson's note sits. Over the fight it takes the sky in the middle, clear of the bars,
// the bag and the buttons; over the knapsack, a place the lesson's control is not.
constexpr Place kOverFight{{0.5f, 1}, {0, -112}, {640, 76}};
constexpr Place kOverKnapsackTop{{0.5f, 1}, {0, -130}, {560, 84}};
constexpr Place kOverKnapsackBottom{{0.5f, 0}, {0, 58}, {560, 84}};

// The controls, by path.
constexpr const char* kStick = "Canvas/Joystick";
constexpr const char* kAttack = "Canvas/UI/fightGameObject/btn_attack";
constexpr const char* kDodge = "Canvas/UI/fightGameObject/btn_dodge";
constexpr const char* kSkill = "Canvas/UI/fightGameObject/btn_skill1";
constexpr const char* kBag = PlayHud::kShopButtonFullPath;
constexpr const char* kPanel = "Canvas/UI/Knapsack/panel/";
constexpr const char* kQuickSlot = "Canvas/UI/fightGameObject/ShortCut/grid8";
constexpr const char* kNoticeClose = "Canvas/UI/UIDialogue/btn_close";

struct Lesson {
  std::string text;
  Place note;
  std::string control;
  bool drag = false;
  std::string dragTo;
  eng::Vec2 dragBy;

  // Taught on the open knapsack: its control is there.
  bool OverKnapsack() const { return control.rfind(kPanel, 0) == 0; }
};

// A lesson whose hand taps its control.
Lesson Tap(std::string text, Place note, std::string control) {
  return {std::move(text), note, std::move(control), false, "", {}};
}

// A lesson whose hand drags from its control, to another one or by a distance.
Lesson Drag(std::string text, Place note, std::string control, std::string to, eng::Vec2 by = {}) {
  return {std::move(text), note, std::move(control), true, std::move(to), by};
}

// A word of a note in the red of the course's seals.
std::string Red(const char* word) {
  return std::string("<color=#b02a1a>") + word + "</color>";
}

// In the order of Course2D::Step, and the closing note after the last.
std::vector<Lesson> Lessons() {
  const std::string panel = kPanel;
  return {
      Drag("Slide the " + Red("stick") + " to walk, then let go.", kOverFight, kStick, "", {64, 0}),
      Tap("Tap " + Red("Attack") + " to strike. Tap again for a combo!", kOverFight, kAttack),
      Tap("Tap " + Red("Dodge") + " to roll out of harm's way.", kOverFight, kDodge),
      Tap("Open your " + Red("bag") + ": the shop, skills, points and potions.", kOverFight, kBag),
      Tap("Buy " + Red("Gale Palm") + ", then close the notice.", kOverKnapsackBottom,
          panel + "shopWindow/layout/ShopItem2001/btn_buy"),
      Tap("Open the " + Red("Skills") + " page.", kOverKnapsackBottom, panel + "tab_skill"),
      Tap(Red("Load") + " Gale Palm onto its button.", kOverKnapsackBottom,
          panel + "skillWindow/rect/SkillItem2001/btn_load"),
      Tap("Open the " + Red("Attributes") + " page.", kOverKnapsackBottom, panel + "tab_attr"),
      Tap("Tap " + Red("+") + " to buy a point of HP. Out of coins? Enemies drop more.",
          kOverKnapsackBottom, panel + "attrWindow/row_hp/btn_add_hp"),
      Tap("Tap " + Red("OK") + " to keep your new points.", kOverKnapsackTop,
          panel + "attrWindow/btn_ok"),
      Tap("Open the " + Red("Pack") + ": your potions.", kOverKnapsackBottom, panel + "tab_pack"),
      Drag("Hold a " + Red("potion") + ", then drag it out of the bag.", kOverKnapsackBottom,
           panel + "packWindow/grid0", kQuickSlot),
      Tap("Let go over a " + Red("quick slot") + ".", kOverFight, kQuickSlot),
      Tap("Tap the " + Red("potion") + " to drink it, even mid-fight.", kOverFight, kQuickSlot),
      Tap("Gale Palm is on its button: " + Red("cast") + " it!", kOverFight, kSkill),
      Tap("Training done! Open the " + Red("bag") + " and close it to fight.", kOverFight, kBag),
  };
}

// The last tip box says it twice: on the fight screen, open the bag and close it; on the open
// knapsack, close it.
Lesson ClosingOnKnapsack() {
  return Tap("Training done! " + Red("Close") + " the bag to fight.", kOverKnapsackBottom,
             std::string(kPanel) + "btn_close");
}

constexpr float kNoteTextSize = 20;
constexpr eng::Vec2 kBadgeSize{52, 52};
constexpr eng::Vec2 kHandSize{84, 95};

// A lesson's demonstration: the ring and the hand over its control.
eng::GameObject& Pointer(const Lesson& lesson, eng::Transform& parent) {
  eng::GameObject& pointer = SceneUi::Element("pointer", parent, {{0, 0}, {}, {1, 1}});
  SceneUi::Picture(CoursePointer::kRing, pointer.transform(), {{0.5f, 0.5f}, {}, {120, 120}},
                   "Sprites/UI/course_ring");
  SceneUi::Picture(CoursePointer::kHand, pointer.transform(), {{0.5f, 0.5f}, {}, kHandSize},
                   "Sprites/UI/course_hand");
  auto& follow = pointer.AddComponent<CoursePointer>();
  follow.target = lesson.control;
  if (lesson.OverKnapsack()) follow.first = kNoticeClose;
  follow.drag = lesson.drag;
  follow.dragTo = lesson.dragTo;
  follow.dragBy = lesson.dragBy;
  return pointer;
}

// The note: the lesson's number on a lacquer seal and what to do.
void Note(const Lesson& lesson, int number, eng::Transform& box) {
  eng::Image& note = SceneUi::Picture("note", box, lesson.note, "Sprites/UI/course_tip");
  const eng::Vec2 size = lesson.note.size;
  const float badgeX = -size.x * 0.5f + 44;
  SceneUi::Picture("badge", note.transform(), {{0.5f, 0.5f}, {badgeX, 0}, kBadgeSize},
                   "Sprites/UI/course_badge");
  const std::string mark = number > 0 ? std::to_string(number) : "!";
  eng::Text& seal =
      SceneUi::Label("number", note.transform(), {{0.5f, 0.5f}, {badgeX, 1}, kBadgeSize}, mark, 24,
                     eng::TextAnchor::MiddleCenter, SceneUi::kHudWhite);
  seal.setBold(true);
  const float textLeft = badgeX + kBadgeSize.x * 0.5f + 14;
  const float textWidth = size.x * 0.5f - 40 - textLeft;
  eng::Text& text = SceneUi::Label(
      "text", note.transform(),
      {{0.5f, 0.5f}, {textLeft + textWidth * 0.5f, 0}, {textWidth, size.y - 28}}, lesson.text,
      kNoteTextSize, eng::TextAnchor::MiddleLeft, SceneUi::kParchmentInk);
  text.setBold(true);
}

// Nothing of the course takes a touch: the player's touches go to the controls it points at.
void PassTouches(eng::GameObject& root) {
  for (eng::Graphic* graphic : root.GetComponentsInChildren<eng::Graphic>(true))
    graphic->setRaycastTarget(false);
}

void BuildBackdrop() {
  eng::Transform& ui = PlayHud::Require(PlayHud::kUi).transform();
  eng::GameObject& backdrop = SceneUi::Layer(PlayHud::kCourseBg, ui);
  eng::Image& band = SceneUi::Picture("band", backdrop.transform(),
                                      {{0.5f, 1}, {0, -16}, {300, 30}}, "Sprites/UI/notice_box");
  SceneUi::Label("title", band.transform(), {{0.5f, 0.5f}, {0, 1}, {280, 28}},
                 "Training Yard: lessons", 18, eng::TextAnchor::MiddleCenter, SceneUi::kHudWhite);
  PassTouches(backdrop);
  backdrop.SetActive(false);
}

void BuildCourseWindow() {
  eng::Transform& ui = PlayHud::Require(PlayHud::kUi).transform();
  eng::GameObject& window = SceneUi::Layer(PlayHud::kCourseWindow, ui);
  const std::vector<Lesson> lessons = Lessons();
  std::vector<eng::ObjectRef> boxes;
  std::vector<eng::ObjectRef> demonstrations;
  auto& focus = window.AddComponent<CourseTipFocus>();
  for (size_t i = 0; i < lessons.size(); ++i) {
    eng::GameObject& box = SceneUi::Layer("tipBox" + std::to_string(i), window.transform());
    eng::GameObject& view = SceneUi::Layer("view", box.transform());
    const bool last = i + 1 == lessons.size();
    Note(lessons[i], last ? 0 : static_cast<int>(i) + 1, view.transform());
    eng::GameObject& pointer = Pointer(lessons[i], view.transform());
    // Each step's demonstration is the next lesson's: it shows with the next note.
    if (i > 0) demonstrations.push_back(&pointer);
    boxes.push_back(&box);
    focus.tips.push_back({&box, &view, lessons[i].OverKnapsack()});
    if (last) {
      eng::GameObject& closing = SceneUi::Layer("view_knapsack", box.transform());
      Note(ClosingOnKnapsack(), 0, closing.transform());
      Pointer(ClosingOnKnapsack(), closing.transform());
      focus.tips.push_back({&box, &closing, true});
    }
  }
  PassTouches(window);
  // Wired before it wakes: the course finds its parts when it starts.
  auto& course = window.AddComponent<Course2D>();
  course._tipBoxs = boxes;
  course._courseObj = demonstrations;
  // The clock and the enemy count stand still through the lessons.
  course._otherObj = {PlayHud::Find(PlayHud::kCountdownPath)};
  if (UIEnemyCount* count = UIEnemyCount::Instance())
    course._otherObj.push_back(&count->gameObject());
  if (eng::GameObject* bag = PlayHud::Find(PlayHud::kShopButtonPath))
    course.btn_shop = bag->GetComponent<eng::Button>();
  window.SetActive(false);
}

const bool registered = [] {
  PlayParts::Register(PlayPart::CourseBackdrop, "course backdrop", BuildBackdrop);
  PlayParts::Register(PlayPart::CourseWindow, "course window", BuildCourseWindow);
  return true;
}();

}  // namespace
}  // namespace wf
