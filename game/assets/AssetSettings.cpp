/*
 * Builds download addresses from the process-wide settings and puts those settings back to their
 * defaults.
 */
#include "game/assets/AssetSettings.h"

#ifndef WF_SCRAMBLE_KEY
#error "WF_SCRAMBLE_KEY (the five-character scramble key) comes from the build"
#endif

namespace wf {

std::string AssetSettings::DefaultScrambleKey() {
  return WF_SCRAMBLE_KEY;
}

std::string AssetSettings::ServerAddress(const std::string& listedUrl,
                                         const std::string& fileName) {
  if (bundleServer.empty() || bundleServer == kManifestAddresses) return listedUrl;
  // Trailing slashes are dropped so that exactly one separates the parts: "base//" and "a.bytes"
  // give "base/a.bytes".
  std::string base = bundleServer;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/" + fileName;
}

void AssetSettings::Reset() {
  bundleServer.clear();
  scrambleKey = DefaultScrambleKey();
  requestLimits = {};
  bundleLimits = {};
}

}  // namespace wf
