#pragma once

#include <string>

namespace wf {

// Opens the manifest's assets at once from the bundles the game keeps, for the scenes that
// need them when the download screen has not opened them (a start straight into a level or the
// gallery, a test): each bundle from its stored copy when that is current, else from the copy
// shipped in the streaming-assets folder. Assets open already are left as they are.
class KeptBundles {
 public:
  // Opens and mounts every manifest asset not opened yet; a bundle that is missing or damaged
  // is a logged error and its assets stay unopened.
  static void EnsureOpen();
  // The bundle manager reports each asset it opens, so EnsureOpen leaves it alone.
  static void MarkOpen(const std::string& assetName);
  static bool IsOpen(const std::string& assetName);
  // Forgets which assets are open (tests that unmount the resources).
  static void Reset();
};

}  // namespace wf
