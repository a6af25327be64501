/*
 * Loads content kind by kind, by a table that pairs a folder with a check, and gathers whatever
 * goes wrong as text. CheckContent runs the matching check on each name from NamesOf and listens
 * on two channels: a thrown ContentError and the global Problems list. Since that list is shared,
 * it is cleared before each file, so that a problem is put down to the right one.
 */
#include "tools/gallery/ContentCheck.h"

#include <set>

#include "engine/app/App.h"
#include "engine/base/Problems.h"
#include "engine/particles/ParticleData.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/AnimatorData.h"
#include "engine/skeleton/SkeletonData.h"
#include "tools/gallery/Catalogue.h"

namespace tools {
namespace {

using namespace engine;

template <class Data>
std::shared_ptr<const Data> Load(const std::string& name) {
  std::shared_ptr<const Data> data;
  Parse(name, data);
  return data;
}

void CheckSkeleton(const std::string& name) {
  const SkeletonDataPtr data = Load<SkeletonData>(name);
  // Each rig is asked for only to bring out its mistakes; the result is dropped.
  for (const std::string& skin : data->SkinNames()) data->RigFor(skin);
}

void CheckTemplate(const std::string& name) {
  if (StandsAlone(name)) BuildFile("templates/" + name + ".xml");
}

void CheckScene(const std::string& name) {
  if (name != "index") BuildFile("scenes/" + name + ".xml");
}

constexpr std::pair<const char*, void (*)(const std::string&)> kChecks[] = {
    {"skeletons", CheckSkeleton},
    {"animators", [](const std::string& name) { Load<AnimatorData>(name); }},
    {"particles", [](const std::string& name) { Load<ParticleData>(name); }},
    {"templates", CheckTemplate},
    {"scenes", CheckScene},
};

}  // namespace

bool StandsAlone(const std::string& templateName) {
  const XmlElement root = Resources::ReadXml("templates/" + templateName + ".xml");
  return root.Get("sample", std::string{}) != "none";
}

std::vector<std::string> CheckContent() {
  const App app;
  const auto bundles = OpenAllBundles();
  // A set, because one mistake in the kit fails many files alike.
  std::set<std::string> mistakes{Problems::All().begin(), Problems::All().end()};
  for (const auto& [kind, check] : kChecks) {
    for (const std::string& name : NamesOf(kind)) {
      // Problems from starting the app and opening the bundles are already in the set by now,
      // without a file name.
      Problems::Clear();
      try {
        check(name);
      } catch (const ContentError& error) {
        mistakes.insert(error.what());
      }
      // This runs after a throw as well, so problems reported before it are kept.
      for (const std::string& problem : Problems::All()) {
        mistakes.insert(fmt::format("content/{}/{}.xml: {}", kind, name, problem));
      }
    }
  }
  return {mistakes.begin(), mistakes.end()};
}

}  // namespace tools
