// wf_fuzz_replay TARGET FILE|FOLDER...: feeds every file to the fuzz target, as the fuzzer
// would, in a build without libFuzzer. The tests run it over each target's seeds and the
// crashes found so far; a crash or sanitizer report fails the run, a refused input does not.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "FuzzWorld.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

std::map<std::string, TargetFn, std::less<>>& Targets() {
  static std::map<std::string, TargetFn, std::less<>> targets;
  return targets;
}

std::vector<fs::path> FilesOf(const fs::path& path) {
  std::vector<fs::path> files;
  if (fs::is_directory(path)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  } else {
    files.push_back(path);
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

bool RegisterTarget(std::string_view name, TargetFn fn) {
  return Targets().emplace(std::string(name), fn).second;
}

}  // namespace fuzz

int main(int argc, char** argv) {
  auto& targets = fuzz::Targets();
  if (argc < 2) {
    std::cerr << "usage: wf_fuzz_replay TARGET FILE|FOLDER...\ntargets:";
    for (const auto& [name, fn] : targets) std::cerr << " " << name;
    std::cerr << "\n";
    return 2;
  }
  auto found = targets.find(argv[1]);
  if (found == targets.end()) {
    std::cerr << "wf_fuzz_replay: no target '" << argv[1] << "'\n";
    return 2;
  }
  fuzz::Init();
  int fed = 0;
  for (int i = 2; i < argc; ++i) {
    if (!fs::exists(argv[i])) {
      std::cerr << "wf_fuzz_replay: no file '" << argv[i] << "'\n";
      return 2;
    }
    for (const fs::path& file : fuzz::FilesOf(argv[i])) {
      std::ifstream in(file, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
      found->second(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++fed;
    }
  }
  std::cout << argv[1] << ": " << fed << " inputs, none crashed\n";
  return 0;
}
