/*
 * Checks that a piece of scenery moves to the layer behind a visitor once the visitor comes down
 * to its foot line, and returns to the front when the visitor goes back up. Both carry trigger
 * boxes that overlap throughout, and each move is followed by a fixed step before the layer is
 * read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/CheckOrderWithOther.h"
#include "support/WorldFixture.h"

namespace {

class SceneryOrder : public test::WorldFixture {
 protected:
  static void AddBox(eng::GameObject& o, eng::Vec2 size) {
    auto& box = o.AddComponent<eng::BoxCollider2D>();
    box.setSize(size);
    box.setIsTrigger(true);
  }
  void Steps(int n) { Frames(n, eng::Time::kFixedDeltaTime); }
};

TEST_F(SceneryOrder, TreeGoesBehindAVisitorWhoseFeetReachItsFootLine) {
  auto& tree = eng::GameObject::Create("tree");
  tree.transform().setPosition({0, -1, 0});
  auto& sprite = tree.AddComponent<eng::SpriteRenderer>("Sprites/Scenery/tree");
  sprite.setSortingLayerName("ForeGround");
  AddBox(tree, {1, 1});
  auto& order = tree.AddComponent<wf::CheckOrderWithOther>();
  order.centerOffset = {0, 0.2f};  // the foot line sits at y -0.8

  auto& visitor = eng::GameObject::Create("visitor");
  AddBox(visitor, {0.4f, 0.2f});
  visitor.transform().setPosition({0.2f, -0.6f, 0});  // behind the tree
  Steps(2);
  EXPECT_EQ(sprite.sortingLayerName(), "ForeGround");

  // Walking down while still touching: switched as soon as the feet reach the line.
  visitor.transform().setPosition({0.2f, -0.75f, 0});
  // The visitor's box already reaches down to -0.85, below the line at -0.8, yet nothing switches:
  // its position is what counts, not its box's lower edge.
  Steps(1);
  EXPECT_EQ(sprite.sortingLayerName(), "ForeGround");
  visitor.transform().setPosition({0.2f, -0.8f, 0});
  Steps(1);
  EXPECT_EQ(sprite.sortingLayerName(), "BackGround");
  visitor.transform().setPosition({0.2f, -0.6f, 0});
  Steps(1);
  EXPECT_EQ(sprite.sortingLayerName(), "ForeGround");
}

}  // namespace
