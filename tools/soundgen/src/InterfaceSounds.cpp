/*
 * Builds the short menu and shop effects and registers a builder for each under its catalog name.
 * A builder layers struck, rung, plucked or noise voices into one mono vector, mostly with mixAt
 * at chosen offsets, then limits its length and wraps it as an AudioBuffer. Where a room is added,
 * it comes before limitLength, so the limit covers the reverberation too. Builders that need
 * randomness seed their own generator with a fixed number, so no sound depends on which others
 * were rendered before it.
 */
#include "InterfaceSounds.h"

#include <array>
#include <cmath>
#include <string>

#include "Dsp.h"
#include "EffectVoices.h"
#include "Pitch.h"
#include "PluckedString.h"

namespace soundgen {

namespace {

using namespace voices;
using Type = Biquad::Type;

// Boss warning: a drum and a clashing pair of gongs, twice.
AudioBuffer warning() {
  Random random(4100);
  Bell::Params clash = Bell::gong();
  // Scaling every partial by the same factor shortens the gong but keeps the proportions between
  // its partials. A partial with a decay of 2.0 would drop to 0.36, so the first clash has mostly
  // cleared before the second at 0.38.
  for (Bell::Partial& partial : clash.partials) {
    partial.decay *= 0.18;
  }
  clash.bloom = 0.0;
  std::vector<float> out;
  for (double at : {0.0, 0.38}) {
    mixAt(out, strike(Drum::taiko(), 1.0f, random), at, 1.0f);
    // 440 / 311 is about 1.415, close to the square root of two, so the two gongs stand a tritone
    // apart and sound harsh together.
    mixAt(out, ring(clash, 311.0, 0.8f, random), at, 0.7f);
    mixAt(out, ring(clash, 440.0, 0.8f, random), at + 0.01, 0.6f);
  }
  addRoom(out, 0.6, 0.2f, 0.4);
  limitLength(out, 1.2, 0.3);
  return AudioBuffer::fromMono(std::move(out));
}

// Upgrade bought: a rising pentatonic run of chimes over a zither pluck.
AudioBuffer levelUp() {
  Random random(4200);
  const Bell::Params chime = chimeWithDecay(0.35);
  std::vector<float> out;
  double at = 0.0;
  // Six notes 0.06 apart start at 0.0, 0.06 and so on up to 0.30, so the top C7 lands together
  // with the second zither pluck.
  for (const char* name : {"C6", "D6", "E6", "G6", "A6", "C7"}) {
    mixAt(out, ring(chime, noteHz(name), 0.8f, random), at, 0.5f);
    at += 0.06;
  }
  const PluckedString zither(PluckedString::guzheng());
  mixAt(out, zither.render(NoteEvent{noteHz("C4"), 0.8, 0.9f}, random), 0.0, 0.6f);
  mixAt(out, zither.render(NoteEvent{noteHz("G4"), 0.6, 0.8f}, random), 0.3, 0.5f);
  addRoom(out, 0.55, 0.2f, 0.3);
  limitLength(out, 1.1, 0.3);
  return AudioBuffer::fromMono(std::move(out));
}

// Bought: the click of an abacus bead, then two chimes.
AudioBuffer buy() {
  Random random(4300);
  std::vector<float> out = strike(Drum::woodBlock(), 0.7f, random);
  const Bell::Params chime = chimeWithDecay(0.14);
  mixAt(out, ring(chime, noteHz("E6"), 0.9f, random), 0.04, 1.0f);
  mixAt(out, ring(chime, noteHz("A6"), 1.0f, random), 0.12, 1.0f);
  limitLength(out, 0.45, 0.12);
  return AudioBuffer::fromMono(std::move(out));
}

// Refused: two dull low notes, falling.
AudioBuffer refuse() {
  std::vector<float> out =
      tone(0.13, Waveform::Square, constant(noteHz("E3")), attackDecay(0.004, 0.08));
  // The second note enters at 0.13, just where the first tone's length ends, so the two follow
  // each other without a gap or an overlap.
  mixAt(out, tone(0.2, Waveform::Square, constant(noteHz("C3")), attackDecay(0.004, 0.09)), 0.13,
        1.0f);
  filter(out, Type::LowPass, 1100.0);
  limitLength(out, 0.35, 0.06);
  return AudioBuffer::fromMono(std::move(out));
}

// A paper page turning: a rustle that flutters as the sheet bends, and its soft landing.
AudioBuffer page() {
  Random random(4400);
  const double length = 0.28;
  // The flutter has its own generator, so its draws do not shift the sequence that the noise takes
  // from `random`.
  Random flutter(4401);
  double level = 1.0;
  const Curve shape = swell(0.1, length);
  // A bounded random walk: each call moves the level by at most 0.03 and keeps it within 0.3 to
  // 1.0. The curve therefore depends on the calls before it, not on `t` alone, and it refers to
  // locals, so it must not be kept after this function returns.
  const Curve rustle = [&flutter, &level, shape](double t) {
    level = std::clamp(level + 0.03 * flutter.bipolar(), 0.3, 1.0);
    return shape(t) * level;
  };
  std::vector<float> out =
      noise(length, Type::BandPass, glide(2500.0, 4500.0, length), 0.6, rustle, random);
  // Starting at 0.18 and lasting 0.1, the landing ends at 0.28 together with the rustle.
  mixAt(out, noise(0.1, Type::LowPass, constant(700.0), 0.7, swell(0.02, 0.1), random), 0.18, 0.8f);
  limitLength(out, 0.3, 0.05);
  return AudioBuffer::fromMono(std::move(out));
}

// A button: a small wooden tick.
AudioBuffer click(int variant) {
  // Pitches in hertz, one for each variant. `variant` indexes this array unchecked, so it must be
  // 0 to 2, and the loop in registerInterfaceSounds has to match the array size.
  constexpr std::array<double, 3> kHz = {1700.0, 1450.0, 2000.0};
  Random random(4500 + variant);
  Drum::Params tick = Drum::woodBlock();
  // Equal start and end pitches take the sweep out of the drum, leaving a steady tick.
  tick.startHz = tick.endHz = kHz[static_cast<std::size_t>(variant)];
  tick.toneDecay = 0.012;
  tick.noiseDecay = 0.004;
  std::vector<float> out = strike(tick, 1.0f, random);
  limitLength(out, 0.07, 0.02);
  return AudioBuffer::fromMono(std::move(out));
}

}  // namespace

void registerInterfaceSounds(SoundCatalog& catalog) {
  catalog.add("Sound/warning", SoundKind::Effect, warning);
  catalog.add("Sound/levelup", SoundKind::Effect, levelUp);
  catalog.add("Sound/buy", SoundKind::Effect, buy);
  catalog.add("Sound/refuse", SoundKind::Effect, refuse);
  catalog.add("Sound/page", SoundKind::Effect, page);
  for (int i = 0; i < 3; ++i) {
    // `i` is captured by value, so each entry keeps its own variant however late its builder is
    // called.
    catalog.add("Sound/button/click_" + std::to_string(i), SoundKind::Effect,
                [i] { return click(i); });
  }
}

}  // namespace soundgen
