/*
 * Turns the player's options into the strengths that effects use, asking PlayerOptions on each
 * call so that a changed option counts at once. LandedBlow is the one effect carried out here; Log
 * reports effects while logEffects is on.
 */
#include "game/common/GameFeel.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/common/PlayerOptions.h"

namespace wf {

using Setting = PlayerOptions::Setting;

float GameFeel::Shake() {
  return PlayerOptions::Share(Setting::Shake);
}

float GameFeel::Flash() {
  return PlayerOptions::Share(Setting::Flash);
}

float GameFeel::ZoomPunch() {
  return PlayerOptions::Share(Setting::ZoomPunch);
}

float GameFeel::SlowMotion() {
  return PlayerOptions::Share(Setting::SlowMotion);
}

int GameFeel::HitStopFrames() {
  return PlayerOptions::Get(Setting::HitStop);
}

float GameFeel::TextScale() {
  return PlayerOptions::Share(Setting::TextSize);
}

eng::Color GameFeel::Tint(eng::Color full, float share) {
  // Returns the full value untouched, with no rounding from the blend.
  if (share >= 1) return full;
  return eng::Lerp(eng::Color::White(), full, share);
}

float GameFeel::SlowedScale(float speed, float share) {
  if (share >= 1) return speed;
  // Scales the distance from normal speed: speed 0.2 at share 0.5 gives 1 - 0.8 * 0.5 = 0.6.
  return 1 - (1 - speed) * share;
}

int GameFeel::TextSize(int size) {
  const float scale = TextScale();
  if (scale == 1) return size;
  return static_cast<int>(std::lround(static_cast<float>(size) * scale));
}

void GameFeel::LandedBlow() {
  const int frames = HitStopFrames();
  // Leaves before the log call, so a hit-stop of 0 is not reported as an effect.
  if (frames <= 0) return;
  eng::Time::HoldFrames(frames);
  Log("hitstop", {{"frames", std::to_string(frames)}});
}

std::string GameFeel::Number(float value) {
  char text[32];
  // Four significant digits hide float noise, so 0.2f prints as 0.2.
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

void GameFeel::Log(std::string_view kind, std::initializer_list<eng::log::Field> fields) {
  if (!logEffects) return;
  std::vector<eng::log::Field> all{{"kind", std::string(kind)}};
  all.insert(all.end(), fields.begin(), fields.end());
  eng::log::Event("effect", all);
}

}  // namespace wf
