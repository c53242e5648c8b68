#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file layer under the game's saves and downloads: the two data folders and the few file
// operations the game needs. Every failure throws eng::Fault with the path in its message.
namespace eng::files {

// The persistent data folder: saves, downloaded bundles and their version files live here.
// Set by the program from --data-dir; an empty path goes back to the per-user default,
// $XDG_DATA_HOME/windfist or ~/.local/share/windfist. The folder is created on first use.
void SetPersistentDataPath(const std::filesystem::path& folder);
std::filesystem::path PersistentDataPath();
// The same folder without creating it, for callers that only form paths in it and create the
// folder themselves when they first write (a read or a refused write then leaves no trace).
std::filesystem::path PersistentDataFolder();

// The folder of bundles shipped with the game. Defaults to <resources root>/StreamingAssets;
// an empty path goes back to that default.
void SetStreamingAssetsPath(const std::filesystem::path& folder);
std::filesystem::path StreamingAssetsPath();

bool FileExists(const std::filesystem::path& path);  // a regular file, not a folder
bool DirectoryExists(const std::filesystem::path& path);
void CreateDirectories(const std::filesystem::path& folder);  // with missing parents
std::string ReadFile(const std::filesystem::path& path);      // the bytes, unchanged
void DeleteFile(const std::filesystem::path& path);           // nothing when no file is there

// Replaces `path` with `bytes` so that a crash or a failed write at any moment leaves either
// the old file or the new one: the bytes go to a temporary file in the same folder, are flushed
// to the disk, and the temporary file is renamed over the target. The folder must exist. The
// first write into a folder clears the temporary files of killed processes there
// (engine/files/TemporaryFiles.h).
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Test seam: while set, every WriteFileAtomic fails after writing this many bytes of its
// temporary file, as a full disk would. std::nullopt switches the failure off.
void SetWriteFailureAfterBytes(std::optional<std::size_t> bytes);

}  // namespace eng::files
