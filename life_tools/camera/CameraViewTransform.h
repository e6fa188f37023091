// How a camera view is sized, turned and scaled so that the camera's picture stands upright
// and fills the screen: the texture's aspect (longer over shorter side) for the view's
// rectangle, which covers its parent at that aspect, and the rotation and scale that undo
// the sensor's rotation. The home and shop background turns the view itself and scales it
// to the reference height; the photo screen turns the view's parent and mirrors the second
// camera.
#pragma once

#include "platform/core/Math.h"

namespace nk {

struct CameraViewTransform {
  // The reference height of the screens, in canvas units.
  static constexpr float kReferenceHeight = 1920;

  float aspect = 1;
  float rotationZ = 0;
  Vec3 scale = Vec3::One();

  // A texture without a side (closed, or not yet known) has the aspect 1; a parent without
  // a height counts as the reference height.
  static float AspectOf(int textureWidth, int textureHeight);
  static CameraViewTransform ForBackground(int textureWidth, int textureHeight, int rotationAngle, float parentHeight);
  // cameraIndex 0 is the first camera of the list, 1 the second, shown mirrored.
  static CameraViewTransform ForPhoto(int textureWidth, int textureHeight, int rotationAngle, int cameraIndex);
  // The smallest rectangle of the aspect (width over height) that covers the parent.
  static Vec2 EnvelopeSize(float aspect, Vec2 parentSize);
};

}  // namespace nk
