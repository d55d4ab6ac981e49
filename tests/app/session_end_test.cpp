/*
 * Checks the order in which a session of the game comes down: its scene must end while the game
 * state and the session's own context can still be reached. Small nodes are added to the running
 * scene and note what they find in onExit() and in their destructor, writing to a struct that the
 * test keeps outside the session. The first tests end one session, made by HostSession or by the
 * game fixture. The last one runs two sessions at once, ends the older first and looks for
 * anything that strayed into the newer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "app/game_state.h"
#include "harness/game_test.h"
#include "platform/headless/recording_audio_device.h"
#include "platform/headless/temp_folder.h"
#include "platform/host/host_session.h"

namespace {

// What a node of the running scene finds of the game state when its scene ends.
struct Sighting {
  // Empty means that no game state was there, or that the step never ran; the two bools below tell
  // these apart.
  std::optional<int> hintsAtExit;
  std::optional<int> hintsAtDestruction;
  bool exited = false;
  bool destroyed = false;
};

// Asks hasGameState() first because gameState() aborts without a state, which would end the whole
// test program instead of failing one check.
std::optional<int> hintsNow() {
  if (!app::hasGameState()) return std::nullopt;
  return app::gameState().HINTS;
}

// Keeps only a reference to the sighting, since the node is gone by the time the test reads it.
// The sighting must therefore outlive the scene.
class StateReader : public engine::Node {
 public:
  explicit StateReader(Sighting& sighting) : sighting_(sighting) {}
  ~StateReader() override {
    sighting_.destroyed = true;
    sighting_.hintsAtDestruction = hintsNow();
  }
  void onExit() override {
    sighting_.exited = true;
    sighting_.hintsAtExit = hintsNow();
    Node::onExit();
  }

 private:
  Sighting& sighting_;
};

// kHintsAtLoad is the right answer at both moments because nothing in these tests changes the
// hints. An empty value or another number means the state went first.
void expectTheStateWasThere(const Sighting& sighting) {
  EXPECT_TRUE(sighting.exited);
  EXPECT_TRUE(sighting.destroyed);
  EXPECT_EQ(sighting.hintsAtExit, std::optional<int>(kHintsAtLoad))
      << "the scene's exit ran after the game state had gone";
  EXPECT_EQ(sighting.hintsAtDestruction, std::optional<int>(kHintsAtLoad))
      << "the scene was destroyed after the game state had gone";
}

TEST(SessionEnd, TheRunningSceneEndsWhileTheGameStateStands) {
  engine::TempFolder folder("session-end");
  // Declared outside the block below, as the node writes to it while the session is being
  // destroyed at the closing brace.
  Sighting sighting;
  {
    engine::ContextConfig config;
    config.assetRoot = DETECTIVE_ASSET_DIR;
    config.storeFile = folder.path() / "settings.json";
    engine::HostSession session(std::move(config), [] { return makeGameApplication(); });
    ASSERT_TRUE(session.start());
    session.frame(engine::toMicros(0.1));
    session.context().director().runningScene()->addChild(std::make_unique<StateReader>(sighting));
  }
  expectTheStateWasThere(sighting);
  EXPECT_FALSE(app::hasGameState());
  EXPECT_FALSE(engine::hasContext());
}

// The game tests' fixture, made and ended by hand so the test can look after its end.
class OneGame : public harness::GameTest {
 public:
  // gtest leaves TestBody() pure virtual, so a fixture made by hand needs one, even if empty.
  void TestBody() override {}
  // Returns void because ASSERT_TRUE leaves the function with a bare return. After such a failure
  // no node is added, and expectTheStateWasThere() fails too.
  void startWithReader(Sighting& sighting) {
    ASSERT_TRUE(start());
    frame();
    scene()->addChild(std::make_unique<StateReader>(sighting));
  }
};

TEST(SessionEnd, TheGameFixtureEndsItsSceneWhileTheGameStateStands) {
  Sighting sighting;
  {
    OneGame game;
    game.startWithReader(sighting);
  }
  expectTheStateWasThere(sighting);
  EXPECT_FALSE(app::hasGameState());
}

// What a node of an ending scene reaches on its way out: the context current at its exit and at its
// destruction. On its exit it also logs a line and plays a sound, which belong to its own session.
struct Farewells {
  const engine::Context* atExit = nullptr;
  const engine::Context* atDestruction = nullptr;
};

constexpr const char* kFarewellLine = "farewell from the older session";
constexpr const char* kFarewellSound = "Farewell.mp3";

// Asks for the context through the global engine::context(), as a scene's own code would, so it
// shows which session is current at that moment. The log line and the sound go the same way and
// would land in the wrong session if that were the newer one.
class Farewell : public engine::Node {
 public:
  explicit Farewell(Farewells& seen) : seen_(seen) {}
  ~Farewell() override { seen_.atDestruction = &engine::context(); }
  void onExit() override {
    seen_.atExit = &engine::context();
    engine::log("%s", kFarewellLine);
    engine::context().audio().playEffect(kFarewellSound);
    Node::onExit();
  }

 private:
  Farewells& seen_;
};

// A session of the game, started, with a running scene; the newer of two is asked what reached it.
class LiveSession {
 public:
  virtual ~LiveSession() = default;
  virtual engine::Context& context() = 0;
  virtual bool logged(const std::string& line) = 0;
  virtual std::vector<std::string> effects() = 0;
  void addToRunningScene(std::unique_ptr<engine::Node> node) {
    context().director().runningScene()->addChild(std::move(node));
  }
};

// A game run by HostSession, with its log lines gathered in a vector and its sounds read from the
// audio calls.
class HostedGame : public LiveSession {
 public:
  explicit HostedGame(const std::filesystem::path& store)
      : session_(config(store), [] { return makeGameApplication(); }) {
    // EXPECT and not ASSERT: the return inside ASSERT does not compile in a constructor.
    EXPECT_TRUE(session_.start());
    session_.frame(engine::toMicros(0.1));
  }
  engine::Context& context() override { return session_.context(); }
  bool logged(const std::string& line) override {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
  }
  std::vector<std::string> effects() override {
    std::vector<std::string> files;
    for (const engine::AudioCall& call : context().audio().calls()) {
      if (call.kind == engine::AudioCall::Kind::EffectPlay) files.push_back(call.file);
    }
    return files;
  }

 private:
  // Called while the members are still being made. The sink keeps this, so the object must stay
  // where it is; makeSession() builds it on the heap and hands out only the pointer.
  engine::ContextConfig config(const std::filesystem::path& store) {
    engine::ContextConfig made;
    made.assetRoot = DETECTIVE_ASSET_DIR;
    made.storeFile = store;
    made.audioDevice = std::make_unique<engine::RecordingAudioDevice>();
    made.logSink = [this](std::string_view line) { lines_.emplace_back(line); };
    return made;
  }

  std::vector<std::string> lines_;  // before the session, which writes to it until it ends
  engine::HostSession session_;
};

// The same game run by the test fixture. It takes a store path only to fit makeSession() and does
// not use it.
class FixtureGame : public LiveSession, public harness::GameTest {
 public:
  explicit FixtureGame(const std::filesystem::path&) {
    EXPECT_TRUE(start());
    frame();
  }
  void TestBody() override {}
  engine::Context& context() override { return ctx(); }
  // The qualified name is needed: a plain logged(line) would call this override again without end.
  bool logged(const std::string& line) override { return GameTest::logged(line); }
  std::vector<std::string> effects() override { return effectsPlayed(); }
};

struct SessionKind {
  const char* name;
  std::unique_ptr<LiveSession> (*make)(const std::filesystem::path& store);
};

// gtest finds this by its name and prints the kind's name in messages instead of the raw bytes of
// the struct.
void PrintTo(const SessionKind& kind, std::ostream* out) {
  *out << kind.name;
}

template <class Session>
std::unique_ptr<LiveSession> makeSession(const std::filesystem::path& store) {
  return std::make_unique<Session>(store);
}

class TwoSessions : public ::testing::TestWithParam<SessionKind> {};

// The newer session is made last and so is current when the older one ends. The older must still
// see its own context throughout its ending, and the newer must be current again afterwards.
TEST_P(TwoSessions, TheOlderEndingFirstEndsItsScenesOnItsOwnContext) {
  engine::TempFolder folder("session-end");
  Farewells seen;
  auto older = GetParam().make(folder.path() / "older.json");
  auto newer = GetParam().make(folder.path() / "newer.json");
  // Taken now because older is null after the reset. From then on the address is only compared,
  // never followed.
  const engine::Context* olderContext = &older->context();
  older->addToRunningScene(std::make_unique<Farewell>(seen));

  older.reset();
  EXPECT_EQ(seen.atExit, olderContext) << "the older scene's exit ran on the newer context";
  EXPECT_EQ(seen.atDestruction, olderContext);
  EXPECT_FALSE(newer->logged(kFarewellLine)) << "the older scene logged into the newer session";
  const std::vector<std::string> newerEffects = newer->effects();
  // An exact count of 0 for this one file, since the newer session may have played sounds of its
  // own.
  EXPECT_EQ(std::count(newerEffects.begin(), newerEffects.end(), kFarewellSound), 0)
      << "the older scene played its sound on the newer session";
  EXPECT_EQ(&engine::context(), &newer->context());

  newer.reset();
  EXPECT_FALSE(engine::hasContext());
  EXPECT_FALSE(app::hasGameState());
}

// Runs the test once for each kind of session; the last argument makes the kind's name a part of
// the test's name.
INSTANTIATE_TEST_SUITE_P(Hosts, TwoSessions,
                         ::testing::Values(SessionKind{"HostSession", &makeSession<HostedGame>},
                                           SessionKind{"GameFixture", &makeSession<FixtureGame>}),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
