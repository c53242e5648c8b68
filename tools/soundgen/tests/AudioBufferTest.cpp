/*
 * Checks buffer operations on signals small enough to work out by hand: folding a loop's tail,
 * mixing with pan, fades, trimming and levels. Each test builds its own buffers and shares no
 * state, so order does not matter. Short buffers, silence and refused channel counts sit beside
 * the ordinary cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "AudioBuffer.h"
#include "Dsp.h"

namespace soundgen {
namespace {

TEST(AudioBufferLoop, WrapTailFoldsRingingNotesOntoTheStart) {
  AudioBuffer buffer = AudioBuffer::fromMono({1, 2, 3, 4, 10, 20, 30, 40, 100});
  // Samples from frame 4 on are added back in turns of 4, so the first slot becomes 1 + 10 + 100 =
  // 111.
  buffer.wrapTail(4);
  EXPECT_EQ(buffer.channel(0), (std::vector<float>{111, 22, 33, 44}));
}

TEST(AudioBufferLoop, WrapTailOfAShortBufferOnlyPads) {
  AudioBuffer buffer = AudioBuffer::fromMono({1, 2});
  buffer.wrapTail(4);
  EXPECT_EQ(buffer.channel(0), (std::vector<float>{1, 2, 0, 0}));
}

TEST(AudioBufferMix, MonoSignalGrowsTheBufferAndPans) {
  AudioBuffer stereo(2, 2);
  // Two samples placed at frame 3 need 3 + 2 = 5 frames, so the 2-frame buffer must grow.
  stereo.mixMono({1.0f, 1.0f}, 3, 1.0f, -1.0f);
  ASSERT_EQ(stereo.frames(), 5u);
  EXPECT_NEAR(stereo.channel(0)[4], std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(stereo.channel(1)[4], 0.0f, 1e-5);
  stereo.mixMono({1.0f}, 0, 0.5f, 0.0f);
  // Centred: both sides at the requested gain.
  EXPECT_NEAR(stereo.channel(0)[0], 0.5f, 1e-5);
  EXPECT_NEAR(stereo.channel(1)[0], 0.5f, 1e-5);
}

TEST(AudioBufferMix, StereoIntoMonoIsRefused) {
  AudioBuffer mono(1, 4);
  EXPECT_THROW(mono.mix(AudioBuffer(2, 4), 0, 1.0f), std::invalid_argument);
}

TEST(AudioBufferShape, FadesReachExactSilenceAtTheEdges) {
  AudioBuffer buffer = AudioBuffer::fromMono(std::vector<float>(100, 1.0f));
  buffer.fadeIn(10);
  buffer.fadeOut(10);
  EXPECT_EQ(buffer.channel(0).front(), 0.0f);
  EXPECT_EQ(buffer.channel(0).back(), 0.0f);
  EXPECT_EQ(buffer.channel(0)[50], 1.0f);
}

TEST(AudioBufferShape, FadeLongerThanTheBufferIsSafe) {
  AudioBuffer buffer = AudioBuffer::fromMono({1.0f, 1.0f});
  buffer.fadeOut(50);
  buffer.fadeIn(50);
  EXPECT_EQ(buffer.frames(), 2u);
}

TEST(AudioBufferShape, TrimKeepsTheLastAudibleSampleOfAnyChannel) {
  AudioBuffer buffer(2, 10);
  buffer.channel(0)[2] = 1.0f;
  buffer.channel(1)[6] = 0.1f;   // -20 dB: audible
  buffer.channel(1)[8] = 1e-5f;  // -100 dB: not
  // -60 dB is an amplitude of 0.001. Channel 1 still has 0.1 at frame 6, so 7 frames stay although
  // channel 0 ends at frame 2.
  buffer.trimTrailingSilence(-60.0);
  EXPECT_EQ(buffer.frames(), 7u);
}

TEST(AudioBufferLevel, NormalizeSetsThePeakAndLeavesSilenceAlone) {
  AudioBuffer buffer = AudioBuffer::fromMono({0.1f, -0.4f, 0.2f});
  buffer.normalizePeak(-6.0);
  EXPECT_NEAR(buffer.peak(), dbToGain(-6.0), 1e-6);
  // One gain for the whole buffer keeps ratio and sign: 0.1 / -0.4 = -0.25.
  EXPECT_NEAR(buffer.channel(0)[0] / buffer.channel(0)[1], -0.25f, 1e-6);

  AudioBuffer silent(1, 8);
  silent.normalizePeak(-3.0);
  EXPECT_EQ(silent.peak(), 0.0f);
}

TEST(AudioBufferLevel, ChannelCountOutsideMonoAndStereoIsRefused) {
  EXPECT_THROW(AudioBuffer(0, 1), std::invalid_argument);
  EXPECT_THROW(AudioBuffer(3, 1), std::invalid_argument);
}

}  // namespace
}  // namespace soundgen
