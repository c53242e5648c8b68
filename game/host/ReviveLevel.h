#pragma once

namespace wf {

// The level as the revive window sees it: the player turns the revive down and leaves the
// level for the main menu, so the level settles what it holds first. The level controller
// plays this role.
class ReviveLevel {
 public:
  virtual ~ReviveLevel() = default;
  virtual void OnLeaveLevel() = 0;
};

}  // namespace wf
