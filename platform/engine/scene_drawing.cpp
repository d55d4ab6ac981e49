/*
 * Draws one frame: the running scene, with the outgoing scene drawn first and the running one put
 * in a layer while a fade lasts. Each tree is walked recursively, its opacity carried down as a
 * fraction.
 */
#include "platform/engine/canvas.h"
#include "platform/engine/director.h"
#include "platform/engine/director_impl.h"
#include "platform/engine/scene_walk.h"

namespace engine {

namespace {

// Hidden nodes hide their subtree; opacity multiplies down the tree.
void drawTree(const Node& node, Canvas& canvas, float inherited) {
  if (!node.isVisible()) return;
  // A node at 128 under a parent at 128 draws at about 0.25.
  const float opacity = inherited * static_cast<float>(node.opacity()) / 255.0f;
  inDrawOrder(
      node, [&canvas, opacity](const Node& child) { drawTree(child, canvas, opacity); },
      [&node, &canvas, opacity] { node.drawContent(canvas, opacity); });
}

}  // namespace

void Director::draw(Canvas& canvas) const {
  canvas.beginFrame(windowSize_);
  const bool fading = impl_->outgoing != nullptr;
  if (fading) {
    drawTree(*impl_->outgoing, canvas, 1);
    canvas.beginLayer(impl_->fadeProgress());
  }
  if (impl_->running) drawTree(*impl_->running, canvas, 1);
  if (fading) canvas.endLayer();
  canvas.endFrame();
}

}  // namespace engine
