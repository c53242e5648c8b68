/*
 * Turns a tween's progress into an eased value, and names into eases. Evaluate pins both ends, so
 * the curves start at exactly 0 and end at exactly 1, though Back and Elastic leave that range on
 * the way. Mirrored forms come from 1 - f(1 - t), and InOut forms join two half-sized curves at
 * 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <utility>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;
// The overshoot of the Back eases: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own low point. They meet at height 1: at
// t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the second 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Dips below 0 until t is about 0.63 (about -0.088 at 0.5), then climbs to 1.
float InBack(float t) {
  return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
}

float OutElastic(float t) {
  // Without this the formula would end at about 1.0005 instead of 1.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // Swings about 1 with a period of 0.3, its height halving every 0.1.
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(1 - t);
    case Ease::InOutBack:
      return t < 0.5f ? InBack(2 * t) / 2 : 1 - InBack(2 - 2 * t) / 2;
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InElastic:
      return 1 - OutElastic(1 - t);
    case Ease::OutElastic:
      return OutElastic(t);
  }
  // A value no case handles moves linearly.
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // Matched exactly, case included. A new ease needs a line here as well as a case in Evaluate.
  static constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"Linear", Ease::Linear},       {"InSine", Ease::InSine},
      {"OutSine", Ease::OutSine},     {"InOutSine", Ease::InOutSine},
      {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},
      {"OutCubic", Ease::OutCubic},   {"InOutCubic", Ease::InOutCubic},
      {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
      {"InOutBack", Ease::InOutBack}, {"InBounce", Ease::InBounce},
      {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
      {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic},
  };
  for (const auto& [n, e] : kNames) {
    if (n == name) return e;
  }
  return std::nullopt;
}

}  // namespace eng
