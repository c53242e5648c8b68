// The layout loader: the bytes as the layout document of level 1, placed on the level's map.
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "game/common/GameSetting.h"
#include "game/level/GameManager.h"
#include "game/level/LoadLevelXml.h"

WF_FUZZ_TARGET(layout) {
  fuzz::BeginInput();
  fuzz::ShipResource("xml/level1.xml", data, size);
  eng::Prefabs::Instantiate(wf::GameManager::kMapTemplate);
  auto& loader = eng::GameObject::Create("LoadLevelXml").AddComponent<wf::LoadLevelXml>();
  fuzz::Frames(1);  // its first start takes the level
  fuzz::ExpectFaults([&] { loader.LoadXML(); });
  fuzz::Frames(2);  // what was placed lives a frame or two
}
