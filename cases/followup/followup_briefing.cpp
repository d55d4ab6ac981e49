// The case briefing every second scene opens on: officer, case picture, talk bar with the officer
// talk, and the Case_Map and Case_Play buttons.

#include "cases/followup/followup_scene.h"
#include "kit/number_text.h"
#include "platform/engine/menu.h"

namespace {

constexpr float kTalkBarX = 670;
constexpr int kTalkBarZ = 10;
constexpr engine::Point kOfficerPoint{247, 361};
constexpr engine::Point kCasePicturePoint{730, 350};
constexpr engine::Point kBriefingPanelPoint{511, 63};
constexpr engine::Point kCaseMapPoint{61, 62};
constexpr engine::Point kCasePlayPoint{961, 62};

}  // namespace

void FollowupScene::buildBriefing() {
  talkBar_ = addDesignSprite("Talk_Bar.png", {kTalkBarX, data_.talkBarY}, kTalkBarZ);
  buildTalkCharacter();
  startOfficerTalk();
  crimePicture_ = addDesignSprite("Crime_Bg.png", kit::kDesignCentre, 0);
  officer_ = addDesignSprite("Officer-new-1.png", kOfficerPoint, 0);
  casePicture_ =
      addDesignSprite(kit::numberedPicture("Case_", data_.shared.caseNumber), kCasePicturePoint, 0);
  briefingPanel_ = addDesignSprite("Bottom-Panel.png", kBriefingPanelPoint, 0);
  buildBriefingMenu();
}

void FollowupScene::buildBriefingMenu() {
  // The buttons follow the x scale on both axes so they keep their shape on any window.
  auto caseMap = engine::MenuItem::create("Case_Map.png", "Case_Map.png",
                                          [this](engine::MenuItem* s) { restartgame(s); });
  caseMap->setPosition(at(kCaseMapPoint));
  caseMap->setScale(scaleX);
  auto casePlay =
      engine::MenuItem::create("Case_Play.png", "Case_Play.png", [this](engine::MenuItem*) {
        if (data_.casePlayIsNextInvistigation) {
          next_invistigation();
        } else {
          next_invistigation_level();
        }
      });
  casePlay->setPosition(at(kCasePlayPoint));
  casePlay->setScale(scaleX);

  auto menu = engine::Menu::create();
  menu->setPosition(0, 0);
  caseMapItem_ = menu->addItem(std::move(caseMap));
  casePlayItem_ = menu->addItem(std::move(casePlay));
  briefingMenu_ = addChild(std::move(menu), 0);
}
