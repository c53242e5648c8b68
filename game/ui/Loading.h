#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class Image;
class Text;
struct SceneLoad;
}  // namespace eng

namespace wf {

// The loading scene (scene 2): loads GameSetting.NextSceneId in the background behind a bar
// that climbs at most one percent a frame, a percentage ("57/%"), animated dots and one hint,
// and lets the next scene open only when the bar is full: never sooner than 100 frames.
// Every label and the bar are optional.
class Loading : public eng::Component {
 public:
  static constexpr const char* kTips = "xml/Tips";
  static constexpr const char* kTipRows = "/Infos/Info";

  // Time scale 1: slow motion of a level that just ended does not carry into the next one.
  void Awake() override;
  // The hint, the dots and the background load.
  void Start() override;
  // The bar, the percentage and, at 100, the next scene.
  void Update() override;

  eng::Ref<eng::Image> processBar;
  eng::Ref<eng::Text> loadingText;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Text> text_tip;
  std::shared_ptr<eng::SceneLoad> async;
  unsigned int _nowprocess = 0;
  std::vector<std::string> tipList;
  unsigned int toProcess = 0;

 private:
  void ShowTip();
  eng::Routine Dots();
};

}  // namespace wf
