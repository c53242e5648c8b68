/*
 * Makes and sweeps the temporary files that sit beside a save's target, tying each one to its
 * process through the name alone. CreateTemporaryFor builds a name from the target, the process id
 * and a process-wide counter, and lets the exclusive open decide whether it is free.
 * ClearLeftoverTemporaryFiles walks a folder once per process, parses the id back out of each name
 * and removes regular files that count as leftovers. The sweep has to come before this process's
 * first temporary file in a folder, because it takes its own id as the mark of a leftover.
 */
#include "engine/files/TemporaryFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include "engine/core/Fault.h"

namespace eng::files {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = ".tmp-";
constexpr int kNameTries = 100;
// A save takes milliseconds: a temporary file this old belongs to nobody any more.
constexpr auto kAbandonedAfter = std::chrono::hours(1);

fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// Accepts only a whole non-negative decimal: "12x" stops the parse short of the end and gives
// nothing, as does a number too large for a long.
std::optional<long> Number(std::string_view text) {
  long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

bool ProcessAlive(long pid) {
#ifdef __EMSCRIPTEN__
  // The web has no other processes to ask about (its kill() answers EPERM for every number):
  // none but this one lives.
  return pid == static_cast<long>(::getpid());
#else
  // EPERM: it lives, under another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

// A file whose time cannot be read does not count as abandoned, so an error here never causes a
// removal.
bool Abandoned(const fs::path& file) {
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(file, ec);
  return !ec && fs::file_time_type::clock::now() - written > kAbandonedAfter;
}

bool Leftover(const fs::path& file, long owner) {
  return owner == static_cast<long>(::getpid()) || !ProcessAlive(owner) || Abandoned(file);
}

}  // namespace

std::optional<long> TemporaryFileOwner(std::string_view filename) {
  // "." + target + ".tmp-" + pid + "-" + n
  if (filename.size() < 2 || filename.front() != '.') return std::nullopt;
  // Searched from the right because the target's own name may hold the marker: ".a.tmp-b.tmp-12-3"
  // splits at 8, leaving "12-3" and owner 12.
  const std::size_t marker = filename.rfind(kMarker);
  if (marker == std::string_view::npos || marker < 2) return std::nullopt;
  const std::string_view tail = filename.substr(marker + kMarker.size());
  const std::size_t dash = tail.find('-');
  if (dash == std::string_view::npos || !Number(tail.substr(dash + 1))) return std::nullopt;
  return Number(tail.substr(0, dash));
}

FdPtr CreateTemporaryFor(const fs::path& target, fs::path& tmp) {
  static std::atomic<unsigned long> counter{0};
  const std::string stem =
      "." + target.filename().string() + std::string(kMarker) + std::to_string(::getpid()) + "-";
  for (int tries = 0; tries < kNameTries; ++tries) {
    tmp = FolderOf(target) / (stem + std::to_string(counter++));
    FdPtr fd(FileDescriptor(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)));
    if (fd) return fd;
    // Only a taken name is worth another number; any other error ends the tries at once.
    if (errno != EEXIST) break;
  }
  throw Fault("cannot create '" + tmp.string() + "': " + std::strerror(errno));
}

void ClearLeftoverTemporaryFiles(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<fs::path> cleared;
  // Held through the clearing, so that no write of this process starts there meanwhile.
  const std::lock_guard lock(mutex);
  const fs::path key = fs::absolute(folder).lexically_normal();
  // The folder is marked before the walk, so one that cannot be listed is not tried again.
  if (!cleared.insert(key).second) return;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::optional<long> owner = TemporaryFileOwner(it->path().filename().string());
    std::error_code typeError;
    if (!owner || !it->is_regular_file(typeError) || !Leftover(it->path(), *owner)) continue;
    std::error_code removeError;
    fs::remove(it->path(), removeError);
  }
}

}  // namespace eng::files
