/*
 * Turns step-grid tracks into mixed audio. Tracks and settings are only stored until renderLoop or
 * renderOnce is called; both then render the notes into a dry and a wet mix, put the wet one
 * through the reverb and add it back to the dry. The loop path first checks that the tracks fit
 * whole bars, then folds what rings past the end back to the start, while the one-shot path keeps
 * a tail, trims it and fades it. Each render starts a new generator from the seed.
 */
#include "Song.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Dsp.h"
#include "Pitch.h"
#include "Reverb.h"

namespace soundgen {

namespace {
constexpr double kSilenceDb = -70.0;
constexpr double kEndFade = 0.05;
// Share of the ring-out that fades away, so a long gong dies rather than stops.
constexpr double kTailFadeShare = 0.5;
}  // namespace

Song::Song(double bpm, int beatsPerBar, int stepsPerBeat, int channels)
    : bpm_(bpm), beatsPerBar_(beatsPerBar), stepsPerBeat_(stepsPerBeat), channels_(channels) {
  // Written as a negation so that a NaN tempo is refused too; `bpm <= 0.0` would let it through.
  if (!(bpm > 0.0) || beatsPerBar < 1 || stepsPerBeat < 1) {
    throw std::invalid_argument("a song needs a positive tempo, beats per bar and steps per beat");
  }
  if (channels < 1 || channels > 2) {
    throw std::invalid_argument("a song is mono or stereo");
  }
}

// The returned reference stays valid while more tracks are added, because a deque does not move
// its elements on emplace_back.
Track& Song::add(std::string name, std::shared_ptr<const Instrument> instrument) {
  tracks_.emplace_back(std::move(name), std::move(instrument));
  return tracks_.back();
}

Song& Song::reverb(double size, double damping) {
  reverbSize_ = size;
  reverbDamping_ = damping;
  return *this;
}

Song& Song::humanize(double seconds, float velocity) {
  jitterSeconds_ = std::max(0.0, seconds);
  velocitySpread_ = std::clamp(velocity, 0.0f, 0.5f);
  return *this;
}

Song& Song::seed(std::uint64_t value) {
  seed_ = value;
  return *this;
}

int Song::steps() const {
  int longest = 0;
  for (const Track& track : tracks_) {
    longest = std::max(longest, track.steps());
  }
  return longest;
}

double Song::stepSeconds() const {
  return 60.0 / bpm_ / stepsPerBeat_;
}

// Rounds from the song's start rather than summing rounded steps, so the error stays within half a
// frame however long the song is.
std::size_t Song::stepFrame(int step) const {
  return static_cast<std::size_t>(std::llround(step * stepSeconds() * kSampleRate));
}

void Song::checkLoop(int total) const {
  if (total == 0 || total % stepsPerBar() != 0) {
    throw std::invalid_argument("the song is " + std::to_string(total) +
                                " steps, not a whole number of " + std::to_string(stepsPerBar()) +
                                "-step bars");
  }
  for (const Track& track : tracks_) {
    // The zero test must come first, as it guards the modulo. In a 128-step song a 32-step track
    // fits four times, but a 48-step one leaves 32 over and is refused.
    if (track.steps() == 0 || total % track.steps() != 0) {
      throw std::invalid_argument(
          "track '" + track.name() + "' is " + std::to_string(track.steps()) +
          " steps, which does not repeat evenly over the song's " + std::to_string(total));
    }
  }
}

void Song::renderTrack(const Track& track, int total, bool repeat, Random& random, Mix& mix) const {
  const int passes = repeat && track.steps() > 0 ? total / track.steps() : 1;
  const auto notes = track.notes();
  for (int pass = 0; pass < passes; ++pass) {
    for (const TrackNote& note : notes) {
      if (note.midi < 0 && track.instrument().needsPitch()) {
        throw std::invalid_argument("track '" + track.name() +
                                    "' has a hit without a pitch at step " +
                                    std::to_string(note.step));
      }
      NoteEvent event;
      event.hz = note.midi < 0 ? 0.0 : midiToHz(note.midi);
      event.gate = note.length * stepSeconds() * track.legato();
      // Spread, instrument and jitter draw in this order from one generator shared by the tracks,
      // so a changed note or a reordered track can alter the variation of those after it.
      const float spread = velocitySpread_ * random.bipolar();
      event.velocity = std::clamp(note.velocity * (1.0f + spread), 0.05f, 1.2f);
      const auto samples = track.instrument().render(event, random);
      const std::size_t at = stepFrame(pass * track.steps() + note.step) +
                             secondsToFrames(random.uniform() * jitterSeconds_);
      mix.dry.mixMono(samples, at, track.gain(), track.pan());
      // The send multiplies the gain: gain 0.45 with send 0.25 feeds the reverb at 0.1125, while
      // the dry level stays 0.45.
      if (track.send() > 0.0f) {
        mix.wet.mixMono(samples, at, track.gain() * track.send(), track.pan());
      }
    }
  }
}

Song::Mix Song::renderTracks(int total, bool repeat) const {
  Mix mix{AudioBuffer(channels_, stepFrame(total)), AudioBuffer(channels_, stepFrame(total))};
  Random random(seed_);
  for (const Track& track : tracks_) {
    renderTrack(track, total, repeat, random, mix);
  }
  return mix;
}

AudioBuffer Song::renderLoop() const {
  const int total = steps();
  checkLoop(total);
  Mix mix = renderTracks(total, true);
  const std::size_t loopFrames = stepFrame(total);
  // Wrap before the reverb runs, so notes ringing over the loop point also feed the reverb at the
  // start.
  mix.dry.wrapTail(loopFrames);
  mix.wet.wrapTail(loopFrames);
  Reverb(reverbSize_, reverbDamping_).processLooped(mix.wet);
  mix.dry.mix(mix.wet, 0, 1.0f);
  // A member of a local is not moved implicitly, so without std::move the whole buffer would be
  // copied.
  return std::move(mix.dry);
}

AudioBuffer Song::renderOnce(double tailSeconds) const {
  const int total = steps();
  if (total == 0) {
    throw std::invalid_argument("the song has no steps");
  }
  Mix mix = renderTracks(total, false);
  const std::size_t end = stepFrame(total) + secondsToFrames(tailSeconds);
  // The send is lengthened before the reverb so that the tail has frames to ring into.
  mix.wet.ensureFrames(end);
  Reverb(reverbSize_, reverbDamping_).process(mix.wet);
  mix.dry.mix(mix.wet, 0, 1.0f);
  mix.dry.resize(std::min(mix.dry.frames(), end));
  // Trim before fading, so the fade falls on the audible ending and not on silence. A 2 s tail
  // gives a 1 s fade; a zero tail still gets kEndFade.
  mix.dry.trimTrailingSilence(kSilenceDb);
  mix.dry.fadeOut(secondsToFrames(std::max(kEndFade, tailSeconds * kTailFadeShare)));
  return std::move(mix.dry);
}

}  // namespace soundgen
