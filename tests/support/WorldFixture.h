#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/World.h"

namespace test {

// A clean world for each test: no objects, time at 0 with scale 1, no input, no scene, and the
// event log captured so a test can read what was logged.
class WorldFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  eng::World& world() { return eng::World::Instance(); }
  // Runs frames of dt seconds each (1/60 s by default).
  void Frames(int count, float dt = 1.0f / 60.0f);
  // Runs frames until at least the given seconds of unscaled time have passed.
  void RunSeconds(double seconds, float dt = 1.0f / 60.0f);
  std::string LogText() const { return log_.str(); }
  bool LogHas(const std::string& text) const { return LogText().find(text) != std::string::npos; }
  // Occurrences of a text in the log.
  int LogCount(const std::string& text) const;

 private:
  std::ostringstream log_;
};

}  // namespace test
