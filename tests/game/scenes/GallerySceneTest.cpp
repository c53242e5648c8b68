#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GuiLabel.h"
#include "game/scenes/gallery/AnimationCell.h"
#include "game/scenes/gallery/GalleryBook.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

// The gallery as a player or a screenshot script sees it: built by its scene on an
// off-screen renderer, each page drawn.
class GallerySceneTest : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    std::string error;
    renderer_ = eng::Renderer::Headless(854, 480, error);
    ASSERT_TRUE(renderer_) << error;
    const int id = eng::Scenes::IdOf("gallery");
    ASSERT_GE(id, 0);
    eng::Scenes::Load(id);
    Frames(2);  // the scene is built after the first frame, its pages at the next
    auto books = world().FindObjectsOfType<GalleryBook>();
    ASSERT_EQ(books.size(), 1u);
    book_ = books.front();
  }
  void TearDown() override {
    WorldFixture::TearDown();
    renderer_.reset();
  }

  void Press(SDL_Scancode key) {
    eng::Input::BeginFrame();
    eng::Input::KeyEvent(key, true);
    world().Tick(1.0f / 60);
    eng::Input::BeginFrame();
    eng::Input::KeyEvent(key, false);
    world().Tick(1.0f / 60);
  }
  void Tap(float x, float y) {
    eng::Input::BeginFrame();
    eng::Input::PointerEvent(eng::Input::PointerAction::Down, {x, y});
    world().Tick(1.0f / 60);
    eng::Input::BeginFrame();
    eng::Input::PointerEvent(eng::Input::PointerAction::Up, {x, y});
    world().Tick(1.0f / 60);
  }
  // Frames of the shown page, each drawn, so every picture it shows is loaded.
  void Draw(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      renderer_->RenderFrame();
    }
  }
  void Turn(const std::string& title) {
    while (Title() != title && turns_++ < 100) Press(SDL_SCANCODE_RIGHT);
    ASSERT_EQ(Title(), title);
  }
  std::string Title() const { return book_->title(); }
  // Log lines of faults and errors.
  std::vector<std::string> Problems() const {
    std::vector<std::string> out;
    std::istringstream lines(LogText());
    for (std::string line; std::getline(lines, line);) {
      if (line.find(" fault ") != std::string::npos || line.find(" error ") != std::string::npos)
        out.push_back(line);
    }
    return out;
  }
  // The gallery's animated fighters on the shown page: controller and state.
  std::vector<std::pair<std::string, std::string>> Playing() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (AnimationCell* cell : eng::World::Instance().FindObjectsOfType<AnimationCell>()) {
      eng::Animator* a = cell->gameObject().GetComponent<eng::Animator>();
      if (a) out.emplace_back(a->controllerPath(), a->GetCurrentStateName());
    }
    return out;
  }

  std::unique_ptr<eng::Renderer> renderer_;
  GalleryBook* book_ = nullptr;
  int turns_ = 0;
};

const std::vector<std::string> kStates{"idle",   "run",    "atk1",   "atk2",  "atk3",
                                       "skill1", "skill2", "skill3", "dodge", "hurt",
                                       "fly",    "bounce", "lie",    "getup", "dead"};
const std::vector<std::string> kKinds{"hero", "1001", "1002", "1003", "1004",
                                      "2001", "2002", "2003", "2004"};

TEST_F(GallerySceneTest, EveryPageBuildsAndDrawsWithoutAFaultAndTheBookTurnsBothWays) {
  const int count = book_->count();
  ASSERT_GT(count, 6);
  EXPECT_EQ(book_->current(), 0);
  std::set<std::string> titles;
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(book_->current(), i);
    titles.insert(Title());
    EXPECT_TRUE(LogHas("gallery.page index=" + std::to_string(i) + " ")) << i;
    Draw(40);  // long enough for every frame of every looping clip to be drawn once
    Press(i % 2 ? SDL_SCANCODE_SPACE : SDL_SCANCODE_RIGHT);
  }
  EXPECT_EQ(book_->current(), 0);  // past the last page comes the first
  EXPECT_EQ(static_cast<int>(titles.size()), count);
  for (const char* title : {"overview", "fight", "animations", "widgets", "Sprites/UI"})
    EXPECT_TRUE(titles.count(title)) << title;
  Press(SDL_SCANCODE_LEFT);
  EXPECT_EQ(book_->current(), count - 1);
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(GallerySceneTest, TheFightPageIsSecondAndKeyOneKnocksItsFightersUp) {
  Press(SDL_SCANCODE_RIGHT);
  ASSERT_EQ(Title(), "fight");
  Draw(2);
  Press(SDL_SCANCODE_1);
  Draw(20);
  int flying = 0;
  for (eng::Animator* a : world().FindObjectsOfType<eng::Animator>())
    flying += a->IsTag("bigDamage");
  EXPECT_EQ(flying, 2);
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(GallerySceneTest, TheAnimationGridLoopsEveryStateOfEveryKindInItsOwnCell) {
  Turn("animations");
  Draw(2);
  auto first = Playing();
  Draw(90);  // longer than any clip: a looping cell stays in its state
  EXPECT_EQ(Playing(), first);
  std::set<std::pair<std::string, std::string>> shown(first.begin(), first.end());
  std::set<std::pair<std::string, std::string>> expected;
  for (const auto& who : kKinds) {
    for (const auto& state : kStates) expected.insert({"anim/gallery_cycle_" + who, state});
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(first.size(), expected.size());  // one cell each
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(GallerySceneTest, TheCycleTakesEveryFighterThroughAllItsStatesInOrderAndRoundAgain) {
  Turn("animation cycle");
  std::vector<std::vector<std::string>> seen(kKinds.size());
  auto record = [&] {
    for (const auto& [controller, state] : Playing()) {
      for (size_t k = 0; k < kKinds.size(); ++k) {
        if (controller != "anim/gallery_cycle_" + kKinds[k]) continue;
        if (seen[k].empty() || seen[k].back() != state) seen[k].push_back(state);
      }
    }
  };
  for (int frame = 0; frame < 60 * 16; ++frame) {  // one round takes under 15 s
    Frames(1);
    record();
  }
  std::vector<std::string> round = kStates;
  round.push_back("idle");
  for (size_t k = 0; k < kKinds.size(); ++k) {
    ASSERT_GE(seen[k].size(), round.size()) << kKinds[k];
    EXPECT_EQ(std::vector<std::string>(seen[k].begin(), seen[k].begin() + round.size()), round)
        << kKinds[k];
  }
  EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(GallerySceneTest, ATapTurnsThePageUnlessItLandsOnAWidget) {
  Turn("widgets");
  const int widgets = book_->current();
  Draw(1);
  EXPECT_EQ(eng::GuiLabel::pendingCount(), 0u);  // drawn and forgotten with the frame
  Frames(1);
  EXPECT_EQ(eng::GuiLabel::pendingCount(), 1u);  // the test-mode label, asked for every frame
  // The attack button sits at view (290 .. 392, 250 .. 322).
  Tap(341 / 854.0f, 286 / 480.0f);
  EXPECT_EQ(book_->current(), widgets);
  EXPECT_TRUE(LogHas("gallery.click widget=btn_attack"));
  Tap(0.9f, 0.06f);  // the title band, right half
  EXPECT_EQ(book_->current(), widgets + 1);
  Tap(0.1f, 0.06f);
  EXPECT_EQ(book_->current(), widgets);
}

}  // namespace
}  // namespace wf
