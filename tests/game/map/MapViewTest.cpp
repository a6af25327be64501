#include <fmt/format.h>

#include <map>

#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameData.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/level/GameManage.h"
#include "game/map/DragSelectLevel.h"
#include "game/map/Infokey.h"
#include "game/map/LevelEntry.h"
#include "game/map/ManageLevel.h"
#include "game/map/MapSite.h"
#include "game/map/ObjectMap.h"
#include "game/maphub/MenuButton.h"
#include "tests/support/game/Game.h"
#include "tools/drive/StageSetup.h"

namespace game {
namespace {

/// What the map hands a player to tap: its levels, gates and sites.
std::vector<std::pair<std::string, Ref<Node>>> Landmarks() {
  std::vector<std::pair<std::string, Ref<Node>>> all;
  for (const Ref<DragSelectLevel>& level : ManageLevel::Instance->Drag_Level) {
    all.emplace_back(fmt::format("level {}", std::ssize(all) + 1), &level->GetNode());
  }
  Node& map = ObjectMap::Instance->GetNode();
  for (const Ref<Infokey>& gate : map.AllInChildren<Infokey>()) {
    all.emplace_back(fmt::format("gate before {}", gate->Level()), &gate->GetNode());
  }
  for (const Ref<MapSite>& site : map.AllInChildren<MapSite>()) {
    all.emplace_back(fmt::format("site {}", site->GetNode().Path()), site->GetNode().Child(0));
  }
  return all;
}

bool IsHub(const Node& node) {
  const std::string path = node.Path();
  return path.starts_with("Canvas/Hub/") || path.ends_with("/btnWorlds");
}

/// Where the map shows its town, in window pixels: between the panels of the hub's columns.
Rect MapsView(const Game& game) { return game.Find("MapScroll").value().rect; }

bool Responds(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const auto* target = dynamic_cast<const PointerTarget*>(component.get());
    return target && target->IsLive() && target->IsTappable();
  });
}

/// The map as it stands at the given size: the hub's buttons, measured once the map has settled.
struct MapAt {
  MapAt(Vec2 size, int world) {
    const StageId last{world, world == 1 ? 90 : 120, 3};
    game.emplace(Save{}.With([=] { tools::PrepareMapFor(last); }), Game::Options{.size = size});
    EXPECT_TRUE(game->WaitFor([=] { return Scenes::ActiveIndex() == world; }, 30));
    ManageLevel::Instance->isAutoShowLevel = false;
    game->Wait(3);
    for (const tools::Shown& shown : game->Tree()) {
      if (IsHub(*shown.node) && Responds(*shown.node)) hub.push_back(shown.rect);
    }
  }

  std::optional<Game> game;
  std::vector<Rect> hub;
};

// Wherever the map glides to a level, a gate or a site, including at its two ends where it can go
// no further, that one must lie whole in the map's view and clear of every button.
TEST(MapView, EveryLevelGateAndSiteCanBeBroughtIntoViewClearOfTheHub) {
  for (const Vec2 size : kWindowShapes) {
    for (const int world : {1, 2}) {
      SCOPED_TRACE(fmt::format("{}x{} in world {}", size.x, size.y, world));
      MapAt map{size, world};
      Game& game = *map.game;
      const std::vector<Rect>& hub = map.hub;
      ASSERT_GE(hub.size(), 5u);
      const Rect window = MapsView(game);
      for (const auto& [name, node] : Landmarks()) {
        ManageLevel::Instance->ScrollTo(*node, 0);
        game.Wait(0);
        const auto tree = game.Tree();
        const auto shown =
            std::ranges::find(tree, node.Get(), [](const auto& s) { return s.node.Get(); });
        ASSERT_NE(shown, tree.end()) << name;
        const Rect rect = shown->rect;
        EXPECT_EQ(rect.Intersection(window), rect) << name;
        for (const Rect& button : hub) {
          EXPECT_FALSE(rect.Overlaps(button))
              << name << " at " << rect.min.x << "," << rect.min.y << " under a button at "
              << button.min.x << "," << button.min.y;
        }
      }
    }
  }
}

// The map scrolls only sideways, so a level as low as the bottom row would pass under one of its
// buttons wherever the player scrolls it: every level must stand above the row's top.
TEST(MapView, EveryLevelStandsAboveTheBottomRowWhereverTheMapIsScrolled) {
  for (const Vec2 size : kWindowShapes) {
    for (const int world : {1, 2}) {
      SCOPED_TRACE(fmt::format("{}x{} in world {}", size.x, size.y, world));
      MapAt map{size, world};
      std::optional<float> rowTop;
      for (const tools::Shown& shown : map.game->Tree()) {
        const bool inRow = shown.node->Parent() && shown.node->Parent()->name == "slide";
        if (!IsHub(*shown.node) || !inRow || !shown.node->Get<MenuButton>()) continue;
        rowTop = std::min(rowTop.value_or(shown.rect.min.y), shown.rect.min.y);
      }
      ASSERT_TRUE(rowTop);
      for (const Ref<DragSelectLevel>& level : ManageLevel::Instance->Drag_Level) {
        ManageLevel::Instance->ScrollTo(level->GetNode(), 0);
        map.game->Wait(0);
        const auto tree = map.game->Tree();
        const auto shown =
            std::ranges::find(tree, &level->GetNode(), [](const auto& s) { return s.node.Get(); });
        ASSERT_NE(shown, tree.end()) << level->GetNode().name;
        EXPECT_LE(shown->rect.max.y, *rowTop)
            << level->GetNode().name << " reaches down to " << shown->rect.max.y;
      }
    }
  }
}

