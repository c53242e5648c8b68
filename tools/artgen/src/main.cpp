// artgen: draws every picture of Windfist by code and writes them as PNG files under the
// resources folder given on the command line.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "ArtSet.h"
#include "SpriteOutput.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: artgen <resources folder> [--sheets <folder>]\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::filesystem::path sheets;
  // Starts after the resources folder and stops one short of the end, so a final --sheets with no
  // folder is ignored. If the option is repeated, the last one wins.
  for (int i = 2; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--sheets") sheets = argv[i + 1];
  }
  // IMG_Init returns the formats that are ready, so the PNG bit itself is tested.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::cerr << "artgen: SDL_image has no PNG support: " << IMG_GetError() << '\n';
    return 1;
  }
  // hardware_concurrency may return 0 when the count is unknown; the clamp then gives one thread.
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 6);
  artgen::SpriteOutput out(root);
  artgen::ArtSet::writeAll(out, threads);
  if (!sheets.empty()) artgen::ArtSet::writeSheets(sheets, root, threads);
  // Evaluation stops at the first failure, so the stamp is written only after the pictures, pivots
  // and frames have all succeeded.
  const bool ok = out.failures() == 0 && out.writePivots() && out.writeFrames() && out.writeStamp();
  IMG_Quit();
  if (!ok) {
    std::cerr << "artgen: " << out.failures() << " pictures could not be written\n";
    return 1;
  }
  std::cout << "artgen: wrote " << out.names().size() << " pictures to " << root.string() << '\n';
  return 0;
}
