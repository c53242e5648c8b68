#pragma once

#include <string>

#include "SoundCatalog.h"

namespace soundgen {

// Renders, masters and writes every sound of a catalogue under one output folder.
class SoundWriter {
 public:
  explicit SoundWriter(std::string outputDir);

  // Writes what it can, logs each failure to standard error, and returns how many failed.
  int writeAll(const SoundCatalog& catalog);
  // Makes the output folder and clears an old stamp, so a failed run never looks up to
  // date; false, with the reason logged, when the folder cannot be made.
  bool prepare();
  // The stamp the build waits for, written once every sound succeeded.
  bool writeStamp();

  static constexpr const char* kStampPath = "Audio/.stamp";

 private:
  bool writeOne(const SoundEntry& entry);

  std::string outputDir_;
};

}  // namespace soundgen
