/*
 * Shows one notice panel by playing a single scale tween: Show sets text, colour and size and then
 * plays it forward, and Hide plays it back. Awake has to build the tween first, as both skip the
 * animation without it.
 */
#include "game/ui/UIDialogue.h"

#include "engine/core/GameObject.h"
#include "engine/core/SeamRef.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "game/common/GameFeel.h"
#include "game/level/GameManager.h"

namespace wf {

void UIDialogue::Awake() {
  _Instance = this;
  tweener = eng::TweenShortcuts::Scale(transform(), eng::Vec3::One(), kPopSeconds);
  // Auto-kill is off because the same tween is played forward and backward again and again; the
  // pause keeps the panel at rest until Show.
  tweener->SetAutoKill(false).SetUpdate(true).Pause();
  RegisterMethod("Hide", [this] { Hide(); });
}

void UIDialogue::Start() {
  FindText();
}

void UIDialogue::FindText() {
  if (eng::Transform* child = transform().Find(kTextChild))
    tips = child->gameObject().GetComponent<eng::Text>();
  if (tips) builtFontSize_ = tips->fontSize();
}

void UIDialogue::Show(eng::Color color, const std::string& t) {
  // A notice shown before its first frame finds its text now.
  if (!tips) FindText();
  if (tips) {
    tips->setText(t);
    tips->SetColor(color);
    // At the player's text size, as it is now.
    tips->setFontSize(GameFeel::TextSize(builtFontSize_));
  }
  if (tweener) tweener->PlayForward();
}

void UIDialogue::Show(const std::string& t) {
  Show(eng::Color::White(), t);
}

void UIDialogue::Tell(const std::string& t, bool refused) {
  UIDialogue* notice = Instance();
  if (!notice) return;
  if (refused) {
    notice->Show(kRefusal, t);
  } else {
    notice->Show(t);
  }
}

void UIDialogue::Hide() {
  if (tweener) tweener->PlayBackwards();
  GameManager* level = GameManager::Instance();
  // Past this check, each close in a course level is reported, whatever the notice said.
  if (!level || !level->isCourse) return;
  if (auto course = eng::SeamRef<CourseSteps>::Find()) course->Compele_Buy();
}

}  // namespace wf
