#include "engine/core/Platform.h"

#include <string>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <unistd.h>

#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#endif

namespace eng::platform {

#ifdef __EMSCRIPTEN__

namespace {

// The bodies below are JavaScript, which clang-format would break.
// clang-format off

// Writes the folder of node's script into `out` (at most `size` bytes with the terminating
// zero) and returns its length; 0 in a browser.
EM_JS(int, wf_script_folder, (char* out, int size), {
  if (typeof process !== 'object' || !process.argv || process.argv.length < 2) return 0;
  var path = require('path');
  var folder = path.dirname(path.resolve(process.argv[1]));
  stringToUTF8(folder, out, size);
  return lengthBytesUTF8(folder);
});

// The page sets Module.wfStorageChanged when it keeps the data folder in the browser's
// storage; node runs the tests on the machine's own files and has none.
EM_JS(void, wf_storage_changed, (), {
  if (Module['wfStorageChanged']) Module['wfStorageChanged']();
});

// clang-format on

}  // namespace

std::filesystem::path ProgramFolder() {
  std::string folder(4096, '\0');
  const int length = wf_script_folder(folder.data(), static_cast<int>(folder.size()));
  if (length <= 0) return "/";
  if (length >= static_cast<int>(folder.size())) return {};
  folder.resize(static_cast<std::size_t>(length));
  return folder;
}

void PersistentDataChanged() {
  wf_storage_changed();
}

std::size_t ResidentBytes() {
  return 0;
}

// The page's memory grows and is never given back; nothing to tune.
void SetUpMemory() {}
void ReturnFreedMemory() {}

#else

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path();
}

void PersistentDataChanged() {}

std::size_t ResidentBytes() {
  // The second field of statm: resident pages.
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

#ifdef __GLIBC__

namespace {

constexpr int kOwnMappingFrom = 128 * 1024;

}  // namespace

void SetUpMemory() {
  // glibc starts with this threshold but raises it to the size of every mapped block freed,
  // up to 32 MB: after the first level's pictures went, the next level's would come from the
  // heap, where freed ones leave holes the heap cannot give back (the resident size climbed
  // level after level while the live bytes stayed flat). A threshold set once stays put.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

void ReturnFreedMemory() {
  // A level frees its many small blocks (glyphs, small sprites, its objects) all over the
  // heap; glibc only gives back the heap's top on its own. Trimming at a scene change, a
  // few milliseconds where a frame's length does not matter, gives back the free pages
  // inside it too, so what a level used does not stay resident through the levels after.
  malloc_trim(0);
}

#else

void SetUpMemory() {}
void ReturnFreedMemory() {}

#endif

#endif

}  // namespace eng::platform