// Held at either end, the map cannot slide a landmark out from under a button, so there each one
// must stand wholly clear of the buttons or wholly off the screen. A new player starts at the left.
TEST(MapView, AtEitherEndNoLevelGateOrSiteLiesUnderTheHub) {
  for (const Vec2 size : kWindowShapes) {
    for (const int world : {1, 2}) {
      MapAt map{size, world};
      ASSERT_GE(map.hub.size(), 5u);
      auto& scroll = ObjectMap::Instance->GetNode().Parent()->Require<ScrollView>();
      for (const float end : {0.0f, 1.0f}) {
        SCOPED_TRACE(fmt::format("{}x{} in world {}, at its {} end", size.x, size.y, world,
                                 end == 0 ? "left" : "right"));
        scroll.ScrollTo(Vec2{end * scroll.Range().x, 0});
        map.game->Wait(0.1f);
        const auto tree = map.game->Tree();
        const Rect window = MapsView(*map.game);
        for (const auto& [name, node] : Landmarks()) {
          const auto shown =
              std::ranges::find(tree, node.Get(), [](const auto& s) { return s.node.Get(); });
          if (shown == tree.end()) continue;  // Culled: it is far off the screen.
          const Rect rect = shown->rect;
          if (!rect.Overlaps(window)) continue;
          for (const Rect& button : map.hub) {
            EXPECT_FALSE(rect.Overlaps(button))
                << name << " at " << rect.min.x << "," << rect.min.y << " " << rect.max.x << ","
                << rect.max.y << " under a button at " << button.min.x << "," << button.min.y << " "
                << button.max.x << "," << button.max.y;
          }
        }
      }
    }
  }
}

// The map opens on the player's next level, before anyone has scrolled it. Near either end of a
// district or of the whole map, that is where the hub's columns stand.
TEST(MapView, TheLevelTheMapOpensOnLiesClearOfTheHub) {
  const std::pair<int, std::vector<int>> nextLevels[] = {
      {1, {1, 2, 3, 10, 11, 19, 21, 26, 31, 60, 89, 90}}, {2, {1, 3, 19, 26, 61, 120}}};
  for (const Vec2 size : kWindowShapes) {
    for (const auto& [world, levels] : nextLevels) {
      for (const int next : levels) {
        SCOPED_TRACE(fmt::format("{}x{} on level {} of world {}", size.x, size.y, next, world));
        Game game{Save{}.With([=] { tools::PrepareMapFor({world, next, 1}); }), {.size = size}};
        ASSERT_TRUE(game.WaitFor([=] { return Scenes::ActiveIndex() == world; }, 30));
        ManageLevel::Instance->isAutoShowLevel = false;
        game.Wait(3);
        std::vector<Rect> hub;
        std::optional<Rect> level;
        for (const tools::Shown& shown : game.Tree()) {
          if (IsHub(*shown.node) && Responds(*shown.node)) hub.push_back(shown.rect);
          const bool isNext = shown.node->Get<DragSelectLevel>() &&
                              shown.node->name == fmt::format("Level{}", next);
          if (isNext) level = shown.rect;
        }
        ASSERT_GE(hub.size(), 5u);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->Intersection(MapsView(game)), *level);
        for (const Rect& button : hub) {
          EXPECT_FALSE(level->Overlaps(button))
              << "at " << level->min.x << "," << level->min.y << " under a button at "
              << button.min.x << "," << button.min.y << " " << button.max.x << "," << button.max.y;
        }
      }
    }
  }
}

