/*
 * Applies the last processing step to a finished buffer, chosen by its SoundKind. Effects are
 * trimmed and faded before their peak is set, while both kinds of music are softly compressed
 * first and then brought to the lower music peak.
 */
#include "Mastering.h"

#include <cmath>

#include "Dsp.h"

namespace soundgen {

namespace {
constexpr double kEffectSilenceDb = -60.0;
constexpr double kEffectFadeIn = 0.001;
constexpr double kEffectFadeOut = 0.01;
constexpr float kGlueDrive = 1.0f;
}  // namespace

void Mastering::apply(AudioBuffer& buffer, SoundKind kind) {
  switch (kind) {
    case SoundKind::Effect:
      finishEffect(buffer);
      buffer.normalizePeak(kEffectPeakDb);
      break;
    case SoundKind::MusicLoop:
      glue(buffer);
      buffer.normalizePeak(kMusicPeakDb);
      break;
    case SoundKind::MusicOnce:
      glue(buffer);
      buffer.normalizePeak(kMusicPeakDb);
      // Only music played once gets this fade; on a loop it would leave a dip at the seam.
      buffer.fadeOut(secondsToFrames(kEffectFadeOut));
      break;
  }
}

void Mastering::finishEffect(AudioBuffer& buffer) {
  // Trimming has to come before the fade-out, or the fade would fall on silence that is then cut
  // away.
  buffer.trimTrailingSilence(kEffectSilenceDb);
  buffer.fadeIn(secondsToFrames(kEffectFadeIn));
  buffer.fadeOut(secondsToFrames(kEffectFadeOut));
}

void Mastering::glue(AudioBuffer& buffer) {
  // Bringing the peak to full scale first makes the curve act alike on quiet and loud mixes.
  // Dividing by tanh(1) keeps 1.0 at 1.0, while 0.5 rises to about 0.61, so quieter parts gain
  // against the peaks.
  buffer.normalizePeak(0.0);
  const float norm = std::tanh(kGlueDrive);
  for (int c = 0; c < buffer.channels(); ++c) {
    for (float& s : buffer.channel(c)) {
      s = std::tanh(kGlueDrive * s) / norm;
    }
  }
}

}  // namespace soundgen
