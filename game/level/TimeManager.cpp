/*
 * Counts a level down in fractional seconds and derives the whole seconds from them. Awake
 * publishes the instance, Start loads the counter from the time field, and Update counts only
 * while the game flag is set, handing over to the level controller at zero.
 */
#include "game/level/TimeManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"
#include "game/level/GameManager.h"

namespace wf {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

void TimeManager::Awake() {
  instance_ = this;
}

void TimeManager::Start() {
  // A SetTime made before Start is kept, since it also wrote time.
  timer_count = static_cast<float>(time);
  IntToTime(text_time.get(), time);
}

void TimeManager::Update() {
  if (!GameSetting::isGame) return;
  timer_count -= eng::Time::deltaTime();
  time = static_cast<int>(timer_count);  // towards zero
  ShowText(std::to_string(time));
  if (time <= 0) {
    // The controller ends the level, which switches the level off: this happens once.
    if (GameManager* manager = GameManager::Instance()) manager->OnGameWinOrLose();
  }
}

void TimeManager::SetTime(int seconds) {
  if (seconds < 0 || seconds > kLongestTime) {
    const int clamped = std::clamp(seconds, 0, kLongestTime);
    eng::log::Error("a level time of " + std::to_string(seconds) + " s is outside 0 .. " +
                    std::to_string(kLongestTime) + " s (99:59): the level runs " +
                    std::to_string(clamped) + " s");
    seconds = clamped;
  }
  // Both fields are set, because Update recomputes time from timer_count and would overwrite a
  // change to time alone.
  time = seconds;
  timer_count = static_cast<float>(seconds);
}

std::string TimeManager::ClockText(int seconds) {
  // The second modulo brings negative input into the day: -1 becomes 86399, shown as 59:59.
  const int ofDay = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  return TwoDigits(ofDay / 60 % 60) + ":" + TwoDigits(ofDay % 60);
}

void TimeManager::IntToTime(eng::Text* text, int seconds) {
  if (text) text->setText(ClockText(seconds));
}

void TimeManager::ShowText(const std::string& text) {
  if (text_time) text_time->setText(text);
}

}  // namespace wf
