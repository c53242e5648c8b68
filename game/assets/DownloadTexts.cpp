/*
 * Builds the download screens' counter and percentage strings from plain numbers, keeping no
 * state.
 */
#include "game/assets/DownloadTexts.h"

#include <algorithm>
#include <cmath>

namespace wf {

std::string DownloadTexts::Percent(float progress) {
  // NaN is replaced first, since converting it to int is undefined; 1.7 reads "100%" and -0.2
  // reads "0%".
  const float clamped = std::clamp(std::isnan(progress) ? 0.0f : progress, 0.0f, 1.0f);
  return std::to_string(static_cast<int>(clamped * 100)) + "%";
}

std::string DownloadTexts::Packets(int done, int total) {
  return "packets:" + std::to_string(done) + "/" + std::to_string(total);
}

std::string DownloadTexts::Packs(int total) {
  return "pack" + std::to_string(total) + "/" + std::to_string(total);
}

std::string DownloadTexts::Extracting(int done, int total) {
  return "Extracting\u2026\u2026    pack:" + std::to_string(done) + "/" + std::to_string(total);
}

}  // namespace wf
