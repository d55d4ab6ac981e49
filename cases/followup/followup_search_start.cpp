// Case_Play: the briefing gives way to the search, built inside the same layer.

#include "cases/followup/followup_scene.h"

void FollowupScene::next_invistigation() {
  startSearch();
}

void FollowupScene::next_invistigation_level() {
  startSearch();
}

void FollowupScene::startSearch() {
  // The item hides with its menu; the guard keeps a second request from building a second search.
  if (!searchStart_.claim()) return;
  setTouchEnabled(true);
  talkBar_->setVisible(false);
  briefingMenu_->setVisible(false);
  officerTalk.hideCharacter();
  soundToggle.show();
  stopTalkSound();

  buildOpening();
  buildObjects();
  if (data_.overlayBeforeIcons) {
    buildOverlay();
    buildIcons();
  } else {
    buildIcons();
    buildOverlay();
  }
  buildHud();
  // The clock is still at 0 from creation: the briefing's time does not count.
  startClock();
  showHintCount();
  resolveChains();
}

// Shutter, banners and background in the case's order; the later one draws on top at equal z.
void FollowupScene::buildOpening() {
  switch (data_.opening) {
    case followup::Opening::Banners:
      showBanners();
      buildBackground();
      break;
    case followup::Opening::BackgroundThenBanners:
      buildBackground();
      showBanners();
      break;
    case followup::Opening::BannersThenShutter:
      showBanners();
      openShutter({});
      buildBackground();
      break;
    case followup::Opening::ShutterThenBanners:
      openShutter({});
      showBanners();
      buildBackground();
      break;
    case followup::Opening::None:
      buildBackground();
      break;
  }
}