/// The map at rest and the hub over it, in window pixels: where each level lies now and wherever
/// else the map could rest.
struct MapAtRest {
  MapAtRest(const Game& game, Vec2 size) : view{MapsView(game)} {
    for (const tools::Shown& shown : game.Tree()) {
      if (IsHub(*shown.node) && Responds(*shown.node)) hub.push_back(shown.rect);
    }
    const auto& scroll = ObjectMap::Instance->GetNode().Parent()->Require<ScrollView>();
    const Rect screen = ManageLevel::Instance->GetNode().WorldRect();  // It fills the window.
    pixelsPerStep = size.y / scroll.GetNode().Size().y;
    left = scroll.Offset().x;
    right = scroll.Range().x - left;
    // Out of view a level or a name is hidden, but in place.
    const Vec2 scale = size / screen.Size();
    const auto onScreen = [&](const Rect& world) {
      return Rect{{(world.min.x - screen.min.x) * scale.x, (screen.max.y - world.max.y) * scale.y},
                  {(world.max.x - screen.min.x) * scale.x, (screen.max.y - world.min.y) * scale.y}};
    };
    const auto placed = [&](const Node& node) { return onScreen(node.WorldRect()); };
    for (const Ref<DragSelectLevel>& level : ManageLevel::Instance->Drag_Level) {
      levels.push_back(placed(level->GetNode()));
    }
    for (const Ref<MapSite>& site : ObjectMap::Instance->GetNode().AllInChildren<MapSite>()) {
      names.emplace_back(site->GetNode().name, placed(site->NamePlate()));
      homes.emplace_back(site->GetNode().name, onScreen(site->NamePlateAtHome()));
    }
    for (const Ref<Infokey>& gate : ObjectMap::Instance->GetNode().AllInChildren<Infokey>()) {
      if (gate->GetNode().takesInput)
        gates.emplace_back(gate->GetNode().name, placed(gate->GetNode()));
    }
    for (const tools::Shown& shown : game.Tree()) {
      if (const std::optional<std::string> owner = OwnerOnTheMap(*shown.node)) {
        auto [at, isNew] = drawn.try_emplace(*owner, shown.rect);
        if (!isNew) at->second = at->second.Union(shown.rect);
      }
    }
  }

  /// The level, gate or site's plate that a shown picture or word of the map belongs to, as a
  /// player sees it: a level's disc, stars, marks, gift and pin, but not the ripple under it on
  /// the ground; a gate's posts, doors, lock and count of keys; a name plate.
  static std::optional<std::string> OwnerOnTheMap(const Node& part) {
    const bool draws = part.Get<Image>() || part.Get<Label>();
    if (!draws || !part.IsInside(ObjectMap::Instance->GetNode())) return std::nullopt;
    if (part.name == "plate" && part.Parent()->Get<MapSite>()) return part.Parent()->name;
    if (const auto* gate = part.GetInParents<Infokey>()) return gate->GetNode().name;
    const auto* level = part.GetInParents<DragSelectLevel>();
    if (!level || part.name == "halo" || part.LocalRect().IsEmpty()) return std::nullopt;
    return level->GetNode().name;
  }

  const Rect& Level(int level) const { return levels.at(level - 1); }
  bool IsWhole(const Rect& rect, float margin = 0) const {
    return rect.min.x >= view.min.x - margin && rect.max.x <= view.max.x + margin &&
           rect.min.y >= view.min.y - margin && rect.max.y <= view.max.y + margin;
  }
  bool IsCovered(const Rect& rect, float margin = 0) const {
    const Rect padded{rect.min - margin, rect.max + margin};
    return std::ranges::any_of(hub, [&](const Rect& button) { return padded.Overlaps(button); });
  }

  /// Each of these levels that is not whole on the screen or lies under a button.
  std::vector<std::string> Hidden(const std::vector<int>& each) const {
    std::vector<std::string> hidden;
    for (const int level : each) {
      const Rect& at = Level(level);
      if (IsWhole(at) && !IsCovered(at)) continue;
      hidden.push_back(
          fmt::format("level {} at {},{} {},{}", level, at.min.x, at.min.y, at.max.x, at.max.y));
    }
    return hidden;
  }

  /// The sites whose name would show cut over its building, by the view's edge or by a button,
  /// with the map moved `by` steps: what the map's rest weighs. `margin` counts those that come
  /// near enough as well.
  std::vector<std::string> CutNames(float by = 0, float margin = 0) const {
    std::vector<std::string> under;
    const Rect near{view.min - margin, view.max + margin};
    for (const auto& [site, plate] : homes) {
      const Rect at = Moved(plate, by);
      if (!at.Overlaps(near) || (IsWhole(at, -margin) && !IsCovered(at, margin))) continue;
      under.push_back(
          fmt::format("{} at {},{} {},{}", site, at.min.x, at.min.y, at.max.x, at.max.y));
    }
    return under;
  }

  /// The sites whose name shows partly in the view now, wherever its plate has gone.
  std::vector<std::string> NamesPartlyInView() const {
    std::vector<std::string> cut;
    for (const auto& [site, at] : names) {
      if (!drawn.contains(site) || !at.Overlaps(view) || IsWhole(at)) continue;
      cut.push_back(fmt::format("{} at {},{} {},{}", site, at.min.x, at.min.y, at.max.x, at.max.y));
    }
    return cut;
  }

  /// The sites whose name has faded at rest, finding no clear room beside its building, though a
  /// tenth of it or more would show over the building: more than a sliver that reads as nothing.
  std::vector<std::string> NamesFaded() const {
    std::vector<std::string> faded;
    for (const auto& [site, at] : homes) {
      const Rect shows = at.Intersection(view);
      if (drawn.contains(site) || shows.IsEmpty() || shows.Size().x < at.Size().x / 10) continue;
      faded.push_back(
          fmt::format("{} at {},{} {},{}", site, at.min.x, at.min.y, at.max.x, at.max.y));
    }
    return faded;
  }

