// The screen as the front-end has just drawn it, for a screenshot taken from inside the app
// (the share picture). A task asks during a frame (Request) and awaits the answer; once that
// frame's step is over, the front-end draws the frame and reads its pixels back
// (AnswerPending), so what the task gets is exactly what the screen showed at the end of
// that frame. A front-end that cannot draw answers with an empty bitmap (Refuse), and so
// does the end of the engine: no request waits for good.
#pragma once

#include <functional>
#include <vector>

#include "platform/canvas/Bitmap.h"
#include "platform/core/Engine.h"
#include "platform/core/Task.h"

namespace nk {

class ScreenCapture : public PerEngine<ScreenCapture> {
 public:
  explicit ScreenCapture(Engine& /*engine*/) {}
  ~ScreenCapture();
  ScreenCapture(const ScreenCapture&) = delete;
  ScreenCapture& operator=(const ScreenCapture&) = delete;

  // The frame being stepped, as drawn after its step: opaque, rows from the top, the
  // screen's size. Empty when it could not be had.
  Completion<Bitmap> Request();

  // For front-ends, after drawing a frame.
  bool HasPending() const { return !pending_.empty(); }
  // Reads the frame once and answers every request made until now.
  void AnswerPending(const std::function<Bitmap()>& readFrame);
  // Answers every request made until now with an empty bitmap.
  void Refuse();

 private:
  std::vector<Completion<Bitmap>> pending_;
};

}  // namespace nk
