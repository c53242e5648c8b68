/*
 * Runs a state machine over normalised time, where 1 is one pass of the clip. Step alternates
 * between taking ready transitions and moving time forward, stopping at exit points on the way;
 * MoveTo fires the events passed and then shows the sprite. Events run game code that may change
 * the state, load another controller or disable the object, so generation_ is compared after each
 * event and a stale walk is abandoned. values_ runs parallel to the controller's params and is
 * rebuilt by Rebind, so a parameter index is valid in both.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animators.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Normalised times closer than this count as equal, so an exit point reached by adding up
// frame times is not missed by a rounding error.
constexpr double kTimeEpsilon = 1e-9;
// A bound on the work of one step, whatever the data says.
constexpr int kMaxRoundsPerStep = 64;

// Gives the getters that return a reference something that outlives the call when there is no
// state.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

void Animator::SetController(const std::string& path) {
  controllerPath_ = path;
  if (awake_) LoadController();
}

void Animator::Awake() {
  awake_ = true;
  LoadController();
}

void Animator::OnEnable() {
  if (listed_) return;
  Animators::Instance().Add(*this);
  listed_ = true;
}

void Animator::LoadController() {
  // Whatever was playing has ended, also for an event that loads another controller.
  ++generation_;
  // Cached targets belong to the old controller's clips. Dropping the slots also lets a sprite
  // that is missing under the new controller be logged.
  sprites_.clear();
  controller_ = controllerPath_.empty() ? nullptr : AnimatorController::Load(controllerPath_);
  if (!controller_) {
    // With no state, Step and ShowSprite return at once.
    state_ = -1;
    values_.clear();
    return;
  }
  Rebind();
}

void Animator::Rebind() {
  if (!controller_) return;
  values_.clear();
  // Pushed in params order, because conditions and Param index values_ by parameter position. This
  // must be done before any transition is tested.
  for (const AnimParam& p : controller_->params) values_.push_back(p.defaultValue);
  Enter(controller_->defaultState);
}

// ---- parameters ---------------------------------------------------------------------------

int Animator::Param(std::string_view name, AnimParamType type) const {
  // The empty key is shared with Play, so a missing controller is logged once whichever call meets
  // it first. The -1 makes setters do nothing and getters return zero or false.
  if (!controller_) {
    ReportOnce("", "animator on '" + gameObject().name() + "' has no controller ('" +
                       controllerPath_ + "' did not load)");
    return -1;
  }
  int index = controller_->FindParam(name);
  if (index < 0) {
    ReportOnce(std::string(name), "animator '" + controllerPath_ + "' on '" + gameObject().name() +
                                      "' has no parameter '" + std::string(name) + "'");
    return -1;
  }
  if (controller_->params[index].type != type) {
    ReportOnce(std::string(name), "animator '" + controllerPath_ + "' on '" + gameObject().name() +
                                      "': parameter '" + std::string(name) +
                                      "' is of another kind");
    return -1;
  }
  return index;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Param(name, AnimParamType::Int); i >= 0) values_[i] = value;
}

int Animator::GetInteger(std::string_view name) const {
  int i = Param(name, AnimParamType::Int);
  return i >= 0 ? values_[i] : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Param(name, AnimParamType::Bool); i >= 0) values_[i] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Param(name, AnimParamType::Bool);
  return i >= 0 && values_[i] != 0;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Param(name, AnimParamType::Trigger); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Param(name, AnimParamType::Trigger); i >= 0) values_[i] = 0;
}

bool Animator::GetTrigger(std::string_view name) const {
  int i = Param(name, AnimParamType::Trigger);
  return i >= 0 && values_[i] != 0;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParam(name) >= 0;
}

// ---- the current state --------------------------------------------------------------------

const AnimState* Animator::state() const {
  if (!controller_ || state_ < 0) return nullptr;
  return &controller_->states[state_];
}

const std::string& Animator::GetCurrentStateName() const {
  const AnimState* s = state();
  return s ? s->name : Empty();
}

bool Animator::IsName(std::string_view name) const {
  const AnimState* s = state();
  return s && s->name == name;
}

bool Animator::IsTag(std::string_view tag) const {
  const AnimState* s = state();
  return s && s->tag == tag;
}

const std::string& Animator::tag() const {
  const AnimState* s = state();
  return s ? s->tag : Empty();
}

bool Animator::CurrentStateTests(std::string_view parameter) const {
  const AnimState* s = state();
  if (!s) return false;
  // Looked up directly instead of through Param, so asking about an unknown parameter logs
  // nothing.
  const int param = controller_->FindParam(parameter);
  if (param < 0) return false;
  auto tests = [&](const AnimTransition& t) {
    for (const AnimCondition& c : t.conditions) {
      if (c.param == param) return true;
    }
    return false;
  };
  const std::vector<AnimTransition>& all = controller_->transitions;
  for (int i : controller_->anyStateTransitions) {
    // The same rule as in ReadyTransition: a transition from any state that leads back here counts
    // only if it may restart the state.
    if (all[i].to == state_ && !all[i].canTransitionToSelf) continue;
    if (tests(all[i])) return true;
  }
  for (int i : s->transitions) {
    if (tests(all[i])) return true;
  }
  return false;
}

float Animator::currentClipLength() const {
  const AnimState* s = state();
  return s ? s->clip->length : 0;
}

void Animator::Play(const std::string& name, float normalizedTime) {
  if (!controller_)
    return ReportOnce(
        "", "animator on '" + gameObject().name() + "' has no controller to play '" + name + "'");
  int index = controller_->FindState(name);
  if (index < 0) {
    return ReportOnce("state " + name, "animator '" + controllerPath_ + "' on '" +
                                           gameObject().name() + "' has no state '" + name + "'");
  }
  Enter(index);
  // Enter has already reset the time to 0 and marked the state fresh. Clearing fresh_ makes the
  // next move exclude its start, so Play at 0.5 skips an event at exactly 0.5 but fires one at
  // 0.6.
  if (normalizedTime > 0) {
    normalizedTime_ = normalizedTime;
    fresh_ = false;
    shownKey_ = -1;
    ShowSprite();
  }
}

// Entering the state that is already playing restarts it and also raises generation_, so an event
// walk in progress ends in that case too.
void Animator::Enter(int index) {
  state_ = index;
  normalizedTime_ = 0;
  fresh_ = true;
  shownKey_ = -1;
  ++generation_;
  ShowSprite();
}

// ---- stepping -----------------------------------------------------------------------------

void Animator::Step(float seconds) {
  // The negated test also turns away NaN. With zero seconds no transition is taken either, so a
  // trigger set while time is frozen stays set.
  if (!state() || !(seconds > 0)) return;
  double left = static_cast<double>(seconds) * speed_;
  int transitions = 0;
  for (int round = 0; round < kMaxRoundsPerStep; ++round) {
    // Transitions come before the check for remaining time, so they are still taken at speed 0 and
    // at the very end of a step. Once the limit is reached, the remaining time plays without
    // stopping at exit points.
    if (transitions < kMaxTransitionsPerStep) {
      if (int t = ReadyTransition(); t >= 0) {
        Take(t);
        ++transitions;
        continue;
      }
    }
    if (left <= 0) return;
    const AnimState& s = *state();
    // A state speed of 2 on a 0.5 second clip gives 4 passes per second, so 0.1 seconds moves the
    // time by 0.4.
    double rate = s.speed / s.clip->length;  // normalised time per second
    if (!(rate > 0)) return;
    double target = normalizedTime_ + left * rate;
    double used = left;
    if (transitions < kMaxTransitionsPerStep) {
      // Stop on the way at the first exit point that would be taken, so the rest of the
      // frame's time plays in the next state.
      if (double stop = NextExitPoint(); stop <= target) {
        used = (stop - normalizedTime_) / rate;
        target = stop;
      }
    }
    uint64_t generation = generation_;
    MoveTo(target);
    // Once an event has changed the state or stopped the object, the rest of the step is dropped.
    // The reference s may point into a released controller by now, so it must not be read after
    // MoveTo.
    if (!StillPlaying(generation)) return;
    left -= used;
  }
}

bool Animator::StillPlaying(uint64_t generation) const {
  return generation == generation_ && isActiveAndEnabled() && !gameObject().destroyRequested();
}

int Animator::ReadyTransition() const {
  const std::vector<AnimTransition>& all = controller_->transitions;
  // Transitions from any state go first, then the state's own; within each list the first ready
  // one wins.
  for (int i : controller_->anyStateTransitions) {
    const AnimTransition& t = all[i];
    if (t.to == state_ && !t.canTransitionToSelf) continue;
    if (Ready(t)) return i;
  }
  for (int i : state()->transitions) {
    if (Ready(all[i])) return i;
  }
  return -1;
}

bool Animator::Ready(const AnimTransition& t) const {
  if (t.hasExitTime) {
    // On a looping clip an exit time below 1 is tested against the current pass: at 2.3 the
    // fraction 0.3 has reached 0.25. Exit times of 1 or more, and clips that do not loop, use the
    // total time.
    bool perLoop = state()->clip->loop && t.exitTime < 1;
    double reached = perLoop ? normalizedTime_ - std::floor(normalizedTime_) : normalizedTime_;
    if (reached < t.exitTime - kTimeEpsilon) return false;
  }
  for (const AnimCondition& c : t.conditions) {
    if (!c.Holds(values_[c.param])) return false;
  }
  return true;
}

double Animator::NextExitPoint() const {
  double best = std::numeric_limits<double>::infinity();
  bool loop = state()->clip->loop;
  auto consider = [&](const AnimTransition& t) {
    if (!t.hasExitTime) return;
    // Conditions are read as they stand before the move. A value changed by an event on the way is
    // seen only by the next ReadyTransition.
    for (const AnimCondition& c : t.conditions) {
      if (!c.Holds(values_[c.param])) return;
    }
    double point = t.exitTime;
    if (loop && t.exitTime < 1) {
      point = std::floor(normalizedTime_) + t.exitTime;
      // The point must lie strictly ahead, or a round could use no time. At 2.1 an exit time of
      // 0.25 gives 2.25; at 2.25 it gives 3.25.
      if (point <= normalizedTime_ + kTimeEpsilon) point += 1;
    } else if (point <= normalizedTime_ + kTimeEpsilon) {
      return;
    }
    if (point < best) best = point;
  };
  for (int i : controller_->anyStateTransitions) {
    const AnimTransition& t = controller_->transitions[i];
    if (t.to != state_ || t.canTransitionToSelf) consider(t);
  }
  for (int i : state()->transitions) consider(controller_->transitions[i]);
  return best;
}

void Animator::Take(int index) {
  const AnimTransition& t = controller_->transitions[index];
  for (const AnimCondition& c : t.conditions) {
    // Only triggers tested by the transition taken are consumed; others stay set for later.
    if (c.op == AnimCondition::Op::TriggerSet) values_[c.param] = 0;
  }
  Enter(t.to);
}

void Animator::MoveTo(double target) {
  // Held here: an event may load another controller while this clip's events are walked.
  std::shared_ptr<const AnimationClip> clip = state()->clip;
  double from = normalizedTime_;
  bool includeFrom = fresh_;
  // Cleared before the events run, because an event may enter a state and set it again. Later
  // moves exclude their start, which the previous move already covered as its end.
  fresh_ = false;
  uint64_t generation = generation_;
  bool interrupted = false;
  clip->ForEachEventBetween(from, target, includeFrom, [&](const AnimEvent& e, double at) {
    // Handlers that query the animator see the time of their event, not the end of the move.
    normalizedTime_ = at;
    Fire(e);
    interrupted = !StillPlaying(generation);
    return !interrupted;
  });
  // The time may already belong to a newly entered state, so it must not be overwritten with the
  // old target.
  if (interrupted) return;
  normalizedTime_ = target;
  ShowSprite();
}

// ---- events and sprites -------------------------------------------------------------------

void Animator::Fire(const AnimEvent& event) {
  if (event.kind == AnimEvent::Kind::Call) {
    CallReceivers(event);
  } else {
    SwitchChild(event);
  }
}

void Animator::CallReceivers(const AnimEvent& event) {
  // Receivers are collected and held first, since a called method may add or remove components.
  // All of them are called, even if one changes the state.
  std::vector<std::shared_ptr<Component>> receivers;
  for (Component* c : gameObject().GetComponents<Component>()) {
    if (c->HasMethod(event.name)) receivers.push_back(c->shared_from_this());
  }
  if (receivers.empty()) {
    ReportOnce("event " + event.name,
               "animation event '" + event.name + "' of state '" + GetCurrentStateName() + "' (" +
                   controllerPath_ + ") on '" + gameObject().name() +
                   "' has no receiver: no component of the object registered that method");
    return;
  }
  for (auto& r : receivers) {
    Guarded(r.get(), event.name, [&] { r->CallMethod(event.name, event.arg); });
  }
}

void Animator::SwitchChild(const AnimEvent& event) {
  Transform* child = transform().Find(event.name);
  if (!child) {
    ReportOnce("child " + event.name, "animation of state '" + GetCurrentStateName() + "' (" +
                                          controllerPath_ + ") on '" + gameObject().name() +
                                          "' switches child '" + event.name +
                                          "', which does not exist");
    return;
  }
  bool on = event.kind == AnimEvent::Kind::Activate;
  Guarded(this, "animation switch", [&] { child->gameObject().SetActive(on); });
}

void Animator::ShowSprite() {
  if (!state()) return;
  const AnimationClip& clip = *state()->clip;
  int key = clip.KeyAt(normalizedTime_);
  // A clip without keys leaves the previous sprite in place, and an unchanged key is not set
  // again.
  if (key < 0 || key == shownKey_) return;
  // Recorded before the target is looked up, so a missing target is tried again only when the key
  // changes or is reset.
  shownKey_ = key;
  SpriteTarget* target = SpriteAt(clip.target);
  if (!target) return;
  const std::string& sprite = clip.keys[key].sprite;
  Guarded(this, "SetSpriteName", [&] { target->SetSpriteName(sprite); });
}

SpriteTarget* Animator::SpriteAt(const std::string& path) {
  SpriteSlot* slot = nullptr;
  for (SpriteSlot& s : sprites_) {
    if (s.path == path) slot = &s;
  }
  if (!slot) {
    sprites_.push_back({path, {}, nullptr, false});
    // Taken after the push, which may move the slots.
    slot = &sprites_.back();
  }
  // The raw pointer is used only while the component behind it lives; otherwise the target is
  // looked up afresh.
  if (slot->target && !slot->owner.expired()) return slot->target;
  slot->target = nullptr;
  Transform* holder = path.empty() ? &transform() : transform().Find(path);
  SpriteTarget* target = holder ? holder->gameObject().GetComponent<SpriteTarget>() : nullptr;
  // A missing child and a child without a sprite target both end as null here, so one report
  // covers both.
  auto* owner = dynamic_cast<Component*>(target);
  if (!owner) {
    if (!slot->reported) {
      log::Error("animator '" + controllerPath_ + "' on '" + gameObject().name() +
                 "' finds no sprite to show on " +
                 (path.empty() ? std::string("the object itself") : "child '" + path + "'"));
      slot->reported = true;
    }
    return nullptr;
  }
  slot->owner = owner->weak_from_this();
  slot->target = target;
  return target;
}

void Animator::ReportOnce(const std::string& key, const std::string& message) const {
  // Callers prefix keys with "state ", "event " or "child ", so a parameter and an event of the
  // same name are reported separately.
  if (reported_.insert(key).second) log::Error(message);
}

}  // namespace eng
