#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/files/FdPtr.h"

// The temporary files an atomic write puts beside its target, named ".<target>.tmp-<pid>-<n>".
// A process killed during a save leaves its temporary file behind; the next process to write
// into that folder clears such leftovers, so they neither pile up nor stand in a save's way.
namespace eng::files {

// Creates a new temporary file for `target` in its folder, exclusively: a name that is taken
// (by a leftover, or by another process of the same id in another pid namespace) is skipped
// for the next number. Returns the open descriptor and sets `tmp`; throws eng::Fault.
FdPtr CreateTemporaryFor(const std::filesystem::path& target, std::filesystem::path& tmp);

// The first time this process writes into `folder`, removes the leftovers of this naming: those
// of a process that is gone, those of this process's own id (an earlier process had it: this
// one has written nothing there yet) and those older than an hour. Other files are never
// touched, and a leftover that cannot be removed is skipped.
void ClearLeftoverTemporaryFiles(const std::filesystem::path& folder);

// The process id a temporary file's name carries, or nothing for a name of another kind.
std::optional<long> TemporaryFileOwner(std::string_view filename);

}  // namespace eng::files
