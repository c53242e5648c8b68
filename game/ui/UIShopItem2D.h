#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wf {

// One skill of the shop: its icon, name, damage factor, cooldown and price, and a buy button.
// A bought skill stays in the shop; buying it again is refused.
class UIShopItem2D : public eng::Component {
 public:
  static constexpr const char* kPurchased = "This item have been puchased";
  static constexpr const char* kPurchaseSuccessful = "Puchase Successful!";
  static constexpr const char* kCoinsShortage = "Coins Shortage!";
  static constexpr const char* kBuyCaption = "Buy";
  static constexpr const char* kOwnedCaption = "Owned";
  static constexpr const char* kBuyPicture = "Sprites/UI/button";
  static constexpr const char* kOwnedPicture = "Sprites/UI/button_pressed";

  // Shows skill `id` of the catalogue; a bought one also gets its entry on the skill page.
  void SetISkilltemInfo(int id);
  // The buy button. The bought flag is written first, then the coins, then the screens
  // follow, so a save cut short between them never takes coins for a skill not had.
  void OnBuyClick();

  eng::Ref<eng::Image> _icon;
  eng::Ref<eng::Text> _name;
  eng::Ref<eng::Text> _point;
  eng::Ref<eng::Text> _coolTime;
  eng::Ref<eng::Text> _costMoney;
  int32_t costMoney = 0;
  int32_t skillId = 0;
  bool isBuy = false;
  // The buy button's caption: "Buy", or "Owned" once bought.
  eng::Ref<eng::Text> buyCaption;

 private:
  void ShowBought();
};

}  // namespace wf
