#pragma once

#include <cstddef>

namespace eng {

// What one web request may take before it ends as a failure.
struct WebRequestLimits {
  // Seconds to reach the server and be answered with the first byte of the connection.
  double connectTimeoutSeconds = 15;
  // A transfer that moves fewer than lowSpeedBytes per second for lowSpeedSeconds in a row is
  // stalled: it fails, also on a network that looks reachable.
  long lowSpeedBytes = 1;
  double lowSpeedSeconds = 20;
  // A response larger than this is refused (announced or received).
  std::size_t maxBytes = std::size_t{64} << 20;
};

}  // namespace eng
