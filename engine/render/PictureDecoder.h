#pragma once

#include <SDL.h>

#include <filesystem>
#include <future>
#include <string>
#include <unordered_map>

#include "engine/core/Resources.h"
#include "engine/core/SdlPtr.h"

namespace eng {

// PNG pictures decoded on worker threads ahead of their first draw, so decoding stays off the
// frame: objects ask for their sprites as they are enabled, and the sprite library takes the
// decoded picture when it first draws one (waiting for it if it is still being decoded).
class PictureDecoder {
 public:
  struct Picture {
    SdlPtr<SDL_Surface> surface;  // ARGB8888, the renderers' own format; null on failure
    bool opaque = false;          // no texel lets anything through
    std::string error;
  };

  PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // Starts decoding a resource (a shipped file or mounted bytes) for a name, unless that name
  // is already on its way.
  void Request(const std::string& name, const Resources::Entry& file);
  bool requested(const std::string& name) const { return pending_.count(name) != 0; }
  // The picture of a name: the one decoded ahead (waited for when still being decoded), or
  // decoded now from the file when it was never requested.
  Picture Take(const std::string& name, const Resources::Entry& file);
  // Forgets the pictures not taken, or the one of a name (one still being decoded is
  // finished by its worker and then thrown away).
  void Clear() { pending_.clear(); }
  void Drop(const std::string& name) { pending_.erase(name); }

  // Decodes a resource on the calling thread.
  static Picture Decode(const Resources::Entry& file);
  // Whether every texel of an ARGB8888 surface is fully opaque.
  static bool Opaque(const SDL_Surface& surface);

 private:
  std::unordered_map<std::string, std::future<Picture>> pending_;
};

}  // namespace eng
