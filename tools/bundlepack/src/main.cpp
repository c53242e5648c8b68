// bundlepack: builds the game's asset bundles from the resources folder at build time.
//
//   bundlepack pack <resources> <recipe> <bundle>        pack and take the files out
//   bundlepack scramble <resources> <recipe> <folder> <key>   scrambled single assets
//   bundlepack stamp <manifest> <bundle>...              digest and size into the manifest

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Packer.h"
#include "engine/files/Files.h"

namespace {

int Usage() {
  std::cerr << "usage: bundlepack pack <resources> <recipe> <bundle>\n"
               "       bundlepack scramble <resources> <recipe> <folder> <key>\n"
               "       bundlepack stamp <manifest> <bundle>...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  try {
    const std::string& command = args[0];
    if (command == "pack" && args.size() == 4) {
      bundlepack::Pack(args[1], eng::files::ReadFile(args[2]), args[3]);
    } else if (command == "scramble" && args.size() == 5) {
      bundlepack::Scramble(args[1], eng::files::ReadFile(args[2]), args[3], args[4]);
    } else if (command == "stamp" && args.size() >= 3) {
      for (size_t i = 2; i < args.size(); ++i) bundlepack::Stamp(args[1], args[i]);
    } else {
      return Usage();
    }
  } catch (const std::exception& e) {
    std::cerr << "bundlepack: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
