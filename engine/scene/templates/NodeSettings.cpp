/*
 * Turns the text of a node attribute into a change on the node. `ApplyNodeSetting` looks the name
 * up in a table whose entries parse the value and store it, either directly in a field or through
 * a setter. Anchors and pivots share one small language of words or numbers.
 */
#include "engine/scene/templates/NodeSettings.h"

#include "engine/base/Parse.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Text = std::string_view;

template <class T>
T As(Text text) {
  T value{};
  Parse(text, value);
  return value;
}

/// Words such as "top-left", "fill" and "fill-x bottom", or two or four numbers.
Rect Anchors(Text text) {
  const auto words = Split(text);
  // The first word alone decides between numbers and words, before any splitting at hyphens, so
  // minus signs survive.
  if (!words.empty() && ToFloat(words.front())) {
    const auto n = As<std::vector<float>>(text);
    if (n.size() != 2 && n.size() != 4) throw BadValue{text, "two or four numbers"};
    // Two numbers make a point, so 0.5 and 1 give (0.5, 1) as both min and max; four give min,
    // then max.
    return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
  }
  Rect anchors{Vec2{0.5f}, Vec2{0.5f}};
  const auto set = [&](int axis, float min, float max) {
    anchors.min[axis] = min;
    anchors.max[axis] = max;
  };
  // Hyphens separate words, as in "top-left", so the one in "fill-x" is hidden first. "fill-x
  // bottom" then gives x from 0 to 1 and y from 0 to 0. An axis that no word names stays at 0.5.
  const std::string spelled = ReplaceAll(std::string{text}, "fill-", "fill_");
  for (const Text word : Split(spelled, " -")) {
    if (word == "left" || word == "right") {
      set(0, word == "right", word == "right");
    } else if (word == "bottom" || word == "top") {
      set(1, word == "top", word == "top");
    } else if (word == "fill" || word == "fill_x" || word == "fill_y") {
      if (word != "fill_y") set(0, 0, 1);
      if (word != "fill_x") set(1, 0, 1);
    } else if (word != "centre") {
      throw BadValue{text, "a side, a corner, centre, fill, fill-x or fill-y"};
    }
  }
  return anchors;
}

struct NodeSetting {
  Text name;
  void (*apply)(Node&, Text);
};

// A pivot is the centre of the anchors that its text describes: "top-left" gives (0, 1) and "fill"
// gives (0.5, 0.5).
constexpr NodeSetting kSettings[] = {
    {"at", [](Node& n, Text v) { Parse(v, n.position); }},
    {"size", [](Node& n, Text v) { n.SetExtraSize(As<Vec2>(v)); }},
    {"width",
     [](Node& n, Text v) {
       // The other side is read back and kept, so width and height can come in either order.
       n.SetExtraSize({As<float>(v), n.ExtraSize().y});
     }},
    {"height",
     [](Node& n, Text v) {
       n.SetExtraSize({n.ExtraSize().x, As<float>(v)});
     }},
    {"anchor", [](Node& n, Text v) { n.SetAnchors(Anchors(v).min, Anchors(v).max); }},
    {"pivot", [](Node& n, Text v) { n.SetPivot(Anchors(v).Centre()); }},
    {"scale", [](Node& n, Text v) { Parse(v, n.scale); }},
    {"rotation", [](Node& n, Text v) { Parse(v, n.rotation); }},
    {"opacity", [](Node& n, Text v) { Parse(v, n.opacity); }},
    {"layer", [](Node& n, Text v) { n.layer = As<Layer>(v); }},
    {"order", [](Node& n, Text v) { n.order = As<int>(v); }},
    {"clip", [](Node& n, Text v) { Parse(v, n.clip); }},
    {"escapesClip", [](Node& n, Text v) { Parse(v, n.escapesClip); }},
    {"takesInput", [](Node& n, Text v) { Parse(v, n.takesInput); }},
    {"active", [](Node& n, Text v) { n.SetActive(As<bool>(v)); }},
};

}  // namespace

bool ApplyNodeSetting(Node& node, std::string_view name, std::string_view value) {
  const auto* setting = std::ranges::find(kSettings, name, &NodeSetting::name);
  if (setting == std::end(kSettings)) return false;
  setting->apply(node, value);
  return true;
}

}  // namespace engine
