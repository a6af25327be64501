// What holds for every restaurant, at every upgrade level.

#include <set>

#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/Common.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/stations/Recipes.h"
#include "game/stations/StorageBase.h"
#include "game/stations/clocks/ClockJuice.h"
#include "game/stations/looks/ConfigFoodBase.h"
#include "game/stations/looks/Upgradable.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

constexpr int kLastShipped = 4;
constexpr int kMostItems = 17;
constexpr float kLongestCook = 12;
constexpr float kLongestBurn = 20;

bool IsTapArea(const Node& node) { return node.Get<ItemClickBase>() || node.Get<StorageBase>(); }

class Restaurants : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    if (!DishBook::Of(id)) GTEST_SKIP();
    for (int item = 1; item <= kMostItems; ++item) SetLevel({id, item}, std::get<1>(GetParam()));
    GameSetting::IDRestaurant = id;
    Common::LoadFoodPrice(id);
    const std::string folder = id > 1 ? fmt::format("res{}", id) : "Prefab/Restaurant";
    if (id > 1) {
      bundle = Bundle::Open(id <= kLastShipped ? Bundle::ShippedPath(folder)
                                               : Resources::Folder() / "../downloads" / folder);
    }
    RunHandler(game.Open(fmt::format("{}/Restaurant{}", folder, id)), "Sample");
    GameSetting::isStartGame = true;
  }

  static void SetLevel(UpgradeItem item, int level) {
    DataManager::GetInstance().SetItemUpgradeData(item.restaurant, item.id, level);
  }

  /// Tries each level of the look's items, from the one at `first` on.
  static void ExpectEveryPicture(const Look& look, size_t first = 0) {
    if (first == look.items.size()) {
      EXPECT_TRUE(Resources::FindSprite(look.Name())) << look.Name();
      return;
    }
    for (int level = 1; level <= Common::MaxUpgrade; ++level) {
      SetLevel(look.items[first], level);
      ExpectEveryPicture(look, first + 1);
    }
  }

  void Tap(const Component& station) { game.Tap(station.GetNode().Path()); }

  /// Does one step of a recipe, up to the point of serving.
  void Perform(const RecipeStep& step) {
    const ItemClickBase& station = *step.stations.front();
    if (const Ref<ItemClickBase> starter = Recipes::StarterOf(station)) {
      Tap(*starter);
      game.Wait(0.1f).WaitFor([&] { return !station.IsCooking(); }, kLongestCook);
    }
    if (step.Rule().dish != 0) {
      EXPECT_TRUE(game.WaitFor([&] { return station.ReadyCount() > 0; }, kLongestCook));
    } else if (step.Rule().kind != StationKind::Batch) {
      Tap(station);
    }
  }

  const int id = std::get<0>(GetParam());
  Game game = Game::Sandbox();
  std::unique_ptr<Bundle> bundle;
};

TEST_P(Restaurants, EveryDishCanBeMadeByTapsAndHasItsPictures) {
  const ManageRestarant& restaurant = *ManageRestarant::Instance;
  for (const auto& drinks : restaurant.GetNode().AllInChildren<ClockJuice>()) drinks->PlayAnimRot();

  for (const auto& [dish, layers] : DishBook::Of(id)->dishes) {
    SCOPED_TRACE(fmt::format("dish {}", dish));
    const auto recipe = Recipes::Of(dish);
    ASSERT_TRUE(recipe);
    for (const RecipeStep& step : *recipe) Perform(step);
    if (const StationRule& last = recipe->back().Rule(); last.dish == 0) {
      EXPECT_EQ(restaurant.Plates(last.line).at(0)->Holding(), dish);
    }
    for (const Ref<StorageBase>& plate : restaurant.lstStorage) plate->ServerDone();
  }
  for (const auto& [dish, layers] : DishBook::Of(id)->dishes) {
    for (const Look& layer : layers) ExpectEveryPicture(layer);
  }
}

TEST_P(Restaurants, EveryPanBurnsAndCanBeCleared) {
  std::vector<Ref<ItemClickBase>> pans = ManageRestarant::Instance->LstItemClick;
  std::erase_if(pans,
                [](auto& pan) { return !pan->IsLive() || pan->Rule().kind != StationKind::Pan; });
  for (const auto& pan : pans) Tap(*Recipes::StarterOf(*pan));
  game.Wait(kLongestCook + kLongestBurn);
  for (const auto& pan : pans) {
    EXPECT_TRUE(pan->IsBurnt()) << pan->GetNode().name;
    Tap(*pan);
    Tap(*pan);
    EXPECT_TRUE(pan->IsFree()) << pan->GetNode().name;
  }
}

