/*
 * Finds, caches and decodes sound clips. Load keeps one shared clip per path, built from headers
 * alone; chunk() decodes the samples on first request and keeps them in the clip. ReleaseDecoded
 * drops those samples but leaves the clips cached, so the next chunk() call decodes again.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

const std::vector<std::string> kExtensions = {".wav", ".ogg"};

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  return cache;
}

std::string LastSegment(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// name_ is cut from path_, not from the moved-from parameter, so path_ must stay declared before
// name_.
AudioClip::AudioClip(std::string path, std::filesystem::path file, AudioFileInfo info)
    : path_(std::move(path)), name_(LastSegment(path_)), file_(std::move(file)), info_(info) {}

AudioClip::AudioClip(InMemory, std::string path, std::shared_ptr<const std::string> bytes,
                     AudioFileInfo info)
    : path_(std::move(path)), name_(LastSegment(path_)), bytes_(std::move(bytes)), info_(info) {}

// Only successes are cached: a failed path is looked up, and logged, again on the next call.
std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto entry = Resources::Locate(path, kExtensions);
  if (!entry) {
    log::Error("audio clip '" + path + "' not found: no .wav or .ogg file of that name in " +
               Resources::Root().string() + " or an opened bundle");
    return nullptr;
  }
  std::string why;
  auto info = entry->mounted() ? AudioFileInfo::FromBytes(*entry->bytes, why)
                               : AudioFileInfo::Read(entry->file, why);
  if (!info) {
    log::Error("audio clip '" + path + "': " + entry->name + " " + why);
    return nullptr;
  }
  auto clip = entry->mounted() ? std::make_shared<AudioClip>(InMemory{}, path, entry->bytes, *info)
                               : std::make_shared<AudioClip>(path, entry->file, *info);
  cache[path] = clip;
  return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadAll(const std::string& folder) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const std::string& path : Resources::ListFolder(folder, kExtensions)) {
    clips.push_back(Load(path));
  }
  return clips;
}

void AudioClip::ReleaseDecoded() {
  for (auto& [path, clip] : Cache()) {
    // Clearing the failure flag too gives a clip that would not decode another try.
    clip->chunk_.reset();
    clip->decodeFailed_ = false;
  }
}

void AudioClip::ClearCache() {
  Cache().clear();
}

Mix_Chunk* AudioClip::chunk() const {
  if (!chunk_ && !decodeFailed_) {
    // SDL_RWFromConstMem does not copy, so bytes_ must outlive the load; the final 1 makes the
    // mixer free the SDL_RWops itself.
    chunk_.reset(bytes_
                     ? Mix_LoadWAV_RW(
                           SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size())), 1)
                     : Mix_LoadWAV(file_.string().c_str()));
    if (!chunk_) {
      // Remembered so that later calls return null without decoding or logging again.
      decodeFailed_ = true;
      log::Error("audio clip '" + path_ + "' cannot be decoded: " + Mix_GetError());
    }
  }
  return chunk_.get();
}

}  // namespace eng
