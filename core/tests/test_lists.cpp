/*
 * Exercises lists that own their items and lists that only refer to them, using items that report
 * their own destruction to a counter or a log kept by the test. Positions start at 1, so the
 * checks cover position 0, negative positions and positions past the end. What matters throughout
 * is who frees an item, and whether it has already left the list when its destructor runs.
 */
#include <gtest/gtest.h>

#include "TestClasses.h"

namespace {

// Counts destructions so ownership can be seen.
struct Tracked : TObject {
  explicit Tracked(int* counter) : counter(counter) {}
  ~Tracked() override { ++*counter; }
  int* counter;
};

// Counts like Tracked, but is a VeskObjectClass without a parent.
struct TrackedObject : VeskObjectClass {
  TrackedObject(int* counter) : VeskObjectClass(nullptr), counter(counter) {}
  ~TrackedObject() override { ++*counter; }
  int* counter;
};

TEST(VeskObjectListTest, OneBasedAccess) {
  VeskObjectListClass list;
  int freed = 0;
  auto* first = list.Add(std::make_unique<TrackedObject>(&freed));
  list.Add(std::make_unique<TrackedObject>(&freed));
  EXPECT_EQ(list.GetItem(0), nullptr);
  EXPECT_EQ(list.GetItem(-5), nullptr);
  EXPECT_EQ(list.GetItem(1), first);
  try {
    list.GetItem(3);
    FAIL();
  } catch (const EListError& e) {
    // The message counts from 0, so position 3 is reported as 2.
    EXPECT_EQ(e.message(), QStringLiteral("List index out of bounds (2)"));
  }
  EXPECT_TRUE(list.Remove(first));  // an owning list frees what it removes
  EXPECT_EQ(freed, 1);
  list.Clear();
  EXPECT_EQ(freed, 2);
}

// Remembers the size of the list it was in when it is freed.
struct Watcher {
  Watcher(int id, const VeskOwningList<Watcher>* list, std::vector<std::pair<int, int>>* log)
      : id(id), list(list), log(log) {}
  // Reads the list while the item is being freed, so the list must still exist at that moment.
  ~Watcher() { log->emplace_back(id, list->count()); }
  int id;
  const VeskOwningList<Watcher>* list;
  std::vector<std::pair<int, int>>* log;
};

std::vector<int> Ids(const VeskOwningList<Watcher>& list) {
  std::vector<int> ids;
  for (const auto& w : list) ids.push_back(w->id);
  return ids;
}

TEST(VeskObjectListTest, OrderOperationsKeepOwnership) {
  // Declared outside the inner block so that the log outlives the list whose items write to it.
  std::vector<std::pair<int, int>> freed;
  {
    VeskOwningList<Watcher> list;
    for (int id : {1, 2, 3}) list.Add(std::make_unique<Watcher>(id, &list, &freed));
    list.Insert(1, std::make_unique<Watcher>(0, &list, &freed));
    list.Insert(99, std::make_unique<Watcher>(4, &list, &freed));  // past the end appends
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 1, 2, 3, 4}));
    list.Move(1, 5);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3, 4, 0}));
    std::unique_ptr<Watcher> taken = list.Extract(2);  // handed back, not freed
    EXPECT_EQ(taken->id, 2);
    EXPECT_TRUE(freed.empty());
    list.Sort([](const Watcher* a, const Watcher* b) { return a->id > b->id; });
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 3, 1, 0}));
    EXPECT_EQ(list.IndexOf(list.GetItem(3)), 3);
    // 0 means not found here, whereas ObjectListClass answers -1.
    EXPECT_EQ(list.IndexOf(taken.get()), 0);
    EXPECT_THROW(list.Move(0, 1), EListError);
    EXPECT_THROW(list.Delete(5), EListError);
    list.Delete(1);  // out of the list before it is freed
    ASSERT_EQ(freed.size(), 1u);
    // Id 4 stood first after the sort, and three items were left when its destructor ran.
    EXPECT_EQ(freed[0], std::make_pair(4, 3));
    list.Clear();  // an item freed by Clear sees an empty list
    EXPECT_EQ(freed.size(), 4u);
    EXPECT_EQ(freed.back().second, 0);
    EXPECT_TRUE(list.isEmpty());
    // Freed inside the block, because its destructor still asks list for its count.
    taken.reset();
  }
  EXPECT_EQ(freed.size(), 5u);
}

TEST(VeskObjectListTest, ReferenceListNeverFrees) {
  int freed = 0;
  TrackedObject a(&freed);
  VeskObjectClass holder(nullptr);
  holder.AddReference(&a);
  holder.RemoveReference(&a);
  EXPECT_EQ(freed, 0);
}

TEST(ObjectListClassTest, AddRemoveDeleteAndOwnership) {
  int freed = 0;
  ObjectListClass list(true);
  auto* a = new Tracked(&freed);
  auto* b = new Tracked(&freed);
  EXPECT_EQ(list.Add(a), 1);
  EXPECT_EQ(list.Add(b), 2);
  // A null entry takes up a place like any other item.
  EXPECT_EQ(list.Add(nullptr), 3);
  EXPECT_EQ(list.IndexOf(b), 2);
  EXPECT_EQ(list.Remove(a), 1);  // Remove never frees
  EXPECT_EQ(freed, 0);
  EXPECT_EQ(list.Get(1), b);
  list.Put(1, b);  // the same object at its own place frees nothing
  EXPECT_EQ(freed, 0);
  list.Delete(1);  // Delete frees in an owning list
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(list.IndexOf(a), -1);
  // Remove handed a back to the test, which therefore frees it.
  delete a;
}

TEST(ObjectListClassTest, ErrorsLeaveTheListUnchanged) {
  ObjectListClass list;
  Tracked* none = nullptr;
  int freed = 0;
  Tracked t(&freed);
  list.Add(&t);
  for (int bad : {0, 2, -1}) {
    EXPECT_THROW(list.Get(bad), EListError);
    EXPECT_THROW(list.Delete(bad), EListError);
  }
  // t is already in the list when the filter is set; only the next Add is refused.
  list.SetItemClass([](const TObject* o) { return dynamic_cast<const VeskObjectClass*>(o) != nullptr; });
  try {
    list.Add(&t);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Adding object of incorrect class to list"));
  }
  EXPECT_EQ(list.Add(none), 2);  // none is always accepted
  EXPECT_EQ(list.count(), 2);
  EXPECT_THROW(list.setCount(-1), EListError);
  // Two entries are held, so a capacity of 1 would be too small.
  EXPECT_THROW(list.setCapacity(1), EListError);
}

TEST(ObjectListClassTest, GrowthSteps) {
  ObjectListClass list;
  std::vector<int> capacities;
  int last = 0;
  for (int i = 0; i < 95; ++i) {
    list.Add(nullptr);
    if (list.capacity() != last) capacities.push_back(last = list.capacity());
  }
  // Steps of 4 lead to 12 and steps of 16 to 76; the last step is 19, a quarter of 76.
  EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95}));
}

TEST(ObjectListClassTest, ShrinkingTheCountFreesOwnedItems) {
  int freed = 0;
  ObjectListClass list(true);
  for (int i = 0; i < 3; ++i) list.Add(new Tracked(&freed));
  list.setCount(1);
  EXPECT_EQ(freed, 2);
  // Growing the count fills the new place with null.
  list.setCount(2);
  EXPECT_EQ(list.Get(2), nullptr);
}

}  // namespace
