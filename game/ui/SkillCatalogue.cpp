// The skill catalogue's part of the play scene: "SkillManager", made before the level controller
// spawns the hero, whose stats and skill buttons read it when they start.

#include "engine/core/GameObject.h"
#include "game/common/PlayParts.h"
#include "game/ui/SkillManager2D.h"

namespace wf {
namespace {

const bool registered = PlayParts::Register(PlayPart::SkillCatalogue, "skill catalogue", [] {
  eng::GameObject::Create("SkillManager").AddComponent<SkillManager2D>();
});

}  // namespace
}  // namespace wf
