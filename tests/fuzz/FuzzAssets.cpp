#include "FuzzAssets.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Resources.h"
#include "engine/render/PictureDecoder.h"

namespace fuzz {
namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The resource path of a file: its name without the extension.
std::string PathOf(const std::string& file) {
  const size_t dot = file.rfind('.');
  const size_t slash = file.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file;
  return file.substr(0, dot);
}

void UseFile(const std::string& file) {
  static const eng::PictureDecoder decoder;  // starts SDL_image's PNG support once
  const std::string path = PathOf(file);
  if (EndsWith(file, ".png")) {
    if (auto entry = eng::Resources::Locate(path, {".png"})) eng::PictureDecoder::Decode(*entry);
  } else if (EndsWith(file, ".wav") || EndsWith(file, ".ogg")) {
    eng::AudioClip::Load(path);
  } else if (eng::Resources::HasText(path)) {
    eng::Resources::LoadText(path);
  }
}

}  // namespace

void UseAsset(const eng::BundleAsset& asset) {
  for (const eng::BundleFile& file : asset.files()) UseFile(file.name);
}

std::string SmallBundle(const std::vector<std::string>& assets) {
  eng::BundleWriter writer;
  for (const std::string& asset : assets) writer.Add(asset, "xml/" + asset + ".txt", asset);
  return writer.Finish();
}

}  // namespace fuzz
