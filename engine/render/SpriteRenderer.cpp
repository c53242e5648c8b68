/*
 * Holds what one component shows and caches its sprite pointer and layer position for drawing.
 * Each cache remembers the number it was filled under, the renderer's epoch or the layer list's
 * version, and is looked up again when that number differs. OnEnable starts decoding and lists the
 * component with the SpriteSystem.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteSystem.h"

namespace eng {
namespace {

std::uint64_t nextCreation = 0;

}  // namespace

SpriteRenderer::SpriteRenderer() : creation_(nextCreation++) {}

SpriteRenderer::SpriteRenderer(std::string spriteName)
    : spriteName_(std::move(spriteName)), creation_(nextCreation++) {}

void SpriteRenderer::SetSpriteName(const std::string& name) {
  if (name == spriteName_) return;
  spriteName_ = name;
  // Forces a new lookup as long as the renderer's epoch is not 0.
  spriteEpoch_ = 0;
  // A hidden one waits for OnEnable to ask.
  if (isActiveAndEnabled()) Prefetch();
}

void SpriteRenderer::Prefetch() const {
  if (Renderer* r = Renderer::Current()) r->PrefetchSprite(spriteName_);
}

void SpriteRenderer::setSortingLayerName(const std::string& name) {
  if (name == layerName_) return;  // scenery sets its layer on every contact step
  layerName_ = name;
  // Versions start at 1, so 0 marks the position as stale.
  layerVersion_ = 0;
}

const Sprite* SpriteRenderer::sprite() const {
  Renderer* r = Renderer::Current();
  if (!r) return nullptr;
  if (spriteEpoch_ != r->spritesEpoch()) {
    sprite_ = r->GetSprite(spriteName_);
    spriteEpoch_ = r->spritesEpoch();
  }
  return sprite_;
}

Vec2 SpriteRenderer::size() const {
  const Sprite* s = sprite();
  if (!s) return {};
  // Measures the whole frame, clear borders included, even for a cropped picture.
  return {s->width / Renderer::kPixelsPerUnit, s->height / Renderer::kPixelsPerUnit};
}

int SpriteRenderer::sortingLayerIndex() const {
  if (layerVersion_ != SortingLayers::version()) {
    layerIndex_ = SortingLayers::IndexOf(layerName_);
    layerVersion_ = SortingLayers::version();
  }
  return layerIndex_;
}

void SpriteRenderer::OnEnable() {
  Prefetch();
  // Listed once; the system skips it while it is hidden and forgets it once destroyed.
  if (listed_) return;
  listed_ = true;
  SpriteSystem::Instance().Add(*this);
}

}  // namespace eng
