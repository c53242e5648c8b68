#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/actors/Breakable.h"

namespace eng {
class AudioSource;
class Transform;
}  // namespace eng

namespace wf {

// A breakable cask of the level's layout. The first blow or hit volume that reaches it starts
// its break animation, which ends by leaving a bomb or a potion where it stood.
//
// Its object carries the cask's collider (tag "Casks", layer "Casks", which the hero's probes
// stop at), its picture, its break animation (switched off until the break) and its sound.
class Casks : public eng::Component, public Breakable {
 public:
  static constexpr const char* kTemplate = "Prefabs/Scenes/Map/casks";
  static constexpr const char* kDestroyThis = "DestroyThis";
  static constexpr const char* kResetPos = "ResetPos";
  static constexpr const char* kRandPosX = "RandPosX";
  // A cask at or below this y stands in front of the scenery; at or above kBackFromY behind it.
  static constexpr float kFrontToY = -2.0f;
  static constexpr float kBackFromY = -0.7f;
  // ResetPos puts a cask at these depths, by the layer its picture draws in.
  static constexpr float kResetBackY = -0.8f;
  static constexpr float kResetFrontY = -2.1f;
  static constexpr int kRandomXMax = 24;  // RandPosX: a whole x from 0 to this

  Casks();
  void Awake() override;
  // Joins the item manager's cask list and sorts the pictures by depth.
  void Start() override;

  // Only the first call counts: the break animation starts and the cask sounds.
  void Breake() override;
  // The end of the break: the drop, then the cask goes.
  void DestroyThis();
  void ResetPos();
  void RandPosX();

  eng::Transform* mTransform = nullptr;  // this object's own transform
  eng::Ref<eng::AudioSource> _audioSource;
  bool isBreake = false;

 private:
  void SortByDepth();
};

}  // namespace wf
