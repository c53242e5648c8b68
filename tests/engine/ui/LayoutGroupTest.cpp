/*
 * Checks where a layout group puts its children along one axis. Each test makes a list with 20 of
 * padding and 10 between entries, lets a frame run or calls Arrange, and reads the entries' local
 * positions. These are measured from the list's centre, so each expected value starts at an edge,
 * 150 up or 200 left.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"

namespace test {
namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  // A 400 x 300 list centred on the screen point (427, 240).
  eng::GameObject& List(eng::LayoutGroup::Axis axis) {
    eng::GameObject& list = Element("list", {427, 240}, {400, 300});
    list.AddComponent<eng::LayoutGroup>(axis, 10, 20);
    return list;
  }
  // Anchored to the middle with no offset, so an entry starts at the list's centre until the group
  // moves it.
  eng::GameObject& Entry(eng::GameObject& list, const char* name, eng::Vec2 size) {
    eng::GameObject& entry = eng::GameObject::Create(name, &list.transform());
    eng::RectTransform::Of(entry).Place({0.5f, 0.5f}, {}, size);
    return entry;
  }
  static eng::Vec3 At(eng::GameObject& o) { return o.transform().localPosition(); }
};

TEST_F(LayoutGroupTest, AVerticalListStacksItsShownEntriesFromTheTopInSiblingOrder) {
  eng::GameObject& list = List(eng::LayoutGroup::Axis::Vertical);
  eng::GameObject& a = Entry(list, "a", {300, 60});
  eng::GameObject& hidden = Entry(list, "hidden", {300, 60});
  eng::GameObject& b = Entry(list, "b", {200, 40});
  eng::GameObject& c = Entry(list, "c", {300, 60});
  hidden.SetActive(false);
  c.transform().setLocalScale({1, 0.5f, 1});  // counts at its scaled height
  Frames(1);
  // The list's top edge is 150 above its pivot; 20 of padding, then each entry and 10 apart.
  EXPECT_FLOAT_EQ(At(a).y, 150 - 20 - 30);
  EXPECT_FLOAT_EQ(At(b).y, 150 - 20 - 60 - 10 - 20);
  // The hidden entry takes neither height nor a gap. At half scale c is 30 high, so its centre is
  // 15 below its top, at -5.
  EXPECT_FLOAT_EQ(At(c).y, 150 - 20 - 60 - 10 - 40 - 10 - 15);
  EXPECT_FLOAT_EQ(At(a).x, 0);
  EXPECT_FLOAT_EQ(At(b).x, 0);
}

TEST_F(LayoutGroupTest, AHorizontalListLinesItsEntriesUpFromTheLeftAndAnEntryAddedLaterJoins) {
  eng::GameObject& list = List(eng::LayoutGroup::Axis::Horizontal);
  eng::GameObject& a = Entry(list, "a", {100, 80});
  Frames(1);
  EXPECT_FLOAT_EQ(At(a).x, -200 + 20 + 50);
  eng::GameObject& b = Entry(list, "b", {60, 80});
  // Arranges at once, so b has its place without another frame.
  list.GetComponent<eng::LayoutGroup>()->Arrange();
  EXPECT_FLOAT_EQ(At(b).x, -200 + 20 + 100 + 10 + 30);
  EXPECT_FLOAT_EQ(At(b).y, 0);
}

}  // namespace
}  // namespace test
