/*
 * Runs a HostSession around the probe application and checks its life from start to quit, above
 * all when settings reach the disk. Events are read from the shared probe record, while saved
 * values are read back from the settings file through a second store. The last test stands apart
 * and covers the registry that makes screens by name.
 */
#include "platform/host/host_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/temp_folder.h"
#include "platform/host/screen_registry.h"
#include "tests/platform/host/probe_app.h"

namespace {

class HostSessionTest : public ::testing::Test {
 protected:
  // The application is made by a callback that hands it the fixture's record, so a test can read
  // the events while the session owns the application. Passing false makes the application's
  // start() fail.
  std::unique_ptr<engine::HostSession> makeSession(bool startSucceeds = true) {
    engine::ContextConfig config;
    config.storeFile = storeFile();
    return std::make_unique<engine::HostSession>(std::move(config), [this, startSucceeds] {
      return std::make_unique<host_test::ProbeApp>(record_, startSucceeds);
    });
  }
  std::filesystem::path storeFile() const { return folder_.path() / "settings.json"; }
  // Opens a new store on the same file, so it sees only what was really written and not values
  // still pending in the session's memory.
  int storedInt(const std::string& key) const {
    engine::Logger quiet;
    return engine::SettingsStore(storeFile(), quiet).getInt(key);
  }

  // Lives in the fixture, so the folder is still there when a test's local session is destroyed
  // and writes its pending settings.
  engine::TempFolder folder_{"host-session-test"};
  std::shared_ptr<host_test::ProbeRecord> record_ = std::make_shared<host_test::ProbeRecord>();
};

TEST_F(HostSessionTest, StartRunsTheApplicationsStartEvent) {
  auto session = makeSession();
  ASSERT_TRUE(session->start());
  // One frame of 16667 us is stepped before looking, and the director's clock must then show
  // exactly that time.
  session->frame(16667);
  ASSERT_NE(session->context().director().runningScene(), nullptr);
  EXPECT_EQ(session->context().director().runningScene()->name(), "Probe");
  EXPECT_EQ(session->context().director().now(), 16667);
  EXPECT_FALSE(makeSession(false)->start());
}

TEST_F(HostSessionTest, BackgroundWritesWhatTheBackgroundEventSet) {
  auto session = makeSession();
  session->start();
  session->background();
  EXPECT_EQ(record_->events, std::vector<std::string>{"background"});
  // The probe sets this value inside its background event, so finding it on disk proves that the
  // session writes after the event and not before it.
  EXPECT_EQ(storedInt("Backgrounds"), 1);
  EXPECT_FALSE(session->context().store().hasPendingWrites());
  session->foreground();
  EXPECT_EQ(record_->events, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(HostSessionTest, QuitWritesPendingSettingsOnceAndEndsTheSession) {
  auto session = makeSession();
  session->start();
  session->context().store().setInt("Level", 4);
  EXPECT_FALSE(session->ended());
  session->quit();
  EXPECT_TRUE(session->ended());
  EXPECT_EQ(storedInt("Level"), 4);

  // A second quit writes nothing: a value set after the first one stays in memory only.
  session->context().store().setInt("Level", 5);
  session->quit();
  EXPECT_EQ(storedInt("Level"), 4);
}

TEST_F(HostSessionTest, TheGameEndingTheEngineEndsTheSession) {
  auto session = makeSession();
  session->start();
  // No quit() is called: ended() must also become true when the game stops the director itself.
  session->context().director().end();
  EXPECT_TRUE(session->ended());
}

TEST_F(HostSessionTest, DestroyingASessionWritesPendingSettings) {
  {
    // The inner scope destroys the session before the file is read; neither a flush nor a quit has
    // written the score by then.
    auto session = makeSession();
    session->start();
    session->context().store().setInt("Score", 70);
  }
  EXPECT_EQ(storedInt("Score"), 70);
}

TEST_F(HostSessionTest, EveryWriteOfTheSettingsIsHeardAndAFailedOneIsRemembered) {
  auto session = makeSession();
  std::vector<std::string> heard;
  // The observer tells a flush asked for by the game from a write the session makes on its own,
  // and gets the result of each.
  session->setSaveObserver([&heard](engine::HostSession::Save save, bool written) {
    heard.push_back(
        std::string(save == engine::HostSession::Save::GameFlush ? "flush" : "pending") +
        (written ? " written" : " failed"));
  });
  session->start();
  engine::SettingsStore& store = session->context().store();
  store.setInt("Level", 1);
  store.flush();
  // Each call raises "Backgrounds" by one, so there is something pending both times and two
  // "pending written" entries are expected.
  session->background();  // the probe counts its backgrounds in the store
  session->background();
  EXPECT_FALSE(session->saveFailed());

  // The store's folder is replaced by a plain file: no write can succeed from now on.
  std::filesystem::remove_all(folder_.path());
  std::ofstream(folder_.path()) << "not a folder";
  store.setInt("Level", 2);
  // The failed flush must keep the value pending: quit() tries it again, which gives "pending
  // failed" after "flush failed".
  store.flush();
  session->quit();
  session->quit();  // nothing more to write
  EXPECT_TRUE(session->saveFailed());

  // A later write that succeeds does not undo it: progress was at risk, and the run says so.
  std::filesystem::remove(folder_.path());
  std::filesystem::create_directories(folder_.path());
  // Level 2 has survived two failed writes in memory, so this flush can still bring it to disk.
  store.flush();
  EXPECT_EQ(storedInt("Level"), 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"flush written", "pending written", "pending written",
                                             "flush failed", "pending failed", "flush written"}));
  EXPECT_TRUE(session->saveFailed());
}

TEST(ScreenRegistry, MakesFreshScenesByNameAndListsNamesInOrder) {
  engine::ScreenRegistry registry;
  int made = 0;
  // Added before "HelloWorld" but listed after it: names() goes by the alphabet, not by the order
  // of adding.
  registry.add("Map_View", [&made] {
    ++made;
    return engine::Scene::create("Map_View");
  });
  registry.add("HelloWorld", [] { return engine::Scene::create("HelloWorld"); });

  EXPECT_TRUE(registry.contains("Map_View"));
  EXPECT_FALSE(registry.contains("map_view"));
  EXPECT_EQ(registry.names(), (std::vector<std::string>{"HelloWorld", "Map_View"}));
  auto first = registry.make("Map_View");
  auto second = registry.make("Map_View");
  ASSERT_TRUE(first && second);
  // Both scenes are alive at this point, so different addresses prove that they are separate
  // objects.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(made, 2);
  // An unknown name gives a null scene, not an exception.
  EXPECT_EQ(registry.make("Nowhere"), nullptr);
}

}  // namespace
