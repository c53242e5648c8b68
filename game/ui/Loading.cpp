/*
 * Runs a background scene load behind a counter that paces the bar. Start begins the load with
 * activation held back; each Update then moves the shown percentage towards the load's real
 * progress, and releases the scene once the count is full. The dots run beside this as an endless
 * routine, and the hint is picked once.
 */
#include "game/ui/Loading.h"

#include <pugixml.hpp>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameSetting.h"

namespace wf {
namespace {

constexpr unsigned int kFull = 100;
// The engine holds a background load at this progress until activation is allowed.
constexpr float kHeldProgress = 0.9f;
constexpr const char* kPercentSuffix = "/%";

struct DotStep {
  float wait;
  const char* text;
};
// One cycle a second: a pause, then one, two and three dots.
constexpr DotStep kDots[] = {
    {0.1f, nullptr}, {0.2f, "Loading."}, {0.3f, "Loading.."}, {0.4f, "Loading..."}};

}  // namespace

void Loading::Awake() {
  eng::Time::setTimeScale(1);
}

void Loading::Start() {
  // A missing or broken hint list costs the hint, never the load.
  if (text_tip) eng::Guarded(this, "Start", [this] { ShowTip(); });
  if (loadingText) StartRoutine(Dots());
  _nowprocess = 0;
  async = eng::Scenes::LoadAsync(GameSetting::NextSceneId);
  // Held back here so that a quick load cannot switch scenes before Update has counted to the end.
  async->allowSceneActivation = false;
}

void Loading::ShowTip() {
  tipList.clear();
  pugi::xml_document doc;
  const std::string text = eng::Resources::LoadText(kTips);
  if (!doc.load_buffer(text.data(), text.size())) {
    eng::log::Error(std::string("the hint list '") + kTips + "' is malformed: no hint shown");
    return;
  }
  for (const pugi::xpath_node& row : doc.document_element().select_nodes(kTipRows)) {
    tipList.emplace_back(row.node().attribute("tip").value());
  }
  if (tipList.empty()) return;
  // The list's size is the upper bound, and the empty list has already returned above.
  text_tip->setText(
      tipList[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(tipList.size())))]);
}

eng::Routine Loading::Dots() {
  while (true) {
    for (const DotStep& step : kDots) {
      // The first step has no text, so "Loading..." stays up through it: 0.4 s plus 0.1 s.
      if (step.text) loadingText->setText(step.text);
      co_await eng::WaitSeconds(step.wait);
    }
  }
}

void Loading::Update() {
  if (!async || async->isDone) return;
  // Progress 0.5 gives 50; from 0.9 on the target jumps to 100, since a held load would otherwise
  // leave the count stuck at 90.
  toProcess =
      async->progress < kHeldProgress ? static_cast<unsigned int>(async->progress * 100) : kFull;
  if (_nowprocess < toProcess) ++_nowprocess;
  if (processBar) processBar->SetFillAmount(static_cast<float>(_nowprocess) / kFull);
  if (progressText) progressText->setText(std::to_string(_nowprocess) + kPercentSuffix);
  if (_nowprocess >= kFull) async->allowSceneActivation = true;
}

}  // namespace wf
