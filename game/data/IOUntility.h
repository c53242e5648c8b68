#pragma once

#include <string>

namespace wf {

// The small file utility under the XML store. Paths are plain strings with "/" separators.
// Failures throw eng::Fault.
class IOUntility {
 public:
  // Creates the folder `path` with its missing parents, unless it exists.
  static void CreateFolder(const std::string& path);
  // Makes `content` the whole content of the file `path` (no line end added), creating the
  // folder part of the path first. The old file, if any, is replaced atomically.
  static void CreateFile(const std::string& path, const std::string& content);
  // True only for a file, not for a folder.
  static bool isFileExists(const std::string& path);
  // Deletes the file `path`; nothing happens when there is no file.
  static void DeleteFile(const std::string& path);
};

}  // namespace wf
