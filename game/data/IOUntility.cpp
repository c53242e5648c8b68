#include "game/data/IOUntility.h"

#include "engine/files/Files.h"

namespace wf {

void IOUntility::CreateFolder(const std::string& path) {
  if (!eng::files::DirectoryExists(path)) eng::files::CreateDirectories(path);
}

void IOUntility::CreateFile(const std::string& path, const std::string& content) {
  const std::string::size_type slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) CreateFolder(path.substr(0, slash));
  // The rename inside replaces an existing file in one step, so no delete comes first: a save
  // that fails half way must leave the old document in place.
  eng::files::WriteFileAtomic(path, content);
}

bool IOUntility::isFileExists(const std::string& path) {
  return eng::files::FileExists(path);
}

void IOUntility::DeleteFile(const std::string& path) {
  eng::files::DeleteFile(path);
}

}  // namespace wf
