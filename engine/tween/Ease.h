#pragma once

#include <optional>
#include <string_view>

namespace eng {

// The shape of a tween's progress over its duration.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
};

// The eased progress for a linear progress t in 0 .. 1 (0 and 1 map to 0 and 1; Back and
// Elastic overshoot in between).
float Evaluate(Ease ease, float t);

// An ease by its name as written above ("OutQuad"); nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace eng