  /// The sites whose name plate, at rest in view, lies on a level, a gate or its count of keys,
  /// or another name, even in part.
  std::vector<std::string> NamesOverTheMap() const {
    std::vector<std::string> over;
    for (size_t each = 0; each < names.size(); ++each) {
      const std::string& site = names[each].first;
      const auto shown = drawn.find(site);
      if (shown == drawn.end() || !shown->second.Overlaps(view)) continue;
      const Vec2 moved = names[each].second.min - homes[each].second.min;
      for (const auto& [other, at] : drawn) {
        if (other == site || !at.Overlaps(shown->second)) continue;
        const Rect& rect = shown->second;
        over.push_back(fmt::format("{} at {},{} {},{}, moved {},{}, on {} at {},{} {},{}", site,
                                   rect.min.x, rect.min.y, rect.max.x, rect.max.y, moved.x, moved.y,
                                   other, at.min.x, at.min.y, at.max.x, at.max.y));
      }
    }
    return over;
  }

  /// What a player looks for at rest and must not find under a button, even in part: each level
  /// in view from `due` on, each shut gate with its count of keys, and each site's name.
  std::vector<std::string> AheadUnderTheHub(int due) const {
    std::vector<std::string> under;
    const auto check = [&](const std::string& what, const Rect& at) {
      // The view's edge cuts what lies beyond it: only what shows can be under a button.
      if (!at.Overlaps(view) || !IsCovered(at.Intersection(view))) return;
      under.push_back(
          fmt::format("{} at {},{} {},{}", what, at.min.x, at.min.y, at.max.x, at.max.y));
    };
    for (int level = due; level <= std::ssize(levels); ++level) {
      check(fmt::format("level {}", level), Level(level));
    }
    for (const auto& [gate, at] : gates) check(gate, at);
    for (const auto& [site, at] : names) check(site, at);
    return under;
  }

  /// The levels that lie whole on the screen under a button, with the map moved `by` steps of
  /// its scroll to the right. `margin` counts those that come near enough as well.
  int Covered(float by, float margin = 0) const {
    return std::ranges::count_if(levels, [&](const Rect& level) {
      const Rect at = Moved(level, by);
      return IsWhole(at, margin) && IsCovered(at, margin);
    });
  }
  Rect Moved(const Rect& rect, float by) const {
    const Vec2 shift{-by * pixelsPerStep, 0};
    return {rect.min + shift, rect.max + shift};
  }

  /// Of every place the map could rest with these levels whole on the screen and clear of the
  /// buttons by a little more than a rounding, the fewest names that it leaves under a button,
  /// even in part, and then the fewest levels that it leaves whole under one.
  std::optional<std::pair<int, int>> FewestCoveredAnywhere(const std::vector<int>& shown) const {
    constexpr float kRoundingPixels = 2;
    // Beyond these the first of them is off the screen.
    const Rect& first = Level(shown.front());
    const float from = std::max(-left, (first.max.x - view.max.x) / pixelsPerStep);
    const float to = std::min(right, (first.min.x - view.min.x) / pixelsPerStep);
    std::optional<std::pair<int, int>> fewest;
    for (float by = from; by <= to; by += 1) {
      const bool isClear = std::ranges::all_of(shown, [&](int level) {
        const Rect at = Moved(Level(level), by);
        return IsWhole(at, -kRoundingPixels) && !IsCovered(at, kRoundingPixels);
      });
      if (!isClear) continue;
      const std::pair<int, int> covered{std::ssize(CutNames(by, kRoundingPixels)),
                                        Covered(by, kRoundingPixels)};
      fewest = std::min(fewest.value_or(covered), covered);
    }
    return fewest;
  }

  Rect view;  ///< The map's view.
  std::vector<Rect> hub;
  std::vector<Rect> levels;
  std::vector<std::pair<std::string, Rect>> names;  ///< Each site's name plate, as shown.
  std::vector<std::pair<std::string, Rect>> homes;  ///< And where it stands over its building.
  std::vector<std::pair<std::string, Rect>> gates;  ///< Each shut gate, its count of keys on it.
  std::map<std::string, Rect> drawn;  ///< What shows of each level, gate and plate, by name.
  float pixelsPerStep = 1;
  float left = 0;   ///< How far the map could still scroll to the left, in its scroll's steps.
  float right = 0;  ///< And to the right.
};

/// A level and those beside it in its world: the one played last and the one ahead.
std::vector<int> WithNeighbours(int world, int level) {
  std::vector<int> levels;
  for (const int each : {level - 1, level, level + 1}) {
    if (each >= 1 && each <= GameData::CapLevel(world, INT_MAX)) levels.push_back(each);
  }
  return levels;
}

/// The next levels after `level` and the one beside it, along the road a player looks down for
/// what comes next.
std::vector<int> RoadAhead(int world, int level, int count) {
  std::vector<int> levels;
  for (int each = level + 2; each < level + 2 + count; ++each) {
    if (each <= GameData::CapLevel(world, INT_MAX)) levels.push_back(each);
  }
  return levels;
}

