/*
 * Holds the one bridge in use and carries the host's answers into the scene. Current creates the
 * platform's bridge when the slot is empty, and Install replaces what the slot holds.
 * DeliverCallback needs no bridge: it looks up the target object and sends it the message.
 */
#include "game/host/HostBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace wf {
namespace {

std::unique_ptr<HostBridge>& Slot() {
  static std::unique_ptr<HostBridge> bridge;
  return bridge;
}

}  // namespace

HostBridge& HostBridge::Current() {
  std::unique_ptr<HostBridge>& bridge = Slot();
  if (!bridge) bridge = MakePlatformHostBridge();
  return *bridge;
}

// The old bridge is destroyed here, so a reference taken from Current earlier must not be used
// afterwards.
void HostBridge::Install(std::unique_ptr<HostBridge> bridge) {
  Slot() = std::move(bridge);
}

bool HostBridge::DeliverCallback(const std::string& object, const std::string& method,
                                 const std::string& arg) {
  eng::GameObject* target = eng::GameObject::Find(object);
  // A host-called method runs inside the same fault boundary as every other callback.
  bool received = false;
  if (target) {
    // HasMethod is asked before the call, so "received" means that a component has the method, not
    // that it ran without a fault.
    for (const auto& component : target->components()) received |= component->HasMethod(method);
  }
  if (received) {
    eng::GuardedNamed(object, "host", method, [&] { target->SendMessage(method, arg); });
  }
  eng::log::Event("host.callback", {{"object", object},
                                    {"method", method},
                                    {"arg", arg},
                                    {"received", received ? "yes" : "no"}});
  if (!received) eng::log::Error("host callback " + object + "." + method + " found no receiver");
  return received;
}

}  // namespace wf
