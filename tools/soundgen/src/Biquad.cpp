/*
 * A second-order filter: set turns type, frequency and Q into coefficients, and process runs one
 * sample through them. The past inputs and outputs persist between calls, so each signal needs its
 * own instance; set leaves them alone, which allows retuning in the middle of a signal.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace soundgen {

namespace {
// Past these the coefficients lose stability or precision.
constexpr double kMinHz = 10.0;
// A fraction of the sample rate, just below the limit of one half.
constexpr double kMaxHzRatio = 0.45;
constexpr double kMinQ = 0.05;
constexpr double kDenormalFloor = 1e-25;
}  // namespace

Biquad::Biquad(Type type, double hz, double q, double gainDb) {
  set(type, hz, q, gainDb);
}

void Biquad::set(Type type, double hz, double q, double gainDb) {
  const double f = std::clamp(hz, kMinHz, kMaxHzRatio * kSampleRate);
  const double w = kTwoPi * f / kSampleRate;
  const double cw = std::cos(w);
  // The floor on Q keeps the divisor above zero.
  const double alpha = std::sin(w) / (2.0 * std::max(q, kMinQ));
  double b0 = 1.0, b1 = 0.0, b2 = 0.0, a0 = 1.0, a1 = 0.0, a2 = 0.0;
  switch (type) {
    case Type::LowPass:
      b0 = (1.0 - cw) / 2.0, b1 = 1.0 - cw, b2 = (1.0 - cw) / 2.0;
      a0 = 1.0 + alpha, a1 = -2.0 * cw, a2 = 1.0 - alpha;
      break;
    case Type::HighPass:
      b0 = (1.0 + cw) / 2.0, b1 = -(1.0 + cw), b2 = (1.0 + cw) / 2.0;
      a0 = 1.0 + alpha, a1 = -2.0 * cw, a2 = 1.0 - alpha;
      break;
    case Type::BandPass:  // unit gain at the centre
      b0 = alpha, b1 = 0.0, b2 = -alpha;
      a0 = 1.0 + alpha, a1 = -2.0 * cw, a2 = 1.0 - alpha;
      break;
    case Type::Peak: {
      // Dividing by 40 gives the square root of the gain, which acts in both numerator and
      // denominator: at +6 dB a is about 1.41 and the centre gains a * a, about 2.
      const double a = std::pow(10.0, gainDb / 40.0);
      b0 = 1.0 + alpha * a, b1 = -2.0 * cw, b2 = 1.0 - alpha * a;
      a0 = 1.0 + alpha / a, a1 = -2.0 * cw, a2 = 1.0 - alpha / a;
      break;
    }
  }
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

float Biquad::process(float x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  if (std::fabs(y) < kDenormalFloor) {
    y = 0.0;  // long decays into denormals are very slow on some CPUs
  }
  // The older values must move first, or they would be overwritten.
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return static_cast<float>(y);
}

}  // namespace soundgen
