#pragma once

#include <string>
#include <vector>

#include "game/host/HostBridge.h"

namespace wf {

// The host bridge of the desktop build: it keeps the messages it was given, in order, so tests
// and tools can see what the host received, and hands each one to the desktop host
// (DesktopHost), which answers as the Android host would. A bridge made with answers off only
// keeps the messages.
class DesktopHostBridge : public HostBridge {
 public:
  explicit DesktopHostBridge(bool answers = true) : answers_(answers) {}

  bool CallActivityMethod(const std::string& methodName, int arg) override;

  const std::vector<std::string>& received() const { return received_; }

 private:
  bool answers_;
  std::vector<std::string> received_;
};

}  // namespace wf