/// Where no place keeps clear what a rest must: nothing to beat.
constexpr std::pair<int, int> kNowhere{INT_MAX, INT_MAX};

/// What a rest keeps whole and clear: these levels, which it must, and as many of the road's
/// next `count` from `road` as lie so in a row. A rest keeps the road's first two before any name
/// whole, and the two after them only after the names.
std::vector<int> KeptClear(const MapAtRest& rest, int world, std::vector<int> kept, int road,
                           int count) {
  for (int next = road; next < road + count && next <= GameData::CapLevel(world, INT_MAX); ++next) {
    if (!rest.Hidden({next}).empty()) break;
    kept.push_back(next);
  }
  return kept;
}

// The map opens on the level a player is due to play, before she has scrolled it. The hub's columns
// stand over the screen's two edges from top to bottom, so a long screen, which shows many levels,
// can have one under a button, where a tap opens the button instead. From whatever level of either
// world it opens, that level and both beside it, the one just played and the one ahead, must be
// whole and clear, and so must the next two along the road, where she looks for what comes next.
// Nothing that she looks for may show under a button, even in part: a level from the one due on,
// a shut gate with its count of keys, a site's name. A name cut by the view's edge reads as another
// word: of all the places that keep the road's next two as clear, the map rests where the fewest
// names are cut, and then, keeping as much more of the road, where the fewest others lie whole
// under a button. Where a name is still cut there, its plate comes whole into the view.
class MapOpenedOn : public testing::TestWithParam<std::tuple<Vec2, int>> {};

TEST_P(MapOpenedOn,
       EveryLevelItsNeighboursAndTheNextTwoLieClearAndTheFewestNamesAndOthersUnderTheHub) {
  const auto [size, world] = GetParam();
  for (int level = 1; level <= GameData::CapLevel(world, INT_MAX); ++level) {
    SCOPED_TRACE(fmt::format("{}x{} opened on level {} of world {}", size.x, size.y, level, world));
    Game game{Save{}.With([=] { tools::PrepareMapFor({world, level, 1}); }), {.size = size}};
    ASSERT_TRUE(game.WaitFor([=] { return Scenes::ActiveIndex() == world; }, 30));
    ManageLevel::Instance->isAutoShowLevel = false;
    game.Wait(2);  // The hub looks again each second at which buttons to show.
    const MapAtRest rest{game, size};
    ASSERT_GE(rest.hub.size(), 5u);
    const auto shown = game.Find(ManageLevel::Instance->LevelNode(level)->GetNode().Path());
    ASSERT_TRUE(shown);
    EXPECT_LT(glm::distance(shown->rect.min, rest.Level(level).min), 0.5f);

    std::vector<int> near = WithNeighbours(world, level);
    std::ranges::copy(RoadAhead(world, level, 2), std::back_inserter(near));
    EXPECT_THAT(rest.Hidden(near), testing::IsEmpty()) << "under " << rest.hub.size() << " buttons";
    EXPECT_THAT(rest.AheadUnderTheHub(level), testing::IsEmpty());
    EXPECT_THAT(rest.NamesPartlyInView(), testing::IsEmpty());
    EXPECT_THAT(rest.NamesOverTheMap(), testing::IsEmpty());
    EXPECT_THAT(rest.NamesFaded(), testing::IsEmpty());
    std::vector<int> covered;
    for (int each = 1; each <= std::ssize(rest.levels); ++each) {
      if (rest.IsWhole(rest.Level(each)) && rest.IsCovered(rest.Level(each)))
        covered.push_back(each);
    }
    const std::vector<std::string> names = rest.CutNames();
    const std::vector<int> beside = WithNeighbours(world, level);
    EXPECT_LE(std::ssize(names),
              rest.FewestCoveredAnywhere(KeptClear(rest, world, beside, level + 2, 2))
                  .value_or(kNowhere)
                  .first)
        << testing::PrintToString(names);
    const auto fewest = rest.FewestCoveredAnywhere(KeptClear(rest, world, beside, level + 2, 4));
    EXPECT_LE((std::pair{static_cast<int>(names.size()), static_cast<int>(covered.size())}),
              fewest.value_or(kNowhere))
        << "names under a button: " << testing::PrintToString(names)
        << "; levels whole under one: " << testing::PrintToString(covered);
  }
}

