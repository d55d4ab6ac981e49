/*
 * Renders a scene as text by walking its tree depth first: dumpNode appends its node's line to one
 * shared string, then recurses into the children in their stored order, so a parent comes before
 * its descendants.
 */
#include "platform/host/scene_dump.h"

#include <cstdio>

#include "platform/engine/context.h"
#include "platform/engine/director_impl.h"
#include "platform/engine/scene.h"
#include "platform/host/design_space.h"

namespace engine {

namespace {

// A very large value is cut to 31 characters, since snprintf stops at the buffer's size.
std::string number(float value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, static_cast<double>(value));
  return text;
}

void dumpNode(const Node& node, Size window, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += node.kind();
  if (const std::string what = node.describe(); !what.empty()) out += " \"" + what + "\"";
  const Point at = designPositionOf(node, window);
  out += " pos=" + number(at.x, "%.1f") + "," + number(at.y, "%.1f");
  out += " scale=" + number(node.scaleX(), "%.2f");
  // Equal factors print once; 1 by 2 gives scale=1.00x2.00.
  if (node.scaleY() != node.scaleX()) out += "x" + number(node.scaleY(), "%.2f");
  out += " z=" + std::to_string(node.zOrder());
  out += node.isVisible() ? " visible=1" : " visible=0";
  out += " opacity=" + std::to_string(node.opacity());
  out += " actions=" + std::to_string(node.numberOfRunningActions());
  // The descriptions come from the director's action list, so without a context the line ends with
  // the count.
  if (hasContext()) {
    const auto running = context().director().impl().actions.runningFor(node);
    for (std::size_t i = 0; i < running.size(); ++i) {
      out += (i == 0 ? " [" : ", ") + running[i]->describe();
    }
    if (!running.empty()) out += "]";
  }
  out += '\n';
  for (const auto& child : node.children()) dumpNode(*child, window, depth + 1, out);
}

}  // namespace

std::string dumpScene(const Scene& scene, Size window) {
  std::string out;
  dumpNode(scene, window, 0, out);
  return out;
}

}  // namespace engine
