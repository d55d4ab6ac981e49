#pragma once

// A first scene: the shared search played on the case's own first-scene tables.

#include "cases/object_search/search_scene.h"
#include "cases/search/first_scene_tables.h"

class FirstScene : public SearchScene {
 public:
  FirstScene(int caseNumber, SceneMaker secondScene)
      : SearchScene(search::searchTable(caseNumber), search::searchChains(caseNumber),
                    secondScene) {}
};
