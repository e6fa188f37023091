/*
 * Works out, from plain numbers and without touching an object, how a camera view must be sized,
 * turned and scaled. Callers size the view with EnvelopeSize from the aspect and then apply the
 * rotation and scale, which count on that size.
 */
#include "life_tools/camera/CameraViewTransform.h"

#include <algorithm>

namespace nk {

float CameraViewTransform::AspectOf(int textureWidth, int textureHeight) {
  const int shorter = std::min(textureWidth, textureHeight);
  if (shorter <= 0) return 1;
  return static_cast<float>(std::max(textureWidth, textureHeight)) / static_cast<float>(shorter);
}

CameraViewTransform CameraViewTransform::ForBackground(int textureWidth, int textureHeight, int rotationAngle,
                                                       float parentHeight) {
  CameraViewTransform t;
  t.aspect = AspectOf(textureWidth, textureHeight);
  // A parent 1600 high gives 1920 / 1600 = 1.2.
  const float k = kReferenceHeight / (parentHeight > 0 ? parentHeight : kReferenceHeight);
  if (rotationAngle == 90 || rotationAngle == 270) {
    t.rotationZ = static_cast<float>(-rotationAngle);
    // Dividing by the aspect undoes the enlargement of the envelope. A 1920 x 1080 texture in a
    // 1080 x 1920 parent has a view of about 3413 x 1920; scaled by 0.5625 and turned by 90
    // degrees it covers exactly 1080 x 1920.
    t.scale = {k / t.aspect, k / t.aspect, 1};
    return t;
  }
  t.scale = {k, k, 1};
  return t;
}

CameraViewTransform CameraViewTransform::ForPhoto(int textureWidth, int textureHeight, int rotationAngle, int cameraIndex) {
  CameraViewTransform t;
  t.aspect = AspectOf(textureWidth, textureHeight);
  // For the second camera the sign reverses the turn and the x scale of a rotated picture, or the
  // y scale of an unrotated one.
  const float s = cameraIndex == 0 ? 1.0f : -1.0f;
  if (rotationAngle == 90 || rotationAngle == 270) {
    t.rotationZ = -static_cast<float>(rotationAngle) * s;
    t.scale = {s / t.aspect, 1 / t.aspect, 1};
    return t;
  }
  t.scale = {1, s, 1};
  return t;
}

Vec2 CameraViewTransform::EnvelopeSize(float aspect, Vec2 parentSize) {
  if (aspect <= 0 || parentSize.x <= 0 || parentSize.y <= 0) return parentSize;
  if (parentSize.x / parentSize.y < aspect) return {parentSize.y * aspect, parentSize.y};
  return {parentSize.x, parentSize.x / aspect};
}

}  // namespace nk
