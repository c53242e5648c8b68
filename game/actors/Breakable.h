#pragma once

namespace wf {

// What a hit volume breaks when it touches a collider tagged "Casks": the cask component of
// the items implements it on the cask's object. Only the first Breake of a cask counts.
class Breakable {
 public:
  virtual ~Breakable() = default;
  virtual void Breake() = 0;
};

}  // namespace wf
