#include "platform/webview/HtmlShape.h"

#include <gumbo.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

namespace nk {

namespace {

// Every block the parser allocates, linked so that whatever is left when the parse ends or
// is abandoned is freed at once (the parser's own freeing walks the tree recursively).
struct alignas(std::max_align_t) Block {
  Block* prev;
  Block* next;
};

struct Arena {
  Block head{&head, &head};
  std::chrono::steady_clock::time_point deadline;
  const std::atomic<bool>* cancel = nullptr;
  unsigned calls = 0;
  std::jmp_buf escape;

  ~Arena() {
    for (Block* b = head.next; b != &head;) {
      Block* next = b->next;
      std::free(b);
      b = next;
    }
  }
};

void* Allocate(void* userdata, size_t size) {
  auto* arena = static_cast<Arena*>(userdata);
  // The parser allocates for every element, so this is where an abandoned parse stops.
  if ((++arena->calls & 63) == 0 &&
      ((arena->cancel && arena->cancel->load(std::memory_order_relaxed)) || std::chrono::steady_clock::now() > arena->deadline))
    std::longjmp(arena->escape, 1);
  auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
  if (!block) std::longjmp(arena->escape, 1);
  block->prev = &arena->head;
  block->next = arena->head.next;
  arena->head.next->prev = block;
  arena->head.next = block;
  return block + 1;
}

void Deallocate(void*, void* ptr) {
  if (!ptr) return;
  Block* block = static_cast<Block*>(ptr) - 1;
  block->prev->next = block->next;
  block->next->prev = block->prev;
  std::free(block);
}

// Only the parse runs between setjmp and the allocator's longjmp: no object with a
// destructor lives in these frames.
GumboOutput* ParseInArena(Arena& arena, const GumboOptions& options, std::string_view html) {
  if (setjmp(arena.escape) != 0) return nullptr;
  return gumbo_parse_with_options(&options, html.data(), html.size());
}

}  // namespace

std::optional<HtmlShape> HtmlShape::Measure(std::string_view html, std::chrono::steady_clock::time_point deadline,
                                            const std::atomic<bool>* cancel) {
  Arena arena;
  arena.deadline = deadline;
  arena.cancel = cancel;
  GumboOptions options = kGumboDefaultOptions;
  options.allocator = Allocate;
  options.deallocator = Deallocate;
  options.userdata = &arena;
  options.max_errors = 0;
  const GumboOutput* output = ParseInArena(arena, options, html);
  if (!output) return std::nullopt;
  HtmlShape shape;
  std::vector<std::pair<const GumboNode*, int>> open{{output->root, 1}};
  while (!open.empty()) {
    const auto [node, depth] = open.back();
    open.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
    ++shape.elements;
    shape.depth = std::max(shape.depth, depth);
    const GumboVector& children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) open.emplace_back(static_cast<const GumboNode*>(children.data[i]), depth + 1);
  }
  return shape;
}

}  // namespace nk
