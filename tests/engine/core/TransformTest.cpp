/*
 * Checks the transform hierarchy: world values derived through a parent, reparenting, the order of
 * children and lookups by path. The tests build small trees with GameObject::Create, whose
 * optional second argument is the parent's transform, then change one node and read the effect on
 * another. Positions are compared with a small tolerance, because rotation and scale bring
 * rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {

using Transforms = test::WorldFixture;

void ExpectNear(eng::Vec3 a, eng::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(Transforms, WorldPositionFollowsParentPositionRotationAndScale) {
  auto& parent = eng::GameObject::Create("p");
  auto& child = eng::GameObject::Create("c", &parent.transform());
  parent.transform().setPosition({2, 1, 0});
  // The negative scale mirrors x: 2 + 1 * -1 = 1, and y is 1 + 1 * 2 = 3.
  parent.transform().setLocalScale({-1, 2, 1});
  child.transform().setLocalPosition({1, 1, 0});
  ExpectNear(child.transform().position(), {1, 3, 0});
  parent.transform().setLocalScale({1, 1, 1});
  // A quarter turn about z takes the child's (1, 1) to (-1, 1); adding the parent's (2, 1) gives
  // (1, 2).
  parent.transform().setLocalEulerAngles({0, 0, 90});
  ExpectNear(child.transform().position(), {1, 2, 0});
  child.transform().setPosition({5, 5, 0});
  ExpectNear(child.transform().position(), {5, 5, 0});
}

TEST_F(Transforms, ReparentingKeepsOrResetsTheWorldPosition) {
  auto& a = eng::GameObject::Create("a");
  auto& b = eng::GameObject::Create("b");
  auto& o = eng::GameObject::Create("o");
  a.transform().setPosition({10, 0, 0});
  b.transform().setPosition({0, 4, 0});
  b.transform().setLocalScale({2, 2, 1});
  o.transform().setPosition({1, 1, 0});
  // Keeps the world values by default, so the local ones must change: under b at (0, 4) with scale
  // 2, the local position becomes (0.5, -1.5) and the local scale 0.5.
  o.transform().SetParent(&b.transform());
  ExpectNear(o.transform().position(), {1, 1, 0});
  ExpectNear(o.transform().lossyScale(), {1, 1, 1});
  // With false the world position is not kept: the object lands where its local position puts it
  // under a, whose x is 10.
  o.transform().SetParent(&a.transform(), false);
  ExpectNear(o.transform().position(),
             {10 + o.transform().localPosition().x, o.transform().localPosition().y, 0});
  // o is now a child of a, so this would close a loop in the tree.
  EXPECT_THROW(a.transform().SetParent(&o.transform()), eng::Fault);
}

TEST_F(Transforms, ChildrenKeepTheirOrder) {
  auto& p = eng::GameObject::Create("p");
  auto& c0 = eng::GameObject::Create("c0", &p.transform());
  auto& c1 = eng::GameObject::Create("c1", &p.transform());
  auto& c2 = eng::GameObject::Create("c2", &p.transform());
  EXPECT_EQ(&p.transform().GetChild(2), &c2.transform());
  // The order becomes c2, c0, c1, which moves c1 from index 1 to 2.
  c2.transform().SetAsFirstSibling();
  EXPECT_EQ(&p.transform().GetChild(0), &c2.transform());
  EXPECT_EQ(c1.transform().GetSiblingIndex(), 2);
  EXPECT_EQ(p.transform().Find("c0"), &c0.transform());
  world().Destroy(c0);
  Frames(1);
  EXPECT_EQ(p.transform().childCount(), 2);
}

// Something to find on a child.
class Marker : public eng::Component {};

TEST_F(Transforms, AComponentIsFoundOnTheDescendantAtAPath) {
  auto& root = eng::GameObject::Create("button");
  auto& mask = eng::GameObject::Create("mask", &root.transform());
  auto& deep = eng::GameObject::Create("ring", &mask.transform());
  Marker& marker = deep.AddComponent<Marker>();
  // The path starts at the root's children, without the root's own name, and each part names a
  // direct child of the one before.
  EXPECT_EQ(root.GetComponentAt<Marker>("mask/ring"), &marker);
  EXPECT_EQ(root.GetComponentAt<Marker>("mask"), nullptr) << "the child has none";
  EXPECT_EQ(root.GetComponentAt<Marker>("ring"), nullptr) << "not a direct path";
  EXPECT_EQ(root.GetComponentAt<Marker>("nothing"), nullptr);
}

}  // namespace
