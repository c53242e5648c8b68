#pragma once

#include <functional>

namespace eng {

// How the device reaches the network, as the platform reports it.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Network reachability. The desktop has no reliable signal for it: it reports a configured
// value, reachable over the local network unless the program was told it is offline. A
// network that looks reachable but does not answer shows up as failed requests (their
// timeouts), not here. Other platforms install a check of their own.
class Network {
 public:
  static NetworkReachability Reachability();
  static bool Reachable() { return Reachability() != NetworkReachability::NotReachable; }
  // `--offline`: report no network from now on (or reachable again with false).
  static void SetOffline(bool offline) { offline_ = offline; }
  static bool offline() { return offline_; }
  // A platform's own check; an empty function goes back to the configured value.
  static void SetCheck(std::function<NetworkReachability()> check) { check_ = std::move(check); }

 private:
  static inline bool offline_ = false;
  static inline std::function<NetworkReachability()> check_;
};

}  // namespace eng
