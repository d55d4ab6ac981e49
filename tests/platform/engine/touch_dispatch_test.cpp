#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine_fixture.h"
#include "platform/engine/menu.h"
#include "test_nodes.h"

namespace engine_test {
namespace {

using engine::Menu;
using engine::MenuItem;
using engine::Point;

// View coordinates of a GL point in the 1024 x 768 window.
Point view(float x, float y) {
  return {x, 768 - y};
}

class Touches : public EngineTest {
 public:  // the case tables build through these helpers
  Touches() {
    scene = runNewScene("Touches");
    layer = scene->addChild(std::make_unique<TouchLayer>(events));
  }

  // An item at a GL point (its picture is missing, so it is 64 x 64) that writes "<name> fired".
  MenuItem* addItem(Menu& menu, const std::string& name, Point at = {100, 100}) {
    auto item = MenuItem::create(name + ".png", name + "_sel.png",
                                 [this, name](MenuItem*) { events.push_back(name + " fired"); });
    item->setPosition(at);
    return menu.addItem(std::move(item));
  }
  Menu* addMenu(engine::Node& parent, int z = 0) { return parent.addChild(Menu::create(), z); }

  void tap(Point gl) {
    director().touchBegan(1, view(gl.x, gl.y));
    frame();
    director().touchEnded(1, view(gl.x, gl.y));
  }