std::string ShapeAndWorld(const testing::TestParamInfo<MapOpenedOn::ParamType>& info) {
  const Vec2 size = std::get<0>(info.param);
  return fmt::format("At{}x{}InWorld{}", size.x, size.y, std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(MapView, MapOpenedOn,
                         testing::Combine(testing::ValuesIn(kWindowShapes), testing::Values(1, 2)),
                         ShapeAndWorld);

// Back from a win, before the level's screen opens, or when an offer keeps it shut, the map rests
// on the level just played. The way on is the level due and the two after it, which a player looks
// for next: from every level of either world, they too must lie whole and clear of the hub, nothing
// from the level due on may show under a button, as few names as can be are cut over their
// buildings, and none shows cut.
class MapBackFrom : public testing::TestWithParam<std::tuple<Vec2, int>> {};

TEST_P(MapBackFrom, EveryLevelJustPlayedWithTheThreeAheadClearOfTheHub) {
  const auto [size, world] = GetParam();
  for (int played = 1; played + 2 <= GameData::CapLevel(world, INT_MAX); ++played) {
    SCOPED_TRACE(
        fmt::format("{}x{} back from level {} of world {}", size.x, size.y, played, world));
    Game game{Save{}.With([=] {
                tools::PrepareMapFor({world, played + 1, 1});
                GameSetting::Num_LevelsTmp = played;
              }),
              {.size = size}};
    ASSERT_TRUE(game.WaitFor([=] { return Scenes::ActiveIndex() == world; }, 30));
    ManageLevel::Instance->isAutoShowLevel = false;
    game.Wait(2);  // The hub looks again each second at which buttons to show.
    const MapAtRest rest{game, size};
    ASSERT_GE(rest.hub.size(), 5u);
    std::vector<int> wayOn = WithNeighbours(world, played);
    std::ranges::copy(RoadAhead(world, played, 2), std::back_inserter(wayOn));
    EXPECT_THAT(rest.Hidden(wayOn), testing::IsEmpty());
    EXPECT_THAT(rest.AheadUnderTheHub(played + 1), testing::IsEmpty());
    EXPECT_THAT(rest.NamesPartlyInView(), testing::IsEmpty());
    EXPECT_THAT(rest.NamesOverTheMap(), testing::IsEmpty());
    EXPECT_THAT(rest.NamesFaded(), testing::IsEmpty());
    std::vector<int> beside = WithNeighbours(world, played);
    beside.push_back(played + 2);
    const std::vector<std::string> names = rest.CutNames();
    const auto fewest = rest.FewestCoveredAnywhere(KeptClear(rest, world, beside, played + 3, 2));
    EXPECT_LE(std::ssize(names), fewest.value_or(kNowhere).first) << testing::PrintToString(names);
  }
}

INSTANTIATE_TEST_SUITE_P(MapView, MapBackFrom,
                         testing::Combine(testing::ValuesIn(kWindowShapes), testing::Values(1, 2)),
                         ShapeAndWorld);

// Where no rest that keeps the road's next two levels clear leaves a name whole or out of view,
// the view's edge would cut that name over its building. Once the map rests, the plate comes whole
// into the view beside the building's part in view, clear of whatever else the map shows there,
// or fades where there is no such room. As soon as she drags the map it is back over its
// building, which it names, and when the map rests again it comes in again if it must.
TEST(MapView, ANameTheEdgeWouldCutComesWholeIntoViewAndGoesBackOverItsBuildingOnADrag) {
  struct Case {
    Vec2 size;
    int world;
    int due;
    std::optional<int> played;  ///< Back from this level, before the one due opens.
    std::string_view name;
    bool isCutOverItsBuilding;  ///< Else the map's rest already leaves it whole or out.
    bool fades = false;         ///< A sliver of it shows, and a gate and a level fill the room.
  };
  const Case cases[] = {
      {{1024, 768}, 1, 71, std::nullopt, "Town Hall", false},
      {{1024, 768}, 1, 69, std::nullopt, "Town Hall", true},
      {{1024, 768}, 1, 26, 25, "Tulip Mill", true},
      {{1024, 768}, 2, 55, std::nullopt, "The Old Giant", true},
      {{1280, 720}, 2, 8, 7, "The Iron Tower", true},
      {{1024, 768}, 2, 20, 19, "Victory Arch", true, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} at {}x{}, level {} of world {} due", each.name, each.size.x,
                             each.size.y, each.due, each.world));
    Game game{Save{}.With([=] {
                tools::PrepareMapFor({each.world, each.due, 1});
                if (each.played) GameSetting::Num_LevelsTmp = *each.played;
              }),
              {.size = each.size}};
    ASSERT_TRUE(game.WaitFor([&] { return Scenes::ActiveIndex() == each.world; }, 30));
    ManageLevel::Instance->isAutoShowLevel = false;
    game.Wait(2);
    const auto sites = ObjectMap::Instance->GetNode().AllInChildren<MapSite>();
    const auto site = std::ranges::find_if(sites, [&](const Ref<MapSite>& one) {
      return tools::Shown{*one->GetNode().Find("txtName")}.Inspect().text == each.name;
    });
    ASSERT_NE(site, sites.end());
    const Rect view = ObjectMap::Instance->GetNode().Parent()->WorldRect();
    const auto isCut = [&](const Rect& rect) {
      return rect.Overlaps(view) && view.Intersection(rect) != rect;
    };
    const auto shown = [&] { return (*site)->NamePlate().WorldRect(); };
    const std::string plate = (*site)->NamePlate().Path();
    EXPECT_EQ(isCut((*site)->NamePlateAtHome()), each.isCutOverItsBuilding);
    EXPECT_EQ(game.IsShown(plate), !each.fades);
    EXPECT_FALSE(game.IsShown(plate) && isCut(shown()));
    if (!each.isCutOverItsBuilding) continue;

    const Vec2 from = each.size * Vec2{0.5f, 0.6f};
    Input::Press(Input::kMouse, from);
    for (int frame = 1; frame <= 60; ++frame) {
      Input::Move(Input::kMouse, from + Vec2{frame * 0.5f, 0});
      game.Frame();
    }
    EXPECT_LT(glm::distance(shown().min, (*site)->NamePlateAtHome().min), 0.01f);
    EXPECT_TRUE(game.IsShown(plate));
    Input::Release(Input::kMouse, from + Vec2{30, 0});
    game.Wait(2);
    EXPECT_FALSE(game.IsShown(plate) && isCut(shown()));
  }
}

