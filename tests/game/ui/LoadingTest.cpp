#include "game/ui/Loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"

namespace wf {
namespace {

// A scene with nothing to build: its background load is ready at once.
constexpr int kEmptyScene = 91;
const bool registered = eng::Scenes::Register(kEmptyScene, "empty-test", [] {});

class LoadingTest : public testing::MenuFixture {
 protected:
  Loading& OpenLoading() {
    GameSetting::NextSceneId = kEmptyScene;
    Open(GameSetting::level_loading);
    Loading* loading = world().FindObjectOfType<Loading>();
    EXPECT_NE(loading, nullptr);
    return *loading;
  }
};

TEST_F(LoadingTest, AReadySceneStillWaitsAHundredFramesWhileTheLabelCountsToAHundred) {
  Loading& loading = OpenLoading();
  std::vector<std::string> labels;
  int frames = 0;
  while (eng::Scenes::ActiveSceneId() == GameSetting::level_loading && frames < 300) {
    Frames(1);
    ++frames;
    if (eng::Scenes::ActiveSceneId() == GameSetting::level_loading) {
      labels.push_back(loading.progressText->text());
    }
  }
  // The first frame starts the load and shows 0; each frame after it shows one more, and the
  // hundredth after it shows 100 and opens the next scene at its end.
  EXPECT_EQ(frames, 101);
  ASSERT_EQ(labels.size(), 100u);
  for (size_t i = 0; i < labels.size(); ++i) {
    ASSERT_EQ(labels[i], std::to_string(i) + "/%");
  }
  EXPECT_EQ(eng::Scenes::ActiveSceneId(), kEmptyScene);
}

TEST_F(LoadingTest, TheBarFollowsTheShownPercentage) {
  Loading& loading = OpenLoading();
  Frames(41);
  EXPECT_EQ(loading._nowprocess, 40u);
  EXPECT_FLOAT_EQ(loading.processBar->GetFillAmount(), 0.4f);
  EXPECT_FALSE(loading.async->allowSceneActivation);
}

TEST_F(LoadingTest, ShowsOneHintAndAnimatesTheDots) {
  Loading& loading = OpenLoading();
  Frames(1);  // first started
  ASSERT_FALSE(loading.tipList.empty());
  bool found = false;
  for (const std::string& tip : loading.tipList) found = found || tip == loading.text_tip->text();
  EXPECT_TRUE(found);
  std::vector<std::string> dots;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    if (dots.empty() || dots.back() != loading.loadingText->text()) {
      dots.push_back(loading.loadingText->text());
    }
  }
  EXPECT_EQ(dots, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading..."}));
}

// A level that ended in slow motion (a boss's death) must not carry it into the next scene.
TEST_F(LoadingTest, TheLoadingSceneRunsAtNormalSpeed) {
  eng::Time::setTimeScale(0.2f);
  OpenLoading();
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
}  // namespace wf
