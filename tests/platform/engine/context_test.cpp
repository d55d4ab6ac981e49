/*
 * Tests the life of engine contexts: which one is current, how services come from the config, and
 * what order things are taken down in. Contexts form a chain in which the newest is current and an
 * ended one drops out, even from the middle. Nodes reach logger, textures and timer lists through
 * the current context, so scenes have to go while their own services still stand. The helper types
 * here leave traces on their way out, and the tests look in which context those traces land.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"
#include "platform/engine/actions.h"
#include "platform/engine/director_impl.h"
#include "platform/engine/particles.h"
#include "test_nodes.h"

namespace engine_test {
namespace {

// The asset root points at a folder that these tests do not create, so no real pictures are
// involved. The config is returned by value and later moved into a context, as it owns the audio
// device.
engine::ContextConfig quietConfig(const std::filesystem::path& folder) {
  engine::ContextConfig config;
  config.assetRoot = folder / "none";
  config.storeFile = folder / "store.json";
  return config;
}

class Contexts : public EngineTest {};

TEST_F(Contexts, ANewContextIsCurrentAndPutsTheOldOneBack) {
  engine::Context* outer = &engine::context();
  EXPECT_EQ(outer, &ctx());
  {
    engine::Context inner(quietConfig(folder() / "inner"));
    EXPECT_EQ(&engine::context(), &inner);
    // The new context brings its own director; the outer one is reached through ctx() while it is
    // not current.
    EXPECT_NE(&inner.director(), &ctx().director());
  }
  EXPECT_EQ(&engine::context(), outer);
}

TEST_F(Contexts, ContextsMayEndOutOfOrder) {
  engine::Context* outer = &engine::context();
  auto middle = std::make_unique<engine::Context>(quietConfig(folder() / "middle"));
  auto inner = std::make_unique<engine::Context>(quietConfig(folder() / "inner"));
  middle.reset();  // not the current one: inner must now fall back past it
  EXPECT_EQ(&engine::context(), inner.get());
  // With middle gone, the only earlier context is outer, so a link from inner to its direct
  // predecessor would point at a destroyed object.
  inner.reset();
  EXPECT_EQ(&engine::context(), outer);
}

TEST_F(Contexts, OpenUrlGoesToTheHostsHandler) {
  ctx().host().openURL("more");
  EXPECT_EQ(urls(), (std::vector<std::string>{"more"}));
}

// Counts the effects the audio engine hands to its device.
class CountingDevice : public engine::NullAudioDevice {
 public:
  // Counts into the caller's variable, since the device itself is moved into the config and out of
  // the test's reach.
  explicit CountingDevice(int& effects) : effects_(effects) {}
  void playEffect(unsigned, const std::string&, bool) override { ++effects_; }

 private:
  int& effects_;
};

TEST_F(Contexts, ServicesAreBuiltFromTheConfig) {
  const auto services = folder() / "services";
  int effects = 0;
  engine::ContextConfig config = quietConfig(services);
  config.audioDevice = std::make_unique<CountingDevice>(effects);
  engine::Context made(std::move(config));
  // The root is reported as configured, although no such folder exists.
  EXPECT_EQ(made.assets().root(), services / "none");
  EXPECT_EQ(made.store().file(), services / "store.json");
  made.audio().playEffect("Correct.mp3");
  EXPECT_EQ(effects, 1) << "the configured device plays the sound";
}

TEST_F(Contexts, TheWindowSizeReachesTheDirector) {
  engine::ContextConfig config = quietConfig(folder() / "window");
  config.windowSize = {800, 600};
  engine::Context small(std::move(config));
  EXPECT_EQ(small.director().winSize(), (engine::Size{800, 600}));
  // The y axis is turned over against the window height: 600 - 100 = 500, while x stays 10. A
  // director with another height would give another y.
  EXPECT_EQ(small.director().convertToGL({10, 100}), (engine::Point{10, 500}));
}

// Leaves a log line when it goes, which needs the context's services still standing.
class Farewell : public engine::Node {
 public:
  ~Farewell() override { engine::context().logger().write("farewell"); }
  void onExit() override {
    // Uses the texture cache during the exit, so the cache must still be there, and this node's
    // context must be current, when the scene is taken down.
    engine::context().textures().addImage("Bye.png");
    Node::onExit();
  }
};

TEST(ContextTeardown, ScenesGoBeforeTheServices) {
  engine::TempFolder folder("engine-teardown");
  std::vector<std::string> lines;
  {
    engine::ContextConfig config = quietConfig(folder.path());
    // lines is declared outside the block, because the farewell arrives while the context is being
    // destroyed.
    config.logSink = [&lines](std::string_view line) { lines.emplace_back(line); };
    engine::Context context(std::move(config));
    auto scene = engine::Scene::create("S");
    auto* node = scene->addChild(std::make_unique<Farewell>());
    node->runAction(engine::MoveTo::create(5, {1, 1}));
    context.director().runWithScene(std::move(scene));
    // No frame follows, so the replacement is still pending when the context ends and teardown
    // meets two scenes as well as an unfinished action.
    context.director().replaceScene(engine::Scene::create("Pending"));
  }
  // The line can arrive only if the logger was alive when the node was destroyed.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "farewell"), lines.end());
  EXPECT_FALSE(engine::hasContext());
}

TEST(ContextTeardown, ALooseNodeWithTimersAndActionsOutlivesItsContextAndTheNext) {
  engine::TempFolder folder("engine-teardown");
  std::unique_ptr<Ticker> loose;
  {
    engine::Context first(quietConfig(folder.path()));
    // Belongs to no scene, so the end of the context does not destroy it. Its timer and action are
    // entered in lists that do go.
    loose = std::make_unique<Ticker>();
    loose->schedule(&Ticker::tick, 1);
    loose->runAction(engine::MoveTo::create(5, {1, 1}));
  }
  // A new context (perhaps where the old one was) never hears of the loose node's old entries.
  engine::Context second(quietConfig(folder.path()));
  auto mine = std::make_unique<Ticker>();
  mine->schedule(&Ticker::tick, 1);
  EXPECT_FALSE(loose->isScheduled(&Ticker::tick));
  EXPECT_EQ(loose->numberOfRunningActions(), 0);
  // Destroying the loose node must not touch the second context's lists: the timer of mine stays,
  // and one entry is left.
  loose.reset();
  EXPECT_TRUE(mine->isScheduled(&Ticker::tick));
  EXPECT_EQ(second.director().impl().scheduler.size(), 1u);
}

// A node's timers and its actions sit in two lists; the one that goes first lets go of its own
// entries only, so the node still finds, and on its way out removes, those in the list that stays.
TEST_F(Contexts, AListThatGoesFirstLetsGoOfItsOwnEntriesOnly) {
  const auto& lists = director().impl();
  {
    SCOPED_TRACE("an action manager goes while the director's scheduler holds the timers");
    auto node = std::make_unique<Ticker>();
    node->schedule(&Ticker::tick, 1);
    {
      engine::ActionManager going;
      // Added to a separate manager instead of through the node, whose own calls go to the
      // director's lists.
      going.add(*node, engine::MoveTo::create(5, {1, 1}));
    }
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    EXPECT_TRUE(node->isScheduled(&Ticker::tick));
    // The node still knows of its timer in the director's scheduler and removes it as it dies. Had
    // it forgotten both lists, that entry would point at a destroyed node.
    node.reset();
    EXPECT_EQ(lists.scheduler.size(), 0u) << "the node's timer outlived it";
  }
  {
    SCOPED_TRACE("a scheduler goes while the director's action manager holds the actions");
    auto node = std::make_unique<Ticker>();
    node->runAction(engine::MoveTo::create(5, {1, 1}));
    {
      engine::Scheduler going;
      // Spelled out by hand, since the node's own schedule() would put the timer into the
      // director's scheduler. The key is made from the node and the method, so isScheduled() can
      // be asked about the same timer below.
      going.schedule(*node, engine::makeTimerKey<Ticker>(node.get(), &Ticker::tick),
                     &engine::runTimerCallback<Ticker>, seconds(1), engine::kRepeatForever);
    }
    EXPECT_FALSE(node->isScheduled(&Ticker::tick));
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    node.reset();
    EXPECT_EQ(lists.actions.size(), 0u) << "the node's action outlived it";
  }
}

// A context whose running scene holds a repeating timer, a running action and a running particle
// system, and logs the exits of its scene into its own log.
struct BusyContext {
  explicit BusyContext(const std::filesystem::path& folder) {
    engine::ContextConfig config = quietConfig(folder);
    // The sink captures this, so the object must not move; the tests hold it through a unique_ptr.
    config.logSink = [this](std::string_view line) { lines.emplace_back(line); };
    context = std::make_unique<engine::Context>(std::move(config));
    auto scene = engine::Scene::create("Busy");
    auto* ticker = scene->addChild(std::make_unique<Ticker>());
    ticker->schedule(&Ticker::tick, 0.5f);
    ticker->runAction(engine::MoveTo::create(5, {1, 1}));
    scene->addChild(std::make_unique<engine::ParticleSystem>(engine::ParticleDescription{}));
    scene->addChild(std::make_unique<Farewell>());
    context->director().runWithScene(std::move(scene));
    // 0.75 seconds is past the timer's first 0.5 and well short of the action's 5, so timer,
    // action and particle system are all in use when a test takes over.
    context->director().step(engine::toMicros(0.75));
  }
  // Declared before the context and so destroyed after it, which lets the exits of the scene still
  // write here.
  std::vector<std::string> lines;
  std::unique_ptr<engine::Context> context;
};

struct EndingOrder {
  const char* name;
  bool olderEndsFirst;
};

class ContextEndingOrder : public ::testing::TestWithParam<EndingOrder> {};

TEST_P(ContextEndingOrder, BusyContextsEndInAnyOrderAndEachTearsDownItsOwn) {
  engine::TempFolder folder("engine-order");
  auto older = std::make_unique<BusyContext>(folder.path() / "older");
  auto newer = std::make_unique<BusyContext>(folder.path() / "newer");
  ASSERT_EQ(older->context->director().impl().particleSystems.size(), 1u);
  // References to the owners and not copies, so the resets below act on older and newer
  // themselves. The newer context is the current one at this point, which makes ending the older
  // one the harder case.
  std::unique_ptr<BusyContext>& first = GetParam().olderEndsFirst ? older : newer;
  std::unique_ptr<BusyContext>& second = GetParam().olderEndsFirst ? newer : older;
  const std::vector<std::string> secondLinesBefore = second->lines;

  // Ends the context but keeps the BusyContext around it, so its log lines can still be read.
  first->context.reset();
  // The one left keeps its scene, its timer, its action and its particle system.
  EXPECT_EQ(&engine::context(), second->context.get());
  const auto& survivor = second->context->director().impl();
  EXPECT_EQ(survivor.scheduler.size(), 1u);
  EXPECT_EQ(survivor.actions.size(), 1u);
  EXPECT_EQ(survivor.particleSystems.size(), 1u);
  // One more second runs the remaining timer, action and particles, which would trip over entries
  // lost or left behind by the other context.
  second->context->director().step(engine::toMicros(1));
  // What the ending scene did on its way out went to its own context, not the current one.
  EXPECT_NE(std::find(first->lines.begin(), first->lines.end(), "farewell"), first->lines.end());
  // The survivor's log must not have grown, as it would if the ending scene had written to
  // whichever context was current before.
  EXPECT_EQ(second->lines, secondLinesBefore);

  second->context.reset();
  EXPECT_FALSE(engine::hasContext());
}

INSTANTIATE_TEST_SUITE_P(Orders, ContextEndingOrder,
                         ::testing::Values(EndingOrder{"OlderFirst", true},
                                           EndingOrder{"NewerFirst", false}),
                         [](const auto& order) { return std::string(order.param.name); });

TEST(ContextDeathTest, AskingWithNoContextAbortsWithAClearMessage) {
  // A context left over from another test would answer the call and hide the abort. EXPECT_DEATH
  // runs the call in a child process and looks for the message in its error output.
  ASSERT_FALSE(engine::hasContext());
  EXPECT_DEATH(engine::context(), "no engine context is current");
}

}  // namespace
}  // namespace engine_test
