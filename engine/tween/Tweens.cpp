#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {
bool Tweens::Gone(const TweenPtr& t) {
  return !t || t->killed_ || t->inSequence_;
}

Tweens& Tweens::Instance() {
  World& world = World::Instance();
  if (auto* system = world.GetSystem<Tweens>()) return *system;
  auto system = std::make_shared<Tweens>();
  world.AddSystem(system);
  return *system;
}

void Tweens::Add(TweenPtr tween) {
  if (!tween) return;
  (running_ ? added_ : tweens_).push_back(std::move(tween));
}

void Tweens::Frame() {
  float scaled = Time::deltaTime();
  float unscaled = Time::unscaledDeltaTime();
  running_ = true;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenPtr t = tweens_[i];  // held: a callback may kill it or add others
    if (Gone(t)) continue;
    if (!t->TargetAlive()) {
      t->EndSilently();
      continue;
    }
    if (!t->playing_) continue;
    Step(*t, t->unscaled_ ? unscaled : scaled);
  }
  running_ = false;
  std::erase_if(tweens_, Gone);
  for (auto& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

void Tweens::Step(Tween& t, float dt) {
  // The fault boundary by hand: the target's name is only looked up when something throws.
  // A setter that throws has a broken target: the tween ends there.
  try {
    t.Advance(dt);
    return;
  } catch (const std::exception& e) {
    ReportFault(t.TargetName(), "Tween", "update", e.what());
  } catch (...) {
    ReportFault(t.TargetName(), "Tween", "update", "unknown exception");
  }
  t.EndSilently();
}

void Tweens::Clear() {
  for (auto& t : tweens_) t->EndSilently();
  for (auto& t : added_) t->EndSilently();
  tweens_.clear();
  added_.clear();
}

int Tweens::Kill(const GameObject& target, bool complete) {
  int killed = 0;
  for (auto* list : {&tweens_, &added_}) {
    // A copy: OnKill and OnComplete callbacks may add tweens.
    std::vector<TweenPtr> snapshot = *list;
    for (const TweenPtr& t : snapshot) {
      if (Gone(t) || t->target() != &target) continue;
      t->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

bool Tweens::IsTweening(const GameObject& target) const {
  for (auto* list : {&tweens_, &added_}) {
    for (const TweenPtr& t : *list) {
      if (!Gone(t) && t->IsPlaying() && t->target() == &target) return true;
    }
  }
  return false;
}

size_t Tweens::count() const {
  size_t n = 0;
  for (auto* list : {&tweens_, &added_}) {
    for (const TweenPtr& t : *list) n += Gone(t) ? 0 : 1;
  }
  return n;
}

}  // namespace eng
