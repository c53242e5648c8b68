#pragma once

#include <filesystem>
#include <string>

namespace test {

// A fresh, empty folder of its own under the system's temporary folder, made when constructed
// and removed with everything in it when destroyed. Tests that run at the same time never
// share one.
class TempFolder {
 public:
  // `prefix` names the folder for whoever finds it left behind ("wf-files" gives
  // /tmp/wf-files-a1B2c3).
  explicit TempFolder(const std::string& prefix = "wf-test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const {
    return path_ / relative;
  }

 private:
  std::filesystem::path path_;
};

// A path in the tests' own source folder (tests/): their data files.
std::filesystem::path SourcePath(const std::filesystem::path& relative);

}  // namespace test
