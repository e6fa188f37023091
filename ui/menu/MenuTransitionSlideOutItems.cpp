/*
 * Each item holds two positions, home (positionFrom) and far (positionTo), and the moves between
 * them change only x and y and keep z. Initialize must run before the other moves, since it fills
 * in both positions.
 */
#include "ui/menu/MenuTransitionSlideOutItems.h"

#include "ui/menu/Easing2D.h"

namespace nk {

void MenuTransitionSlideOutItem::Initialize(float offsetX, float offsetY) {
  if (!transform) return;
  positionFrom = transform->localPosition().xy();
  Vec2 displacement;
  switch (direction) {
    case SlideOutDirection::Up: displacement = {0, offsetY}; break;
    case SlideOutDirection::Donw: displacement = {0, -offsetY}; break;
    case SlideOutDirection::Left: displacement = {-offsetX, 0}; break;
    case SlideOutDirection::Right: displacement = {offsetX, 0}; break;
  }
  // With offsets 1080 and 1920, an item at home on (100, 50) that goes Left gets the far position
  // (-980, 50).
  positionTo = positionFrom + displacement;
}

void MenuTransitionSlideOutItem::SetPositionFrom() {
  if (transform) transform->SetLocalPosition(Vec3(positionFrom.x, positionFrom.y, transform->localPosition().z));
}

void MenuTransitionSlideOutItem::SetPositionTo() {
  if (transform) transform->SetLocalPosition(Vec3(positionTo.x, positionTo.y, transform->localPosition().z));
}

void MenuTransitionSlideOutItem::Lerp(float t) {
  if (!transform) return;
  const Vec2 p = Easing2D::BackInOut(t, 1, positionFrom, positionTo, 1);
  transform->SetLocalPosition(Vec3(p.x, p.y, transform->localPosition().z));
}

void MenuTransitionSlideOutItems::Initialize(float offsetX, float offsetY) {
  // A second capture could take a displaced position for home, so later calls do nothing, even
  // with other offsets.
  if (isInitialized) return;
  isInitialized = true;
  for (auto& item : items) item.Initialize(offsetX, offsetY);
}

void MenuTransitionSlideOutItems::SetPositionFrom() {
  for (auto& item : items) item.SetPositionFrom();
}

void MenuTransitionSlideOutItems::SetPositionTo() {
  for (auto& item : items) item.SetPositionTo();
}

void MenuTransitionSlideOutItems::Lerp(float t) {
  for (auto& item : items) item.Lerp(t);
}

// The direction is read only as an item is initialized, so set it before the first Initialize.
void MenuTransitionSlideOutItems::Direction(SlideOutDirection direction) {
  for (auto& item : items) item.direction = direction;
}

}  // namespace nk
