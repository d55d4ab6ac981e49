/*
 * Taps the hint button of the probe scene and checks what a hint costs, logs, plays and shows.
 * Tests that need a special stock set HINTS before the scene is built, because the scene's init
 * copies it into the count that the label shows. Results are then read back from the game state,
 * the label, the log, the particles and the store on disk. The last test checks saturatingAdd
 * without any scene.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <nlohmann/json.hpp>

#include "tests/kit/probe_test.h"

namespace kit_test {
namespace {

class Hints : public ProbeTest {
 protected:
  int storedHints() {
    const nlohmann::json values = storeFileValues();
    // The key is tested first because operator[] on a const json object must not be given a
    // missing key. ADD_FAILURE is used because the fatal macros return void and cannot stand in a
    // function that returns int. The -1 differs from every count the callers expect.
    if (!values.contains("Get Hint")) {
      ADD_FAILURE() << "no \"Get Hint\" on disk";
      return -1;
    }
    return values["Get Hint"].get<int>();
  }
};

TEST_F(Hints, EmptyStockChangesNothing) {
  state().HINTS = 0;
  ProbeScene* probe = runProbe();
  clearRecords();
  touchDown(961, 64);
  EXPECT_EQ(logLines(), (std::vector<std::string>{"not buy hints", "no hint available"}));
  EXPECT_TRUE(effectsPlayed().empty());
  EXPECT_TRUE(probe->hintParticles().empty());
  EXPECT_EQ(probe->hud.hintCountLabel()->string(), "0");
  EXPECT_EQ(storeFlushes(), 0);
}

TEST_F(Hints, LastHintIsSpentPersistedAndPointsAtTheFirstUnfoundObject) {
  state().HINTS = 1;
  ProbeScene* probe = runProbe();
  clearRecords();
  touchDown(961, 64);
  EXPECT_EQ(state().HINTS, 0);
  EXPECT_EQ(probe->hud.hintCountLabel()->string(), "0");
  EXPECT_EQ(storeFlushes(), 1);
  EXPECT_EQ(storedHints(), 0);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"other button.mp3"});
  ASSERT_EQ(probe->hintParticles().size(), 1u);
  engine::ParticleSystem* particle = probe->hintParticles()[0];
  EXPECT_EQ(particle->zOrder(), 2);
  EXPECT_EQ(particle->position(), probe->objects[0]->position());
  EXPECT_EQ(particle->describe(), "hideen_obj_hint_partical.plist");
  // The first entry of the hint order logs no "hint N display" line.
  EXPECT_EQ(logLines(), (std::vector<std::string>{"not buy hints", "not buy hints"}));
}

struct EntryCase {
  int firstUnfound;  // 0-based entry of the hint order
  const char* line;
  friend std::ostream& operator<<(std::ostream& out, const EntryCase& c) {
    return out << "first unfound entry " << c.firstUnfound + 1;
  }
};

class HintEntries : public Hints, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(HintEntries, SkipFoundObjectsAndLogTheEntry) {
  ProbeScene* probe = runProbe();
  // Finding the earlier entries sets their marks, so the hint has to pass over them. With
  // firstUnfound 5, objects 0 to 4 are found and the particle must sit on objects[5].
  for (int i = 0; i < GetParam().firstUnfound; ++i) tapObject(*probe, i);
  clearRecords();
  tapHint();
  ASSERT_EQ(probe->hintParticles().size(), 1u);
  const auto index = static_cast<std::size_t>(GetParam().firstUnfound);
  EXPECT_EQ(probe->hintParticles()[0]->position(), probe->objects[index]->position());
  EXPECT_TRUE(logged(GetParam().line));
}

// The number in the line is not always the entry: with nine objects found the tenth is marked, yet
// the log still says 7.
INSTANTIATE_TEST_SUITE_P(Order, HintEntries,
                         ::testing::Values(EntryCase{1, "hint 2 display"},
                                           EntryCase{5, "hint 6 display"},
                                           EntryCase{6, "hint 7 display"},
                                           EntryCase{9, "hint 7 display"}));

// A hint leaves the found marks alone, so the second one stops at the same entry. The stock goes
// from 5 to 3, and the first particle stays beside the second.
TEST_F(Hints, TwoHintsWithoutAFindMarkTheSameObject) {
  ProbeScene* probe = runProbe();
  tapHint();
  tapHint();
  EXPECT_EQ(state().HINTS, 3);
  ASSERT_EQ(probe->hintParticles().size(), 2u);
  EXPECT_EQ(probe->hintParticles()[0]->position(), probe->hintParticles()[1]->position());
}

// With all ten marks set there is no target left, but the hint is still paid for: 5 becomes 4.
TEST_F(Hints, AllFoundSpendsTheHintButShowsNoParticle) {
  ProbeScene* probe = runProbe();
  for (int i = 0; i < kProbeObjects; ++i) tapObject(*probe, i);
  clearRecords();
  tapHint();
  EXPECT_EQ(state().HINTS, 4);
  EXPECT_EQ(probe->hud.hintCountLabel()->string(), "4");
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"other button.mp3"});
  EXPECT_TRUE(logged("no hint"));
  EXPECT_TRUE(probe->hintParticles().empty());
}

TEST_F(Hints, HugeStockFormatsAndCountsDownWithoutOverflow) {
  state().HINTS = INT32_MAX;
  ProbeScene* probe = runProbe();
  EXPECT_EQ(probe->hud.hintCountLabel()->string(), "2147483647");
  tapHint();
  EXPECT_EQ(state().HINTS, INT32_MAX - 1);
  EXPECT_EQ(probe->hud.hintCountLabel()->string(), "2147483646");
  EXPECT_EQ(storedHints(), INT32_MAX - 1);
}

TEST(SaturatingAdd, ClampsAtBothEnds) {
  struct Case {
    std::int32_t a, b, sum;
  };
  // INT32_MAX - 1 plus 3 clamps although there was room for 1. INT32_MIN plus INT32_MAX is -1 and
  // must come through unclamped.
  const Case cases[] = {{2, 3, 5},
                        {INT32_MAX, 1, INT32_MAX},
                        {INT32_MAX - 1, 3, INT32_MAX},
                        {INT32_MIN, -1, INT32_MIN},
                        {INT32_MIN, INT32_MAX, -1},
                        {-5, -5, -10}};
  for (const Case& c : cases) EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace kit_test