/// The close button of an offer in front, if one is up.
std::optional<std::string> OffersClose(const Game& game) {
  for (const tools::Shown& shown : game.Tree()) {
    const std::string path = shown.node->Path();
    const bool isOffer =
        path.starts_with("Canvas/Popups/") && path.find("LevelScreen") == std::string::npos;
    if (isOffer && shown.node->name == "btnClose" && shown.IsTappable()) return path;
  }
  return std::nullopt;
}

// After a win the map comes back to the level just played, shows what it won, and glides on to the
// next level to open its screen. Once the player closes that screen, she looks at where the map
// came to rest: the next level and those beside it, the one just won among them, and the next two
// along the road must be whole and clear there too, every site's name clear of the hub, with the
// fewest others under a button.
TEST(MapView, AfterAWinTheMapRestsOnTheNextLevelWithItAndThoseBesideItClear) {
  const StageId won[] = {{1, 2, 1}, {1, 18, 1}, {1, 25, 1}, {2, 18, 1}, {2, 25, 1}};
  for (const Vec2 size : kWindowShapes) {
    for (const StageId stage : won) {
      SCOPED_TRACE(fmt::format("{}x{} back from level {} of world {}", size.x, size.y, stage.level,
                               stage.world));
      Game game = Game::Level(stage, {}, size);
      ASSERT_TRUE(
          game.WaitFor([] { return GameManage::Instance && GameSetting::isStartGame; }, 20));
      GameManage::Instance->TestButton(1);
      game.Until("btnTaptpContinue", 30).Wait(0.7f).Tap("btnTaptpContinue");
      // An offer may come first. She closes it, as she would to get to the map.
      const auto isOnTheMap = [] { return ManageLevel::Instance && LevelEntry::IsScreenOpen(); };
      for (int offers = 0;; ++offers) {
        ASSERT_TRUE(game.WaitFor([&] { return isOnTheMap() || OffersClose(game); }, 30));
        if (isOnTheMap()) break;
        ASSERT_LT(offers, 3) << "the map never opened the next level";
        game.Tap(*OffersClose(game)).Wait(1);
      }
      game.Wait(1).Tap("btnClose").Wait(2);
      ASSERT_FALSE(LevelEntry::IsScreenOpen());

      const int next = stage.level + 1;
      const MapAtRest rest{game, size};
      std::vector<int> near = WithNeighbours(stage.world, next);
      std::ranges::copy(RoadAhead(stage.world, next, 2), std::back_inserter(near));
      EXPECT_THAT(rest.Hidden(near), testing::IsEmpty());
      EXPECT_THAT(rest.AheadUnderTheHub(next), testing::IsEmpty());
      EXPECT_THAT(rest.NamesPartlyInView(), testing::IsEmpty());
      EXPECT_THAT(rest.NamesOverTheMap(), testing::IsEmpty());
      EXPECT_THAT(rest.NamesFaded(), testing::IsEmpty());
      const std::vector<std::string> names = rest.CutNames();
      const std::vector<int> beside = WithNeighbours(stage.world, next);
      EXPECT_LE(std::ssize(names),
                rest.FewestCoveredAnywhere(KeptClear(rest, stage.world, beside, next + 2, 2))
                    .value_or(kNowhere)
                    .first)
          << testing::PrintToString(names);
      const auto fewest =
          rest.FewestCoveredAnywhere(KeptClear(rest, stage.world, beside, next + 2, 4));
      EXPECT_LE((std::pair{static_cast<int>(names.size()), rest.Covered(0)}),
                fewest.value_or(kNowhere))
          << testing::PrintToString(names);
      // At rest it stays, whatever the hub shows or hides meanwhile.
      const auto& scroll = ObjectMap::Instance->GetNode().Parent()->Require<ScrollView>();
      const Vec2 atRest = scroll.Offset();
      game.Wait(3);
      EXPECT_EQ(scroll.Offset(), atRest);
    }
  }
}

