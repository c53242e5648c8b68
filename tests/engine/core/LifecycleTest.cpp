/*
 * Holds down when component callbacks run: at creation, on activation, from frame to frame, at
 * destruction and through scene loads. Recorder components append to one shared journal, the tests
 * drive the world frame by frame, and most comparisons take the whole journal, so an extra or
 * misplaced callback fails as surely as a missing one. The fixture empties the journal before each
 * test, and some tests clear it midway to look at later steps alone. Other tests follow object
 * references, lookups by name or the progress of a load instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {

// One list for every Recorder, so the order between objects and components shows, not just the
// order within one.
std::vector<std::string> journal;

// Writes every callback it gets into the journal as "<label>.<callback>".
class Recorder : public eng::Component {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal.push_back(label_ + "." + what); }
  std::string label_;
};

class Lifecycle : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    journal.clear();
  }
};

TEST_F(Lifecycle, AwakeAndEnableAtCreationStartBeforeTheFirstUpdate) {
  auto& o = eng::GameObject::Create("o");
  o.AddComponent<Recorder>("a");
  // No frame has run yet: both callbacks happen inside AddComponent, while Start waits for the
  // first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Frames(2);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(Lifecycle, TemplateComponentsWakeOnlyAfterTheWholeTemplateIsBuilt) {
  eng::Prefabs::Build("t", [](eng::GameObject& root) {
    root.AddComponent<Recorder>("root");
    // Written after the root's component was added, yet it comes first in the journal, because a
    // build holds back every Awake until the builder returns. The root's callbacks then come
    // before the child's.
    journal.push_back("built child");
    eng::GameObject::Create("child", &root.transform()).AddComponent<Recorder>("child");
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"built child", "root.Awake", "root.OnEnable",
                                               "child.Awake", "child.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectWakesAndStartsOnlyWhenActivated) {
  auto& o = eng::GameObject::Create("o");
  // Deactivated before the component is added, so even Awake is held back until the activation
  // below.
  o.SetActive(false);
  o.AddComponent<Recorder>("a");
  Frames(2);
  EXPECT_TRUE(journal.empty());
  o.SetActive(true);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
  auto& parent = eng::GameObject::Create("p");
  auto& child = eng::GameObject::Create("c", &parent.transform());
  child.AddComponent<Recorder>("c");
  Frames(1);
  journal.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
  // Coming back runs OnEnable again but not Awake or Start, which the component has already had.
  parent.SetActive(true);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update"}));
}

TEST_F(Lifecycle, DisabledComponentStillWakesButNeitherEnablesNorStarts) {
  // The component is disabled inside the builder, before the held-back wake-up. Outside a build,
  // AddComponent would already have called OnEnable by the time SetEnabled ran.
  eng::Prefabs::Build(
      "t", [](eng::GameObject& root) { root.AddComponent<Recorder>("a").SetEnabled(false); });
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
}

TEST_F(Lifecycle, DestructionTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
  auto& parent = eng::GameObject::Create("p");
  auto& child = eng::GameObject::Create("c", &parent.transform());
  auto& rec = child.AddComponent<Recorder>("c");
  eng::ObjectRef parentRef(&parent);
  eng::Ref<Recorder> recRef(&rec);
  Frames(1);
  journal.clear();

  // This only marks the parent. In the frame that follows, the child gets no further Update, just
  // its two closing callbacks, although only its parent was named.
  world().Destroy(parent);
  EXPECT_TRUE(parentRef.alive()) << "still there until the frame ends";
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
  EXPECT_FALSE(parentRef.alive());
  EXPECT_FALSE(recRef.alive());
  EXPECT_EQ(recRef.get(), nullptr);
  // An emptied handle throws when it is followed, so a stale use ends in a fault the caller can
  // catch.
  EXPECT_THROW(recRef->enabled(), eng::Fault);
  EXPECT_EQ(eng::GameObject::Find("p"), nullptr);
}

TEST_F(Lifecycle, DelayedDestructionCountsScaledTime) {
  auto& o = eng::GameObject::Create("o");
  eng::ObjectRef ref(&o);
  world().Destroy(o, 0.5f);
  // Uses up 0.4 of the 0.5 seconds. The second at time scale 0 adds nothing, and the last 0.2
  // bring the sum to 0.6, past the delay.
  RunSeconds(0.4);
  EXPECT_TRUE(ref.alive());
  eng::Time::setTimeScale(0);
  RunSeconds(1.0);
  EXPECT_TRUE(ref.alive()) << "paused time does not count";
  eng::Time::setTimeScale(1);
  RunSeconds(0.2);
  EXPECT_FALSE(ref.alive());
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : eng::Component {
    void Update() override {
      // Added in the middle of a frame, the Recorder wakes at once, but its Start and first Update
      // wait for the next frame. The flag keeps later Updates from adding more.
      if (!spawned) gameObject().AddComponent<Recorder>("late");
      spawned = true;
    }
    bool spawned = false;
  };
  eng::GameObject::Create("o").AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  Frames(1);
  EXPECT_EQ(journal.back(), "late.Update");
}

TEST_F(Lifecycle, FindByNameAndSlashPathSeesOnlyActiveObjects) {
  auto& canvas = eng::GameObject::Create("Canvas");
  auto& ui = eng::GameObject::Create("UI", &canvas.transform());
  auto& btn = eng::GameObject::Create("btn_Shop", &ui.transform());
  EXPECT_EQ(eng::GameObject::Find("Canvas/UI/btn_Shop"), &btn);
  EXPECT_EQ(eng::GameObject::Find("btn_Shop"), &btn);
  // A path has to name each step: this one leaves out UI and finds nothing, while the bare name
  // above is found at any depth.
  EXPECT_EQ(eng::GameObject::Find("Canvas/btn_Shop"), nullptr);
  // The button's own active flag is untouched; an inactive ancestor is enough to hide it. Find
  // then gives null, where Require throws.
  ui.SetActive(false);
  EXPECT_EQ(eng::GameObject::Find("Canvas/UI/btn_Shop"), nullptr);
  EXPECT_THROW(eng::GameObject::Require("Canvas/UI/btn_Shop"), eng::Fault);
  EXPECT_EQ(canvas.GetComponentsInChildren<Recorder>(true).size(), 0u);
}

TEST_F(Lifecycle, ObjectsKeptThroughSceneLoadsSurvive) {
  // Static, so that the scene builders can reach them without capturing anything.
  static eng::ObjectRef fromA;
  static bool oldSceneGoneWhenTheNewOneBuilds = false;
  eng::Scenes::Register(900, "a", [] { fromA = &eng::GameObject::Create("fromA"); });
  eng::Scenes::Register(901, "b", [] {
    // Noted inside the builder because the order of the two steps can be seen only here; after the
    // frame, both the unloading and the building are over.
    oldSceneGoneWhenTheNewOneBuilds = !fromA.alive();
    eng::GameObject::Create("fromB");
  });
  eng::Scenes::Load(900);
  Frames(1);
  auto& keeper = eng::GameObject::Create("keeper");
  world().DontDestroyOnLoad(keeper);
  eng::Scenes::Load(901);
  EXPECT_NE(eng::GameObject::Find("fromA"), nullptr) << "a load waits for the frame's end";
  Frames(1);
  EXPECT_EQ(eng::GameObject::Find("fromA"), nullptr);
  EXPECT_NE(eng::GameObject::Find("fromB"), nullptr);
  EXPECT_NE(eng::GameObject::Find("keeper"), nullptr);
  EXPECT_TRUE(oldSceneGoneWhenTheNewOneBuilds);
  EXPECT_TRUE(LogHas("scene.load id=901 name=b"));
}

// A scene is built at a frame's end: its Starts run before that frame is drawn, in the order
// the next frame would have run them, and its first Updates wait for the next frame.
TEST_F(Lifecycle, ALoadedSceneStartsBeforeItsFirstFrameIsDrawn) {
  // An object with one component followed by an object with two shows the order: objects as
  // created, then components as added. All the wake-ups come before the first Start.
  eng::Scenes::Register(903, "started", [] {
    eng::GameObject::Create("first").AddComponent<Recorder>("a");
    auto& second = eng::GameObject::Create("second");
    second.AddComponent<Recorder>("b");
    second.AddComponent<Recorder>("c");
  });
  eng::Scenes::Load(903);
  Frames(1);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                      "c.OnEnable", "a.Start", "b.Start", "c.Start"}));
  journal.clear();
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
}

TEST_F(Lifecycle, BackgroundLoadHoldsActivationUntilAllowed) {
  eng::Scenes::Register(902, "bg", [] { eng::GameObject::Create("fromBg"); });
  auto load = eng::Scenes::LoadAsync(902);
  // Set before any frame runs, so the load has no chance to activate the scene first.
  load->allowSceneActivation = false;
  // Below any real progress, so the first reading passes; after that the value may stand still but
  // not fall.
  float last = -1;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    EXPECT_GE(load->progress, last);
    last = load->progress;
  }
  // While activation is held back, progress stops at 0.9; the rest comes with the scene itself.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(eng::GameObject::Find("fromBg"), nullptr);
  load->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 1.0f);
  EXPECT_NE(eng::GameObject::Find("fromBg"), nullptr);
  // An id that was not registered throws at the call, without waiting for the frame's end.
  EXPECT_THROW(eng::Scenes::Load(12345), eng::Fault);
}

}  // namespace
