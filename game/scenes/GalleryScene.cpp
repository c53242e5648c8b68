#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "game/assets/KeptBundles.h"
#include "game/common/GameLayers.h"
#include "game/level/CharacterManager.h"
#include "game/scenes/gallery/GalleryBook.h"
#include "game/ui/SceneUi.h"

// The gallery: every generated picture, every animation clip and every widget, page by page,
// for a person to review and for screenshot tests (`windfist --scene gallery --headless
// --script S`, with `key Right` and `screenshot FILE` lines in S). The pages are in
// game/scenes/gallery/.
namespace {

constexpr int kGallerySceneId = 100;
const eng::Color kPaper{0.93f, 0.89f, 0.80f, 1};

void BuildGallery() {
  // Every picture includes those that come in bundles.
  eng::GuardedNamed("KeptBundles", "scene", "EnsureOpen", [] { wf::KeptBundles::EnsureOpen(); });
  wf::GameLayers::Define();
  auto& cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject.setTag(eng::Camera::kMainTag);
  cameraObject.transform().setPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<eng::Camera>();
  camera.setOrthographicSize(eng::Camera::kDefaultSize);
  // The sheets show art far smaller than it was drawn: at the window's size it stays sharp.
  camera.setDrawsAtViewSize(false);
  camera.setBackgroundColor(kPaper);
  eng::GameObject::Create("CharacterManager").AddComponent<wf::CharacterManager>();
  eng::GameObject& canvas = wf::SceneUi::Canvas("Gallery Canvas");
  eng::GameObject::Create("Gallery").AddComponent<wf::GalleryBook>().setCanvas(canvas);
}

const bool registered = eng::Scenes::Register(kGallerySceneId, "gallery", BuildGallery);

}  // namespace
