#include "engine/core/Platform.h"

#include <string>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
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

#else

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path();
}

void PersistentDataChanged() {}

#endif

}  // namespace eng::platform
