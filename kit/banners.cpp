#include "kit/banners.h"

#include "platform/engine/actions.h"

namespace kit {

namespace {

engine::Sprite* addBanner(engine::Node& layer, const DesignSpace& space, const char* picture,
                          engine::Point start, engine::Point end, int z) {
  auto sprite = engine::Sprite::create(picture);
  sprite->setScaleX(kBannerStartFactor * space.scaleX);
  sprite->setScaleY(kBannerStartFactor * space.scaleY);
  sprite->setPosition(space.at(start));
  engine::Sprite* banner = layer.addChild(std::move(sprite), z);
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
