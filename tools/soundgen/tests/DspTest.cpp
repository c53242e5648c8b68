/*
 * Judges the synthesis parts by the sound they produce rather than by their internals. Pitch is
 * measured by finding the lag at which a signal best matches itself, filter gain by the peak of a
 * sine sent through, and the looped reverb by comparison with a loop played three times. The two
 * helpers, estimateHz and sineGain, carry most of the tuning and filter tests, so their limits set
 * what those tests can notice. Random generators get fixed seeds, which keeps the rendered notes
 * repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "AudioBuffer.h"
#include "Bell.h"
#include "Biquad.h"
#include "Bowed.h"
#include "Dsp.h"
#include "Envelope.h"
#include "Flute.h"
#include "Oscillator.h"
#include "Pitch.h"
#include "PluckedString.h"
#include "Reverb.h"

namespace soundgen {
namespace {

// The strongest period near `expectedHz` (within half an octave), refined between samples.
double estimateHz(const std::vector<float>& samples, double from, double expectedHz) {
  const std::size_t start = secondsToFrames(from);
  const std::size_t window = secondsToFrames(0.15);
  // The cast drops the fraction, so lags are whole samples; the parabola at the end recovers the
  // part between them.
  const auto lagOf = [](double hz) { return static_cast<std::size_t>(kSampleRate / hz); };
  // A higher pitch has a shorter period, so the upper frequency gives the smallest lag. At 44100
  // samples a second, 440 Hz searches lags 71 to 140. Two full periods would be about 200, outside
  // the range, so the octave below cannot win by mistake.
  const std::size_t minLag = lagOf(expectedHz * 1.4);
  const std::size_t maxLag = lagOf(expectedHz / 1.4);
  // The furthest read is samples[start + window + maxLag], made when best is maxLag and its right
  // neighbour is correlated. Too short a signal gives 0, which fails the caller's tolerance check
  // instead of reading past the end.
  if (samples.size() < start + window + maxLag + 2) {
    return 0.0;
  }
  const auto correlation = [&](std::size_t lag) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + window; ++i) {
      sum += static_cast<double>(samples[i]) * samples[i + lag];
    }
    return sum;
  };
  std::size_t best = minLag;
  for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
    if (correlation(lag) > correlation(best)) {
      best = lag;
    }
  }
  // Fits a parabola through the peak and its two neighbours and takes its top. With a = 8, b = 10,
  // c = 9 the shift is 0.5 * -1 / -3, about 0.17 of a sample. High notes need this: 3000 Hz has a
  // period of 14.7 samples, and a whole lag of 15 would read 2940 Hz, outside the 0.5% allowed.
  const double a = correlation(best - 1), b = correlation(best), c = correlation(best + 1);
  const double shift = 0.5 * (a - c) / (a - 2.0 * b + c);
  return kSampleRate / (static_cast<double>(best) + shift);
}

TEST(PitchNames, MapToEqualTemperament) {
  struct Case {
    const char* name;
    int midi;
    double hz;
  };
  // The octave number belongs to the written letter, so Cb4 is one below C4 (60), that is 59,
  // although it sounds in the octave beneath.
  const Case cases[] = {{"A4", 69, 440.0},    {"C4", 60, 261.626}, {"C#5", 73, 554.365},
                        {"Bb3", 58, 233.082}, {"B1", 35, 61.735},  {"E1", 28, 41.203},
                        {"Cb4", 59, 246.942}};
  for (const Case& c : cases) {
    EXPECT_EQ(parseNoteName(c.name), c.midi) << c.name;
    EXPECT_NEAR(noteHz(c.name), c.hz, 0.01) << c.name;
  }
}

TEST(PitchNames, MalformedNamesAreRejectedWithTheName) {
  for (const char* bad : {"", "A", "H4", "a4", "C9", "C#", "Cx4", "C44", "4C"}) {
    try {
      parseNoteName(bad);
      // ADD_FAILURE records the problem without leaving the test, so the remaining names are still
      // tried.
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("'") + bad + "'"), std::string::npos);
    }
  }
}

TEST(OscillatorPitch, EveryWaveformCyclesAtItsFrequency) {
  for (Waveform w : {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square}) {
    for (double hz : {55.0, 440.0, 3000.0}) {
      Oscillator osc(w, 0.1);
      std::vector<float> s(kSampleRate);
      for (float& x : s) {
        x = osc.next(hz);
      }
      EXPECT_NEAR(estimateHz(s, 0.2, hz), hz, hz * 0.005)
          << "waveform " << static_cast<int>(w) << " at " << hz;
    }
  }
}

TEST(OscillatorLevel, BandLimitedEdgesStayNearFullScale) {
  for (Waveform w : {Waveform::Saw, Waveform::Square}) {
    Oscillator osc(w);
    float loudest = 0.0f;
    double sum = 0.0;
    for (int i = 0; i < kSampleRate; ++i) {
      // One cycle lasts about 35.7 samples, not a whole number, so the waveform's edges fall at
      // many different places between samples.
      const float x = osc.next(1234.5);
      loudest = std::max(loudest, std::fabs(x));
      sum += x;
    }
    // Band-limiting makes edges overshoot a little, so the limit leaves room above 1.
    EXPECT_LT(loudest, 1.2f);
    EXPECT_NEAR(sum / kSampleRate, 0.0, 0.01);  // no DC
  }
}

TEST(EnvelopeShape, FollowsAttackDecaySustainRelease) {
  const Envelope env(0.1, 0.2, 0.5, 0.3);
  struct Case {
    double t;
    double level;
  };
  // The gate is 1 s. Halfway through the 0.1 s attack the level is 0.5, from 0.3 s it holds at
  // 0.5, and the release ends at 1.0 + 0.3 = 1.3 s.
  const Case cases[] = {{-0.1, 0.0}, {0.0, 0.0}, {0.05, 0.5}, {0.1, 1.0},
                        {0.9, 0.5},  {1.0, 0.5}, {1.3, 0.0},  {2.0, 0.0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(env.level(c.t, 1.0), c.level, 1e-3) << "t=" << c.t;
  }
  EXPECT_DOUBLE_EQ(env.length(1.0), 1.3);
}

TEST(EnvelopeShape, ReleaseStartsWhereAShortNoteWasLetGo) {
  const Envelope env(0.2, 0.2, 0.5, 0.3);
  // The three gates end during the attack, at its top and during the decay. A release that began
  // at the sustain level would jump for the first: the attack has only reached 0.05 / 0.2 = 0.25
  // there, not 0.5.
  for (double gate : {0.05, 0.2, 0.3}) {
    EXPECT_NEAR(env.level(gate - 1e-6, gate), env.level(gate + 1e-6, gate), 1e-4) << gate;
  }
}

// Takes the filter by value, so the state built up while measuring one frequency does not leak
// into the caller's filter or the next measurement.
double sineGain(Biquad filter, double hz) {
  Oscillator osc(Waveform::Sine);
  double peak = 0.0;
  for (int i = 0; i < kSampleRate / 2; ++i) {
    const float y = filter.process(osc.next(hz));
    // The first quarter second is ignored, because the filter's response to the sudden start would
    // otherwise count towards the peak.
    if (i > kSampleRate / 4) {
      peak = std::max(peak, std::fabs(static_cast<double>(y)));
    }
  }
  return peak;
}

TEST(BiquadResponse, ShapesPassAndStopWhereExpected) {
  struct Case {
    Biquad::Type type;
    double cutoff;
    double passHz;
    double stopHz;
  };
  const Case cases[] = {{Biquad::Type::LowPass, 1000.0, 100.0, 10000.0},
                        {Biquad::Type::HighPass, 1000.0, 10000.0, 100.0},
                        {Biquad::Type::BandPass, 1000.0, 1000.0, 8000.0}};
  for (const Case& c : cases) {
    const Biquad filter(c.type, c.cutoff, 0.707);
    EXPECT_NEAR(sineGain(filter, c.passHz), 1.0, 0.1) << static_cast<int>(c.type);
    // The band-pass is the tight case: for an ideal one with this Q, the gain at 8 times the
    // centre is about 0.18, just under the limit.
    EXPECT_LT(sineGain(filter, c.stopHz), 0.2) << static_cast<int>(c.type);
  }
}

TEST(BiquadResponse, OutOfRangeSettingsStayStable) {
  // Covers cutoffs at or below zero and above half the sample rate, combined with a negative, a
  // zero and a very high Q.
  for (double hz : {-100.0, 0.0, 30000.0, 1e9}) {
    for (double q : {-1.0, 0.0, 100.0}) {
      Biquad filter(Biquad::Type::BandPass, hz, q);
      double peak = 0.0;
      for (int i = 0; i < 20000; ++i) {
        peak = std::max(peak,
                        std::fabs(static_cast<double>(filter.process(i % 7 == 0 ? 1.0f : -0.2f))));
      }
      EXPECT_TRUE(std::isfinite(peak)) << hz << " " << q;
      // The input never exceeds 1 in size, so a peak of 100 would mean that the filter feeds on
      // itself.
      EXPECT_LT(peak, 100.0) << hz << " " << q;
    }
  }
}

TEST(InstrumentTuning, PitchedVoicesPlayTheRequestedNote) {
  const PluckedString zither(PluckedString::guzheng());
  const PluckedString bass(PluckedString::bass());
  const Flute flute(Flute::dizi());
  const Bowed erhu(Bowed::erhu());
  struct Case {
    const char* name;
    // Only a reference is held, so the voices must be declared before the table and outlive it.
    const Instrument& voice;
    double hz;
  };
  const Case cases[] = {{"zither", zither, 440.0},
                        {"zither", zither, 1318.5},
                        {"bass", bass, 61.7},
                        {"flute", flute, 880.0},
                        {"erhu", erhu, 329.6}};
  for (const Case& c : cases) {
    Random random(7);
    const auto samples = c.voice.render(NoteEvent{c.hz, 1.0, 0.8f}, random);
    // After the zither's press-bend and the erhu's slide have settled.
    EXPECT_NEAR(estimateHz(samples, 0.5, c.hz), c.hz, c.hz * 0.01) << c.name;
  }
}

TEST(InstrumentTuning, BellWithoutANoteRingsAtItsOwnPitch) {
  Bell::Params params;
  params.hz = 500.0;
  params.partials = {{1.0, 1.0, 1.0}};
  params.strike = 0.0;
  Random random(3);
  // A frequency of 0 leaves the choice to params.hz. The gate is 0 as well, yet the bell must ring
  // for over 0.25 s, or estimateHz has too few samples.
  const auto samples = Bell(params).render(NoteEvent{0.0, 0.0, 1.0f}, random);
  EXPECT_NEAR(estimateHz(samples, 0.1, 500.0), 500.0, 2.0);
}

TEST(ReverbLoop, LoopedTailRingsIntoTheStartLikeTheNextPass) {
  // A click near the end of a loop: its reverb must already sound at the loop's start,
  // just as it does when the loop is played back to back.
  const std::size_t n = secondsToFrames(1.0);
  AudioBuffer loop(1, n);
  loop.channel(0)[n - 100] = 1.0f;
  AudioBuffer looped = loop;
  Reverb(0.6, 0.5).processLooped(looped);

  // Two earlier passes let the reverb build up, so the third shows what a listener hears in steady
  // repetition. It starts at frame 2 * n and is the one compared.
  AudioBuffer three(1, 3 * n);
  for (int k = 0; k < 3; ++k) {
    three.channel(0)[k * n + n - 100] = 1.0f;
  }
  Reverb(0.6, 0.5).process(three);
  double error = 0.0, energy = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double d = looped.channel(0)[i] - three.channel(0)[2 * n + i];
    error += d * d;
    energy += static_cast<double>(three.channel(0)[2 * n + i]) * three.channel(0)[2 * n + i];
  }
  // The compared stretch also holds the click itself, which can outweigh a faint tail in the
  // energy sum, so the first 0.1 s is checked separately.
  double wrapped = 0.0;
  for (std::size_t i = 0; i < secondsToFrames(0.1); ++i) {
    wrapped += std::fabs(looped.channel(0)[i]);
  }
  EXPECT_GT(wrapped, 0.01);
  EXPECT_LT(error, energy * 1e-3);
}

}  // namespace
}  // namespace soundgen