// Beside the Connect button, a bubble tells what the first login brings. Wherever the map rests
// on a level, that bubble must hide none of the levels in view.
TEST(MapView, TheFirstLoginsBubbleHidesNoLevel) {
  for (const Vec2 size : kWindowShapes) {
    for (const int world : {1, 2}) {
      SCOPED_TRACE(fmt::format("{}x{} in world {}", size.x, size.y, world));
      MapAt map{size, world};
      Game& game = *map.game;
      const auto bubble = game.Find("PanelFB/content/Image");
      ASSERT_TRUE(bubble);
      for (const Ref<DragSelectLevel>& resting : ManageLevel::Instance->Drag_Level) {
        ManageLevel::Instance->ScrollTo(resting->GetNode(), 0);
        game.Wait(0);
        for (const tools::Shown& shown : game.Tree()) {
          if (!shown.node->Get<DragSelectLevel>()) continue;
          EXPECT_FALSE(shown.rect.Overlaps(bubble->rect))
              << shown.node->name << " with the map on " << resting->GetNode().name;
        }
      }
    }
  }
}

// A guest who has just come to the second world has every side button at once: Connect at the head
// of the left column and the coin exchange at its foot, above the bottom row. None may lie on
// another, or the exchange's name hides under the Menu button.
TEST(MapView, WithEverySideButtonShownNoneLiesOnAnother) {
  for (const Vec2 size : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Game game{Save{}.With([] {
                tools::PrepareMapFor({2, 31});
                DataManager::GetInstance().SetWorldmapCoins(1, 1600);
              }),
              {.size = size}};
    ASSERT_TRUE(game.WaitFor([] { return Scenes::ActiveIndex() == 2; }, 30));
    ManageLevel::Instance->isAutoShowLevel = false;
    game.Wait(3);
    ASSERT_TRUE(game.IsShown("btnConnectFB"));
    ASSERT_TRUE(game.IsShown("btnExChange"));
    std::vector<std::pair<std::string, Rect>> buttons;
    for (const tools::Shown& shown : game.Tree()) {
      const bool isButton = shown.node->Get<MenuButton>() || shown.node->name == "btnWorlds";
      if (IsHub(*shown.node) && isButton) {
        buttons.emplace_back(shown.node->name, shown.rect);
      }
    }
    ASSERT_GE(buttons.size(), 13u);
    for (size_t i = 0; i < buttons.size(); ++i) {
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        const auto& [one, a] = buttons[i];
        const auto& [other, b] = buttons[j];
        EXPECT_FALSE(a.Overlaps(b)) << one << " at " << a.min.x << "," << a.min.y << " " << a.max.x
                                    << "," << a.max.y << " on " << other << " at " << b.min.x << ","
                                    << b.min.y << " " << b.max.x << "," << b.max.y;
      }
    }
  }
}

// The pin hops over whichever level is next. Wherever that is, it must leave the name of the
// district's site readable.
TEST(MapView, TheNextLevelsPinLeavesEverySitesNameClear) {
  for (const int world : {1, 2}) {
    SCOPED_TRACE(fmt::format("world {}", world));
    Game game{Save{}.With([=] { tools::PrepareMapFor({world, 3, 1}); })};
    ASSERT_TRUE(game.WaitFor([=] { return Scenes::ActiveIndex() == world; }, 30));
    ManageLevel::Instance->isAutoShowLevel = false;
    game.Wait(3);
    const auto shown = [&](const Node& node) {
      const auto tree = game.Tree();
      const auto found = std::ranges::find(tree, &node, [](const auto& s) { return s.node.Get(); });
      return found == tree.end() ? std::optional<Rect>{} : found->rect;
    };
    const auto pins = Scenes::FindAll<Image>();
    const auto pin = std::ranges::find_if(pins, [](const auto& image) {
      return image->GetSprite() && image->GetSprite()->name == "map/pin";
    });
    ASSERT_NE(pin, pins.end());
    const Node& next = *(*pin)->GetNode().Parent()->Parent()->Parent();
    const auto moved = [](Rect rect, Vec2 by) { return Rect{rect.min + by, rect.max + by}; };
    // The room that the pin takes over its level, over a whole hop.
    std::optional<Rect> hop;
    for (int frame = 0; frame < 120; ++frame) {
      game.Frame();
      const Rect now = moved(shown((*pin)->GetNode()).value(), -shown(next).value().min);
      hop = hop ? hop->Union(now) : now;
    }
    for (const Ref<MapSite>& site : ObjectMap::Instance->GetNode().AllInChildren<MapSite>()) {
      ManageLevel::Instance->ScrollTo(site->GetNode(), 0);
      game.Wait(0);
      const Node& plaque = *site->GetNode().Find("txtName")->Parent();
      for (const Ref<DragSelectLevel>& level : ManageLevel::Instance->Drag_Level) {
        const auto at = shown(level->GetNode());
        if (!at) continue;
        EXPECT_FALSE(moved(*hop, at->min).Overlaps(shown(plaque).value()))
            << "the pin over " << level->GetNode().name << " on " << site->GetNode().name;
      }
    }
  }
}

}  // namespace
}  // namespace game
