/*
 * Forwards to HelloWorld::scene() and Map_View::scene(), so callers need neither header.
 */
#include "app/screen_links.h"

#include "map/map_view.h"
#include "title/hello_world.h"

std::unique_ptr<engine::Scene> makeTitleScene() {
  return HelloWorld::scene();
}
std::unique_ptr<engine::Scene> makeCaseMapScene() {
  return Map_View::scene();
}
