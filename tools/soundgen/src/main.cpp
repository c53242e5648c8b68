// soundgen: synthesizes the game's music and sound effects as WAV files.
// Usage: soundgen OUTPUT_DIR

#include <exception>
#include <iostream>

#include "SoundCatalog.h"
#include "SoundWriter.h"

// Exits with 2 for a wrong argument count, 1 when anything fails, and 0 only after the stamp is
// written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen OUTPUT_DIR\n"
                 "Writes the game's music under OUTPUT_DIR/Audio and its effects under "
                 "OUTPUT_DIR/Sound.\n";
    return 2;
  }
  try {
    // Built inside the try because a repeated path throws.
    const soundgen::SoundCatalog catalog = soundgen::SoundCatalog::full();
    soundgen::SoundWriter writer(argv[1]);
    // Must come before writeAll: it makes the folder and clears the old stamp.
    if (!writer.prepare()) {
      return 1;
    }
    const int failures = writer.writeAll(catalog);
    // One failed sound is enough to withhold the stamp, even though the others may have been
    // written.
    if (failures > 0) {
      std::cerr << "soundgen: " << failures << " of " << catalog.entries().size()
                << " sounds failed; no stamp written\n";
      return 1;
    }
    if (!writer.writeStamp()) {
      return 1;
    }
    std::cout << "soundgen: wrote " << catalog.entries().size() << " sounds\n";
  } catch (const std::exception& e) {
    std::cerr << "soundgen: error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
