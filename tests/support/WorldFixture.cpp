/*
 * Resets the engine's global state around each test and drives its clock frame by frame, with the
 * log redirected into the fixture.
 */
#include "support/WorldFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace test {

void WorldFixture::SetUp() {
  eng::log::UseStream(&log_);
  eng::World::Instance().Clear();
  eng::Time::Reset();
  eng::Input::Reset();
  eng::Application::Reset();
  eng::Scenes::Reset();
  eng::Scenes::Install();
}

void WorldFixture::TearDown() {
  eng::World::Instance().Clear();
  eng::Time::Reset();
  // The stream is a member of the fixture, so the log must let go of it before the fixture is
  // destroyed.
  eng::log::UseStream(nullptr);
}

void WorldFixture::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) {
    eng::Input::BeginFrame();
    world().Tick(dt);
  }
}

int WorldFixture::LogCount(const std::string& text) const {
  const std::string log = LogText();
  int n = 0;
  // Moves on by one character, so overlaps count: "aa" occurs twice in "aaa".
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
  return n;
}

void WorldFixture::RunSeconds(double seconds, float dt) {
  // The tiny allowance keeps rounding in the summed frame times from adding an extra frame.
  double end = eng::Time::unscaledTime() + seconds - 1e-9;
  while (eng::Time::unscaledTime() < end) Frames(1, dt);
}

}  // namespace test
