#pragma once

#include <stdexcept>
#include <string>

namespace eng {

// Every failure the engine or the game can meet on bad data (a missing object, resource or
// document, a malformed value, a bad index) is thrown as a Fault. The engine catches it at the
// boundary of the callback that ran, logs it, and goes on with the next callback.
class Fault : public std::runtime_error {
 public:
  explicit Fault(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace eng
