/*
 * Drives the event system with simulated taps, moves and fingers, and checks which components hear
 * which events and in what order. The helpers append "name:event" entries to the fixture's
 * journal, so one comparison covers both the receiver and the order. A press belongs to the widget
 * it landed on until release: that widget gets the up event wherever the pointer has gone, and a
 * click just when the release is over it. Presses, drags and clicks are tracked separately for
 * each finger.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using eng::Vec2;
using Journal = std::vector<std::string>;

// Takes presses and clicks but no drags.
class PressRecorder : public eng::Component,
                      public eng::PointerEnterHandler,
                      public eng::PointerExitHandler,
                      public eng::PointerDownHandler,
                      public eng::PointerUpHandler,
                      public eng::PointerClickHandler {
 public:
  // Holds the journal by reference, so the journal must outlive the component. Several recorders
  // share one journal, which gives a single order across widgets.
  explicit PressRecorder(Journal& journal) : journal_(journal) {}
  void OnPointerEnter(const eng::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(const eng::PointerEventData&) override { Note("exit"); }
  void OnPointerDown(const eng::PointerEventData&) override { Note("down"); }
  void OnPointerUp(const eng::PointerEventData&) override { Note("up"); }
  void OnPointerClick(const eng::PointerEventData&) override { Note("click"); }

 private:
  void Note(const char* what) { journal_.push_back(gameObject().name() + ":" + what); }
  Journal& journal_;
};

// A switchable hit filter. It is not a graphic itself, but refuses hits for the image on its own
// object or on a child.
class Filter : public eng::Component, public eng::RaycastFilter {
 public:
  bool valid = true;
  bool IsRaycastLocationValid(Vec2) const override { return valid; }
};

// Fails on each press, to show that one handler's exception does not stop the others.
class Thrower : public eng::Component, public eng::PointerDownHandler {
 public:
  void OnPointerDown(const eng::PointerEventData&) override { throw std::runtime_error("boom"); }
};

// An icon that lets drops through while dragged and follows the pointer, as inventory icons do.
class DraggedIcon : public eng::Component,
                    public eng::RaycastFilter,
                    public eng::BeginDragHandler,
                    public eng::DragHandler,
                    public eng::EndDragHandler {
 public:
  bool hits = true;
  std::string droppedOn;
  bool IsRaycastLocationValid(Vec2) const override { return hits; }
  // From here the icon refuses hits. Otherwise it would be the topmost hit under the pointer it
  // follows, and the slot below would not be found.
  void OnBeginDrag(const eng::PointerEventData&) override { hits = false; }
  void OnDrag(const eng::PointerEventData& d) override {
    eng::Vec3 world;
    if (eng::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            eng::RectTransform::Of(gameObject()), d.position, world))
      transform().setPosition(world);
  }
  // The raycast result in the event is what lay under the pointer at release, and it is empty over
  // bare screen, hence the null check. Hits are switched on again so that the icon can be picked
  // up another time.
  void OnEndDrag(const eng::PointerEventData& d) override {
    hits = true;
    eng::GameObject* under = d.pointerCurrentRaycast.get();
    droppedOn = under ? under->name() : "nothing";
  }
};

class EventSystemTest : public test::UiFixture {};

TEST_F(EventSystemTest, TheTopmostHitTakingWidgetReceivesThePress) {
  ImageAt("back", {100, 100}, {100, 100}).gameObject().AddComponent<PressRecorder>(journal);
  ImageAt("front", {100, 100}, {60, 60}).gameObject().AddComponent<PressRecorder>(journal);
  // The back image spans 50 to 150 and the front one 70 to 130, so (100, 100) is inside both and x
  // = 60 is inside the back one alone. The front image was created later and lies on top.
  Tap({100, 100});
  EXPECT_EQ(journal,
            (Journal{"front:enter", "front:down", "front:up", "front:click", "front:exit"}));
  journal.clear();
  Tap({60, 100});  // outside the front image, inside the back one
  EXPECT_EQ(journal, (Journal{"back:enter", "back:down", "back:up", "back:click", "back:exit"}));
}

TEST_F(EventSystemTest, AWidgetThatTakesNoHitsLetsThePressThrough) {
  struct OptOut {
    const char* how;
    std::function<void(eng::Image&)> apply;
  };
  const OptOut cases[] = {
      {"raycastTarget off", [](eng::Image& i) { i.setRaycastTarget(false); }},
      {"hit filter refuses",
       [](eng::Image& i) { i.gameObject().AddComponent<Filter>().valid = false; }},
      {"parent's hit filter refuses",
       [](eng::Image& i) {
         i.transform().parent()->gameObject().AddComponent<Filter>().valid = false;
       }},
      {"graphic disabled", [](eng::Image& i) { i.SetEnabled(false); }},
      {"object inactive", [](eng::Image& i) { i.gameObject().SetActive(false); }},
      {"scaled to zero",
       [](eng::Image& i) {
         i.transform().setLocalScale({0, 0, 0});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Rebuilds the world for each case, so a filter or disabled image from one case cannot affect
    // the next. The journal is cleared separately.
    world().Clear();
    SetUp();
    journal.clear();
    ImageAt("below", {200, 200}, {100, 100}).gameObject().AddComponent<PressRecorder>(journal);
    auto& holder = Element("holder", {200, 200}, {100, 100});
    eng::Image& above = ImageAt("above", {200, 200}, {100, 100}, &holder.transform());
    above.gameObject().AddComponent<PressRecorder>(journal);
    c.apply(above);
    Down({200, 200});
    Up({200, 200});
    // Stops here if the journal is too short, since the next line reads its second entry. The
    // first is the enter event.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[1], "below:down");
    // Searching backwards from position 0 can match at the very start alone, so this tests that no
    // entry begins with "above".
    for (const auto& entry : journal) EXPECT_EQ(entry.rfind("above", 0), std::string::npos);
  }
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorThatTakesThem) {
  auto& button = ImageAt("button", {300, 300}, {100, 100});
  button.gameObject().AddComponent<PressRecorder>(journal);
  // The icon is hit first but has no handlers, so the events climb to the button and carry its
  // name.
  ImageAt("icon", {300, 300}, {40, 40}, &button.transform());
  Tap({300, 300});
  EXPECT_EQ(journal,
            (Journal{"button:enter", "button:down", "button:up", "button:click", "button:exit"}));
}

TEST_F(EventSystemTest, ADragSendsBeginDragAndEndInOrder) {
  ImageAt("item", {100, 100}, {100, 100}).gameObject().AddComponent<test::Recorder>(journal);
  Down({100, 100});
  MoveTo({102, 100});  // within the threshold: no drag yet
  // This move, 20 pixels from the press, passes the threshold and sends both begindrag and the
  // first drag; the next sends the second drag. The release at x = 130 is still over the item,
  // which reaches to 150, so a click comes too, between up and enddrag.
  MoveTo({120, 100});
  MoveTo({130, 100});
  Up({130, 100});
  EXPECT_EQ(journal, (Journal{"item:enter", "item:down", "item:begindrag", "item:drag", "item:drag",
                              "item:up", "item:click", "item:enddrag", "item:exit"}));
}

TEST_F(EventSystemTest, ADropFindsWhatLiesUnderTheDraggedIcon) {
  ImageAt("slot", {400, 100}, {80, 80}).gameObject().AddComponent<test::Recorder>(journal);
  auto& icon = ImageAt("icon", {100, 100}, {60, 60}).gameObject().AddComponent<DraggedIcon>();
  Down({100, 100});
  MoveTo({200, 100});
  MoveTo({400, 100});
  EXPECT_NEAR(icon.transform().position().x, 400, 1e-3);
  Up({400, 100});
  EXPECT_EQ(icon.droppedOn, "slot");
  // The slot hears enter, drop and exit but no down, up or click, because the press began on the
  // icon.
  EXPECT_EQ(journal, (Journal{"slot:enter", "slot:drop", "slot:exit"}));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedWidget) {
  ImageAt("a", {100, 100}, {80, 80}).gameObject().AddComponent<PressRecorder>(journal);
  ImageAt("b", {300, 100}, {80, 80}).gameObject().AddComponent<PressRecorder>(journal);
  Down({100, 100});
  MoveTo({600, 300});
  // The release is over empty screen, yet "a" still gets its up event, after the exit and with no
  // click.
  Up({600, 300});
  EXPECT_EQ(journal, (Journal{"a:enter", "a:down", "a:exit", "a:up"}));
  journal.clear();
  Down({100, 100});
  MoveTo({300, 100});
  Up({300, 100});
  // "b" is entered and left but gets neither up nor click, as the press was not its own.
  EXPECT_EQ(journal, (Journal{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));
  journal.clear();
  Down({100, 100});
  MoveTo({600, 300});
  MoveTo({110, 100});  // back over it before letting go
  Up({110, 100});
  EXPECT_EQ(journal,
            (Journal{"a:enter", "a:down", "a:exit", "a:enter", "a:up", "a:click", "a:exit"}));
}

TEST_F(EventSystemTest, WorksWhileTheGameIsPaused) {
  ImageAt("resume", {100, 100}, {80, 80}).gameObject().AddComponent<PressRecorder>(journal);
  eng::Time::setTimeScale(0);
  Tap({100, 100});
  EXPECT_EQ(journal.size(), 5u);
  EXPECT_EQ(journal[3], "resume:click");
}

TEST_F(EventSystemTest, APressAndReleaseInOneFrameIsAClick) {
  ImageAt("quick", {100, 100}, {80, 80}).gameObject().AddComponent<PressRecorder>(journal);
  eng::Input::BeginFrame();
  // Both events go in before the single Tick, so the system must handle each in turn and not just
  // the pointer's last state. Input takes normalised view points, so y is flipped.
  eng::Input::PointerEvent(eng::Input::PointerAction::Down, {100 / 854.0f, 1 - 100 / 480.0f});
  eng::Input::PointerEvent(eng::Input::PointerAction::Up, {100 / 854.0f, 1 - 100 / 480.0f});
  world().Tick(1.0f / 60);
  EXPECT_EQ(journal,
            (Journal{"quick:enter", "quick:down", "quick:up", "quick:click", "quick:exit"}));
}

TEST_F(EventSystemTest, AFaultInAHandlerIsLoggedAndOthersStillRun) {
  auto& image = ImageAt("bad", {100, 100}, {80, 80});
  // Added before the recorder on the same object, so the recorder's "down" entry shows that
  // dispatch went on after the exception.
  image.gameObject().AddComponent<Thrower>();
  image.gameObject().AddComponent<PressRecorder>(journal);
  Tap({100, 100});
  EXPECT_TRUE(LogHas("fault"));
  EXPECT_TRUE(LogHas("OnPointerDown"));
  EXPECT_EQ(journal[1], "bad:down");
}

TEST_F(EventSystemTest, TellsWhetherThePointerIsOverTheUI) {
  // The panel has no handlers; a plain image is enough to count as UI.
  ImageAt("panel", {100, 100}, {80, 80});
  MoveTo({100, 100});
  EXPECT_TRUE(eng::EventSystem::IsPointerOverUI());
  MoveTo({500, 400});
  EXPECT_FALSE(eng::EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, ADestroyedPressedWidgetEndsThePressQuietly) {
  auto& image = ImageAt("gone", {100, 100}, {80, 80});
  image.gameObject().AddComponent<test::Recorder>(journal);
  Down({100, 100});
  // The widget goes away between press and release, so the later move and release must cope with a
  // pressed object that no longer exists.
  world().Destroy(image.gameObject());
  MoveTo({200, 100});
  Up({200, 100});
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "gone:click"), 0);
  EXPECT_FALSE(LogHas("fault"));
  EXPECT_FALSE(world().FindObjectOfType<test::Recorder>());
}

TEST_F(EventSystemTest, EachFingerPressesDragsAndReleasesWhatItTouchedOnItsOwn) {
  ImageAt("item", {100, 100}, {100, 100}).gameObject().AddComponent<test::Recorder>(journal);
  ImageAt("button", {600, 100}, {80, 80}).gameObject().AddComponent<PressRecorder>(journal);
  FingerDown(1, {100, 100});
  FingerMove(1, {110, 100});
  FingerDown(2, {600, 100});
  // Finger 1 goes on dragging the item while finger 2 holds the button, and its drag entry falls
  // between the button's down and up.
  FingerMove(1, {120, 100});
  FingerUp(2, {600, 100});
  FingerMove(1, {130, 100});
  FingerUp(1, {130, 100});
  EXPECT_EQ(journal,
            (Journal{"item:enter", "item:down", "item:begindrag", "item:drag", "button:enter",
                     "button:down", "item:drag", "button:up", "button:click", "button:exit",
                     "item:drag", "item:up", "item:click", "item:enddrag", "item:exit"}));
  EXPECT_FALSE(world().GetSystem<eng::EventSystem>()->pressed(1));
  EXPECT_EQ(world().GetSystem<eng::EventSystem>()->pointer(2).pointerId, 2);
}

TEST_F(EventSystemTest, AButtonHeldByOneFingerStaysPressedWhileAnotherTapsIt) {
  auto& button = ImageAt("b", {300, 300}, {100, 100}).gameObject().AddComponent<eng::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  FingerDown(1, {300, 300});
  FingerDown(2, {320, 300});
  // Finger 2's release is a full click of its own, but the button must stay pressed until the last
  // finger holding it lets go.
  FingerUp(2, {320, 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button.isPressed()) << "finger 1 still holds it";
  FingerUp(1, {300, 300});
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(button.isPressed());
}

}  // namespace
