#pragma once

#include <memory>

namespace wf {

struct HeroInfo;

// The attribute page of the knapsack as the hero's vital stats see it: it shows the shared
// stats record again after every change of HP or MP. The attribute window plays this role.
class HeroAttrPage {
 public:
  virtual ~HeroAttrPage() = default;
  virtual void SetAttr(const std::shared_ptr<HeroInfo>& info) = 0;
};

}  // namespace wf
