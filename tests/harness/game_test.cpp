/*
 * Plays the real game inside a unit test: touches, time and application events go in through the
 * director and the application object, and the running scene, recorded audio, log lines and
 * settings file are read back. The engine context is built on first use, so the window size and
 * seeded settings have to be given before that. Frames run only when a method here steps the
 * director with the fixture's clock. Records of audio, log lines, URLs and flushes pile up until
 * they are cleared.
 */
#include "tests/harness/game_test.h"

#include <algorithm>
#include <fstream>

#include "app/game_application.h"
#include "platform/engine/scene_walk.h"
#include "platform/files/whole_file.h"
#include "platform/headless/recording_audio_device.h"
#include "platform/headless/temp_folder.h"
#include "platform/host/design_space.h"
#include "platform/host/frame_clock.h"

namespace harness {

namespace {

// Down, move and up share this one id, so the fixture plays a single finger.
constexpr int kTouchId = 1;

// The nodes of type T in the scene's tree, in draw order, that `matches` accepts.
template <class T, class Match>
std::vector<T*> matching(engine::Scene* scene, Match&& matches) {
  std::vector<T*> found;
  if (!scene) return found;
  for (T* node : engine::collectInDrawOrder<T>(*scene)) {
    if (matches(*node)) found.push_back(node);
  }
  return found;
}

template <class T>
T* firstOf(const std::vector<T*>& nodes) {
  return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace

GameTest::GameTest()
    : temp_(std::make_unique<engine::TempFolder>("detective-test")),
      clock_(std::make_unique<engine::FrameClock>(60)),
      app_(makeGameApplication()) {
  // Set in the body because folder_ is declared before temp_ and would otherwise be initialised
  // before the temporary folder exists.
  folder_ = temp_->path();
  storeFile_ = folder_ / "settings.json";
}

GameTest::~GameTest() {
  // Every picture a game test made the game load must be in the asset pack: the catalog reports a
  // missing or refused name once, so one line here names each gap in the manifest.
  for (const std::string& line : log_) {
    if (line.starts_with("asset: missing picture") || line.starts_with("asset: refused")) {
      ADD_FAILURE() << "the game loaded a picture the asset pack lacks: " << line;
    }
  }
  // The scenes first, while the game state they point into stands; then the game's object, then
  // the engine, then the folder.
  if (context_) context_->endScenes();
  app_.reset();
  // The context's callbacks write to log_, urls_ and flushes_. log_ and urls_ are declared after
  // context_, so default member destruction would drop them while the context still stood.
  context_.reset();
}

void GameTest::useWindow(float width, float height) {
  if (context_) ADD_FAILURE() << "useWindow() must come before the engine context is first used";
  window_ = {width, height};
}

void GameTest::writeStoreFile(const std::string& json) {
  if (context_)
    ADD_FAILURE() << "writeStoreFile() must come before the engine context is first used";
  // The temporary stream closes at the end of this statement, so the text is in the file before a
  // context can load it.
  std::ofstream(storeFile_, std::ios::binary | std::ios::trunc) << json;
}

void GameTest::writeStoreValues(const nlohmann::json& values) {
  writeStoreFile(nlohmann::json{{"version", 1}, {"values", values}}.dump());
}

// Only the first call builds anything; window_ and storeFile_ are read at that moment.
void GameTest::makeContext() {
  if (context_) return;
  engine::ContextConfig config;
  config.windowSize = window_;
  config.assetRoot = DETECTIVE_ASSET_DIR;
  config.storeFile = storeFile_;
  config.audioDevice = std::make_unique<engine::RecordingAudioDevice>();
  // The line arrives as a view, so the sink stores its own copy.
  config.logSink = [this](std::string_view line) { log_.emplace_back(line); };
  config.openURL = [this](const std::string& url) { urls_.push_back(url); };
  context_ = std::make_unique<engine::Context>(std::move(config));
  // Attached once the context exists, so only flushes from here on count, whatever their flag
  // says.
  context_->store().setFlushObserver([this](bool) { ++flushes_; });
}

engine::Context& GameTest::ctx() {
  makeContext();
  return *context_;
}

bool GameTest::start() {
  makeContext();
  // Set before the start event and kept even if it returns false; background() and foreground()
  // pass their events to the application only when it is set.
  started_ = true;
  return app_->start();
}

void GameTest::runScene(std::unique_ptr<engine::Scene> scene) {
  ctx().director().runWithScene(std::move(scene));
}

void GameTest::frame() {
  ctx().director().step(clock_->next());
}

void GameTest::advance(double seconds) {
  // The end is fixed before the first frame. From a frame boundary, 0.02 s is 20000 microseconds
  // and takes two frames of about 16667 each; zero seconds plays none.
  const engine::Micros end = ctx().director().now() + engine::toMicros(seconds);
  while (ctx().director().now() < end) frame();
}

// Reads the time without building a context, so it may be called before useWindow().
double GameTest::now() const {
  return context_ ? engine::toSeconds(context_->director().now()) : 0.0;
}

// Scales each axis on its own: in a 512 x 384 window the design point (512, 270) becomes (256,
// 135).
engine::Point GameTest::toWindow(float designX, float designY) {
  return {designX * window_.width / engine::kDesignSize.width,
          designY * window_.height / engine::kDesignSize.height};
}

void GameTest::touchDown(float designX, float designY) {
  ctx().director().touchBegan(kTouchId, engine::designToView({designX, designY}, window_));
}

void GameTest::touchMove(float designX, float designY) {
  ctx().director().touchMoved(kTouchId, engine::designToView({designX, designY}, window_));
}

void GameTest::touchUp(float designX, float designY) {
  ctx().director().touchEnded(kTouchId, engine::designToView({designX, designY}, window_));
}

// No frame follows the release, so whatever the game does over time in answer needs a further
// frame() or advance().
void GameTest::tap(float designX, float designY) {
  touchDown(designX, designY);
  frame();
  touchUp(designX, designY);
}

void GameTest::drag(float x1, float y1, float x2, float y2, int steps) {
  // At least one step, so the division below never has a zero divisor.
  steps = std::max(steps, 1);
  touchDown(x1, y1);
  for (int i = 1; i <= steps; ++i) {
    // With x from 0 to 100 in 4 steps the moves land on 25, 50, 75 and 100, and the whole drag
    // takes five frames, the last one before the release.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    frame();
    touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
  }
  frame();
  touchUp(x2, y2);
}

void GameTest::back() {
  ctx().director().backKey();
}

void GameTest::background() {
  // The application goes first, so values it sets on entering the background are still pending for
  // the write below.
  if (started_) app_->enterBackground();
  // As the hosts do: nothing written may be lost while the process sleeps.
  ctx().store().writePending();
}

void GameTest::foreground() {
  if (started_) app_->enterForeground();
}

engine::Scene* GameTest::scene() {
  return ctx().director().runningScene();
}

std::string GameTest::runningName() {
  const engine::Scene* running = scene();
  return running ? running->name() : std::string();
}

engine::Layer* GameTest::layer() {
  engine::Scene* running = scene();
  if (!running) return nullptr;
  // Only direct children are looked at, and the first layer among them wins.
  for (const auto& child : running->children()) {
    if (auto* found = dynamic_cast<engine::Layer*>(child.get())) return found;
  }
  return nullptr;
}

std::vector<engine::Sprite*> GameTest::findAll(const std::string& picture) {
  return matching<engine::Sprite>(scene(), [&picture](const engine::Sprite& sprite) {
    return sprite.pictureName() == picture;
  });
}

// With several copies in the scene this is the first in draw order; null when there is none.
engine::Sprite* GameTest::find(const std::string& picture) {
  return firstOf(findAll(picture));
}

engine::Label* GameTest::findLabel(const std::string& text) {
  return firstOf(matching<engine::Label>(
      scene(), [&text](const engine::Label& label) { return label.string() == text; }));
}

engine::MenuItem* GameTest::findItem(const std::string& normalPicture) {
  return firstOf(
      matching<engine::MenuItem>(scene(), [&normalPicture](const engine::MenuItem& item) {
        // An item may have no normal image; it is passed over.
        return item.normalImage() && item.normalImage()->pictureName() == normalPicture;
      }));
}

engine::Point GameTest::designPosition(const engine::Node& node) {
  return engine::designPositionOf(node, window_);
}

const std::vector<engine::AudioCall>& GameTest::audioCalls() {
  return ctx().audio().calls();
}

std::vector<std::string> GameTest::effectsPlayed() {
  std::vector<std::string> files;
  for (const engine::AudioCall& call : audioCalls()) {
    if (call.kind == engine::AudioCall::Kind::EffectPlay) files.push_back(call.file);
  }
  return files;
}

bool GameTest::logged(const std::string& line) const {
  return std::find(log_.begin(), log_.end(), line) != log_.end();
}

std::string GameTest::storeFileText() const {
  return engine::readWholeFile(storeFile_).value_or("");
}

nlohmann::json GameTest::storeFileValues() const {
  // Parsing without exceptions turns bad or empty text, such as that of a file not yet written,
  // into a discarded value, which gives an empty object below.
  const nlohmann::json doc = nlohmann::json::parse(storeFileText(), nullptr, false);
  if (doc.is_discarded() || !doc.contains("values")) return nlohmann::json::object();
  return doc["values"];
}

void GameTest::clearRecords() {
  if (context_) context_->audio().clearCalls();
  log_.clear();
  urls_.clear();
  flushes_ = 0;
}

}  // namespace harness
