#include "engine/anim/Animators.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

Animators& Animators::Instance() {
  World& world = World::Instance();
  if (auto* system = world.GetSystem<Animators>()) return *system;
  auto system = std::make_shared<Animators>();
  world.AddSystem(system);
  return *system;
}

void Animators::Add(Animator& animator) {
  animators_.push_back(std::static_pointer_cast<Animator>(animator.shared_from_this()));
}

void Animators::Frame() {
  float scaled = Time::deltaTime();
  float unscaled = Time::unscaledDeltaTime();
  // Events may enable more animators (they join at the end and start next frame) or disable
  // listed ones.
  size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<Animator> a = animators_[i].lock();
    if (!a) continue;
    if (!a->isActiveAndEnabled()) {
      // Off the list until enabled again; reset the entry, not the flag's new owner.
      a->listed_ = false;
      animators_[i].reset();
      continue;
    }
    float dt = a->unscaledTime() ? unscaled : scaled;
    Guarded(a.get(), "Animator", [&] { a->Step(dt); });
  }
  std::erase_if(animators_, [](const std::weak_ptr<Animator>& w) { return w.expired(); });
}

void Animators::Clear() {
  for (auto& w : animators_) {
    if (auto a = w.lock()) a->listed_ = false;
  }
  animators_.clear();
}

}  // namespace eng
