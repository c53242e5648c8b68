#pragma once

#include <string>
#include <vector>

#include "game/host/HostBridge.h"

namespace wf {

// The desktop stand-in for the host application: it keeps the messages it was given, in order,
// so tests and tools can see what the host would have received. It never answers by itself;
// the host's answers come from the input script's `host OBJECT METHOD ARG` lines.
class DesktopHostBridge : public HostBridge {
 public:
  bool CallActivityMethod(const std::string& methodName, int arg) override;

  const std::vector<std::string>& received() const { return received_; }

 private:
  std::vector<std::string> received_;
};

}  // namespace wf
