#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace wf {

// The blast a bomb leaves: a knock-back hit on every hero or enemy body it touches, each body
// collider once per activation, whichever side it is on.
class Explosion : public eng::Component {
 public:
  // Above this y the blast stands behind the scenery's front layer.
  static constexpr float kBackLayerAboveY = -0.9f;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& col) override;

  void ClearAlreadyTriggerObjList() { alreadyTriggerObjList.clear(); }

  int32_t atkPoint = 20;
  eng::Transform* mTransform = nullptr;  // this object's own transform
  eng::Ref<eng::SpriteRenderer> _spriteRenderer;
  std::vector<eng::ObjectRef> alreadyTriggerObjList;

 private:
  bool AlreadyHit(const eng::GameObject& object) const;
};

}  // namespace wf
