/*
 * Records each message before passing it to DesktopHost when answers are on, and reports it as
 * delivered in either case.
 */
#include "game/host/DesktopHostBridge.h"

#include "game/host/desktop/DesktopHost.h"

namespace wf {

bool DesktopHostBridge::CallActivityMethod(const std::string& methodName, int /*arg*/) {
  received_.push_back(methodName);
  if (answers_) DesktopHost::Receive(methodName);
  return true;
}

#ifndef __ANDROID__
std::unique_ptr<HostBridge> MakePlatformHostBridge() {
  return std::make_unique<DesktopHostBridge>();
}
#endif

}  // namespace wf
