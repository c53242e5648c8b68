/*
 * Lets a component own one tween that is described as plain data and built when the component
 * wakes. The static functions of Description choose the kind and the end value, and the chained
 * setters add the rest. Awake finds the target, builds the tween through Build or BuildColour,
 * applies the settings and keeps it paused unless autoPlay is set. From then on, the control
 * methods and the names registered for them pass calls to tween_, which lasts until OnDestroy.
 */
#include "engine/tween/TweenHolder.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"

namespace eng {

// ---- descriptions -------------------------------------------------------------------------

namespace {

// The other fields keep their defaults, so each factory sets just the end value its kind reads.
TweenHolder::Description Of(TweenHolder::Kind kind, float duration) {
  TweenHolder::Description d;
  d.kind = kind;
  d.duration = duration;
  return d;
}

TweenHolder::Description OfVector(TweenHolder::Kind kind, Vec3 to, float duration) {
  TweenHolder::Description d = Of(kind, duration);
  d.toVec = to;
  return d;
}

TweenHolder::Description OfValue(TweenHolder::Kind kind, float to, float duration) {
  TweenHolder::Description d = Of(kind, duration);
  d.toValue = to;
  return d;
}

}  // namespace

TweenHolder::Description TweenHolder::Description::LocalMoveTo(Vec3 to, float duration) {
  return OfVector(Kind::LocalMove, to, duration);
}

TweenHolder::Description TweenHolder::Description::MoveTo(Vec3 to, float duration) {
  return OfVector(Kind::Move, to, duration);
}

TweenHolder::Description TweenHolder::Description::ScaleTo(Vec3 to, float duration) {
  return OfVector(Kind::Scale, to, duration);
}

// The angles travel in toVec, the same field the move and scale kinds use.
TweenHolder::Description TweenHolder::Description::RotateTo(Vec3 eulerTo, float duration) {
  return OfVector(Kind::LocalRotate, eulerTo, duration);
}

TweenHolder::Description TweenHolder::Description::ColorTo(eng::Color to, float duration) {
  Description d = Of(Kind::Color, duration);
  d.toColor = to;
  return d;
}

TweenHolder::Description TweenHolder::Description::FadeTo(float alpha, float duration) {
  return OfValue(Kind::Fade, alpha, duration);
}

TweenHolder::Description TweenHolder::Description::FillTo(float amount, float duration) {
  return OfValue(Kind::Fill, amount, duration);
}

// Read by the move, scale and rotate kinds. Like the other setters it returns a reference to this
// description, so a chain begun on a temporary must be copied before the statement ends.
TweenHolder::Description& TweenHolder::Description::FromVector(Vec3 from) {
  fromVec = from;
  return *this;
}

// Read by the Color kind alone; a fade takes its start from FromValue.
TweenHolder::Description& TweenHolder::Description::FromColor(eng::Color from) {
  fromColor = from;
  return *this;
}

// Read by the Fade and Fill kinds.
TweenHolder::Description& TweenHolder::Description::FromValue(float from) {
  fromValue = from;
  return *this;
}

// The path is looked up in Awake, from the holder's own transform; an empty one means the holder's
// object itself.
TweenHolder::Description& TweenHolder::Description::At(std::string childPath) {
  path = std::move(childPath);
  return *this;
}

TweenHolder::Description& TweenHolder::Description::WithEase(eng::Ease e) {
  ease = e;
  return *this;
}

// Passed on to SetLoops, so a negative count is endless and 0 plays once.
TweenHolder::Description& TweenHolder::Description::WithLoops(int count, LoopType type) {
  loops = count;
  loopType = type;
  return *this;
}

TweenHolder::Description& TweenHolder::Description::WithDelay(float seconds) {
  delay = seconds;
  return *this;
}

TweenHolder::Description& TweenHolder::Description::Unscaled(bool on) {
  unscaled = on;
  return *this;
}

TweenHolder::Description& TweenHolder::Description::AutoPlay(bool on) {
  autoPlay = on;
  return *this;
}

TweenHolder::Description& TweenHolder::Description::Relative(bool on) {
  relative = on;
  return *this;
}

// ---- the holder ---------------------------------------------------------------------------

TweenHolder::TweenHolder(Description description) : description_(std::move(description)) {
  // The handlers capture this, so they act on whatever tween_ holds at the time of the call.
  RegisterMethod(kPlayForward, [this] { PlayForward(); });
  RegisterMethod(kPlayBackwards, [this] { PlayBackwards(); });
  RegisterMethod(kPlay, [this] { Play(); });
  RegisterMethod(kPause, [this] { Pause(); });
  RegisterMethod(kRestart, [this] { Restart(); });
  RegisterMethod(kRewind, [this] { Rewind(); });
  RegisterMethod(kComplete, [this] { Complete(); });
}

// A Fault thrown on the way leaves tween_ empty, and the control methods then do nothing.
void TweenHolder::Awake() {
  const Description& d = description_;
  GameObject* target = &gameObject();
  if (!d.path.empty()) {
    Transform* child = transform().Find(d.path);
    if (!child)
      throw Fault("tween holder on '" + gameObject().name() + "': no child '" + d.path + "'");
    target = &child->gameObject();
  }
  TweenPtr tween = Build(*target);
  // A new tween plays at once, so it is stopped before anything else.
  tween->Pause();
  // Without auto-kill the tween survives its end and can be played backwards or restarted later.
  tween->SetAutoKill(false)
      .SetEase(d.ease)
      .SetLoops(d.loops, d.loopType)
      .SetDelay(d.delay)
      .SetUpdate(d.unscaled)
      .SetRelative(d.relative);
  bool hasFrom = d.fromVec || d.fromColor || d.fromValue;
  // Goto starts the tween and shows its first value, so the settings above have to be in place
  // before it.
  if (hasFrom) tween->Goto(0);  // shows the resting value now
  tween_ = tween;
  // Restart rather than Play, because Goto(0) has cleared the delay and this sets it again.
  if (d.autoPlay) tween_->Restart();
}

TweenPtr TweenHolder::Build(GameObject& target) const {
  const Description& d = description_;
  Transform& t = target.transform();
  std::shared_ptr<Vec3Tween> vec;
  switch (d.kind) {
    case Kind::LocalMove:
      vec = TweenShortcuts::LocalMove(t, d.toVec, d.duration);
      break;
    case Kind::Move:
      vec = TweenShortcuts::Move(t, d.toVec, d.duration);
      break;
    case Kind::Scale:
      vec = TweenShortcuts::Scale(t, d.toVec, d.duration);
      break;
    case Kind::LocalRotate:
      vec = TweenShortcuts::LocalRotate(t, d.toVec, d.duration);
      break;
    case Kind::Color:
    case Kind::Fade:
    case Kind::Fill:
      // Returns directly, so vec is set whenever the code below the switch is reached.
      return BuildColour(target);
  }
  if (d.fromVec) vec->From(*d.fromVec);
  return vec;
}

// Fill needs a FillTarget on the target object, while Fade and Color share a ColorTarget. A
// missing one throws with both object names, since the target may be a child of the holder.
TweenPtr TweenHolder::BuildColour(GameObject& target) const {
  const Description& d = description_;
  std::string where = "tween holder on '" + gameObject().name() + "': '" + target.name() + "'";
  if (d.kind == Kind::Fill) {
    auto* fill = target.GetComponent<FillTarget>();
    if (!fill) throw Fault(where + " has nothing with a fill amount");
    auto tween = TweenShortcuts::FillAmount(*fill, d.toValue, d.duration);
    if (d.fromValue) tween->From(*d.fromValue);
    return tween;
  }
  auto* colour = target.GetComponent<ColorTarget>();
  if (!colour) throw Fault(where + " has nothing with a colour");
  if (d.kind == Kind::Fade) {
    auto tween = TweenShortcuts::Fade(*colour, d.toValue, d.duration);
    if (d.fromValue) tween->From(*d.fromValue);
    return tween;
  }
  auto tween = TweenShortcuts::ColorTo(*colour, d.toColor, d.duration);
  if (d.fromColor) tween->From(*d.fromColor);
  return tween;
}

void TweenHolder::OnDestroy() {
  // Dropping the pointer alone would not mark the tween killed for others that share it. The value
  // stays where it was, as Kill is not asked to complete.
  if (tween_) tween_->Kill();
  tween_.reset();
}

void TweenHolder::PlayForward() {
  if (tween_) tween_->PlayForward();
}

void TweenHolder::PlayBackwards() {
  // At position 0 this starts nothing, so a tween must have moved forwards first.
  if (tween_) tween_->PlayBackwards();
}

void TweenHolder::Play() {
  // Goes on in whichever direction was set last.
  if (tween_) tween_->Play();
}

void TweenHolder::Pause() {
  if (tween_) tween_->Pause();
}

void TweenHolder::Restart() {
  // Waits through the delay again, since includeDelay is true by default.
  if (tween_) tween_->Restart();
}

void TweenHolder::Rewind() {
  if (tween_) tween_->Rewind();
}

void TweenHolder::Complete() {
  // The tween stays usable afterwards because auto-kill is off; an endless one is left as it is.
  if (tween_) tween_->Complete();
}

}  // namespace eng
