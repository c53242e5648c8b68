/*
 * Builds from a material and the style the CelFill that the canvas paints. An outlined part and an
 * inlay differ only in the inked flag, while flat shapes and lines skip the shading.
 */
#include "Inker.h"

namespace artgen {

Inker::Inker(Canvas& canvas, Style style) : canvas_(canvas), style_(style) {
  // At unit length, the light makes each depth in cel() the real length of its shading offset.
  style_.light = style_.light.normalized();
}

void Inker::part(const Shape& shape, const Material& m, float depthScale) {
  canvas_.fillCel(shape, cel(m, depthScale, true));
}

void Inker::inlay(const Shape& shape, const Material& m, float depthScale) {
  canvas_.fillCel(shape, cel(m, depthScale, false));
}

CelFill Inker::cel(const Material& m, float depthScale, bool inked) const {
  CelFill c;
  c.inked = inked;
  c.ink = style_.ink;
  c.inkWidth = style_.inkWidth;
  c.base = m.base;
  c.shadow = m.shadow;
  c.light = m.light;
  c.shadowShift = style_.light * (style_.shadowDepth * depthScale);
  c.lightShift = style_.light * (style_.lightDepth * depthScale);
  c.lightInset = style_.lightInset;
  return c;
}

void Inker::flat(const Shape& shape, Color c, float feather) {
  canvas_.fill(shape, c, feather);
}

void Inker::line(Vec2 a, Vec2 b, float w0, float w1) {
  canvas_.fill(Shape::capsule(a, b, w0 * 0.5f, w1 * 0.5f), style_.ink);
}

}  // namespace artgen
