/*
 * Checks the background strip: its walkable range, how its segments are laid out and pictured, its
 * colour flashes, and which map counts as the instance. A map made from the template has no
 * segments until CreateMap is called with a picture id, so tests that look at segments call it
 * first. The flash test then lets time pass to see when the colours come back.
 */
#include "game/level/Map.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/GameManager.h"
#include "support/WorldFixture.h"

namespace wf {
namespace {

class MapTest : public test::WorldFixture {
 protected:
  Map& CreateMap() {
    return eng::Prefabs::Instantiate(GameManager::kMapTemplate).RequireComponent<Map>();
  }
  static std::vector<eng::SpriteRenderer*> ChildSprites(Map& map) {
    std::vector<eng::SpriteRenderer*> sprites;
    for (eng::Transform* child : map.transform().children()) {
      sprites.push_back(&child->gameObject().RequireComponent<eng::SpriteRenderer>());
    }
    return sprites;
  }
};

TEST_F(MapTest, TheWalkableRangeFollowsTheSegments) {
  Map& map = CreateMap();
  // Four segments of 8.53 make 34.12. The first is centred on 0, so the strip runs from -4.265 to
  // 29.855; the walkable range starts 0.5 inside the left end and stops exactly at the right end.
  EXPECT_FLOAT_EQ(map.mapWidth(), 34.12f);
  EXPECT_FLOAT_EQ(map.mapStartPos.x, -3.765f);
  EXPECT_FLOAT_EQ(map.mapEndPos.x, 29.855f);
  EXPECT_EQ(map.mapStartPos.y, 0);
  EXPECT_EQ(Map::Instance(), &map);
}

TEST_F(MapTest, SegmentsAreCentredAlongTheStripAndAllShowTheMapsPicture) {
  Map& map = CreateMap();
  map.CreateMap(2);
  // Each centre is the segment's index times the width of 8.53, for example 3 * 8.53 = 25.59.
  const float centres[] = {0, 8.53f, 17.06f, 25.59f};
  ASSERT_EQ(map.transform().childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    eng::Transform& segment = map.transform().GetChild(i);
    EXPECT_NEAR(segment.position().x, centres[i], 1e-4f) << "segment " << i;
    EXPECT_EQ(segment.position().y, 0);
    EXPECT_EQ(segment.gameObject().RequireComponent<eng::SpriteRenderer>().GetSpriteName(),
              "Sprites/Maps/map2");
  }
}

TEST_F(MapTest, AMapIdWithoutPictureIsAFaultAndBuildsNothing) {
  Map& map = CreateMap();
  EXPECT_THROW(map.CreateMap(4), eng::Fault);
  EXPECT_THROW(map.CreateMap(-1), eng::Fault);
  // The id has to be refused before the first segment is made, or a failed call would leave part
  // of a strip behind.
  EXPECT_EQ(map.transform().childCount(), 0);
}

TEST_F(MapTest, NoSegmentsMeansNoStrip) {
  Map& map = CreateMap();
  map.mapCount = 0;
  map.CreateMap(0);
  EXPECT_EQ(map.transform().childCount(), 0);
}

// Black for 2 s at 0, red for 1 s at 1.5: red at 1.5, white at 2.0 (the first flash restores),
// still white at 2.5.
TEST_F(MapTest, OverlappingFlashesEachRestoreAtTheirOwnTime) {
  Map& map = CreateMap();
  map.CreateMap(0);
  auto colourAt = [&] { return ChildSprites(map).front()->GetColor(); };
  map.SetBgColor(eng::Color::Black(), 2);
  for (auto* sprite : ChildSprites(map)) EXPECT_EQ(sprite->GetColor(), eng::Color::Black());
  RunSeconds(1.5, 0.05f);
  map.SetBgColor(eng::Color::Red(), 1);
  EXPECT_EQ(colourAt(), eng::Color::Red());
  // Stops at 1.95 s, just before the black flash ends; the next 0.1 s crosses that point while red
  // still has time left.
  RunSeconds(0.45, 0.05f);
  EXPECT_EQ(colourAt(), eng::Color::Red());
  RunSeconds(0.1, 0.05f);
  for (auto* sprite : ChildSprites(map)) EXPECT_EQ(sprite->GetColor(), eng::Color::White());
  // Now at 2.55 s, past the end of the red flash. A flash restores white and not the colour it
  // replaced, otherwise black would come back here.
  RunSeconds(0.5, 0.05f);
  EXPECT_EQ(colourAt(), eng::Color::White());
}

TEST_F(MapTest, WithoutALiveInstanceTheFirstMapOfTheSceneIsFoundAndKept) {
  Map& first = CreateMap();
  Map& second = CreateMap();
  EXPECT_EQ(Map::Instance(), &second);
  // The newest map is the instance until it is gone; the frame after this call lets the
  // destruction take effect before the next lookup.
  eng::World::Instance().Destroy(second.gameObject());
  Frames(1);
  EXPECT_EQ(Map::Instance(), &first);
}

}  // namespace
}  // namespace wf
