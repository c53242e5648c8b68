#pragma once

#include "AudioBuffer.h"
#include "SoundCatalog.h"

namespace soundgen {

// Final level and edges for each kind of sound: effects peak near -3 dBFS and start and
// end on silence; music sits lower, and a loop is left untouched at its edges.
class Mastering {
 public:
  static constexpr double kEffectPeakDb = -3.0;
  static constexpr double kMusicPeakDb = -6.0;

  static void apply(AudioBuffer& buffer, SoundKind kind);

 private:
  static void finishEffect(AudioBuffer& buffer);
  // Rounds off the loudest peaks so the music is not all transients.
  static void glue(AudioBuffer& buffer);
};

}  // namespace soundgen
