#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
// How many time constants the decay stage spans; close enough to sustain at its end.
constexpr double kDecaySpan = 5.0;
}  // namespace

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(std::max(0.0, attack)),
      decay_(std::max(0.0, decay)),
      sustain_(std::clamp(sustain, 0.0, 1.0)),
      release_(std::max(0.0, release)) {}

double Envelope::held(double t) const {
  if (t < attack_) {
    return t / attack_;
  }
  if (decay_ <= 0.0) {
    return sustain_;
  }
  return sustain_ + (1.0 - sustain_) * std::exp(-kDecaySpan * (t - attack_) / decay_);
}

double Envelope::level(double t, double gate) const {
  if (t < 0.0) {
    return 0.0;
  }
  if (t < gate) {
    return held(t);
  }
  if (release_ <= 0.0) {
    return 0.0;
  }
  // Release from wherever the note was when let go, so a short note does not jump.
  const double x = (t - gate) / release_;
  if (x >= 1.0) {
    return 0.0;
  }
  return held(std::max(0.0, gate)) * (1.0 - x) * (1.0 - x);
}

}  // namespace soundgen
