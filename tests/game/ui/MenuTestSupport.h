#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/UiPath.h"
#include "game/level/LevelTestSupport.h"

namespace wf::testing {

// A fresh data folder and the screens of the game: scenes opened by id, buttons pressed by
// their path through the event system, as a finger would.
class MenuFixture : public DataDirFixture {
 protected:
  void Open(int scene) {
    eng::Scenes::Load(scene);
    Frames(1);
  }
  // Down and up at the centre of the UI object at `path`, a frame apart.
  void Tap(const std::string& path) {
    std::string why;
    const auto at = eng::UiPath::Centre(path, &why);
    ASSERT_TRUE(at) << path << ": " << why;
    PointerFrame(eng::Input::PointerAction::Down, *at);
    PointerFrame(eng::Input::PointerAction::Up, *at);
  }
  // One frame with a pointer event read at its start, as the program reads the platform's.
  void PointerFrame(eng::Input::PointerAction action, eng::Vec2 at) {
    eng::Input::BeginFrame();
    eng::Input::PointerEvent(action, at);
    world().Tick(1.0f / 60.0f);
  }
  // Frames until the scene is shown, at most `frames` of them.
  bool Reach(int scene, int frames = 300) {
    for (int i = 0; i < frames && eng::Scenes::ActiveSceneId() != scene; ++i) Frames(1);
    return eng::Scenes::ActiveSceneId() == scene;
  }
};

}  // namespace wf::testing
