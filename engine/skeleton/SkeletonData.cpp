/*
 * Reads a skeleton's XML into skins and builds a rig for each skin on demand. The constructor
 * gathers only the skin declarations, and `RigFor` later expands the whole root with one skin's
 * variables and keeps the result. `Rig` flattens the tree of bones into the parallel lists `bones`
 * and `rest`, then reads the animations, whose keys refer to bones by index.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Problems.h"

namespace engine {
namespace {

/// A bone is drawn with its parent unless it has an order of its own.
Pose RestOf(const XmlElement& bone, float parentOrder) {
  using enum Property;
  const Vec2 at = bone.Get("at", Vec2{0});
  const Vec2 scale = bone.Get("scale", Vec2{1});
  const Color color = bone.Get("color", kWhite);
  Pose pose;
  pose[X] = at.x;
  pose[Y] = at.y;
  pose[Rotate] = bone.Get("rotate", 0.0f);
  pose[ScaleX] = scale.x;
  pose[ScaleY] = scale.y;
  // An `alpha` attribute wins over the alpha within `color`.
  pose[Alpha] = bone.Get("alpha", color.a);
  pose[Red] = color.r;
  pose[Green] = color.g;
  pose[Blue] = color.b;
  pose[Order] = bone.Get("order", parentOrder);
  return pose;
}

bool DeclaresSkins(const XmlElement& element) {
  // An `Each` counts if a `Skin` lies in it at any depth of nested `Each` elements.
  return element.tag == "Skin" ||
         (element.tag == "Each" && std::ranges::any_of(element.children, DeclaresSkins));
}

}  // namespace

Rig::Rig(const XmlElement& root) : animations{root} {
  root.AllowOnly("folder fade skins");
  // Bones are read in a first pass because `BonesOf` searches the full list, so an animation may
  // stand above the bones it moves.
  for (const XmlElement& child : root.children) {
    if (child.tag != "Animation" && child.tag != "Skin") ReadBone(child, -1);
  }
  for (const XmlElement& child : root.children) {
    if (child.tag != "Animation") continue;
    child.AllowOnly("id duration base fade");
    animations.Read(child, [this](const XmlElement& key) { return BonesOf(key); });
  }
}

void Rig::ReadBone(const XmlElement& element, int parent) {
  if (element.tag != "Bone") element.Fail("<" + element.tag + "> does not belong here");
  element.AllowOnly("id sprite at rotate scale alpha color order additive");
  Pose pose = RestOf(element, parent < 0 ? 0 : rest[parent][Property::Order]);
  try {
    pose[Property::Sprite] = animations.SpriteIndex(element.Get("sprite", std::string{}));
  } catch (const BadValue& error) {
    element.Fail(error.what());
  }
  // The index is taken before the push and the children are read after it, so a parent's index is
  // always lower than its children's. A body holding an arm and then a leg gives indices 0, 1, 2
  // with parents -1, 0, 0.
  const int index = static_cast<int>(bones.size());
  bones.push_back({element.Get("id", std::string{}), parent, element.Get("additive", false)});
  rest.push_back(pose);
  for (const XmlElement& child : element.children) ReadBone(child, index);
}

std::vector<int> Rig::BonesOf(const XmlElement& key) const {
  std::vector<int> found;
  for (const std::string& name : key.Get<std::vector<std::string>>("bone")) {
    const size_t before = found.size();
    // Bones may share a name, and a key then moves all of them.
    for (int i = 0; i < std::ssize(bones); ++i) {
      if (bones[i].name == name) found.push_back(i);
    }
    if (found.size() == before) key.Fail("there is no bone called " + name);
  }
  return found;
}

SkeletonDataPtr SkeletonData::Load(std::string_view name) {
  SkeletonDataPtr data;
  Guard("A skeleton", [&] { Parse(name, data); });
  return data;
}

SkeletonData::SkeletonData(XmlElement written) : root{std::move(written)} {
  if (root.tag != "Skeleton") root.Fail("the root of a skeleton is <Skeleton>");
  // Only declarations are expanded here, since the rest of the file may need the variables that a
  // skin supplies.
  XmlElement declarations{.tag = root.tag, .file = root.file};
  std::ranges::copy_if(root.children, std::back_inserter(declarations.children), DeclaresSkins);
  for (const XmlElement& element : ExpandXml(declarations).children) AddSkin(element);
  for (const std::string& name : root.Get("skins", std::vector<std::string>{})) {
    AddSkin({.attributes = {{"id", name}}, .file = root.file, .line = root.line});
  }
  // `RigFor` falls back on `skins.front()`, so the list must never stay empty.
  if (skins.empty()) skins.emplace_back();
}

void SkeletonData::AddSkin(const XmlElement& element) {
  // The first skin's variables are the defaults of the others.
  Skin skin{element.Get<std::string>("id"), skins.empty() ? XmlVariables{} : skins[0].variables};
  if (HasSkin(skin.name)) element.Fail("a second skin called " + skin.name);
  for (const auto& [name, value] : element.attributes) {
    // The id becomes the variable `skin`. If the first skin has id "red" and hat "tall", a second
    // with only the id "blue" gets skin "blue" and hat "tall".
    skin.variables[name == "id" ? "skin" : name] = value;
  }
  skins.push_back(std::move(skin));
}

std::vector<std::string> SkeletonData::SkinNames() const {
  std::vector<std::string> names;
  for (const Skin& skin : skins) names.push_back(skin.name);
  return names;
}

bool SkeletonData::HasSkin(std::string_view name) const {
  return std::ranges::find(skins, name, &Skin::name) != skins.end();
}

std::shared_ptr<const Rig> SkeletonData::RigFor(std::string_view name) const {
  const Skin& skin = HasSkin(name) ? *std::ranges::find(skins, name, &Skin::name) : skins.front();
  // If building throws, `skin.rig` stays null and the next call tries again.
  if (!skin.rig) skin.rig = std::make_shared<const Rig>(ExpandXml(root, skin.variables));
  return skin.rig;
}

void Parse(std::string_view name, SkeletonDataPtr& data) {
  data =
      name.empty() ? nullptr : Resources::Load<SkeletonData>(fmt::format("skeletons/{}.xml", name));
}

}  // namespace engine
