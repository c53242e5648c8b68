/*
 * Decodes image files into ARGB8888 surfaces, ahead of need on worker threads or at once on the
 * caller's. Request queues a job and files its future under a name; Take removes that future and
 * waits for it, or decodes directly when nothing was requested. Both use pending_ without a lock,
 * so they belong on one thread.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL_image.h>

#include <memory>

#include "engine/core/WorkerPool.h"

namespace eng {

PictureDecoder::PictureDecoder() {
  // SDL_image starts its PNG support lazily, which is not safe on several threads at once.
  IMG_Init(IMG_INIT_PNG);
}

PictureDecoder::Picture PictureDecoder::Decode(const Resources::Entry& file) {
  Picture picture;
  SdlPtr<SDL_Surface> loaded(
      file.mounted()
          ? IMG_Load_RW(
                SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size())), 1)
          : IMG_Load(file.file.string().c_str()));
  if (!loaded) {
    // SDL keeps its error text per thread, so it is copied into the picture here, on the thread
    // that decoded.
    picture.error = IMG_GetError();
    return picture;
  }
  if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) {
    picture.surface = std::move(loaded);
  } else {
    picture.surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!picture.surface) picture.error = SDL_GetError();
  }
  if (picture.surface) picture.opaque = Opaque(*picture.surface);
  return picture;
}

bool PictureDecoder::Opaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      // Alpha is the top byte of an ARGB8888 pixel: 0x80FFFFFF >> 24 is 128, so one such pixel
      // settles the answer.
      if ((row[x] >> 24) != 255) return false;
    }
  }
  return true;
}

void PictureDecoder::Request(const std::string& name, const Resources::Entry& file) {
  if (pending_.count(name)) return;
  // A packaged_task can only be moved; sharing it by pointer keeps the submitted lambda copyable.
  // The entry is captured by value, as the caller's reference may be gone when the job runs.
  auto task = std::make_shared<std::packaged_task<Picture()>>([file] { return Decode(file); });
  pending_.emplace(name, task->get_future());
  WorkerPool::Shared().Submit([task] { (*task)(); });
}

PictureDecoder::Picture PictureDecoder::Take(const std::string& name,
                                             const Resources::Entry& file) {
  auto it = pending_.find(name);
  if (it == pending_.end()) return Decode(file);
  std::future<Picture> future = std::move(it->second);
  // Erased before the wait, so a name can be requested afresh even if get throws.
  pending_.erase(it);
  try {
    return future.get();
  } catch (const std::future_error&) {
    return Decode(file);  // the pool dropped the job (the program is ending)
  }
}

}  // namespace eng
