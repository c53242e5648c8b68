#include "engine/core/Assert.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace eng::detail {

void AssertFailed(const char* what, const char* file, int line) {
  log::Event("assert", {{"what", what}, {"at", std::string(file) + ":" + std::to_string(line)}});
  log::Close();  // the line reaches a log file before the abort
  std::abort();
}

}  // namespace eng::detail
