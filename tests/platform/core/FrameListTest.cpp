/*
 * Checks that a list can be changed while it is being walked. Add queues an item, Join moves the
 * queue behind the indexable items, Visit walks those, and Sweep closes the gaps that removals
 * left. Removal during a visit marks a slot without shifting anything, so indices and owned items
 * stay valid until the sweep.
 */
#include "platform/core/FrameList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nk {
namespace {

// One pass as the loop runs it: join, visit, sweep.
template <class T, class Visit>
void Pass(FrameList<T>& list, Visit visit) {
  list.Join();
  list.Visit(visit);
  list.Sweep();
}

TEST(FrameList, AnItemAddedDuringAPassFirstRunsInTheNext) {
  FrameList<int*> list;
  int a = 1, b = 2;
  std::vector<int> seen;
  list.Add(&a);
  Pass(list, [&](int* item) {
    seen.push_back(*item);
    if (item == &a && seen.size() == 1) list.Add(&b);
  });
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_EQ(list.size(), 2u) << "a queued item counts";
  // The join at the start of this pass puts b behind a, so 1 and then 2 follow the 1 seen before.
  Pass(list, [&](int* item) { seen.push_back(*item); });
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
}

TEST(FrameList, AnItemRemovedDuringAPassIsSkippedAndSweptAtItsEnd) {
  FrameList<int*> list;
  int items[4] = {0, 1, 2, 3};
  for (int& i : items) list.Add(&i);
  list.Join();
  std::vector<int> seen;
  list.Visit([&](int* item) {
    seen.push_back(*item);
    if (*item == 1) {
      list.RemoveAt(2);      // a later one: skipped
      list.Remove(&items[0]);  // an earlier one: marked
      EXPECT_EQ(list[3], &items[3]) << "indices hold during the pass";
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 3}));
  // Marked items stop counting at once: 4 joined less 2 removed, although their slots are still
  // there.
  EXPECT_EQ(list.size(), 2u);
  EXPECT_TRUE(list.Sweep()) << "the sweep reports moved indices";
  ASSERT_EQ(list.joinedCount(), 2u);
  // The survivors slide forward in order, from slots 1 and 3 to 0 and 1, so an index kept across a
  // sweep that returned true is stale.
  EXPECT_EQ(list[0], &items[1]);
  EXPECT_EQ(list[1], &items[3]);
  EXPECT_FALSE(list.Sweep()) << "nothing marked: nothing moves";
}

TEST(FrameList, AnOwnedItemRemovedInsideItsOwnVisitLivesUntilTheSweep) {
  FrameList<std::shared_ptr<int>> list;
  auto owned = std::make_shared<int>(7);
  std::weak_ptr<int> watch = owned;
  // The move leaves the list as sole owner, so watch expires exactly when the list lets go.
  list.Add(std::move(owned));
  list.Join();
  list.Visit([&](const std::shared_ptr<int>& item) {
    list.RemoveAt(0);  // the handle the visit holds is now null
    EXPECT_FALSE(watch.expired()) << "what the visit is inside must stay alive";
    EXPECT_EQ(*watch.lock(), 7);
    (void)item;
  });
  EXPECT_FALSE(watch.expired());
  list.Sweep();
  EXPECT_TRUE(watch.expired()) << "released by the sweep";
}

TEST(FrameList, AQueuedItemRemovedNeverJoins) {
  FrameList<int*> list;
  int a = 1, b = 2;
  list.Add(&a);
  list.Add(&b);
  list.Remove(&a);
  std::vector<int*> joined;
  for (int* item : list.Join()) joined.push_back(item);
  EXPECT_EQ(joined, (std::vector<int*>{&b}));
  EXPECT_EQ(list.size(), 1u);
}

TEST(FrameList, SweepDropsEndedItemsAndKeepsTheOrder) {
  struct Job {
    int id;
    bool ended;
  };
  FrameList<std::shared_ptr<Job>> list;
  // Ids 1 and 3 start out ended.
  for (int id = 0; id < 5; ++id) list.Add(std::make_shared<Job>(Job{id, id % 2 == 1}));
  list.Join();
  list.Sweep([](const std::shared_ptr<Job>& job) { return job->ended; });
  std::vector<int> ids;
  list.ForEach([&](const std::shared_ptr<Job>& job) { ids.push_back(job->id); });
  EXPECT_EQ(ids, (std::vector<int>{0, 2, 4}));
}

TEST(FrameList, ForEachSeesJoinedAndQueuedAndTakeAllEmptiesBoth) {
  FrameList<int*> list;
  int a = 1, b = 2, c = 3;
  list.Add(&a);
  list.Join();
  list.Add(&b);
  list.Add(&c);
  // Removed while still queued, c is missing from the sum 1 + 2 and from what TakeAll returns.
  list.Remove(&c);
  int sum = 0;
  list.ForEach([&](int* item) { sum += *item; });
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(list.TakeAll(), (std::vector<int*>{&a, &b}));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.Join().empty());
}

}  // namespace
}  // namespace nk
