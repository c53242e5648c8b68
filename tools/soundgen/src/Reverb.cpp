/*
 * Adds reverberation by sending each channel through eight parallel comb filters, whose sum then
 * passes four allpass filters in series. The combs supply the decaying echoes, and the allpasses
 * thicken them. Both process functions rebuild the delay lines first, so no sound carries over
 * from an earlier buffer, and both replace the samples with the reverberation alone, so a caller
 * that wants the dry signal must keep a copy.
 */
#include "Reverb.h"

#include <algorithm>
#include <array>

namespace soundgen {

namespace {

// Mutually prime lengths in samples at 44.1 kHz.
constexpr std::array<std::size_t, 8> kCombLengths = {1116, 1188, 1277, 1356,
                                                     1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllpassLengths = {556, 441, 341, 225};
// Each further channel gets lines this much longer, for example 1139 instead of 1116, so left and
// right echo differently and the result sounds wide.
constexpr std::size_t kStereoSpread = 23;
constexpr float kAllpassFeedback = 0.5f;
constexpr float kInputGain = 0.015f;
constexpr double kMinFeedback = 0.70;
// Feedback has to stay below 1 for the echoes to die away. A size of 0.5 gives 0.70 + 0.26 * 0.5 =
// 0.83.
constexpr double kMaxFeedback = 0.96;

}  // namespace

Reverb::Reverb(double size, double damping)
    : feedback_(kMinFeedback + (kMaxFeedback - kMinFeedback) * std::clamp(size, 0.0, 1.0)),
      damping_(std::clamp(damping, 0.0, 1.0) * 0.6) {}

void Reverb::build(int channels) {
  channels_.assign(static_cast<std::size_t>(channels), Channel{});
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    for (std::size_t length : kCombLengths) {
      channels_[c].combs.push_back(Delay{std::vector<float>(length + c * kStereoSpread, 0.0f)});
    }
    for (std::size_t length : kAllpassLengths) {
      channels_[c].allpasses.push_back(Delay{std::vector<float>(length + c * kStereoSpread, 0.0f)});
    }
  }
}

float Reverb::tick(Channel& channel, float input) {
  const auto fb = static_cast<float>(feedback_);
  const auto damp = static_cast<float>(damping_);
  float out = 0.0f;
  for (Delay& comb : channel.combs) {
    const float delayed = comb.line[comb.pos];
    // A low-pass inside the feedback path: highs lose more on every round than lows, as in a real
    // room. A damping of 0 turns it off.
    comb.store = delayed * (1.0f - damp) + comb.store * damp;
    comb.line[comb.pos] = input * kInputGain + comb.store * fb;
    if (++comb.pos == comb.line.size()) {
      comb.pos = 0;
    }
    out += delayed;
  }
  for (Delay& allpass : channel.allpasses) {
    const float delayed = allpass.line[allpass.pos];
    allpass.line[allpass.pos] = out + delayed * kAllpassFeedback;
    if (++allpass.pos == allpass.line.size()) {
      allpass.pos = 0;
    }
    // Together with the feedback above, this spreads each echo in time while leaving the tonal
    // balance nearly unchanged.
    out = delayed - out;
  }
  return out;
}

// The buffer keeps its length, so a tail that should ring out needs silence already appended.
void Reverb::process(AudioBuffer& buffer) {
  build(buffer.channels());
  for (int c = 0; c < buffer.channels(); ++c) {
    for (float& s : buffer.channel(c)) {
      s = tick(channels_[static_cast<std::size_t>(c)], s);
    }
  }
}

void Reverb::processLooped(AudioBuffer& buffer) {
  build(buffer.channels());
  for (int c = 0; c < buffer.channels(); ++c) {
    auto& samples = buffer.channel(c);
    Channel& state = channels_[static_cast<std::size_t>(c)];
    // First pass only fills the delay lines with the loop's own tail.
    for (float s : samples) {
      tick(state, s);
    }
    // The second pass starts with the state left by the end of the loop, so that tail sounds over
    // the beginning and the seam stays continuous.
    for (float& s : samples) {
      s = tick(state, s);
    }
  }
}

}  // namespace soundgen
