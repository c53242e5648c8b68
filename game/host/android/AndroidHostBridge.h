#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "game/host/HostBridge.h"

namespace wf {

// The host bridge on Android: a message is a call of the current activity's method of that name
// with signature (I)V, through SDL's JNI environment. The activity answers through the native
// method below from its own thread; the answers are queued and delivered on the game's main
// thread at the next frame. Built only for Android (the desktop build filters out "/android/").
class AndroidHostBridge : public HostBridge {
 public:
  bool CallActivityMethod(const std::string& methodName, int arg) override;

  // From any thread: queues a host callback for the main thread.
  static void Post(std::string object, std::string method, std::string arg);

 private:
  // Delivers the queued callbacks once a frame, on the main thread.
  class Pump : public eng::System {
   public:
    void Frame() override;
  };
  struct Callback {
    std::string object, method, arg;
  };

  static void EnsurePump();

  static inline std::mutex queueLock_;
  static inline std::vector<Callback> queue_;
};

}  // namespace wf
