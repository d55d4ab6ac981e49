// What the desktop host makes of window events: the mouse as one finger, the Back keys, and the
// background and foreground events when the window is minimised or loses focus.
#ifdef DETECTIVE_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/headless/temp_folder.h"
#include "platform/host/frame_clock.h"
#include "platform/host/host_session.h"
#include "platform/sdl/desktop_input.h"

namespace engine::sdl {
namespace {

using Kind = InputEvent::Kind;
using Events = std::vector<std::string>;

// Turns the first touch into a line such as "began 200,668": GL coordinates, with fractions cut
// off.
std::string at(const char* what, const TouchSet& touches) {
  const Point p = touches.first().glLocation;
  return std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
         std::to_string(static_cast<int>(p.y));
}

// Writes its touches and Back keys to the same list as RecordingApp does its background events, so
// a test can check the order between the two kinds.
class RecordingLayer : public Layer {
 public:
  explicit RecordingLayer(Events& events) : events_(events) {}
  bool init() override {
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    return Layer::init();
  }
  void touchesBegan(const TouchSet& touches) override { events_.push_back(at("began", touches)); }
  void touchesMoved(const TouchSet& touches) override { events_.push_back(at("moved", touches)); }
  void touchesEnded(const TouchSet& touches) override { events_.push_back(at("ended", touches)); }
  void backKeyPressed() override { events_.push_back("back"); }

 private:
  Events& events_;
};

class RecordingApp : public Application {
 public:
  explicit RecordingApp(Events& events) : events_(events) {}
  bool start() override {
    auto scene = Scene::create("Input");
    auto layer = std::make_unique<RecordingLayer>(events_);
    // Called by hand because construction does not do it; init() is what turns on touches and the
    // Back key for this layer.
    layer->init();
    scene->addChild(std::move(layer));
    context().director().runWithScene(std::move(scene));
    return true;
  }
  void enterBackground() override { events_.push_back("background"); }
  void enterForeground() override { events_.push_back("foreground"); }

 private:
  Events& events_;
};

// Runs a whole host session without a window and feeds it made-up input events, then compares the
// recorded list.
class DesktopInputTest : public ::testing::Test {
 protected:
  DesktopInputTest() {
    ContextConfig config;
    config.assetRoot = DETECTIVE_ASSET_DIR;
    config.storeFile = folder_.path() / "settings.json";
    session_ = std::make_unique<HostSession>(
        std::move(config), [this] { return std::make_unique<RecordingApp>(events_); });
    session_->start();
    // The first frame runs before any input is sent, so the tests begin with a started session.
    session_->frame(FrameClock(60).next());
  }

  // Window points are half the view's (a window twice the frame's size would double them).
  void send(std::initializer_list<InputEvent> events) {
    // Drops the outcome of each event; a test that cares about Quit calls handle() itself.
    for (const InputEvent& event : events) input_.handle(event, *session_);
  }

  TempFolder folder_{"desktop-input"};
  // Declared before session_, so it outlives the app and the layer that hold references to it.
  Events events_;
  std::unique_ptr<HostSession> session_;
  DesktopInput input_{[](Point window) { return Point{window.x * 2, window.y * 2}; }};
};

TEST_F(DesktopInputTest, TheLeftButtonIsOneFingerInViewCoordinates) {
  // The drag to window (150, 75) is view (300, 150) and so GL (300, 618). After the first release
  // no finger is down, so the second release and the last drag record nothing.
  send({{Kind::Drag, {10, 10}},  // moving without a press touches nothing
        {Kind::Press, {100, 50}},
        {Kind::Press, {1, 1}},  // a second press while one is down is not a second finger
        {Kind::Drag, {150, 75}},
        {Kind::Release, {200, 100}},
        {Kind::Release, {300, 300}},
        {Kind::Drag, {10, 10}}});
  // View (200, 100) in a 1024 x 768 window is GL (200, 668).
  EXPECT_EQ(events_, (Events{"began 200,668", "moved 300,618", "ended 400,568"}));
}

TEST_F(DesktopInputTest, BackKeysReachTheScreenAndClosingTheWindowQuits) {
  EXPECT_EQ(input_.handle({Kind::Back, {}}, *session_), DesktopInput::Outcome::Continue);
  EXPECT_EQ(input_.handle({Kind::Other, {}}, *session_), DesktopInput::Outcome::Continue);
  // Closing the window is reported through the return value alone; the recorded list holds nothing
  // but the Back key.
  EXPECT_EQ(input_.handle({Kind::Quit, {}}, *session_), DesktopInput::Outcome::Quit);
  EXPECT_EQ(events_, Events{"back"});
}

TEST_F(DesktopInputTest, MinimisingOrLosingFocusIsOneBackgroundEventUntilBothAreBack) {
  send({{Kind::FocusLost, {}}, {Kind::Minimised, {}}, {Kind::Restored, {}}});
  EXPECT_EQ(events_, Events{"background"}) << "still without focus after the restore";
  send({{Kind::FocusGained, {}}});
  EXPECT_EQ(events_, (Events{"background", "foreground"}));
  // Minimised without a FocusLost before it, the window still gives one background and one
  // foreground; the extra FocusGained must not add another.
  send({{Kind::Minimised, {}}, {Kind::Restored, {}}, {Kind::FocusGained, {}}});
  EXPECT_EQ(events_, (Events{"background", "foreground", "background", "foreground"}));
  EXPECT_FALSE(input_.inBackground());
}

TEST_F(DesktopInputTest, GoingToTheBackgroundWhilePressedEndsTheTouchWhereItWas) {
  send({{Kind::Press, {100, 50}},
        {Kind::Drag, {110, 60}},
        {Kind::FocusLost, {}},
        {Kind::Release, {120, 70}}});
  // The touch ends before the background event, at its last known place: window (110, 60) is view
  // (220, 120), GL (220, 648). The release that comes later finds no finger down and is ignored.
  EXPECT_EQ(events_, (Events{"began 200,668", "moved 220,648", "ended 220,648", "background"}));
}

TEST_F(DesktopInputTest, PendingSettingsAreWrittenWhenTheWindowGoesToTheBackground) {
  session_->context().store().setInt("Get_Level", 4);
  send({{Kind::Minimised, {}}});
  const Logger quiet;
  // A second store reads the file itself, since the session's own store would answer 4 from
  // memory. The session is still alive here, so the write cannot come from its shutdown.
  EXPECT_EQ(SettingsStore(folder_.path() / "settings.json", quiet).getInt("Get_Level"), 4);
}

}  // namespace
}  // namespace engine::sdl

#endif  // DETECTIVE_DESKTOP_TESTS
