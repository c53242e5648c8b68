#pragma once

#include <string>

namespace wf {

// The texts of the download screens, as the player reads them.
class DownloadTexts {
 public:
  // A progress of 0 .. 1 as a whole percentage, truncated: 0.999 reads "99%".
  static std::string Percent(float progress);
  // "packets:1/3": bundles downloaded of those to download.
  static std::string Packets(int done, int total);
  // "pack3/3": every asset, once the downloads are through.
  static std::string Packs(int total);
  // "Extracting……    pack:2/3": assets opened of all.
  static std::string Extracting(int done, int total);

  static constexpr const char* kDownloadsComplete = "complete!";
  static constexpr const char* kLoadComplete = "Load complete!";
};

}  // namespace wf
