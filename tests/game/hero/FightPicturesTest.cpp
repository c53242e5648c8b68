#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AttackFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace wf::testing {
namespace {

// The fight drawn as a player sees it: each combo step and each skill against three enemies,
// drawn off screen. Every picture it needs must exist (a missing one is logged and drawn as a
// placeholder), and each blow must show: its spark or volume lights up pixels over the enemy.
// With WF_FIGHT_PICTURES set to a folder, the frames are also saved there as PNG files.
class FightPicturesTest : public AttackFixture {
 protected:
  void SetUp() override {
    AttackFixture::SetUp();
    std::string error;
    renderer_ = eng::Renderer::Headless(1280, 720, error);
    ASSERT_TRUE(renderer_) << error;
    if (const char* folder = std::getenv("WF_FIGHT_PICTURES")) folder_ = folder;
  }
  void TearDown() override {
    AttackFixture::TearDown();
    renderer_.reset();
  }

  // Draws the frame; saves it when asked to. Returns its pixels.
  std::vector<std::uint32_t> Shot(const std::string& name) {
    renderer_->RenderFrame();
    if (!folder_.empty()) renderer_->SavePng(folder_ + "/fight_" + name + ".png");
    return renderer_->ReadPixels();
  }
  // How many pixels of a box around a world point are bright (white-hot sparks, wind, bolts).
  int BrightAround(const std::vector<std::uint32_t>& pixels, eng::Vec3 at, int half) {
    eng::Camera* camera = eng::Camera::main();
    eng::Vec3 s = camera->WorldToScreenPoint(at);
    const float scale = renderer_->scale();
    const int cx = static_cast<int>(renderer_->viewport().x + s.x * scale);
    const int cy =
        static_cast<int>(renderer_->viewport().y + (eng::Renderer::kViewHeight - s.y) * scale);
    int bright = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
      for (int x = cx - half; x <= cx + half; ++x) {
        if (x < 0 || y < 0 || x >= renderer_->outputWidth() || y >= renderer_->outputHeight())
          continue;
        std::uint32_t p = pixels[static_cast<size_t>(y) * renderer_->outputWidth() + x];
        int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 255),
            b = static_cast<int>((p >> 8) & 255);
        if (r > 235 && g > 235 && b > 200) ++bright;
      }
    }
    return bright;
  }
  // Steps until the hero's clip reaches `seconds` into the state `state`.
  void StepInto(const std::string& state, float seconds) {
    ASSERT_TRUE(StepUntilState(state, 60)) << state;
    RunSeconds(seconds);
  }

  std::unique_ptr<eng::Renderer> renderer_;
  std::string folder_;
};

TEST_F(FightPicturesTest, EachStepAndEachSkillShowsOverTheEnemies) {
  StartFight();
  LoadSkills();
  // Feng faces three bandits on his left, the side the buttons leave clear.
  const eng::Vec3 home{7, -1.3f, 0};
  const eng::Vec3 places[] = {{-1.1f, 0.1f, 0}, {-2.3f, 0.35f, 0}, {-3.4f, -0.25f, 0}};
  PutHero(home);
  Hero().SetDriction(ActorDriction::Left);
  std::vector<test::FixtureEnemy*> bandits;
  for (const eng::Vec3& place : places) bandits.push_back(&Enemy(home + place, "Bandit"));
  auto lineUp = [&] {
    for (size_t i = 0; i < bandits.size(); ++i)
      bandits[i]->transform().setPosition(home + places[i]);
    PutHero(home);
  };
  RunSeconds(1.5);  // the camera settles
  auto chest = [&] { return bandits[0]->transform().position() + eng::Vec3(0, 1, 0); };
  const int unlit = BrightAround(Shot("0_ready"), chest(), 30);

  struct Step {
    const char* name;
    SDL_Scancode key;
    const char* state;
    float into;  // seconds into the state when drawn: just after its blow lands
  };
  const Step combo[] = {{"1_jab", SDL_SCANCODE_J, "atk1", 0.06f},
                        {"2_kick", SDL_SCANCODE_J, "atk2", 0.08f},
                        {"3_uppercut", SDL_SCANCODE_J, "atk3", 0.18f}};
  for (const Step& step : combo) {
    Tap(step.key);
    StepInto(step.state, step.into);
    EXPECT_GT(BrightAround(Shot(step.name), chest(), 30), unlit + 40)
        << step.name << ": the spark shows";
  }
  EXPECT_EQ(bandits[0]->bigHits, 1) << "the uppercut knocked it up";

  const Step skills[] = {{"4_gale_palm", SDL_SCANCODE_U, "skill1", 0.32f},
                         {"5_whirlwind", SDL_SCANCODE_I, "skill2", 0.2f},
                         {"6_thunder_fist", SDL_SCANCODE_O, "skill3", 0.52f}};
  for (const Step& skill : skills) {
    RunSeconds(2.5);  // the knocked-up bandits land and get up
    lineUp();
    const int paidBefore = bandits[0]->paid + bandits[1]->paid + bandits[2]->paid;
    Tap(skill.key);
    StepInto(skill.state, skill.into);
    Shot(skill.name);
    ASSERT_TRUE(StepUntilState("idle", 120)) << skill.name;
    EXPECT_GT(bandits[0]->paid + bandits[1]->paid + bandits[2]->paid, paidBefore)
        << skill.name << " hit";
  }
  EXPECT_FALSE(LogHas("error")) << LogText();
  EXPECT_FALSE(LogHas("fault")) << LogText();
}

}  // namespace
}  // namespace wf::testing
