#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {

// A tween kept on an object that the scene sets up (a window's slide, a notice's pop, a
// button's pulse): built at Awake from a description, never killed when it completes, and
// played forwards and backwards by the game. Scene events reach it by name too: "PlayForward",
// "PlayBackwards", "Play", "Pause", "Restart", "Rewind", "Complete".
//
//   root.AddComponent<eng::TweenHolder>(
//       eng::TweenHolder::Description::LocalMoveTo({0, 0, 0}, 0.5f).Unscaled());
//
// Without a From value the tween starts from what the property holds when it first plays.
// With one (FromVector, FromColor, FromValue), the property is set to it at Awake: the resting
// state that the forward play leaves.
class TweenHolder : public Component {
 public:
  enum class Kind { LocalMove, Move, Scale, LocalRotate, Color, Fade, Fill };

  struct Description {
    Kind kind = Kind::LocalMove;
    std::string path;  // the child the tween changes ("panel/bar"); empty: this object
    std::optional<Vec3> fromVec;
    Vec3 toVec;
    std::optional<eng::Color> fromColor;
    eng::Color toColor;
    std::optional<float> fromValue;  // alpha or fill amount
    float toValue = 1;
    float duration = 1;
    float delay = 0;
    eng::Ease ease = eng::Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoPlay = false;  // plays at Awake; otherwise it waits to be played
    bool relative = false;

    static Description LocalMoveTo(Vec3 to, float duration);
    static Description MoveTo(Vec3 to, float duration);
    static Description ScaleTo(Vec3 to, float duration);
    static Description RotateTo(Vec3 eulerTo, float duration);
    static Description ColorTo(eng::Color to, float duration);
    static Description FadeTo(float alpha, float duration);
    static Description FillTo(float amount, float duration);

    Description& FromVector(Vec3 from);
    Description& FromColor(eng::Color from);
    Description& FromValue(float from);
    Description& At(std::string childPath);
    Description& WithEase(eng::Ease e);
    Description& WithLoops(int count, LoopType type = LoopType::Restart);
    Description& WithDelay(float seconds);
    Description& Unscaled(bool on = true);
    Description& AutoPlay(bool on = true);
    Description& Relative(bool on = true);
  };

  // The names scene events call.
  static constexpr const char* kPlayForward = "PlayForward";
  static constexpr const char* kPlayBackwards = "PlayBackwards";
  static constexpr const char* kPlay = "Play";
  static constexpr const char* kPause = "Pause";
  static constexpr const char* kRestart = "Restart";
  static constexpr const char* kRewind = "Rewind";
  static constexpr const char* kComplete = "Complete";

  explicit TweenHolder(Description description);

  const Description& description() const { return description_; }
  // The kept tween; null until Awake, or when it could not be built (logged as a fault).
  const TweenPtr& tween() const { return tween_; }

  void PlayForward();
  void PlayBackwards();
  void Play();
  void Pause();
  void Restart();
  void Rewind();
  void Complete();
  bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }
  bool IsComplete() const { return tween_ && tween_->IsComplete(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  TweenPtr Build(GameObject& target) const;
  TweenPtr BuildColour(GameObject& target) const;

  Description description_;
  TweenPtr tween_;
};

}  // namespace eng
