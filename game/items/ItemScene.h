#pragma once

namespace eng {
class GameObject;
}

namespace wf {

// The play scene's part of the items, registered with the play scene's parts: the item
// manager, given every potion a cask can hold.
class ItemScene {
 public:
  static eng::GameObject& Build();
};

}  // namespace wf
