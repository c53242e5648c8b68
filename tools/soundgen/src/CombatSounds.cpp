/*
 * Builds the fight effects from layered drum strikes, filtered noise and voiced grunts, and
 * registers a recipe for each with the catalog. Most recipes follow one path: make a main layer,
 * mix others into it at set times, then add a room and cut the result to length. Each recipe seeds
 * its own random source, and its layers draw from that source in turn, so adding, removing or
 * reordering a layer changes the noise in those after it.
 */
#include "CombatSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Dsp.h"
#include "EffectVoices.h"

namespace soundgen {

namespace {

using namespace voices;
using Type = Biquad::Type;

// A punch: a short low thump of the body plus the slap of the fist.
AudioBuffer punch(int variant) {
  // One entry per variant, so variant must be 0 to 2; the index is not checked.
  constexpr std::array<double, 3> kBodyHz = {95.0, 85.0, 110.0};
  constexpr std::array<double, 3> kSlapHz = {1900.0, 1500.0, 2400.0};
  // A fixed seed per variant makes repeated builds repeat the same noise, while the variants
  // differ.
  Random random(100 + variant);
  const auto i = static_cast<std::size_t>(variant);
  Drum::Params body;
  // The strike begins at three times the settled pitch: variant 0 falls from 285 to 95 Hz.
  body.startHz = kBodyHz[i] * 3.0;
  body.endHz = kBodyHz[i];
  body.sweepTime = 0.018;
  body.toneDecay = 0.045;
  body.noiseLevel = 0.5;
  body.noiseDecay = 0.02;
  body.noiseLowHz = 250.0;
  body.noiseHighHz = 4500.0;
  body.drive = 2.5;
  std::vector<float> out = strike(body, 1.0f, random);
  mixAt(out,
        noise(0.08, Type::BandPass, constant(kSlapHz[i]), 0.9, attackDecay(0.0008, 0.012), random),
        0.0, 1.3f);
  // The smack of flesh, which carries on small speakers where the thump does not.
  mixAt(out, noise(0.1, Type::BandPass, constant(700.0), 1.0, attackDecay(0.001, 0.02), random),
        0.0, 0.9f);
  saturate(out, 1.5f);
  addRoom(out, 0.2, 0.12f, 0.15);
  // This comes after the room because the tail adds length. The body lasts 7 * 0.045 = 0.315 s and
  // the room makes it 0.465 s; the cut leaves 0.3 s, with the last 0.08 s faded.
  limitLength(out, 0.3, 0.08);
  return AudioBuffer::fromMono(std::move(out));
}

// A heavy blow: deeper body, a crunch, and a second knock as the victim is thrown.
AudioBuffer bigPunch(int variant) {
  Random random(200 + variant);
  Drum::Params body;
  body.startHz = variant == 0 ? 210.0 : 190.0;
  body.endHz = variant == 0 ? 70.0 : 62.0;
  body.sweepTime = 0.045;
  body.toneDecay = 0.15;
  body.noiseLevel = 0.7;
  body.noiseDecay = 0.05;
  body.noiseLowHz = 150.0;
  body.noiseHighHz = 5000.0;
  body.drive = 3.0;
  std::vector<float> out = strike(body, 1.0f, random);
  auto crunch =
      noise(0.2, Type::LowPass, glide(5000.0, 700.0, 0.15), 0.9, attackDecay(0.001, 0.04), random);
  // The crunch is distorted alone, before mixing, so this strong drive does not also flatten the
  // body.
  saturate(crunch, 3.0f);
  mixAt(out, crunch, 0.0, 0.6f);
  mixAt(out, noise(0.06, Type::BandPass, constant(2600.0), 1.0, attackDecay(0.0005, 0.01), random),
        0.0, 0.8f);
  // The knock is a copy of the body, so it keeps that sound's settled pitch, noise and drive; only
  // the starting pitch and tone decay differ.
  Drum::Params knock = body;
  knock.startHz = 100.0;
  knock.toneDecay = 0.06;
  mixAt(out, strike(knock, 0.5f, random), variant == 0 ? 0.09 : 0.12, 1.0f);
  saturate(out, 1.4f);
  addRoom(out, 0.45, 0.2f, 0.3);
  limitLength(out, 0.65, 0.2);
  return AudioBuffer::fromMono(std::move(out));
}

// A swing through the air: a band of noise that sweeps up and back down.
AudioBuffer whoosh(int variant) {
  constexpr std::array<double, 3> kLength = {0.22, 0.28, 0.34};
  constexpr std::array<double, 3> kTopHz = {2600.0, 2000.0, 3200.0};
  Random random(300 + variant);
  const auto i = static_cast<std::size_t>(variant);
  const double length = kLength[i];
  const double top = kTopHz[i];
  // Loudness peaks at 40% of the length, slightly before the pitch peaks at about 45%.
  const Curve envelope = swell(length * 0.4, length);
  const Curve sweep = [length, top](double t) {
    const double x = t / length;
    // The factor 1.1 brings the band back to 500 Hz at about 91% of the length. Without the min,
    // the sine would then go negative and pull the band below 500 Hz.
    return 500.0 + (top - 500.0) * std::sin(kPi * std::min(1.0, x * 1.1));
  };
  std::vector<float> out = noise(length, Type::BandPass, sweep, 1.6, envelope, random);
  const Curve body = [envelope](double t) { return 0.35 * envelope(t); };
  mixAt(out, noise(length, Type::LowPass, constant(600.0), 0.7, body, random), 0.0, 1.0f);
  return AudioBuffer::fromMono(std::move(out));
}

// A step on packed earth: a soft thud and a little grit.
AudioBuffer footstep(int variant) {
  Random random(400 + variant);
  Drum::Params thud;
  // Variants are spaced by formula rather than by table: variants 0 to 3 start at 130, 142, 154
  // and 166 Hz.
  thud.startHz = 130.0 + 12.0 * variant;
  thud.endHz = 80.0 + 6.0 * variant;
  thud.sweepTime = 0.01;
  thud.toneDecay = 0.018;
  thud.toneLevel = 0.5;
  thud.noiseLevel = 0.9;
  thud.noiseDecay = 0.016 + 0.002 * variant;
  thud.noiseLowHz = 150.0;
  thud.noiseHighHz = 1800.0 + 200.0 * variant;
  std::vector<float> out = strike(thud, 1.0f, random);
  // The grit trails the thud by 4 ms per variant, so variant 3 has it 12 ms late.
  mixAt(out, noise(0.05, Type::HighPass, constant(3500.0), 0.7, attackDecay(0.002, 0.008), random),
        0.004 * variant, 0.25f);
  limitLength(out, 0.12, 0.03);
  return AudioBuffer::fromMono(std::move(out));
}

// A body hitting the floor: a heavy thud, a bounce, and dust.
AudioBuffer land() {
  Random random(500);
  Drum::Params thud;
  thud.startHz = 110.0;
  thud.endHz = 42.0;
  thud.sweepTime = 0.03;
  thud.toneDecay = 0.12;
  thud.noiseLevel = 0.8;
  thud.noiseDecay = 0.045;
  thud.noiseLowHz = 90.0;
  thud.noiseHighHz = 1600.0;
  thud.drive = 2.0;
  std::vector<float> out = strike(thud, 1.0f, random);
  // The bounce reuses the same thud at about a third of the velocity, with fresh noise because the
  // random source has moved on.
  mixAt(out, strike(thud, 0.35f, random), 0.13, 1.0f);
  mixAt(out, noise(0.4, Type::BandPass, constant(1400.0), 0.6, attackDecay(0.02, 0.09), random),
        0.01, 0.25f);
  addRoom(out, 0.3, 0.1f, 0.2);
  limitLength(out, 0.55, 0.15);
  return AudioBuffer::fromMono(std::move(out));
}

// A pained grunt: the voice jumps up and falls away.
AudioBuffer hurt(int variant) {
  Random random(600 + variant);
  const double length = variant == 0 ? 0.26 : 0.32;
  const double start = variant == 0 ? 190.0 : 165.0;
  const Curve pitch = [start, length](double t) {
    const double x = t / length;
    // The sine lifts the pitch during the first third only, while the last factor lowers it
    // throughout. Variant 0 starts at 190 Hz, tops out near 206 Hz and ends near 124 Hz.
    return start * (1.0 + 0.15 * std::sin(kPi * std::min(1.0, x * 3.0))) * (1.0 - 0.35 * x);
  };
  const Curve level = swell(0.03, length);
  std::vector<float> out = grunt(length, pitch, variant == 0 ? kVowelUh : kVowelAh, level, random);
  mixAt(out,
        noise(length, Type::BandPass, constant(1800.0), 0.8, swell(0.02, length * 0.6), random),
        0.0, 0.08f);
  return AudioBuffer::fromMono(std::move(out));
}

// A falling enemy: a long groan that sinks, then the body lands.
AudioBuffer enemyDie() {
  Random random(700);
  const double length = 0.62;
  const Curve pitch = glide(150.0, 72.0, length);
  std::vector<float> out = grunt(length, pitch, kVowelOh, swell(0.05, length), random);
  Drum::Params thud;
  thud.startHz = 100.0;
  thud.endHz = 40.0;
  thud.sweepTime = 0.03;
  thud.toneDecay = 0.1;
  thud.noiseLevel = 0.7;
  thud.noiseDecay = 0.04;
  thud.noiseLowHz = 90.0;
  thud.noiseHighHz = 1500.0;
  thud.drive = 2.0;
  // The thud starts at 0.5 s, under the last 0.12 s of the groan, so no gap opens between voice
  // and fall.
  mixAt(out, strike(thud, 1.0f, random), 0.5, 1.2f);
  addRoom(out, 0.35, 0.12f, 0.25);
  limitLength(out, 0.95, 0.2);
  return AudioBuffer::fromMono(std::move(out));
}

}  // namespace

// The loop bounds are tied to the recipes: three is the size of the tables in punch and whoosh,
// while bigPunch and hurt treat every nonzero variant as their second one. Each lambda copies i,
// so it keeps its own variant after the loop has moved on.
void registerCombatSounds(SoundCatalog& catalog) {
  for (int i = 0; i < 3; ++i) {
    catalog.add("Sound/hit_" + std::to_string(i), SoundKind::Effect, [i] { return punch(i); });
    catalog.add("Sound/whoosh_" + std::to_string(i), SoundKind::Effect, [i] { return whoosh(i); });
  }
  for (int i = 0; i < 2; ++i) {
    catalog.add("Sound/bighit_" + std::to_string(i), SoundKind::Effect,
                [i] { return bigPunch(i); });
    catalog.add("Sound/hurt_" + std::to_string(i), SoundKind::Effect, [i] { return hurt(i); });
  }
  for (int i = 0; i < 4; ++i) {
    catalog.add("Sound/foot_" + std::to_string(i), SoundKind::Effect, [i] { return footstep(i); });
  }
  catalog.add("Sound/land", SoundKind::Effect, land);
  catalog.add("Sound/enemy_die", SoundKind::Effect, enemyDie);
}

}  // namespace soundgen
