#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace eng {
class Sequence;
}

namespace wf {

// The glow of a drunk potion over the hero: it rises 2 units while fading to a faint trace
// over a second, then it is gone.
class DrugEffect : public eng::Component {
 public:
  static constexpr float kRise = 2;
  static constexpr float kSeconds = 1;
  static constexpr float kEndAlpha = 0.2f;
  // The effect templates, one per potion: this folder + the potion's id ("Prefabs/Effects/
  // DrugEffect/3001").
  static constexpr const char* kTemplateFolder = "Prefabs/Effects/DrugEffect/";

  void Start() override;

  std::shared_ptr<eng::Sequence> sq;
};

}  // namespace wf
