#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

void AnimationClip::Finish() {
  if (!(length > 0)) length = 1;
  std::stable_sort(keys.begin(), keys.end(),
                   [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  for (AnimEvent& e : events) e.at = static_cast<double>(e.time) / length;
}

int AnimationClip::KeyAt(double normalizedTime) const {
  if (keys.empty()) return -1;
  // A hair of slack so a key placed exactly on a frame boundary shows on that boundary.
  double seconds = PassFraction(normalizedTime) * length + 1e-6;
  auto after = std::upper_bound(keys.begin(), keys.end(), seconds,
                                [](double t, const AnimKey& k) { return t < k.time; });
  if (after == keys.begin()) return 0;
  return static_cast<int>(after - keys.begin()) - 1;
}

}  // namespace eng
