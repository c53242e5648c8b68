#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Collider2D;

// The first collider a ray meets.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point;
  float distance = 0;
  Vec2 normal;
};

// Queries of the 2D physics world and its settings.
//
// Ray casts see triggers too (the hero probes casks that way), and a ray that starts inside a
// collider hits it at distance 0 with the normal against the ray, so a probe point already in a
// cask still blocks the step. Queries see the world as of the last physics step, brought up to
// date once per frame and whenever colliders were added, removed or switched.
//
// Layer collisions decide which colliders touch at all: two colliders whose layers do not
// collide never report triggers to each other nor push each other. Every pair collides until the
// game says otherwise. The settings live for the process, like the layer names.
class Physics2D {
 public:
  static constexpr float kGravity = -9.81f;
  static constexpr unsigned kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction,
                                             float distance = kInfinity,
                                             unsigned layerMask = kAllLayers);

  // A layer outside 0..31 is a Fault.
  static void SetLayerCollision(int a, int b, bool collide);
  // Whether colliders on the two layers touch; a layer outside 0..31 touches everything.
  static bool GetLayerCollision(int a, int b);
  static unsigned GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, unsigned mask);
  static void ResetLayerCollisions();

  // The bit of a layer in a mask; 0 for a layer outside 0..31.
  static unsigned LayerBit(int layer);

  // Pushes every transform change into the physics world now.
  static void SyncTransforms();

 private:
  static std::array<unsigned, 32>& Matrix();
  static void CheckLayer(int layer);
  static void MatrixChanged();
};

}  // namespace eng
