#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/banners.h"
#include "kit/clock.h"
#include "kit/design_space.h"
#include "kit/hint_entry.h"
#include "kit/hud.h"
#include "kit/hud_layout.h"
#include "kit/kit_config.h"
#include "kit/officer_talk.h"
#include "kit/pause_popup.h"
#include "kit/screen_layer.h"
#include "kit/shutter.h"
#include "kit/sound_toggle.h"
#include "kit/wrong_panel.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/menu.h"
#include "platform/engine/particles.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/engine/touch.h"

// What every case scene shares besides the screen frame: HUD, sound toggle, scene music, shutter,
// banners, pause popup, clock, wrong panel, find reward and miss penalty, hints and the officer
// talk. Families call the building steps from their creation steps and the kit operations from
// their touch judges; the operations named like the game's callbacks are those callbacks. Each part
// keeps its own nodes: a family asks a part (hud.hide(), wrongPanel.show()) and never moves them.
class Case_Scene : public kit::ScreenLayer {
 public:
  using KitConfig = kit::KitConfig;
  using PausePopupZ = kit::PausePopupZ;
  using ShutterTimes = kit::ShutterTimes;
  using HintEntry = kit::HintEntry;

  explicit Case_Scene(KitConfig config);
  ~Case_Scene() override;

  // A fresh scene of the same class (Restart and the wrong panel's button reload with it).
  virtual std::unique_ptr<engine::Scene> makeSameScene() const = 0;

  // Kit operations ------------------------------------------------------------------------------
  void SoundOnOff(engine::MenuItem* sender);
  // Pause popup buttons.
  void clickedResumePopup(engine::MenuItem* sender);
  void restartgame(engine::MenuItem* sender);
  void clickedHomePopup(engine::MenuItem* sender);
  // The 1 s clock (a repeating member callback) and the wrong panel it shows at the time limit.
  void timer(float dt);
  void rong_panal();
  // Find reward, miss penalty and the miss's score float.
  void isScore();
  void negativeScore();
  void Bg_Touch_method();
  // Spend a hint and point at the next unfound object in hint order.
  void getHint();
  void showHint();
  // The officer talk: talk_1 runs once 0.2 s after startOfficerTalk(), Char_demo every 12 s after
  // it.
  void talk_1(float dt);
  void Char_demo(float dt);

  // Building steps, in the order the creation steps usually call them (readDesignSpace() first) ---
  // Stops the background music and every effect, then loops the scene music (id in sceneMusicId).
  void startSceneMusic();
  // Shutter built closed at z 500 and opened at once with these move times.
  void openShutter(ShutterTimes times);
  // Case title banners at z 501 / 500, shrinking and flying off.
  void showBanners();
  // The whole HUD in its usual order: buildHudBars() then buildHudControls().
  void buildHud();
  // Bar sprites: top bar, clock icon and frame, bottom bar, score icon and frame, sound frame, and
  // in the searches the object box and the hint button.
  void buildHudBars();
  // The pause button and the labels (clock, score, zero overlay, hint count).
  void buildHudControls();
  // Shows hintCount on the HUD.
  void showHintCount();
  // Sound toggle at (45, 625), z 10, showing `sound`; sets the effects volume from it.
  void buildSoundToggle(bool visible = true);
  // Wrong panel pictures parked at the park position (menu button in the searches, plain sprite in
  // the third scenes).
  void buildParkedWrongPanel();
  // Schedules timer every 1.0 s (the clock counts from where it stands) / cancels it.
  void startClock();
  void stopClock();
  // The character sprite of the officer talk ("Char_1.png", hidden, (670, 620), z 12).
  void buildTalkCharacter();
  // Schedules talk_1 0.2 s ahead.
  void startOfficerTalk();
  // Stops the talk sound at once (the search's start does this).
  void stopTalkSound();

  // Pieces of the touch judges ------------------------------------------------------------------
  // The pause step: ad hook (when configured), engine pause, click, beforePausePopup(), the popup,
  // layer touch off.
  void runPauseStep();
  // Builds a new pause popup at these z values (pausePopup reads the newest one).
  void buildPausePopup(const PausePopupZ& z);
  // From the pause step until Resume, Restart or Home: the popup holds the engine paused.
  bool pausePopupUp() const { return pausePopupUp_; }
  // The zero-overlay rule's outcome: overlay shown, score label hidden, score 0.
  void showZeroOverlay();
  // Whether the window point lies in the play band.
  bool inPlayBand(engine::Point windowPoint) const;

  // Placement (the frame's helpers place sprites) -----------------------------------------------
  // A label at a design point, scaled by (scaleX, scaleY), coloured, added at z.
  engine::Label* addDesignLabel(const std::string& text, const std::string& font, float size,
                                engine::Color3 colour, engine::Point design, int z = 0);

  const KitConfig& kitConfig() const { return config_; }
  KitConfig& kitConfig() { return config_; }
  // Every hint particle made so far, oldest first.
  const std::vector<engine::ParticleSystem*>& hintParticles() const { return hintParticles_; }

  // The scene's parts. Families and tests use their verbs and read accessors; the nodes stay
  // inside the parts.
  kit::Hud hud;
  kit::SoundToggle soundToggle;
  kit::PausePopup pausePopup;
  kit::Clock clock;
  kit::WrongPanel wrongPanel;
  kit::OfficerTalk officerTalk;

  // The shutter and banners built by openShutter() and showBanners() (null until then).
  const kit::ShutterPanels& shutter() const { return shutter_; }
  const kit::Banners& banners() const { return banners_; }
  // The scene music's effect id (0 until startSceneMusic()).
  unsigned sceneMusicId() const { return sceneMusicId_; }

 protected:
  // The hint order of the running search: ten entries, first-tier objects of slots 1 to 5, then the
  // follow-up objects. Searches override it; scenes without hints keep the empty default.
  virtual std::vector<HintEntry> hintOrder() const { return {}; }
  // Runs inside the pause step right before the popup is built (the third scenes shrink their wrong
  // panel here).
  virtual void beforePausePopup() {}
  // Stops the scene music's loop.
  void stopSceneMusic();

  int hintCount = 0;  // the scene's copy of HINTS, taken by the creation step

  // A "+10" or "-5" float at the touch point that rises 50 design units in 0.5 s, then vanishes.
  void showScoreFloat(const char* text, engine::Color3 colour);

 private:
  KitConfig config_;
  kit::ShutterPanels shutter_;
  kit::Banners banners_;
  unsigned sceneMusicId_ = 0;
  std::vector<engine::ParticleSystem*> hintParticles_;
  bool pausePopupUp_ = false;

  // What every popup button does first: the popup no longer holds the engine, which runs again.
  engine::Director& leavePause();
};
