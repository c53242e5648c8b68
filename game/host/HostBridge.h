#pragma once

#include <memory>
#include <string>

namespace wf {

// The way to the host application around the game (adverts, rewarded videos, the other-games
// page, the exit dialog). On Android it calls a method of the current activity through JNI
// (game/host/android/); on the desktop a stand-in takes the messages. The host answers by
// calling a named method of a named game object with one string (DeliverCallback).
class HostBridge {
 public:
  virtual ~HostBridge() = default;

  // Calls the host's method `methodName` with one int argument. Returns whether the message
  // reached a host. Fire and forget: nothing comes back from here.
  virtual bool CallActivityMethod(const std::string& methodName, int arg) = 0;

  // The bridge in use: the platform's own unless a test installed another.
  static HostBridge& Current();
  // Replaces the bridge (tests); nullptr goes back to the platform's own.
  static void Install(std::unique_ptr<HostBridge> bridge);

  // A host callback, on the main thread: SendMessage(method, arg) to the first active object
  // named `object`. Returns whether a component received it; a missing receiver is logged.
  static bool DeliverCallback(const std::string& object, const std::string& method,
                              const std::string& arg);
};

// The platform's own bridge: JNI on Android, the desktop stand-in elsewhere.
std::unique_ptr<HostBridge> MakePlatformHostBridge();

}  // namespace wf
