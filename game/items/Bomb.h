#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace wf {

// A bomb left by a broken cask: its fuse burns down (its animation) and it bursts into a blast
// that knocks back everyone it touches, hero and enemies alike, then it is gone.
class Bomb : public eng::Component {
 public:
  static constexpr const char* kExplosionTemplate = "Prefabs/Scenes/Map/explosion";
  static constexpr const char* kBombClip = "Sound/bomb";
  static constexpr const char* kFuseClip = "Sound/fuse";
  static constexpr const char* kBreake = "Breake";

  Bomb();
  void Awake() override;
  // Sorts the bomb by depth and lights the fuse.
  void Start() override;
  // Called by the bomb's animation when the fuse has burnt down.
  void Breake();

  std::string explosion = kExplosionTemplate;
  std::shared_ptr<eng::AudioClip> sound_bomb;
  std::shared_ptr<eng::AudioClip> sound_fuse;
  eng::Transform* mTransform = nullptr;  // this object's own transform
  eng::Ref<eng::SpriteRenderer> _spriteRenderer;

 private:
  bool burst_ = false;
};

}  // namespace wf