TEST_P(Restaurants, TapAreasAreLargeAndDoNotOverlap) {
  std::vector<Node*> areas;
  ManageRestarant::Instance->GetNode().Visit(
      [&](Node& node) {
        if (IsTapArea(node)) areas.push_back(&node);
      },
      false);
  for (const Node* a : areas) {
    EXPECT_GE(std::min(a->Size().x, a->Size().y), 64) << a->name;
    for (const Node* b : areas) {
      EXPECT_TRUE(a == b || a->WorldRect().Intersection(b->WorldRect()).IsEmpty())
          << a->name << " and " << b->name;
    }
  }
}

/// The station whose tap area holds the node, if one does.
const Node* StationOf(const Node& node) {
  for (const Node* each = &node; each; each = each->Parent()) {
    if (IsTapArea(*each)) return each;
  }
  return nullptr;
}

TEST_P(Restaurants, CookRingsStayClearOfOtherStations) {
  // A ring's picture has a soft edge that may touch a neighbour.
  constexpr float kOutline = 4 / kUnitsPerWorld;
  std::vector<const Node*> areas;
  std::vector<const Node*> rings;
  ManageRestarant::Instance->GetNode().Visit([&](Node& node) {
    if (IsTapArea(node)) areas.push_back(&node);
    if (node.name == "ImgClockEmpty") rings.push_back(&node);
  });
  for (const Node* ring : rings) {
    // A ring is hidden until its food cooks; what holds it shows whether it is in use.
    if (!ring->Parent()->Parent()->IsActive()) continue;
    const Node* own = StationOf(*ring);
    const Rect rect = ring->WorldRect();
    const Rect core{rect.min + kOutline, rect.max - kOutline};
    for (const Node* area : areas) {
      if (area == own || !area->IsActive()) continue;
      EXPECT_TRUE(core.Intersection(area->WorldRect()).IsEmpty())
          << ring->Parent()->name << " covers " << area->name;
    }
  }
}

/// What a cover hides: a lid of its own or the picture it is made of.
Rect CoveredRect(const Node& cover) {
  return cover.Get<Image>() ? cover.WorldRect() : cover.Children().front()->WorldRect();
}

TEST_P(Restaurants, APlaceThatAnUpgradeFillsShowsItsStationOrItsLockedCover) {
  // A pan or a plate that stands on the bare worktop leaves nothing behind while it is not bought,
  // but one on a hob or a mat would leave an empty ring or a bare mat, so its item has covers.
  std::vector<const Node*> places;
  std::vector<const Node*> covers;
  ManageRestarant::Instance->GetNode().Visit([&](Node& node) {
    const bool holdsStation = !node.Children().empty() && IsTapArea(*node.Children().front());
    if (node.Get<UpgradeSlot>() && holdsStation) places.push_back(&node);
    if (node.Get<UpgradeCover>()) covers.push_back(&node);
  });
  const auto coverOf = [&](const Node& place) -> const Node* {
    for (const Node* cover : covers) {
      if (CoveredRect(*cover).Contains(place.WorldPosition())) return cover;
    }
    return nullptr;
  };
  std::set<int> coveredItems;
  for (const Node* place : places) {
    if (coverOf(*place)) coveredItems.insert(place->Require<UpgradeSlot>().Item());
  }
  for (const Node* place : places) {
    if (!place->Parent()->IsActive()) continue;  // Its food is not on the menu yet.
    if (!coveredItems.contains(place->Require<UpgradeSlot>().Item())) continue;
    const Node* cover = coverOf(*place);
    EXPECT_NE(place->IsActive(), cover && cover->IsActive()) << place->Children().front()->name;
  }
  for (const Node* cover : covers) {
    EXPECT_TRUE(
        std::ranges::any_of(places, [&](const Node* place) { return coverOf(*place) == cover; }))
        << "a cover at " << cover->position.x << " " << cover->position.y << " stands on no place";
  }
}

INSTANTIATE_TEST_SUITE_P(, Restaurants,
                         testing::Combine(testing::Range(1, 8), testing::Range(1, 4)));

}  // namespace
}  // namespace game
