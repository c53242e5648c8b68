/*
 * Builds the pickup and scenery effects and registers a builder for each under its catalog name.
 * Each one starts from a struck, rung or noise voice, or an empty vector, mixes further layers in
 * at chosen offsets, and finishes by limiting the length and wrapping the samples as mono. Every
 * builder seeds its own generator with a constant, and the layers share it in turn, so adding or
 * reordering a random draw changes the layers that follow.
 */
#include "ItemSounds.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "EffectVoices.h"
#include "Pitch.h"

namespace soundgen {

namespace {

using namespace voices;
using Type = Biquad::Type;

// Two quick rising chimes, like copper on copper.
AudioBuffer coin() {
  Random random(3100);
  const Bell::Params chime = chimeWithDecay(0.16);
  std::vector<float> out = ring(chime, noteHz("B5"), 0.8f, random);
  mixAt(out, ring(chime, noteHz("E6"), 1.0f, random), 0.07, 1.0f);
  limitLength(out, 0.45, 0.12);
  return AudioBuffer::fromMono(std::move(out));
}

// Two gulps, then a rising chime as the tonic takes hold.
AudioBuffer potion() {
  Random random(3200);
  std::vector<float> out;
  // The gulps cover 0.0 to 0.09 and 0.15 to 0.24, which leaves a short silence between them and
  // another before the chimes start at 0.3. The pitch doubles from 260 to 520 Hz within 0.06,
  // before the 0.09 tone is over.
  for (double at : {0.0, 0.15}) {
    const auto gulp =
        tone(0.09, Waveform::Sine, glide(260.0, 520.0, 0.06), attackDecay(0.006, 0.03));
    mixAt(out, gulp, at, 0.9f);
  }
  const Bell::Params chime = chimeWithDecay(0.3);
  // The four chimes start at 0.30, 0.37, 0.44 and 0.51.
  double at = 0.3;
  for (const char* name : {"D6", "E6", "G6", "A6"}) {
    mixAt(out, ring(chime, noteHz(name), 0.7f, random), at, 0.6f);
    at += 0.07;
  }
  addRoom(out, 0.5, 0.2f, 0.3);
  limitLength(out, 1.1, 0.3);
  return AudioBuffer::fromMono(std::move(out));
}

// A cask bursting: a dull knock, staves cracking at their own pitches, splinters.
AudioBuffer cask() {
  Random random(3300);
  Drum::Params knock;
  knock.startHz = 170.0;
  knock.endHz = 95.0;
  knock.sweepTime = 0.015;
  knock.toneDecay = 0.07;
  knock.noiseLevel = 0.5;
  knock.noiseDecay = 0.03;
  knock.noiseLowHz = 200.0;
  knock.noiseHighHz = 3000.0;
  knock.drive = 1.8;
  std::vector<float> out = strike(knock, 1.0f, random);
  // Each stave draws its own pitch, decay, strength and start, so the seven knocks scatter over
  // the first 0.14 instead of fusing into one hit. The pitch has no sweep, since start and end are
  // set equal.
  for (int k = 0; k < 7; ++k) {
    Drum::Params stave = Drum::woodBlock();
    stave.startHz = stave.endHz = random.range(320.0, 950.0);
    stave.toneDecay = random.range(0.02, 0.05);
    mixAt(out, strike(stave, static_cast<float>(random.range(0.4, 0.9)), random),
          random.range(0.0, 0.14), 0.8f);
  }
  mixAt(out, noise(0.2, Type::BandPass, constant(1300.0), 0.7, attackDecay(0.001, 0.04), random),
        0.0, 0.7f);
  mixAt(out, crackle(0.3, 90.0, 5000.0, attackDecay(0.0, 0.08), random), 0.01, 0.6f);
  addRoom(out, 0.3, 0.12f, 0.2);
  limitLength(out, 0.55, 0.15);
  return AudioBuffer::fromMono(std::move(out));
}

// An explosion: a deep boom, a blast that darkens as it spreads, and falling debris.
AudioBuffer bomb() {
  Random random(3400);
  Drum::Params boom;
  boom.startHz = 95.0;
  boom.endHz = 30.0;
  // The pitch falls over 0.1 while the tone decays over 0.4, so most of the ring-out sits near the
  // low end pitch.
  boom.sweepTime = 0.1;
  boom.toneDecay = 0.4;
  boom.noiseLevel = 0.0;
  boom.drive = 4.0;
  std::vector<float> out = strike(boom, 1.0f, random);
  mixAt(out,
        noise(1.4, Type::LowPass, glide(7000.0, 250.0, 0.7), 0.8, attackDecay(0.002, 0.3), random),
        0.0, 1.3f);
  mixAt(out, crackle(0.8, 60.0, 2500.0, attackDecay(0.05, 0.25), random), 0.08, 0.5f);
  // Saturation comes before the room: it binds boom, blast and debris into one dense sound, while
  // the reverberation added afterwards is not distorted itself.
  saturate(out, 2.2f);
  addRoom(out, 0.8, 0.3f, 0.6);
  limitLength(out, 1.45, 0.4);
  return AudioBuffer::fromMono(std::move(out));
}

// A lit fuse: a flickering hiss with sparks spitting out of it.
AudioBuffer fuse() {
  Random random(3500);
  const double length = 1.0;
  // A separate generator keeps the flicker's draws out of the sequence shared by the hiss and the
  // sparks.
  Random flicker(3501);
  double level = 0.7;
  const Curve shape = swell(0.03, length);
  // A random walk in steps of at most 0.01, held between 0.35 and 1.0. Climbing from the starting
  // 0.7 to the top takes at least 30 calls, so the hiss wavers rather than buzzes. The lambda
  // refers to locals and must not outlive this function.
  const Curve hiss = [&flicker, &level, shape](double t) {
    level = std::clamp(level + 0.01 * flicker.bipolar(), 0.35, 1.0);
    return level * shape(t) * 0.5;
  };
  std::vector<float> out = noise(length, Type::HighPass, constant(3500.0), 0.7, hiss, random);
  mixAt(out, crackle(length, 45.0, 3000.0, swell(0.05, length), random), 0.0, 0.8f);
  // The limit equals the length of the hiss, so only spark tails that run past it are affected.
  limitLength(out, length, 0.1);
  return AudioBuffer::fromMono(std::move(out));
}

}  // namespace

void registerItemSounds(SoundCatalog& catalog) {
  catalog.add("Sound/coin", SoundKind::Effect, coin);
  catalog.add("Sound/potion", SoundKind::Effect, potion);
  catalog.add("Sound/cask", SoundKind::Effect, cask);
  catalog.add("Sound/bomb", SoundKind::Effect, bomb);
  catalog.add("Sound/fuse", SoundKind::Effect, fuse);
}

}  // namespace soundgen
