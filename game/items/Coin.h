#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class Collider2D;
class Transform;
}  // namespace eng

namespace wf {

// A coin a dead enemy dropped. It settles inside the strip's reach and the ground band, spills
// out with a bounce, and goes into the purse when the hero's feet touch it.
//
// The template: the coin's trigger on the root, its spinning picture on the child "sprite".
class Coin : public eng::Component {
 public:
  static constexpr const char* kSoundClip = "Sound/coin";
  static constexpr const char* kSpriteChild = "sprite";
  // How far beyond the camera's left and right limits a coin may lie.
  static constexpr float kBeyondCameraLimits = 4;
  // The spill: a hop from a little to one side, then a small bounce where it lies.
  static constexpr float kSpillDrift = 0.35f;
  static constexpr float kHopHeight = 0.8f;
  static constexpr float kHopSeconds = 0.4f;
  static constexpr float kBounceHeight = 0.25f;
  static constexpr float kBounceSeconds = 0.2f;
  // The pickup's twinkle and its worth rise from the coin's middle.
  static constexpr float kSparkleHeight = 0.25f;

  void Awake() override;
  // Settles the coin, sorts it and starts the spill.
  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D& col) override;

  int addValue = 0;
  std::shared_ptr<eng::AudioClip> sound;
  eng::Transform* mTransform = nullptr;  // this object's own transform

 private:
  void Settle();
  void Spill();
};

}  // namespace wf
