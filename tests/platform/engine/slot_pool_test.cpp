#include "platform/engine/slot_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Pool = engine::SlotPool<std::string, 4>;

TEST(SlotPoolTest, ObjectsKeepTheirPlaceWhileThePoolGrowsAndReleasedSlotsAreReused) {
  Pool pool;
  std::vector<std::string*> made;
  for (int i = 0; i < 10; ++i) made.push_back(&pool.make(std::to_string(i)));
  EXPECT_EQ(pool.chunks(), 3u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(*made[i], std::to_string(i));

  pool.release(*made[3]);
  pool.release(*made[7]);
  // The last released goes first, and neither needs a new chunk.
  EXPECT_EQ(&pool.make("x"), made[7]);
  EXPECT_EQ(&pool.make("y"), made[3]);
  EXPECT_EQ(pool.chunks(), 3u);
  EXPECT_EQ(pool.inUse(), 10u);
  for (std::string* object : made) pool.release(*object);
}

TEST(SlotPoolTest, ReleasingDestroysAtOnceAndAnEmptyPoolKeepsOneChunk) {
  engine::SlotPool<std::shared_ptr<int>, 2> pool;
  auto held = std::make_shared<int>(1);
  std::vector<std::shared_ptr<int>*> made;
  for (int i = 0; i < 5; ++i) made.push_back(&pool.make(held));
  EXPECT_EQ(held.use_count(), 6);
  pool.release(*made[0]);
  EXPECT_EQ(held.use_count(), 5);
  for (int i = 1; i < 5; ++i) pool.release(*made[i]);
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(pool.chunks(), 1u);
  // The kept chunk serves again from its start.
  EXPECT_EQ(&pool.make(held), made[0]);
  pool.release(*made[0]);
}

}  // namespace
