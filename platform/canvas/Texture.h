// Textures as the canvas holds them: a named picture of a size, and the render texture a
// camera draws into. The headless layer keeps only what callers set and read; pixels live
// with the renderer of a front-end.
#pragma once

#include <memory>
#include <string>

namespace nk {

enum class FilterMode { Point, Bilinear, Trilinear };

class Texture {
 public:
  Texture() = default;
  Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
  virtual ~Texture() = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode = FilterMode::Bilinear;

 protected:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace nk
