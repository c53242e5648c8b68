#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Targets.h"

namespace eng {

// Plays an animator controller ("anim/hero") on its object: parameters set by the game pick
// the state through the controller's transitions; the state's clip shows its sprites on the
// clip's target (a SpriteTarget on the object or on a child such as "body") and calls its
// events' methods by name on the object's components.
//
// The animators advance once a frame in the frame phase, after the components' Update, with
// scaled game time (frozen while the time scale is 0) unless set to unscaled time. Transitions
// are instant: the state changes and its sprite shows at once. All queries are about the
// current state, never the one a pending transition leads to: a trigger set in Update changes
// the state only when the animators run later in that frame.
//
// A missing controller or parameter is a logged error (once per name and animator); queries
// then read as empty, zero or false.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::string controllerPath) : controllerPath_(std::move(controllerPath)) {}

  // Loads a controller by resource path; at once when the object is awake, else at Awake.
  // The default state is entered with every parameter at its default.
  void SetController(const std::string& path);
  const std::string& controllerPath() const { return controllerPath_; }
  bool hasController() const { return controller_ != nullptr; }
  const AnimatorController* controller() const { return controller_.get(); }

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // A trigger stays set until a transition that tests it is taken, or until reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // The current state of layer 0.
  const std::string& GetCurrentStateName() const;
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
  const std::string& tag() const;
  // Whether a transition the current state may take (its own, or one from any state) tests
  // the parameter: a trigger that no such transition tests would wait, set, for a later state.
  bool CurrentStateTests(std::string_view parameter) const;
  // Passes of the current state's clip since it was entered: 0.5 halfway through the first
  // pass; it grows past 1 (looping clips start over, the others hold their last frame).
  float normalizedTime() const { return static_cast<float>(normalizedTime_); }
  float currentClipLength() const;
  // Transitions are instant, so an animator is never between two states.
  bool IsInTransition() const { return false; }

  // Jumps to a state by name at a normalised time; its events before that time do not fire.
  void Play(const std::string& state, float normalizedTime = 0);
  // Parameters back to their defaults and the default state entered (objects taken from a
  // pool start over).
  void Rebind();

  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
  bool unscaledTime() const { return unscaledTime_; }
  void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  // Advances by seconds of the animator's clock: taking transitions, firing the events passed
  // and showing the sprite. The animator system calls it once a frame.
  void Step(float seconds);

  void Awake() override;
  void OnEnable() override;

 private:
  friend class Animators;
  struct SpriteSlot {
    std::string path;
    std::weak_ptr<Component> owner;
    SpriteTarget* target = nullptr;
    bool reported = false;
  };
  // Transitions taken in one step before the state is left to play the rest of it: enough for
  // any sane chain, and a bound on two states that keep sending each other back.
  static constexpr int kMaxTransitionsPerStep = 8;

  void LoadController();
  const AnimState* state() const;
  int Param(std::string_view name, AnimParamType type) const;
  void Enter(int state);
  int ReadyTransition() const;
  bool Ready(const AnimTransition& t) const;
  double NextExitPoint() const;
  void Take(int transition);
  void MoveTo(double normalizedTime);
  void Fire(const AnimEvent& event);
  void CallReceivers(const AnimEvent& event);
  void SwitchChild(const AnimEvent& event);
  void ShowSprite();
  SpriteTarget* SpriteAt(const std::string& path);
  void ReportOnce(const std::string& key, const std::string& message) const;
  bool StillPlaying(uint64_t generation) const;

  std::string controllerPath_;
  std::shared_ptr<const AnimatorController> controller_;
  std::vector<int> values_;
  int state_ = -1;
  double normalizedTime_ = 0;
  bool fresh_ = false;  // just entered: an event at time 0 is still ahead
  int shownKey_ = -1;
  uint64_t generation_ = 0;  // rises at every state change, so event loops can tell
  float speed_ = 1;
  bool unscaledTime_ = false;
  bool awake_ = false;
  bool listed_ = false;  // known to the animator system
  std::vector<SpriteSlot> sprites_;
  mutable std::unordered_set<std::string> reported_;
};

}  // namespace eng
