#include "platform/engine/canvas.h"
#include "platform/engine/director.h"
#include "platform/engine/director_impl.h"

namespace engine {

namespace {

// Hidden nodes hide their subtree; opacity multiplies down the tree.
void drawTree(const Node& node, Canvas& canvas, float inherited) {
  if (!node.isVisible()) return;
  const float opacity = inherited * static_cast<float>(node.opacity()) / 255.0f;
  const auto& children = node.children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->zOrder() < 0; ++i)
    drawTree(*children[i], canvas, opacity);
  node.drawContent(canvas, opacity);
  for (; i < children.size(); ++i) drawTree(*children[i], canvas, opacity);
}

}  // namespace

void Director::draw(Canvas& canvas) const {
  canvas.beginFrame(windowSize_);
  const float progress = impl_->fadeProgress();
  if (impl_->outgoing) drawTree(*impl_->outgoing, canvas, 1 - progress);
  if (impl_->running) drawTree(*impl_->running, canvas, progress);
  canvas.endFrame();
}

}  // namespace engine
