/*
 * Collects completions and answers them all from a single read of the frame.
 */
#include "platform/canvas/ScreenCapture.h"

#include <utility>

namespace nk {

ScreenCapture::~ScreenCapture() { Refuse(); }

Completion<Bitmap> ScreenCapture::Request() {
  Completion<Bitmap> answer;
  pending_.push_back(answer);
  return answer;
}

void ScreenCapture::AnswerPending(const std::function<Bitmap()>& readFrame) {
  if (pending_.empty()) return;
  // The list is emptied before any answer goes out, so a request made while answering waits for
  // the next round.
  std::vector<Completion<Bitmap>> waiting = std::exchange(pending_, {});
  Bitmap frame = readFrame ? readFrame() : Bitmap();
  for (std::size_t i = 0; i + 1 < waiting.size(); ++i) waiting[i].Set(frame);
  // The last waiter takes the bitmap itself, which saves one copy.
  waiting.back().Set(std::move(frame));
}

void ScreenCapture::Refuse() {
  std::vector<Completion<Bitmap>> waiting = std::exchange(pending_, {});
  for (Completion<Bitmap>& answer : waiting) answer.Set(Bitmap());
}

}  // namespace nk
