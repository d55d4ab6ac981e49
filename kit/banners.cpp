/*
 * Puts the two case title banners on a layer, passing both through one helper that creates an
 * enlarged sprite and starts its animations. The returned struct only points at the sprites, which
 * are children of the layer.
 */
#include "kit/banners.h"

#include "kit/design_sprite.h"
#include "platform/engine/actions.h"

namespace kit {

namespace {

engine::Sprite* addBanner(engine::Node& layer, const DesignSpace& space, const char* picture,
                          engine::Point start, engine::Point end, int z) {
  engine::Sprite* banner = addDesignSprite(layer, space, picture, start, z);
  // On a window with scaleX 2 the banner starts at 20 and shrinks back to 2.
  banner->setScaleX(kBannerStartFactor * space.scaleX);
  banner->setScaleY(kBannerStartFactor * space.scaleY);
  banner->runAction(engine::ScaleTo::create(kBannerShrinkSeconds, space.scaleX, space.scaleY));
  banner->runAction(engine::MoveTo::create(kBannerFlySeconds, space.at(end)));
  return banner;
}

}  // namespace

Banners showCaseBanners(engine::Node& layer, const DesignSpace& space) {
  Banners banners;
  banners.first = addBanner(layer, space, "Label_1.png", kBanner1Start, kBanner1End, kBanner1Z);
  banners.second = addBanner(layer, space, "Label_2.png", kBanner2Start, kBanner2End, kBanner2Z);
  return banners;
}

}  // namespace kit
