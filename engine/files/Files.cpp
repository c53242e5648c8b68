/*
 * Finds the folders for saved and streamed data, and reads, deletes and replaces files in them.
 * Failures to read, save, delete or create a folder are thrown as Fault, while the existence
 * checks just answer false. A save goes to a temporary file that is written, flushed and closed
 * before a rename puts it in place, and that order is what protects the old contents. The path
 * overrides and the injected write failure are process-wide values that later calls read.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Resources.h"
#include "engine/files/FdPtr.h"
#include "engine/files/TemporaryFiles.h"

namespace eng::files {
namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "windfist";

// Hands out a reference to one static path, used for both reading and setting. An empty path means
// no override.
fs::path& PersistentOverride() {
  static fs::path folder;
  return folder;
}

fs::path& StreamingOverride() {
  static fs::path folder;
  return folder;
}

std::optional<std::size_t>& WriteFailureAfter() {
  static std::optional<std::size_t> bytes;
  return bytes;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

std::string ErrnoText() {
  return std::strerror(errno);
}

// The per-user data folder of the XDG base directory rules.
fs::path DefaultPersistentPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An empty or relative value is ignored and HOME is used instead; "/data" gives /data/windfist.
  if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / kAppFolder;
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / kAppFolder;
  log::Error("neither XDG_DATA_HOME nor HOME is set: saving into ./windfist-data");
  return fs::path("windfist-data");
}

// A bare name such as "save.dat" has an empty parent path, which stands for the current folder.
fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// Writes all of `bytes`, going on after short writes and interrupted calls.
void WriteAll(int fd, std::string_view bytes, const fs::path& tmp) {
  std::size_t limit = bytes.size();
  const auto failAfter = WriteFailureAfter();
  // With 100 bytes to write and a failure set after 40, 40 are written and then the Fault is
  // thrown. A setting of 200 writes all 100 and still throws.
  if (failAfter && *failAfter < limit) limit = *failAfter;
  std::size_t done = 0;
  while (done < limit) {
    const ssize_t n = ::write(fd, bytes.data() + done, limit - done);
    if (n < 0 && errno == EINTR) continue;
    // A result of zero counts as a failure, as retrying it could loop forever.
    if (n <= 0) {
      throw Fault("cannot write " + Quoted(tmp) + ": " + (n < 0 ? ErrnoText() : "no progress"));
    }
    done += static_cast<std::size_t>(n);
  }
  if (failAfter) {
    throw Fault("cannot write " + Quoted(tmp) + ": write failed after " + std::to_string(done) +
                " bytes (injected failure)");
  }
}

void SyncAndClose(FdPtr fd, const fs::path& tmp) {
  if (::fsync(fd.get().value()) != 0) {
    throw Fault("cannot flush " + Quoted(tmp) + " to the disk: " + ErrnoText());
  }
  // A failed close can mean lost bytes: closed by hand to see it.
  if (::close(fd.release().value()) != 0) {
    throw Fault("cannot close " + Quoted(tmp) + ": " + ErrnoText());
  }
}

// Makes the rename itself durable. A folder that cannot be opened or synced only weakens the
// guarantee against power loss, so it is not a failure of the save.
void SyncFolder(const fs::path& folder) {
  const FdPtr fd(FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
  if (fd) ::fsync(fd.get().value());
}

}  // namespace

void SetPersistentDataPath(const fs::path& folder) {
  PersistentOverride() = folder;
}

// Creates the folder if needed, whereas PersistentDataFolder only names it.
fs::path PersistentDataPath() {
  const fs::path folder = PersistentDataFolder();
  CreateDirectories(folder);
  return folder;
}

fs::path PersistentDataFolder() {
  return PersistentOverride().empty() ? DefaultPersistentPath() : PersistentOverride();
}

void SetStreamingAssetsPath(const fs::path& folder) {
  StreamingOverride() = folder;
}

fs::path StreamingAssetsPath() {
  if (!StreamingOverride().empty()) return StreamingOverride();
  return Resources::Root() / "StreamingAssets";
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  // The error_code form reports a missing or unreachable path as false instead of throwing.
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void CreateDirectories(const fs::path& folder) {
  if (DirectoryExists(folder)) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !DirectoryExists(folder)) {
    throw Fault("cannot create the folder " + Quoted(folder) + ": " +
                (ec ? ec.message() : std::string("a file of that name is in the way")));
  }
}

std::string ReadFile(const fs::path& path) {
  if (!FileExists(path)) throw Fault("no file " + Quoted(path));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Fault("cannot open " + Quoted(path) + ": " + ErrnoText());
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file also sets stream flags, but bad() is true only for a real read
  // error.
  if (in.bad()) throw Fault("cannot read " + Quoted(path));
  return bytes;
}

void DeleteFile(const fs::path& path) {
  // A file that is already absent is no error, and no change is announced for it.
  if (!FileExists(path)) return;
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) throw Fault("cannot delete " + Quoted(path) + ": " + ec.message());
  platform::PersistentDataChanged();
}

// Until the rename, path still names the old file, so a failure before it leaves the earlier save
// untouched. The folder has to exist already; it is not created here.
void WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  const fs::path folder = FolderOf(path);
  if (!DirectoryExists(folder)) {
    throw Fault("cannot save " + Quoted(path) + ": the folder " + Quoted(folder) + " is missing");
  }
  ClearLeftoverTemporaryFiles(folder);
  fs::path tmp;
  FdPtr fd = CreateTemporaryFor(path, tmp);
  try {
    WriteAll(fd.get().value(), bytes, tmp);
    SyncAndClose(std::move(fd), tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
      throw Fault("cannot replace " + Quoted(path) + ": " + ErrnoText());
    }
  } catch (...) {
    // Closes the descriptor if writing failed; once SyncAndClose has taken it, fd is empty and
    // this does nothing. The temporary file is then removed and the first error passed on.
    fd.reset();
    ::unlink(tmp.c_str());
    throw;
  }
  SyncFolder(folder);
  platform::PersistentDataChanged();
}

void SetWriteFailureAfterBytes(std::optional<std::size_t> bytes) {
  WriteFailureAfter() = bytes;
}

}  // namespace eng::files
