#pragma once

namespace eng {
class Transform;
}

namespace wf {

class AttrWindow2D;
class ShortCutController;
class UIPackWindow;
class UIShopWindow2D;
class UISkillWindow2D;

// The builders of the knapsack's pages, each into its page object (760 x 320 canvas pixels),
// and of the quick-slot row on the fight screen. The screen's frame is KnapsackScreen.cpp.
class KnapsackPages {
 public:
  static constexpr float kPageWidth = 760;
  static constexpr float kPageHeight = 320;

  static UIShopWindow2D& BuildShop(eng::Transform& page);
  static UISkillWindow2D& BuildSkills(eng::Transform& page);
  static AttrWindow2D& BuildAttributes(eng::Transform& page);
  // The inventory slots; the quick slots come from the row, which is built first.
  static UIPackWindow& BuildPack(eng::Transform& page, ShortCutController& quickSlots);
  // "ShortCut" at the bottom of the fight screen, with its three quick slots.
  static ShortCutController& BuildQuickSlots(eng::Transform& fight);
};

}  // namespace wf
