// The frame rule as a container, for everything the loop runs once a frame (updates, tasks,
// timers, tweens, systems): an item added now waits in a queue and joins at the start of the
// next pass, so nothing added during a pass runs in it; an item removed during a pass is
// marked (set to null) and swept at the pass's end, so the pass's indices stay valid; an
// owning handle removed is kept until then, so what it owns outlives the pass that may
// still be inside it. Items are nullable handles (raw or smart pointers); null marks a
// removed one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace nk {

template <class T>
class FrameList {
 public:
  // Queues an item: it joins at the start of the next pass.
  void Add(T item) { queued_.push_back(std::move(item)); }

  // Starts a pass: the queued items join, in the order they were added. Returns them (they
  // stay valid until the pass's Sweep).
  std::span<T> Join() {
    const std::size_t from = items_.size();
    for (T& item : queued_)
      if (item) items_.push_back(std::move(item));
    queued_.clear();
    return std::span<T>(items_).subspan(from);
  }

  // Runs visit on each item that had joined when the visit began and is not removed; items
  // added meanwhile are queued for the next pass. Neither Sweep nor TakeAll may run inside.
  // The item a few places ahead is fetched meanwhile: the items live apart on the heap, and
  // a visit that reads each one would otherwise wait for memory at every step.
  template <class F>
  void Visit(F&& visit) {
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (i + kAhead < count && items_[i + kAhead]) __builtin_prefetch(&*items_[i + kAhead]);
      if (items_[i]) visit(items_[i]);
    }
  }

  // Marks the joined item at index removed; it is skipped from now on and swept later.
  void RemoveAt(std::size_t index) {
    if (!items_[index]) return;
    removed_.push_back(std::exchange(items_[index], nullptr));
    ++holes_;
  }
  // Removes an item wherever it is: a queued one is dropped, a joined one marked.
  void Remove(const T& item) {
    for (T& queued : queued_)
      if (queued == item) queued = nullptr;
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == item) RemoveAt(i);
  }

  // Ends a pass: removes the marked items and those for which ended(item) holds, keeping
  // the order of the rest. Returns whether any item moved (indices changed).
  template <class Ended>
  bool Sweep(Ended&& ended) {
    const std::size_t before = items_.size();
    std::erase_if(items_, [&](T& item) { return !item || ended(item); });
    holes_ = 0;
    removed_.clear();
    return items_.size() != before;
  }
  bool Sweep() {
    if (holes_ == 0) return false;
    return Sweep([](const T&) { return false; });
  }

  // Visits the joined and the queued items alike, for queries and bulk changes.
  template <class Visit>
  void ForEach(Visit&& visit) {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i]) visit(items_[i]);
    for (std::size_t i = 0; i < queued_.size(); ++i)
      if (queued_[i]) visit(queued_[i]);
  }
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const T& item : items_)
      if (item) visit(item);
    for (const T& item : queued_)
      if (item) visit(item);
  }

  // The joined items by index, for owners that keep an item's index.
  T& operator[](std::size_t index) { return items_[index]; }
  std::size_t joinedCount() const { return items_.size(); }
  // Items not removed, joined or queued.
  std::size_t size() const {
    return items_.size() - holes_ +
           static_cast<std::size_t>(std::count_if(queued_.begin(), queued_.end(), [](const T& t) { return bool(t); }));
  }
  bool empty() const { return size() == 0; }

  // Takes every item out (joined first, then queued), leaving the list empty: for shutdown,
  // where destroying an item may add or remove others.
  std::vector<T> TakeAll() {
    std::vector<T> all = std::move(items_);
    for (T& item : queued_) all.push_back(std::move(item));
    items_.clear();
    queued_.clear();
    removed_.clear();
    holes_ = 0;
    std::erase_if(all, [](const T& t) { return !t; });
    return all;
  }

 private:
  static constexpr std::size_t kAhead = 4;
  std::vector<T> items_;
  std::vector<T> queued_;
  std::vector<T> removed_;  // since the last sweep
  std::size_t holes_ = 0;
};

}  // namespace nk
