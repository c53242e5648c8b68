#pragma once

#include <string>

#include "engine/bundle/AssetBundle.h"
#include "engine/web/WebRequestLimits.h"

namespace wf {

// How the game fetches its extra content, for the whole process. The program sets them from
// its command line; the defaults are the shipped game's.
class AssetSettings {
 public:
  // The word for bundleServer that keeps the manifest's and the list's own addresses.
  static constexpr const char* kManifestAddresses = "manifest";
  // The key the build was made with.
  static std::string DefaultScrambleKey();

  // Where the download scene's bundle manager fetches bundles: empty for the bundles shipped
  // in the streaming-assets folder (`Local`); else a download server (`Vorn`), either a base
  // address under which "<bundleName>.assetbundle" and "<assetName>.bytes" lie, or
  // kManifestAddresses.
  static inline std::string bundleServer;
  // The key of the scrambled single-asset downloads: five ASCII characters, the same as the
  // build used to scramble them (CMake's WF_SCRAMBLE_KEY).
  static inline std::string scrambleKey = DefaultScrambleKey();
  // Timeouts and the largest response a download may have.
  static inline eng::WebRequestLimits requestLimits;
  // What a downloaded or stored bundle may hold.
  static inline eng::BundleLimits bundleLimits;

  // The address of a file on the download server: the listed address, or the file's name under
  // bundleServer.
  static std::string ServerAddress(const std::string& listedUrl, const std::string& fileName);
  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace wf
