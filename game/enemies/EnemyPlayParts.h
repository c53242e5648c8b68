#pragma once

namespace eng {
class Transform;
}

namespace wf {

// The enemies' part of the play scene: the enemy manager with every enemy kind, the boss
// presenter with the four challenge bosses (slots 0 to 3: levels 0, 3, 6 and 9), and on the HUD
// the holder of the floating health bars (behind every other HUD element), the boss bar, the
// boss warning and the dialogue window. Both are parts of the play scene (PlayPart::EnemyHud,
// PlayPart::Enemies).
class EnemyPlayParts {
 public:
  // Before the level controller, which places the enemies when it is created.
  static void BuildManagers();
  static void BuildHud(eng::Transform& canvas, eng::Transform& ui, eng::Transform& fight);
};

}  // namespace wf
