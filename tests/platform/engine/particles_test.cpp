/*
 * Checks the particle code in two stages. The parsing tests feed property list text straight to
 * the parser and need no engine context; the rest build particle systems, advance them by hand or
 * through the director, and look at the living particles. The last tests go through asset files,
 * where a missing or broken file falls back to the built-in look, an oversized one gives no system
 * at all, and each outcome is remembered for the context.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"
#include "platform/engine/particle_library.h"
#include "platform/engine/particles.h"
#include "platform/files/whole_file.h"

namespace engine_test {
namespace {

using engine::ParticleDescription;
using engine::ParticleSystem;

const char* kFullDescription = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<!-- a comment with a > inside -->
<plist version="1.0">
<dict>
  <key>maxParticles</key><integer>25</integer>
  <key>duration</key><real>2.5</real>
  <key>particleLifespan</key><real>0.5</real>
  <key>particleLifespanVariance</key><real>0.1</real>
  <key>speed</key><real>30</real>
  <key>speedVariance</key><real>5</real>
  <key>angle</key><real>45</real>
  <key>angleVariance</key><real>10</real>
  <key>startParticleSize</key><real>12</real>
  <key>finishParticleSize</key><real>2</real>
  <key>startColorRed</key><real>0.1</real>
  <key>startColorGreen</key><real>0.2</real>
  <key>startColorBlue</key><real>0.3</real>
  <key>startColorAlpha</key><real>0.4</real>
  <key>finishColorRed</key><real>0.5</real>
  <key>finishColorGreen</key><real>0.6</real>
  <key>finishColorBlue</key><real>0.7</real>
  <key>finishColorAlpha</key><real>0.8</real>
  <key>sourcePositionVariancex</key><real>7</real>
  <key>sourcePositionVariancey</key><real>8</real>
  <key>gravityx</key><real>-3</real>
  <key>gravityy</key><real>-9.5</real>
  <key>textureFileName</key><string>spark.png</string>
  <key>blendAdditive</key><true/>
  <key>emitterType</key><integer>0</integer>
</dict>
</plist>
)";

TEST(ParticleDescriptionParsing, ReadsEveryKeyItKnows) {
  ParticleDescription d;
  std::string error;
  ASSERT_TRUE(engine::parseParticleDescription(kFullDescription, d, &error)) << error;
  EXPECT_EQ(d.maxParticles, 25);
  EXPECT_FLOAT_EQ(d.duration, 2.5f);
  EXPECT_FLOAT_EQ(d.lifespan, 0.5f);
  EXPECT_FLOAT_EQ(d.lifespanVariance, 0.1f);
  EXPECT_FLOAT_EQ(d.speed, 30);
  EXPECT_FLOAT_EQ(d.speedVariance, 5);
  EXPECT_FLOAT_EQ(d.angle, 45);
  EXPECT_FLOAT_EQ(d.angleVariance, 10);
  EXPECT_FLOAT_EQ(d.startSize, 12);
  EXPECT_FLOAT_EQ(d.finishSize, 2);
  // The eight colour parts all differ, so a swapped channel or a swap of start and finish would
  // show.
  EXPECT_EQ(d.startColor, (engine::Color4{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(d.finishColor, (engine::Color4{0.5f, 0.6f, 0.7f, 0.8f}));
  EXPECT_EQ(d.sourceVariance, (engine::Point{7, 8}));
  EXPECT_EQ(d.gravity, (engine::Point{-3, -9.5f}));
  EXPECT_EQ(d.textureName, "spark.png");
}

TEST(ParticleDescriptionParsing, ReadsTheShippedHintDescription) {
  const auto text = engine::readWholeFile(std::filesystem::path(DETECTIVE_SOURCE_DIR) / "assets" /
                                          "particles" / "hideen_obj_hint_partical.plist");
  // Skipping leaves the test here, so the empty result is not dereferenced below.
  if (!text) GTEST_SKIP() << "the asset source is not next to the tests";
  ParticleDescription d;
  std::string error;
  EXPECT_TRUE(engine::parseParticleDescription(*text, d, &error)) << error;
  EXPECT_GT(d.maxParticles, 0);
}

// A description holding one number for one key, the rest left to the built-in look.
std::string oneNumber(const std::string& key, const std::string& number) {
  // The number is passed as text, which lets the tests write values no float could hold, such as
  // 1e400 or nan. It is always wrapped as a real, even for the whole-number maxParticles.
  return "<plist><dict><key>" + key + "</key><real>" + number + "</real></dict></plist>";
}

TEST(ParticleDescriptionParsing, RefusesBrokenTextAndKeepsTheDescription) {
  struct Case {
    const char* what;
    std::string text;
    // Rows that name nothing keep the empty string, which find locates at position 0, so the check
    // on the name passes for them.
    const char* named = "";  // what the error must name
  };
  // The first rows break the structure, the others give a well-formed number outside its key's
  // range. 4.7e39 is above the largest float, about 3.4e38, and 1e400 is above the largest double,
  // about 1.8e308, so the range has to be checked before a value is narrowed.
  const Case cases[] = {
      {"empty", ""},
      {"not a property list", "hello world"},
      {"no closing dict", "<plist><dict><key>speed</key><real>3</real>"},
      {"value without a number", "<dict><key>speed</key><real>fast</real></dict>"},
      {"unclosed value", "<dict><key>speed</key><real>3</dict>"},
      {"value where a key belongs", "<dict><real>3</real></dict>"},
      {"nested dict", "<dict><key>speed</key><dict></dict></dict>"},
      // Numbers outside their key's range, which converting could overflow.
      {"two billion particles", oneNumber("maxParticles", "2000000000"), "maxParticles"},
      {"one particle over the cap", oneNumber("maxParticles", "5001"), "maxParticles"},
      {"a negative count", oneNumber("maxParticles", "-1"), "maxParticles"},
      {"a fractional count", oneNumber("maxParticles", "40.5"), "maxParticles"},
      {"a count beyond an int", oneNumber("maxParticles", "4.7e39"), "maxParticles"},
      {"beyond a float", oneNumber("speed", "4.7e39"), "speed"},
      {"beyond a double, read as infinity", oneNumber("speed", "1e400"), "speed"},
      {"infinity", oneNumber("duration", "inf"), "duration"},
      {"minus infinity", oneNumber("angle", "-infinity"), "angle"},
      {"not a number", oneNumber("gravityy", "nan"), "gravityy"},
      {"a lifespan over a million seconds", oneNumber("particleLifespan", "1000001"),
       "particleLifespan"},
      {"a spread over a million units", oneNumber("sourcePositionVariancex", "-1e7"),
       "sourcePositionVariancex"},
      {"a colour over 1", oneNumber("startColorRed", "1.5"), "startColorRed"},
      {"a colour below 0", oneNumber("finishColorAlpha", "-0.1"), "finishColorAlpha"},
  };
  for (const Case& c : cases) {
    ParticleDescription d;
    // A mark that must survive. In the row without a closing dict the parser meets a valid speed
    // of 3 before it fails; writing straight into the description would leave that 3 behind.
    d.speed = 77;
    std::string error;
    EXPECT_FALSE(engine::parseParticleDescription(c.text, d, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    EXPECT_FLOAT_EQ(d.speed, 77) << c.what << ": a failed parse changes nothing";
  }
}

TEST(ParticleDescriptionParsing, TakesNumbersAtTheEdgesOfTheirRanges) {
  // The accepted side of the limits refused above: 5000 particles pass where 5001 fail, and
  // colours may be exactly 0 or 1. A negative speed and a duration of -1 are valid, and so is a
  // number written with an exponent.
  const std::pair<const char*, const char*> cases[] = {
      {"maxParticles", "0"},  {"maxParticles", "5000"},  {"speed", "-1000000"},
      {"gravityy", "1e6"},    {"duration", "-1"},        {"particleLifespan", "0"},
      {"startColorRed", "0"}, {"finishColorAlpha", "1"},
  };
  for (const auto& [key, number] : cases) {
    ParticleDescription d;
    std::string error;
    EXPECT_TRUE(engine::parseParticleDescription(oneNumber(key, number), d, &error))
        << key << " " << number << ": " << error;
  }
}

TEST(ParticleDescriptionParsing, QuotesWhatItRefusesWithControlCharactersEscaped) {
  ParticleDescription d;
  std::string error;
  EXPECT_FALSE(engine::parseParticleDescription(oneNumber("speed\x1b[2J", "fa\nst"), d, &error));
  // The escape byte and the line break appear as visible text, so a quoted key or value cannot
  // split the message over two lines or steer a terminal.
  EXPECT_EQ(error, "key \"speed\\x1b[2J\" has no number: \"fa\\nst\"");
}

class Particles : public EngineTest {
 protected:
  // The emission rate follows from these two values, 40 / 2; the tests below count on it.
  static ParticleDescription steady() {
    ParticleDescription d;
    d.maxParticles = 40;
    d.lifespan = 2;  // 20 a second
    return d;
  }
};

TEST_F(Particles, EmitsMaxParticlesPerLifespanAndNeverMore) {
  ParticleSystem system(steady());
  system.advance(seconds(0.5));
  // 0.5 s at 20 a second.
  EXPECT_EQ(system.particles().size(), 10u);
  // Four more seconds, twice a lifespan, so early particles have died and been replaced. The lower
  // bound of 38 leaves room for one 0.1 s step's share of 2 particles.
  for (int i = 0; i < 40; ++i) system.advance(seconds(0.1));
  EXPECT_LE(system.particles().size(), 40u);
  EXPECT_GE(system.particles().size(), 38u);
}

TEST_F(Particles, RunsAreDeterministic) {
  ParticleDescription d = steady();
  // The spreads are set so that random numbers really are drawn. The two systems advance in turn,
  // so if they drew from one shared sequence they would get different numbers and drift apart.
  d.speedVariance = 20;
  d.angleVariance = 180;
  d.lifespanVariance = 0.5f;
  ParticleSystem a(d);
  ParticleSystem b(d);
  for (int i = 0; i < 50; ++i) {
    a.advance(seconds(1.0 / 60));
    b.advance(seconds(1.0 / 60));
  }
  // Equal sizes are asserted first, because the loop indexes both lists by the first one's size.
  ASSERT_EQ(a.particles().size(), b.particles().size());
  for (std::size_t i = 0; i < a.particles().size(); ++i) {
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    EXPECT_FLOAT_EQ(a.particles()[i].life, b.particles()[i].life);
  }
}

TEST_F(Particles, ParticlesMoveAgeAndFadeTowardsTheFinishLook) {
  ParticleDescription d = steady();
  d.angle = 0;
  d.angleVariance = 0;
  d.speed = 100;
  d.startSize = 20;
  d.finishSize = 0;
  ParticleSystem system(d);
  // 0.05 s at 20 a second is one particle.
  system.advance(seconds(0.05));  // emits one
  ASSERT_EQ(system.particles().size(), 1u);
  system.advance(seconds(1));
  const ParticleSystem::Particle& p = system.particles().front();
  // Exactly one second of movement at speed 100: the step that emitted the particle did not move
  // it as well, or it would be at 105.
  EXPECT_NEAR(p.position.x, 100, 1e-3);
  EXPECT_NEAR(p.position.y, 0, 1e-3);
  // 20 shrinking to 0 over two seconds is 10 after one. The second step has emitted more
  // particles, and front is still the oldest.
  EXPECT_NEAR(p.size, 10, 1e-3);  // halfway through a two-second life
  EXPECT_NEAR(p.color.a, 0.5f, 1e-3);
}

TEST_F(Particles, AFiniteEmitterStopsAndEmptiesOut) {
  ParticleDescription d = steady();
  d.duration = 1;
  ParticleSystem system(d);
  // 1.2 s in all, past the duration of 1 s but within the 2 s lifespan of the last particles, so
  // emission has ended while some are still alive.
  for (int i = 0; i < 12; ++i) system.advance(seconds(0.1));
  EXPECT_FALSE(system.isActive());
  const std::size_t left = system.particles().size();
  EXPECT_GT(left, 0u);
  // Longer than a lifespan, so whatever was left must die, even within a single step.
  system.advance(seconds(2.5));
  EXPECT_TRUE(system.particles().empty());
}

TEST_F(Particles, TheDirectorAdvancesRunningSystemsOnlyWhileUnpaused) {
  auto later = engine::Scene::create("Later");
  auto* waiting = later->addChild(std::make_unique<ParticleSystem>(steady()));
  // This system belongs to the first scene and goes with it when Later takes over, so it is not
  // read after that frame.
  auto* running = runNewScene()->addChild(std::make_unique<ParticleSystem>(steady()));
  advance(0.5);
  EXPECT_EQ(running->particles().size(), 10u);
  EXPECT_TRUE(waiting->particles().empty()) << "not in the running scene";
  director().pause();
  advance(1);
  // A paused second would have added 20 particles.
  EXPECT_EQ(running->particles().size(), 10u);
  director().resume();
  director().replaceScene(std::move(later));
  frame();
  advance(0.5);
  // At least, because the frame that applied the replacement may count towards the new scene as
  // well.
  EXPECT_GE(waiting->particles().size(), 10u);
}

TEST_F(Particles, AMissingDescriptionLogsOnceAndUsesTheBuiltInLook) {
  auto system = ParticleSystem::create("nowhere.plist");
  // Compared with a default description instead of a fixed number, so the test follows the
  // built-in look if that changes.
  EXPECT_EQ(system->description().maxParticles, ParticleDescription{}.maxParticles);
  EXPECT_EQ(system->describe(), "nowhere.plist");
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_NE(logLines()[0].find("nowhere.plist"), std::string::npos);
}

TEST_F(Particles, ABrokenDescriptionLogsOneLineAndUsesTheBuiltInLook) {
  writeAsset("broken.plist", "<plist><dict><key>speed</key><real>fast</real></dict></plist>");
  auto system = ParticleSystem::create("broken.plist");
  // The file does exist here, so the fallback comes from the failed parse, and the log names the
  // file.
  EXPECT_FLOAT_EQ(system->description().speed, ParticleDescription{}.speed);
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_NE(logLines()[0].find("broken.plist"), std::string::npos);
}

TEST_F(Particles, AHugeParticleCountLogsOneLineAndUsesTheBuiltInLook) {
  // 159 bytes that once asked for two billion particles at the first hint.
  writeAsset("greedy.plist",
             "<plist><dict><key>maxParticles</key><integer>2000000000</integer>"
             "<key>particleLifespan</key><real>0.001</real><key>duration</key><real>-1</real>"
             "</dict></plist>");
  auto system = ParticleSystem::create("greedy.plist");
  EXPECT_EQ(system->description().maxParticles, ParticleDescription{}.maxParticles);
  // The file's lifespan of 0.001 is in range on its own, yet it is dropped too: a description is
  // taken whole or not at all.
  EXPECT_FLOAT_EQ(system->description().lifespan, ParticleDescription{}.lifespan);
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_EQ(logLines()[0],
            "particles: \"greedy.plist\" is not readable (key \"maxParticles\" is "
            "\"2000000000\", not a whole number from 0 to 5000), using the built-in look");
}

TEST_F(Particles, ALongFrameEmitsNoMoreThanAFramesShare) {
  ParticleDescription d = steady();
  d.maxParticles = ParticleDescription::kMostParticles;
  d.lifespan = 1;  // 5000 a second
  ParticleSystem system(d);
  // A single one-second step owes 5000 particles; the cap on one frame has to hold it back, so
  // that a stall does not end in a burst.
  system.advance(seconds(1));
  EXPECT_EQ(system.particles().size(),
            static_cast<std::size_t>(ParticleSystem::kMostEmittedPerFrame));
}

TEST_F(Particles, ASystemMadeInCodeHoldsNoMoreThanTheMostParticles) {
  ParticleDescription d = steady();
  // The parser would refuse this count, but a description filled in by code never passes the
  // parser, so the system has to keep the limit itself.
  d.maxParticles = 20000;  // past the parser's range check
  d.lifespan = 100;
  ParticleSystem system(d);
  std::size_t most = 0;
  for (int i = 0; i < 150; ++i) {
    system.advance(seconds(1));
    // The peak is kept, because particles reach their 100 s lifespan within the 150 steps and the
    // count may drop again. Equality then shows both that the cap was reached and that it held.
    most = std::max(most, system.particles().size());
  }
  EXPECT_EQ(most, static_cast<std::size_t>(ParticleDescription::kMostParticles));
}

TEST_F(Particles, AReadableDescriptionShapesTheSystem) {
  writeAsset("spark.plist", kFullDescription);
  auto system = ParticleSystem::create("spark.plist");
  EXPECT_EQ(system->description().maxParticles, 25);
  EXPECT_EQ(system->description().textureName, "spark.png");
  // A good description is used without a word in the log.
  EXPECT_TRUE(logLines().empty());
}

// The full description padded with spaces to the given size: still a readable description.
std::string descriptionOfSize(std::size_t bytes) {
  std::string text = kFullDescription;
  // The size must not be smaller than the description, or resize would cut its end off instead of
  // padding it.
  text.resize(bytes, ' ');
  return text;
}

TEST_F(Particles, ADescriptionFileOverTheLimitIsRefusedAndGivesNoSystem) {
  constexpr std::size_t kLimit = engine::ParticleLibrary::kMostDescriptionBytes;
  // Ties the constant to the documented size: 1 << 20 is 1048576 bytes.
  ASSERT_EQ(kLimit, 1u << 20) << "the README promises 1 MiB";
  // The limit is inclusive: a file of exactly this size is read, and the one a single byte larger,
  // 1048577 bytes, is refused.
  writeAsset("ample.plist", descriptionOfSize(kLimit));
  writeAsset("large.plist", descriptionOfSize(kLimit + 1));
  auto ample = ParticleSystem::create("ample.plist");
  ASSERT_NE(ample, nullptr);
  EXPECT_EQ(ample->description().maxParticles, 25);
  EXPECT_TRUE(logLines().empty());
  // Unlike a missing or broken file, which still gives a system with the built-in look, an
  // oversized one gives null. Callers of create have to allow for that.
  EXPECT_EQ(ParticleSystem::create("large.plist"), nullptr);
  EXPECT_EQ(logLines(), std::vector<std::string>{
                            "particles: \"large.plist\" is not read (larger than 1 MiB: 1048577 "
                            "bytes), so no particles are drawn"});
}

TEST_F(Particles, EachDescriptionIsReadOncePerContextWithOneLogLine) {
  writeAsset("spark.plist", kFullDescription);
  writeAsset("broken.plist", "<plist><dict><key>speed</key><real>fast</real></dict></plist>");
  writeAsset("large.plist", descriptionOfSize(engine::ParticleLibrary::kMostDescriptionBytes + 1));
  // One file for each outcome: readable, broken, missing and too large.
  const struct {
    const char* file;
    int maxParticles;  // what every system made from it emits; -1: no system
  } cases[] = {
      {"spark.plist", 25},
      {"broken.plist", ParticleDescription{}.maxParticles},
      {"nowhere.plist", ParticleDescription{}.maxParticles},
      {"large.plist", -1},
  };
  for (const auto& c : cases) {
    // The first round reads the file, the next two must repeat its outcome although the file has
    // been rewritten in between. For nowhere.plist the rewrite creates the file, so this shows
    // that a failed look-up is remembered too, and for large.plist that the refusal is.
    for (int hint = 0; hint < 3; ++hint) {
      auto system = ParticleSystem::create(c.file);
      // A refused file gives no system, which the -1 stands for, so null is never dereferenced.
      EXPECT_EQ(system ? system->description().maxParticles : -1, c.maxParticles) << c.file;
      // What the file says later is not read again in this run.
      writeAsset(c.file, oneNumber("maxParticles", "3"));
    }
  }
  // Twelve systems were asked for from four files. The attempt on the missing file counts as a
  // read as well.
  EXPECT_EQ(ctx().particles().readCount(), 4);
  EXPECT_EQ(logLines().size(), 3u) << "one line each for the broken, missing and large files";
}

}  // namespace
}  // namespace engine_test
