#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace wf {

// The level's countdown. It counts game time down while the level runs, shows the whole
// seconds left on the HUD, and asks the level controller to decide the outcome when less than
// one second is left.
class TimeManager : public eng::Component {
 public:
  static constexpr int kInitialTime = 60;
  // The clock shows MM:SS: 99:59 is the longest time a level can have.
  static constexpr int kLongestTime = 5999;

  static TimeManager* Instance() { return instance_.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;

  // A time outside 0 .. kLongestTime is clamped into it, with a logged error.
  void SetTime(int seconds);
  int GetTime() const { return time; }

  // MM:SS of the clock `seconds` after midnight: whole hours are dropped (3725 gives 02:05).
  static std::string ClockText(int seconds);

  int time = kInitialTime;  // whole seconds left
  float timer_count = 0;    // seconds left, exact
  eng::Ref<eng::Text> text_time;

 private:
  void IntToTime(eng::Text* text, int seconds);
  void ShowText(const std::string& text);

  static inline eng::Ref<TimeManager> instance_;
};

}  // namespace wf
