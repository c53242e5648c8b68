#pragma once

namespace eng {
class Transform;
}

namespace wf {

// The play scene's parts of the results: the combo and enemy counters on the fight HUD and the
// result screen over the whole HUD.
class ResultHud {
 public:
  // `ui` is the HUD root ("Canvas/UI"), `fight` its fighting layer.
  static void Build(eng::Transform& ui, eng::Transform& fight);
};

}  // namespace wf
