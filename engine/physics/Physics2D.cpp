/*
 * Keeps the layer collision matrix and forwards ray casts and syncs to the physics world. Bit b of
 * row a says whether layers a and b touch, and the setters write both halves, so the matrix stays
 * symmetric. A change marks the world's filters dirty, and the next sync passes it on to existing
 * fixtures.
 */
#include "engine/physics/Physics2D.h"

#include <string>

#include "engine/core/Fault.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

std::array<unsigned, 32>& Physics2D::Matrix() {
  static std::array<unsigned, 32> matrix = [] {
    std::array<unsigned, 32> m;
    m.fill(kAllLayers);
    return m;
  }();
  return matrix;
}

unsigned Physics2D::LayerBit(int layer) {
  return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

void Physics2D::CheckLayer(int layer) {
  if (layer < 0 || layer >= 32) throw Fault("layer " + std::to_string(layer) + " out of range");
}

void Physics2D::MatrixChanged() {
  // With no world yet there is nothing to refilter, and asking must not create one.
  if (auto* world = PhysicsWorld::Existing()) world->MarkFiltersDirty();
}

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
  // Both are checked before the first write, so a bad b leaves the matrix as it was.
  CheckLayer(a);
  CheckLayer(b);
  auto& m = Matrix();
  if (collide) {
    m[a] |= LayerBit(b);
    m[b] |= LayerBit(a);
  } else {
    // Parting layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
    m[a] &= ~LayerBit(b);
    m[b] &= ~LayerBit(a);
  }
  MatrixChanged();
}

bool Physics2D::GetLayerCollision(int a, int b) {
  if (LayerBit(a) == 0 || LayerBit(b) == 0) return true;
  return (Matrix()[a] & LayerBit(b)) != 0;
}

unsigned Physics2D::GetLayerCollisionMask(int layer) {
  return LayerBit(layer) ? Matrix()[layer] : kAllLayers;
}

void Physics2D::SetLayerCollisionMask(int layer, unsigned mask) {
  CheckLayer(layer);
  // Replaces the layer's row and its column: mask 1 for layer 2 leaves it touching layer 0 alone.
  for (int other = 0; other < 32; ++other) {
    bool collide = (mask & LayerBit(other)) != 0;
    auto& m = Matrix();
    if (collide) {
      m[layer] |= LayerBit(other);
      m[other] |= LayerBit(layer);
    } else {
      m[layer] &= ~LayerBit(other);
      m[other] &= ~LayerBit(layer);
    }
  }
  MatrixChanged();
}

void Physics2D::ResetLayerCollisions() {
  Matrix().fill(kAllLayers);
  MatrixChanged();
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                               unsigned layerMask) {
  return PhysicsWorld::Instance().Raycast(origin, direction, distance, layerMask);
}

void Physics2D::SyncTransforms() {
  PhysicsWorld::Instance().SyncTransforms();
}

}  // namespace eng
