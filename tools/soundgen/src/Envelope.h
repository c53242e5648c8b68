#pragma once

namespace soundgen {

// Attack-decay-sustain-release level for a note held for `gate` seconds.
class Envelope {
 public:
  Envelope(double attack, double decay, double sustain, double release);

  double level(double t, double gate) const;
  // Time after which the level is zero for good.
  double length(double gate) const { return gate + release_; }

 private:
  double held(double t) const;

  double attack_;
  double decay_;
  double sustain_;
  double release_;
};

}  // namespace soundgen
