/*
 * Picks the answer by priority: the offline flag, then an installed check, then local network.
 */
#include "engine/web/Network.h"

namespace eng {

NetworkReachability Network::Reachability() {
  if (offline_) return NetworkReachability::NotReachable;
  if (check_) return check_();
  return NetworkReachability::ViaLocalAreaNetwork;
}

}  // namespace eng