  engine::Scene* scene = nullptr;
  TouchLayer* layer = nullptr;
};

TEST_F(Touches, ATouchOnAnItemIsSwallowedAndFiresWhenItEndsInside) {
  MenuItem* item = addItem(*addMenu(*layer), "play");
  director().touchBegan(1, view(100, 100));
  EXPECT_TRUE(item->isSelected());
  EXPECT_TRUE(item->selectedImage()->isVisible());
  EXPECT_FALSE(item->normalImage()->isVisible());
  director().touchMoved(1, view(120, 110));
  EXPECT_TRUE(events.empty());
  director().touchEnded(1, view(131, 131));  // the border still counts
  EXPECT_FALSE(item->isSelected());
  EXPECT_TRUE(item->normalImage()->isVisible());
  EXPECT_EQ(events, (Events{"play fired"}));
}

TEST_F(Touches, ATouchThatEndsOutsideItsItemFiresNothingAndStaysSwallowed) {
  MenuItem* item = addItem(*addMenu(*layer), "play");
  director().touchBegan(1, view(100, 100));
  director().touchMoved(1, view(300, 300));
  EXPECT_FALSE(item->isSelected()) << "the picture follows the finger off the item";
  director().touchMoved(1, view(101, 101));
  EXPECT_TRUE(item->isSelected());
  director().touchEnded(1, view(300, 300));
  EXPECT_TRUE(events.empty());
}

TEST_F(Touches, OtherTouchesReachTheLayerInGlCoordinates) {
  addItem(*addMenu(*layer), "play");
  director().touchBegan(1, {500, 68});
  director().touchMoved(1, {510, 78});
  director().touchEnded(1, {520, 88});
  EXPECT_EQ(events, (Events{"layer began 500,700", "layer moved 510,690", "layer ended 520,680"}));
}

struct StackCase {
  const char* what;
  std::function<void(Touches&, engine::Node& layer, Menu*& lower, Menu*& upper)> build;
};

TEST_F(Touches, MenusAreAskedTopmostFirstOverTheWholeTree) {
  const StackCase cases[] = {
      {"higher z in one layer",
       [](Touches& t, engine::Node& l, Menu*& lower, Menu*& upper) {
         upper = t.addMenu(l, 2);
         lower = t.addMenu(l, 1);
       }},
      {"same z, later arrival",
       [](Touches& t, engine::Node& l, Menu*& lower, Menu*& upper) {
         lower = t.addMenu(l, 0);
         upper = t.addMenu(l, 0);
       }},
      {"raised later to the same z",
       [](Touches& t, engine::Node& l, Menu*& lower, Menu*& upper) {
         upper = t.addMenu(l, 0);
         lower = t.addMenu(l, 0);
         upper->setZOrder(0);
       }},
      {"negative z draws below its parent's later siblings",
       [](Touches& t, engine::Node& l, Menu*& lower, Menu*& upper) {
         auto* holder = l.addChild(std::make_unique<engine::Node>(), 0);
         upper = t.addMenu(l, 1);
         lower = t.addMenu(*holder, -5);
       }},
      {"a menu in a later layer beats a high z in an earlier one",
       [](Touches& t, engine::Node& l, Menu*& lower, Menu*& upper) {
         lower = t.addMenu(l, 100);
         auto* top = l.parent()->addChild(std::make_unique<engine::Layer>(), 1);
         upper = t.addMenu(*top);
       }},
  };
  for (const StackCase& c : cases) {
    auto fresh = engine::Scene::create("Stack");
    auto* l = fresh->addChild(std::make_unique<TouchLayer>(events));
    Menu* lower = nullptr;
    Menu* upper = nullptr;
    c.build(*this, *l, lower, upper);
    addItem(*lower, "lower");
    addItem(*upper, "upper");
    director().replaceScene(std::move(fresh));
    frame();
    events.clear();
    tap({100, 100});
    EXPECT_EQ(events, (Events{"upper fired"})) << c.what;
  }
}

struct OutOfPlayCase {
  const char* what;
  std::function<void(engine::Node& ancestor, Menu& menu, MenuItem& item)> change;
};

TEST_F(Touches, AnItemOutOfPlayLetsTheTouchThroughToTheLayer) {
  const OutOfPlayCase cases[] = {
      {"item hidden", [](engine::Node&, Menu&, MenuItem& i) { i.setVisible(false); }},
      {"menu hidden", [](engine::Node&, Menu& m, MenuItem&) { m.setVisible(false); }},
      {"ancestor hidden", [](engine::Node& a, Menu&, MenuItem&) { a.setVisible(false); }},
      {"item at scale 0", [](engine::Node&, Menu&, MenuItem& i) { i.setScale(0); }},
      {"menu at scale 0", [](engine::Node&, Menu& m, MenuItem&) { m.setScale(0); }},
      {"ancestor at x scale 0", [](engine::Node& a, Menu&, MenuItem&) { a.setScaleX(0); }},
  };
  for (const OutOfPlayCase& c : cases) {
    auto* ancestor = layer->addChild(std::make_unique<engine::Node>());
    ancestor->setAnchorPoint({0, 0});
    Menu* menu = addMenu(*ancestor);
    MenuItem* item = addItem(*menu, "play");
    c.change(*ancestor, *menu, *item);
    events.clear();
    tap({100, 100});
    EXPECT_EQ(events, (Events{"layer began 100,100", "layer ended 100,100"})) << c.what;
    ancestor->setVisible(false);
    ancestor->setScale(0);  // out of the way of the next case
  }
}

TEST_F(Touches, MenusWorkWithTheLayersTouchOffAndWhilePaused) {
  addItem(*addMenu(*layer), "play");
  layer->setTouchEnabled(false);
  director().pause();
  tap({100, 100});
  tap({600, 600});
  EXPECT_EQ(events, (Events{"play fired"}));
}

TEST_F(Touches, SwitchingTouchOffStopsOnlyNewTouches) {
  director().touchBegan(1, view(10, 10));
  layer->setTouchEnabled(false);
  director().touchMoved(1, view(20, 20));
  director().touchEnded(1, view(30, 30));
  director().touchBegan(2, view(40, 40));
  director().touchEnded(2, view(40, 40));
  EXPECT_EQ(events, (Events{"layer began 10,10", "layer moved 20,20", "layer ended 30,30"}));
}

TEST_F(Touches, ACancelledTouchIsDeliveredAsEnded) {
  MenuItem* item = addItem(*addMenu(*layer), "play");
  director().touchBegan(1, view(10, 10));
  director().touchCancelled(1, view(15, 15));
  director().touchBegan(2, view(100, 100));
  director().touchCancelled(2, view(100, 100));
  EXPECT_EQ(events, (Events{"layer began 10,10", "layer ended 15,15"}))
      << "a cancelled press lets the item go without firing";
  EXPECT_FALSE(item->isSelected());
}

TEST_F(Touches, EveryLayerWithTouchOnHearsTheTouch) {
  scene->addChild(std::make_unique<TouchLayer>(events, "second"));
  scene->addChild(std::make_unique<TouchLayer>(events, "off"))->setTouchEnabled(false);
  tap({5, 5});
  EXPECT_EQ(events,
            (Events{"layer began 5,5", "second began 5,5", "layer ended 5,5", "second ended 5,5"}));
}

TEST_F(Touches, AHandlerThatStartsAnotherTouchDoesNotCutShortThePhaseBeingDelivered) {
  // The first layer's ended switches the second layer off and begins a new touch, which must
  // neither take the second layer's ended of the first touch away nor reach the second layer.
  class Starter : public TouchLayer {
   public:
    using TouchLayer::TouchLayer;
    std::function<void()> onEnded;
    void touchesEnded(const engine::TouchSet& t) override {
      TouchLayer::touchesEnded(t);
      if (onEnded) std::exchange(onEnded, nullptr)();
    }
  };
  layer->setTouchEnabled(false);
  auto* starter = scene->addChild(std::make_unique<Starter>(events, "starter"));
  auto* second = scene->addChild(std::make_unique<TouchLayer>(events, "second"));
  starter->onEnded = [this, second] {
    second->setTouchEnabled(false);
    director().touchBegan(2, view(7, 7));
  };
  tap({5, 5});
  director().touchEnded(2, view(8, 8));
  EXPECT_EQ(events, (Events{"starter began 5,5", "second began 5,5", "starter ended 5,5",
                            "starter began 7,7", "second ended 5,5", "starter ended 8,8"}));
}

TEST_F(Touches, TheBackKeyReachesOnlyLayersThatEnabledIt) {
  auto* second = scene->addChild(std::make_unique<TouchLayer>(events, "second"));
  director().backKey();
  EXPECT_TRUE(events.empty());
  second->setBackKeyEnabled(true);
  director().backKey();
  EXPECT_EQ(events, (Events{"second back"}));
}

TEST_F(Touches, NothingReachesEitherSceneDuringACrossFade) {
  layer->setBackKeyEnabled(true);
  addItem(*addMenu(*layer), "old");
  director().touchBegan(1, view(10, 10));  // began before the fade
  auto next = engine::Scene::create("Next");
  auto* nextLayer = next->addChild(std::make_unique<TouchLayer>(events, "next"));
  nextLayer->setBackKeyEnabled(true);
  addItem(*addMenu(*nextLayer), "new");
  director().replaceSceneWithFade(std::move(next), 1);
  frame();
  events.clear();
  director().touchMoved(1, view(11, 11));
  director().touchEnded(1, view(12, 12));
  tap({100, 100});
  tap({500, 500});
  director().backKey();
  EXPECT_TRUE(events.empty());
  advance(1);
  ASSERT_FALSE(director().isInTransition());
  tap({500, 500});
  director().backKey();
  EXPECT_EQ(events, (Events{"next began 500,500", "next ended 500,500", "next back"}));
}

TEST_F(Touches, ATouchInProgressGetsNothingAfterAPlainReplacement) {
  MenuItem* item = addItem(*addMenu(*layer), "play");
  director().touchBegan(1, view(10, 10));
  director().touchBegan(2, view(100, 100));
  ASSERT_TRUE(item->isSelected());
  auto next = engine::Scene::create("Next");
  next->addChild(std::make_unique<TouchLayer>(events, "next"));
  director().replaceScene(std::move(next));
  frame();  // the old layer and item are gone now
  events.clear();
  director().touchMoved(1, view(11, 11));
  director().touchEnded(1, view(12, 12));
  director().touchEnded(2, view(100, 100));
  EXPECT_TRUE(events.empty());
}

TEST_F(Touches, AnItemCallbackMayAskForAnotherScene) {
  auto item = MenuItem::create("Go.png", "Go_sel.png", [this](MenuItem*) {
    director().replaceScene(engine::Scene::create("Next"));
    events.push_back("asked");
  });
  item->setPosition(100, 100);
  addMenu(*layer)->addItem(std::move(item));
  tap({100, 100});
  EXPECT_EQ(events, (Events{"asked"}));
  EXPECT_EQ(director().runningScene()->name(), "Touches");
  frame();
  EXPECT_EQ(director().runningScene()->name(), "Next");
}

}  // namespace
}  // namespace engine_test
