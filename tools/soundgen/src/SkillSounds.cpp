#include "SkillSounds.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "EffectVoices.h"

namespace soundgen {

namespace {

using namespace voices;
using Type = Biquad::Type;

// Gale Palm: the palm strikes, and a gust rushes out and away.
AudioBuffer galePalm() {
  Random random(2001);
  const double length = 0.9;
  const Curve gustHz = [](double t) {
    return t < 0.22 ? 350.0 * std::pow(1800.0 / 350.0, t / 0.22)
                    : 1800.0 * std::pow(500.0 / 1800.0, std::min(1.0, (t - 0.22) / 0.68));
  };
  std::vector<float> out = noise(length, Type::BandPass, gustHz, 0.9, swell(0.18, length), random);
  mixAt(out, noise(length, Type::LowPass, constant(220.0), 0.7, swell(0.1, length * 0.8), random),
        0.0, 0.6f);
  // The high edge of the gust, a little later than its body.
  mixAt(out, noise(0.5, Type::HighPass, glide(3000.0, 6000.0, 0.3), 0.7, swell(0.1, 0.5), random),
        0.08, 0.18f);
  Drum::Params palm;
  palm.startHz = 180.0;
  palm.endHz = 60.0;
  palm.sweepTime = 0.02;
  palm.toneDecay = 0.06;
  palm.noiseLevel = 0.6;
  palm.noiseDecay = 0.02;
  palm.drive = 2.0;
  mixAt(out, strike(palm, 1.0f, random), 0.0, 0.6f);
  addRoom(out, 0.5, 0.2f, 0.3);
  limitLength(out, 1.0, 0.25);
  return AudioBuffer::fromMono(std::move(out));
}

// Whirlwind: air spun faster and faster around the fighter.
AudioBuffer whirlwind() {
  Random random(2002);
  const double length = 1.2;
  // The spin rate rises from 3 to 8 turns a second; phase is its integral.
  const Curve spinPhase = [length](double t) { return 3.0 * t + 2.5 * t * t / length; };
  const Curve bandHz = [spinPhase](double t) {
    return 1000.0 + 650.0 * std::sin(kTwoPi * spinPhase(t));
  };
  const Curve envelope = swell(0.35, length);
  const Curve pulsing = [spinPhase, envelope](double t) {
    return envelope(t) * (0.55 + 0.45 * std::sin(kTwoPi * spinPhase(t) + 1.0));
  };
  std::vector<float> out = noise(length, Type::BandPass, bandHz, 2.2, pulsing, random);
  const Curve upperHz = [bandHz](double t) { return 2.2 * bandHz(t); };
  mixAt(out, noise(length, Type::BandPass, upperHz, 3.0, pulsing, random), 0.0, 0.4f);
  mixAt(out, noise(length, Type::LowPass, constant(300.0), 0.7, envelope, random), 0.0, 0.5f);
  addRoom(out, 0.4, 0.15f, 0.2);
  limitLength(out, 1.3, 0.2);
  return AudioBuffer::fromMono(std::move(out));
}

// Thunder Fist: a sharp crack, electric crackle, and a rolling boom.
AudioBuffer thunder() {
  Random random(2003);
  std::vector<float> out =
      noise(0.2, Type::HighPass, constant(1200.0), 0.7, attackDecay(0.0005, 0.025), random);
  mixAt(out, crackle(0.35, 180.0, 3500.0, attackDecay(0.0, 0.12), random), 0.005, 0.7f);
  Drum::Params boom;
  boom.startHz = 90.0;
  boom.endHz = 34.0;
  boom.sweepTime = 0.08;
  boom.toneDecay = 0.35;
  boom.noiseLevel = 0.5;
  boom.noiseDecay = 0.12;
  boom.noiseLowHz = 40.0;
  boom.noiseHighHz = 900.0;
  boom.drive = 3.0;
  mixAt(out, strike(boom, 1.0f, random), 0.01, 1.0f);
  // The roll: dark noise whose loudness wanders as the sound bounces off the hills.
  Random wander(2004);
  double level = 1.0;
  const Curve fall = attackDecay(0.04, 0.38);
  const Curve rolling = [&wander, &level, fall](double t) {
    level = std::clamp(level + 0.002 * wander.bipolar(), 0.4, 1.2);
    return level * fall(t);
  };
  mixAt(out, noise(1.4, Type::LowPass, glide(900.0, 160.0, 0.8), 0.8, rolling, random), 0.02, 0.9f);
  saturate(out, 1.6f);
  addRoom(out, 0.75, 0.25f, 0.5);
  limitLength(out, 1.45, 0.35);
  return AudioBuffer::fromMono(std::move(out));
}

}  // namespace

void registerSkillSounds(SoundCatalog& catalog) {
  catalog.add("Sound/skill_2001", SoundKind::Effect, galePalm);
  catalog.add("Sound/skill_2002", SoundKind::Effect, whirlwind);
  catalog.add("Sound/skill_2003", SoundKind::Effect, thunder);
}

}  // namespace soundgen
