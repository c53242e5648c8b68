#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace wf {

// A potion lying where a cask broke. It cannot be collected in its first 0.2 s; then the
// hero's feet pick it up: it goes into the knapsack's inventory, its icon flies to the
// knapsack button, and it sounds and sparkles.
//
// The pickup template is a holder with the potion as its child; the pickup removes the holder
// (or the potion alone when it has none).
class Drug : public eng::Component {
 public:
  static constexpr const char* kSoundClip = "Sound/potion";
  static constexpr float kPickDelay = 0.2f;
  static constexpr const char* kEnablePick = "EnablePick";

  Drug();
  void Awake() override;
  // Switches the trigger off until the pick-up delay has passed.
  void Start() override;
  // The layer by depth, each frame.
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& col) override;

  int id = 3001;        // the potion's id in "DrugInfo"
  std::string _sprite;  // its picture
  std::shared_ptr<eng::AudioClip> sound;
  eng::Ref<eng::Collider2D> collider2D;
  eng::Ref<eng::SpriteRenderer> _spriteRenderer;
  eng::Transform* mTransform = nullptr;  // this object's own transform

 private:
  void PickUp();
  void EnablePick();
  void RemovePickup();
  void FlyToShop();

  bool picked_ = false;
};

}  // namespace wf
