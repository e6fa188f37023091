/*
 * Draws by index from the caller's list, which shrinks with each draw and is refilled only once
 * empty.
 */
#include "platform/core/ShuffleBag.h"

#include "platform/core/Assert.h"
#include "platform/core/Random.h"

namespace nk {

ShuffleBag::Source ShuffleBag::From(Random& random) {
  return [&random](int count) { return random.Range(0, count); };
}

void ShuffleBag::Fill(int count) {
  numbers_.clear();
  for (int i = 1; i <= count; ++i) numbers_.push_back(i);
}

int ShuffleBag::Draw(int count) {
  if (numbers_.empty()) Fill(count);
  // Still empty when count is below 1; the source must not be asked for an index then.
  if (numbers_.empty()) return 0;
  const int size = static_cast<int>(numbers_.size());
  const int at = source_(size);
  NK_ASSERT(at >= 0 && at < size, "a shuffle bag's source answers an index of the bag");
  const int drawn = numbers_[static_cast<std::size_t>(at)];
  // With 1, 2, 3 left, index 1 draws 2 and leaves 1, 3.
  numbers_.erase(numbers_.begin() + at);
  return drawn;
}

}  // namespace nk
