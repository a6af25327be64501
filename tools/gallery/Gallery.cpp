#include "tools/gallery/Gallery.h"

#include "engine/scene/Bound.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Canvas.h"
#include "game/core/setting/StageSelection.h"
#include "game/data/tables/ConnectDB.h"
#include "tools/drive/Cream.h"
#include "tools/drive/Driver.h"
#include "tools/gallery/Catalogue.h"
#include "tools/gallery/ContentCheck.h"
#include "tools/gallery/Sheet.h"
#include "tools/gallery/Sheets.h"

namespace tools {
namespace {

using Show = void (*)(App&, const std::string& name, const std::filesystem::path& out);

constexpr Vec2 kSheetSize{1920, 1080};
/// Long enough for a popup to open and its items to fly in.
constexpr float kSettleSeconds = 1.5f;

struct Exhibit {
  std::string kind;
  std::string name;
  Show show;

  std::string Title() const { return kind + "/" + name; }
  bool IsScreen() const { return kind == "templates"; }
};

/// On the root, or on the first part inside it that has one: a popup's frame is often generic and
/// the screen's own component sits on a child.
bool RunSample(Node& root, const std::string& sample) {
  if (RunHandler(root, sample)) return true;
  for (const Ref<Component>& part : root.AllInChildren<Component>()) {
    if (RunHandler(part->GetNode(), sample)) return true;
  }
  return false;
}

void OpenTemplate(App& app, const std::string& name) {
  Node& node = InstantiateInactive(name, Scenes::Find("Popups"));
  const std::vector<Ref<Label>> labels = node.AllInChildren<Label>();
  if (node.Get<Canvas>()) node.SetParent(nullptr);
  node.SetActive(true);
  const XmlElement root = Resources::ReadXml("templates/" + name + ".xml");
  const auto sample = root.Get("sample", std::string{});
  if (!sample.empty() && !RunSample(node, sample)) Problem("There is no handler {}", sample);
  app.Wait(root.Get("sampleAt", kSettleSeconds));
  // Also those of the pages and states that the sample leaves hidden.
  for (const Ref<Label>& label : labels) {
    if (label) label->ReportFaults();
  }
}

void ShowTemplate(App& app, const std::string& name, const std::filesystem::path& out) {
  OpenTemplate(app, name);
  SavePicture(app, out);
}

std::vector<Exhibit> AllExhibits() {
  const App app;
  const auto bundles = OpenAllBundles();
  std::vector<Exhibit> all;
  for (const auto& name : SpriteFolders()) all.push_back({"sprites", name, ShowSprites});
  for (const auto& name : NamesOf("skeletons")) all.push_back({"skeletons", name, ShowSkeleton});
  for (const auto& name : NamesOf("particles")) all.push_back({"particles", name, ShowEffect});
  for (const auto& name : NamesOf("templates")) {
    if (StandsAlone(name)) all.push_back({"templates", name, ShowTemplate});
  }
  return all;
}

/// The shipped tables and a level in hand, so that screens show true prices and goals.
void LoadSampleGame() {
  game::ConnectDB::LoadDataGame();
  game::SelectStage({.world = 1, .level = 7, .stage = 1});
}

/// Each has a run of the game to itself, so that none sees what another left behind.
void Present(const Exhibit& exhibit, const Gallery& gallery) {
  const bool isScreen = exhibit.IsScreen();
  Driver driver{{.size = gallery.size.value_or(isScreen ? kCanvasSize : kSheetSize),
                 .offline = true,
                 .scene = isScreen ? kSandboxScene : kNoScene}};
  const auto bundles = OpenAllBundles();
  if (isScreen) LoadSampleGame();
  driver.Frame();
  if (!Localisation::HasLanguage(gallery.language)) throw BadValue{gallery.language, "a language"};
  Localisation::SetLanguage(gallery.language);
  Guard("Showing it", [&] {
    if (gallery.textOnly) return OpenTemplate(driver.app, exhibit.name);
    if (gallery.framesOnly) {
      OpenTemplate(driver.app, exhibit.name);
      for (const OffTheCream& off : ControlsOffTheCream()) {
        Problem("{} reaches {:.0f} units onto the frame of {}", off.control, off.reach, off.frame);
      }
      for (const OffTheCream& peeking : ControlsPeekingOut()) {
        Problem("{} shows {:.0f} units past {} in front of it", peeking.control, peeking.reach,
                peeking.frame);
      }
      return;
    }
    exhibit.show(driver.app, exhibit.name, gallery.folder / exhibit.Title());
  });
}

}  // namespace

std::vector<std::string> Gallery::Write() const {
  std::vector<Exhibit> exhibits = AllExhibits();
  std::erase_if(exhibits, [&](const Exhibit& e) {
    return e.Title().find(filter) == filter.npos || ((textOnly || framesOnly) && !e.IsScreen());
  });
  if (exhibits.empty()) return {"Nothing has \"" + filter + "\" in its name"};

  std::vector<std::string> problems;
  for (const Exhibit& exhibit : exhibits) {
    Present(exhibit, *this);
    for (const auto& problem : Problems::All())
      problems.push_back(exhibit.Title() + ": " + problem);
  }
  return problems;
}

}  // namespace tools
