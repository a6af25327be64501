/*
 * Lays out a town from its XML file. TownBuilder first surveys the districts, which fixes the
 * town's width and with it the size of the Land grid, then lays ground, areas, ribbons and road,
 * and after that places sites and scenery. Two things grow side by side: the pieces to draw, and
 * the marks in the grid that tell later steps where there is room. The order of the steps
 * therefore decides what gives way to what. At the end the pieces are numbered back to front and
 * sorted by x, as Scenery expects them.
 */
#include <cmath>

#include "engine/assets/Resources.h"
#include "game/core/GameData.h"
#include "game/core/setting/BundleCheck.h"
#include "game/map/town/Land.h"
#include "game/map/town/Shapes.h"
#include "game/map/town/Town.h"

namespace game {
namespace {

using Stratum = Town::Stratum;
using Points = std::vector<Vec2>;

constexpr float kDistrictWidth = 1300;
constexpr float kScreenEdge = 362;
constexpr float kGroundBlend = 240;  ///< Over this width one district's grass turns into the next.
// The width here stands for a default district; Scatter puts the plot's own in its place and keeps
// the heights.
constexpr Rect kBuildable{{0, -400}, {kDistrictWidth, 176}};

// What stays in plain view, about the spot in question.
constexpr Vec2 kRoadClearing{64, 64};
constexpr Rect kLevelClearing{{-44, -52}, {44, 50}};
constexpr Rect kGateClearing{{-96, -40}, {96, 110}};
constexpr Rect kSiteClearing{{-165, -74}, {165, 190}};  ///< Down to the road under its name.

// In steps along the road. A gate hides more of the road behind it than in front.
constexpr size_t kGateToFirstLevel = 7;
constexpr size_t kLastLevelToGate = 14;
constexpr size_t kBridgeOverhang = 1;

constexpr int kTriesPerProp = 12;
// A town comes in a download too, so these keep a bad file from freezing or swamping the map.
constexpr int kMostInAGroup = 5000;  ///< Of a `Line` or a `Scatter`.
// Counted over the whole town. A full Scatter may use 5000 times 12, or 60,000 tries, so the
// seventeenth such group could go over.
constexpr int kMostTries = 1'000'000;
constexpr float kWidestDistrict = 20'000;
constexpr float kLongestTrip = 260;  ///< Of a piece that moves.

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

/// A stretch of the town as its file gives it: a district, or the outskirts at either end.
struct Plot {
  // Gives the points in town coordinates, at least two of them, so callers may use the front and
  // the back freely.
  Points PointsOf(const XmlElement& element) const {
    auto points = element.Get<Points>("points");
    if (points.size() < 2) element.Fail("needs more points");
    for (Vec2& point : points) point += origin;
    return points;
  }

  const XmlElement* xml;
  Vec2 origin;
  float width;
  size_t roadStart = 0;  ///< The step of the road at which it begins.
};

class TownBuilder {
 public:
  // Relies on the order in which the members are declared. Survey writes the horizon and the width
  // into `town`, which must exist by then, and `land` needs the finished width.
  explicit TownBuilder(const XmlElement& root) : root{root}, plots{Survey()}, land{town.width} {}

  // Areas and ribbons come before the road, because water decides where it has bridges. Sites need
  // the road for their gates and levels, and have to reserve their room before any scenery is
  // placed. It can be called just once, as it gives the town away.
  Town Build() && {
    LayGround();
    ForEach("Area", &TownBuilder::LayArea);
    ForEach("Ribbon", &TownBuilder::LayRibbon);
    LayRoad();
    ForEach("Site", &TownBuilder::FoundDistrict);
    ForEach("Clearing", &TownBuilder::Clear);
    ForEach("Prop", &TownBuilder::PlaceProp);
    ForEach("Line", &TownBuilder::PlaceLine);
    ForEach("Scatter", &TownBuilder::Scatter);
    // Comes after the other placing, so it fills what room is left. The plot made here spans the
    // whole town, with its origin at the left end.
    for (const XmlElement& child : root.children) {
      if (child.tag != "Everywhere") continue;
      for (const XmlElement& each : child.children) Scatter(each, {&child, Vec2{0}, town.width});
    }
    if (town.districts.empty()) root.Fail("needs a site");
    Sort();
    return std::move(town);
  }

 private:
  std::vector<Plot> Survey() {
    std::vector<Plot> found;
    for (const XmlElement& child : root.children) {
      if (child.tag == "Horizon") {
        town.horizon.push_back({child.Get<SpritePtr>("sprite"), child.Get<float>("y"),
                                child.Get("parallax", 1.0f), child.Get("drift", 0.0f)});
      } else if (child.tag == "District") {
        // Starts where the one before ended: three districts of the default width begin at 0, 1300
        // and 2600.
        found.push_back({&child, {town.width, 0}, child.Get("width", kDistrictWidth)});
        const float width = found.back().width;
        // A NaN would pass both comparisons, so it is tested by itself. A district narrower than
        // the blend would have its second patch of ground turned inside out.
        if (std::isnan(width) || width < kGroundBlend || width > kWidestDistrict) {
          child.Fail("a district cannot have that width");
        }
        town.width += found.back().width;
      }
    }
    if (found.empty()) root.Fail("needs a district");
    for (const Town::Band& band : town.horizon) {
      // It repeats every so often, and a repeat must move on.
      if (band.sprite->size.x <= 2 * Town::kTileBleed)
        root.Fail("a horizon's picture is too narrow");
    }
    return found;
  }

  // Goes through the whole town for one tag before the next begins, so a prop in the last district
  // is placed before a scatter in the first.
  void ForEach(std::string_view tag, void (TownBuilder::*build)(const XmlElement&, const Plot&)) {
    for (const Plot& plot : plots) {
      for (const XmlElement& child : plot.xml->children) {
        if (child.tag == tag) (this->*build)(child, plot);
      }
    }
  }

  void Add(Town::Piece piece, Stratum stratum) {
    piece.stratum = stratum;
    town.pieces.push_back(std::move(piece));
  }

  void LayGround() {
    const auto lay = [this](float left, float right, Color from, Color to) {
      constexpr float y = kScreenEdge;
      Add(Shapes::Patch({{{left, -y}, {left, y}, {right, y}, {right, -y}}}, from, to),
          Stratum::Ground);
    };
    // The first district blends from its own colour, and so shows no change at its left end.
    auto before = plots.front().xml->Get<Color>("ground");
    lay(-kDistrictWidth / 2, 0, before, before);  // Seen when the map is pulled past its ends.
    for (const Plot& plot : plots) {
      const auto color = plot.xml->Get<Color>("ground");
      lay(plot.origin.x, plot.origin.x + kGroundBlend, before, color);
      lay(plot.origin.x + kGroundBlend, plot.origin.x + plot.width, color, color);
      before = color;
    }
    lay(town.width, town.width + kDistrictWidth / 2, before, before);
  }

  /// Filled as a fan, so all of its edge has to be in sight of its middle.
  void LayArea(const XmlElement& area, const Plot& plot) {
    const Points outline = Shapes::Outline(plot.PointsOf(area));
    const auto fill = area.Get<Color>("fill");
    const auto terrain = area.Get("terrain", Terrain::Paved);
    Vec2 middle{0};
    for (const Vec2 point : outline) middle += point / static_cast<float>(outline.size());
    const Color depths = area.Get("middle", fill);
    // The outline ends on its first point again, so the pairs of neighbours cover the whole edge.
    for (size_t step = 0; step + 1 < outline.size(); ++step) {
      // Giving the middle twice makes the quad a triangle, shaded from the edge inwards.
      Add(Shapes::Patch({outline[step], outline[step + 1], middle, middle}, fill, depths),
          Stratum::Surface);
    }
    AddRibbon(outline, area.Get<SpritePtr>("edge"), terrain == Terrain::Water ? kWhite : fill);
    land.Cover(outline, terrain);
  }

  void LayRibbon(const XmlElement& ribbon, const Plot& plot) {
    const Points line = Shapes::Curve(plot.PointsOf(ribbon));
    const auto tile = ribbon.Get<SpritePtr>("sprite");
    AddRibbon(line, tile, kWhite);
    const auto terrain = ribbon.Get("terrain", Terrain::Water);
    // The grid has no notion of a band, so the ribbon's ground is marked as a box about each of
    // its points.
    for (const Vec2 point : line)
      land.Cover(Rect::Around(point, Vec2{tile->size.y * 0.6f}), terrain);
  }

  void AddRibbon(const Points& line, const SpritePtr& tile, Color color) {
    for (size_t step = 0; step + 1 < line.size(); ++step) {
      Add(Shapes::RibbonStep(line, step, tile, color), Stratum::Surface);
    }
  }

  // Roads are listed under the root and chosen by id, so several districts can share a shape, each
  // moved to its own origin.
  Points RoadOf(const Plot& plot) const {
    const auto shape = plot.xml->Get<std::string>("road");
    for (const XmlElement& child : root.children) {
      if (child.tag == "Road" && child.Get<std::string>("id") == shape) return plot.PointsOf(child);
    }
    // Has to throw, as there is no road to return.
    plot.xml->Fail("there is no road " + shape);
  }

  void LayRoad() {
    Points bends;
    // The bends of all districts go into one curve, which keeps the road smooth across their
    // borders.
    for (const Plot& plot : plots) std::ranges::copy(RoadOf(plot), std::back_inserter(bends));
    road = Shapes::Curve(std::move(bends));
    town.roadEnd = road.back();
    for (Plot& plot : plots) {
      // The curve has points of its own at even steps, so a bend's index says nothing about the
      // step. The nearest point to the district's first bend is taken instead.
      const auto distance = [start = RoadOf(plot).front()](Vec2 p) {
        return glm::distance(p, start);
      };
      plot.roadStart = std::ranges::min_element(road, {}, distance) - road.begin();
    }
    const auto bridge = root.Get<SpritePtr>("bridge");
    // A second loop, because RoadEndOf reads where the next plot starts, and that has to be known
    // for all of them first.
    for (const Plot& plot : plots) {
      const auto surface = plot.xml->Get("surface", root.Get<SpritePtr>("surface"));
      for (size_t step = plot.roadStart; step < RoadEndOf(plot); ++step) {
        Add(Shapes::RibbonStep(road, step, IsOverWater(step) ? bridge : surface, kWhite),
            Stratum::Road);
        land.KeepClear(Rect::Around(road[step], kRoadClearing));
      }
    }
  }

  // Looks at the plot's neighbour in memory, so it must be given an element of `plots` itself, not
  // a copy or the plot made for `Everywhere`. The last one ends a point early, since a ribbon step
  // also needs the point after it.
  size_t RoadEndOf(const Plot& plot) const {
    return &plot == &plots.back() ? road.size() - 1 : (&plot + 1)->roadStart;
  }

  bool IsOverWater(size_t step) const {
    const size_t last = std::min(step + 1 + kBridgeOverhang, road.size() - 1);
    // Step 10 looks at points 9 to 12: its own two ends and one more on either side, so a bridge
    // reaches a little onto the land. The inner minimum keeps step 0 from wrapping round below
    // zero.
    for (size_t near = step - std::min(step, kBridgeOverhang); near <= last; ++near) {
      if (land.At(road[near]).terrain == Terrain::Water) return true;
    }
    return false;
  }

  /// A site is what makes a plot a district, with a gate and levels.
  void FoundDistrict(const XmlElement& site, const Plot& plot) {
    Town::District& district = town.districts.emplace_back();
    district.left = plot.origin.x;
    district.right = plot.origin.x + plot.width;
    district.gate = road[plot.roadStart];
    district.site = {.restaurant = site.Get("restaurant", 0),
                     .name = site.Get<std::string>("name"),
                     .picture = site.Get<std::string>("picture"),
                     .turning = site.Get("turning", std::string{}),
                     .hub = site.Get("hub", Vec2{0}),
                     .at = plot.origin + site.Get<Vec2>("at")};
    land.KeepClear(Moved(kGateClearing, district.gate));
    land.KeepClear(Moved(kSiteClearing, district.site.at));
    // At least 22 steps are needed: 7 after the gate, 14 before the next one, and one between.
    // Written as a sum, because these are unsigned and a difference could wrap round. The
    // subtraction for `last` below relies on this test.
    if (RoadEndOf(plot) < plot.roadStart + kGateToFirstLevel + kLastLevelToGate + 1) {
      site.Fail("its district's road is too short for its levels");
    }

    const auto first = static_cast<float>(plot.roadStart + kGateToFirstLevel);
    const auto last = static_cast<float>(RoadEndOf(plot) - kLastLevelToGate);
    for (int level = 0; level < GameData::kLevelsPerGroup; ++level) {
      // Spreads the levels evenly with one at each end: for ten levels between steps 7 and 70 they
      // are 7 steps apart.
      const float step = Lerp(first, last, level / (GameData::kLevelsPerGroup - 1.0f));
      const auto whole = static_cast<size_t>(step);
      // A level may fall between two points: step 10.5 lies halfway from point 10 to point 11.
      // There is a point after it, as the last level keeps its distance from the road's end.
      district.levels.push_back(Lerp(road[whole], road[whole + 1], step - whole));
      land.KeepClear(Moved(kLevelClearing, district.levels.back()));
    }
  }

  void Clear(const XmlElement& clearing, const Plot& plot) {
    const Points corners = plot.PointsOf(clearing);
    // The first point is the lower left corner and the last the upper right one. Points between
    // them have no effect.
    land.KeepClear({corners.front(), corners.back()});
  }

  void PlaceProp(const XmlElement& prop, const Plot& plot) {
    const Kind kind{prop};
    // Goes straight to Place, so a prop set by hand stands where the file says, even on the road
    // or on taken ground. If it is of the standing kind, later lines and scatters still keep off
    // it.
    Place(kind, kind.sprites.front(), plot.origin + prop.Get<Vec2>("at"),
          prop.Get("scale", Vec2{1}));
  }

  /// Takes its sprites in turn, and leaves a gap wherever there is no room.
  void PlaceLine(const XmlElement& line, const Plot& plot) {
    const Kind kind{line};
    const Points ends = plot.PointsOf(line);
    const int count = CountOf(line);
    for (int each = 0; each < count; ++each) {
      // The inner maximum avoids a division by zero for a single one, which goes to the start.
      // Five of them stand at 0, 0.25, 0.5, 0.75 and 1 of the way.
      const Vec2 at = Lerp(ends.front(), ends.back(), each / std::max(count - 1.0f, 1.0f));
      TryPlace(kind, kind.sprites[each % kind.sprites.size()], at, line.Get("scale", Vec2{1}));
    }
  }

  void Scatter(const XmlElement& scatter, const Plot& plot) {
    const Kind kind{scatter};
    const Rect box = Moved({kBuildable.min, {plot.width, kBuildable.max.y}}, plot.origin);
    const auto scales = scatter.Get("scales", Vec2{0.85f, 1.1f});
    int left = CountOf(scatter);
    // Ten props get 120 tries between them. When those run out the rest are left out, so a crowded
    // district ends up with fewer than its count.
    for (int tries = left * kTriesPerProp; tries > 0 && left > 0; --tries) {
      // The braces matter: they have x drawn before y, where the order of a call's arguments is
      // open. Each try makes the same five draws whether or not it fits. One draw more or fewer
      // would move the scenery that is scattered after it.
      const Vec2 at = box.At(Vec2{dice.Value(), dice.Value()});
      const float scale = dice.Range(scales.x, scales.y);
      const float facing = dice.Value() < 0.5f ? -1 : 1;
      const SpritePtr& sprite = kind.sprites[dice.Range(0, static_cast<int>(kind.sprites.size()))];
      if (TryPlace(kind, sprite, at, {scale * facing, scale})) --left;
    }
  }

  int CountOf(const XmlElement& group) const {
    const int count = group.Get<int>("count");
    if (count < 0 || count > kMostInAGroup) group.Fail("cannot have that count");
    return count;
  }

  /// What `Prop`, `Line` and `Scatter` have in common.
  struct Kind {
    explicit Kind(const XmlElement& xml)
        : stratum{xml.Get("stratum", Stratum::Standing)},
          motion{xml.Get("motion", Town::Motion::Still)},
          terrain{xml.Get("on", Terrain::Grass)},
          color{xml.Get("color", kWhite)} {
      const auto folder = xml.Get<std::string>("from", "map");
      for (const auto& name : xml.Get<std::vector<std::string>>("sprites")) {
        sprites.push_back(Resources::FindSprite(folder + "/" + name));
        if (!sprites.back()) xml.Fail("there is no sprite " + name);
      }
      // PlaceProp takes the front of the list and the others index into it, so it cannot be empty.
      if (sprites.empty()) xml.Fail("needs a sprite");
    }

    std::vector<SpritePtr> sprites;
    Stratum stratum;
    Town::Motion motion;
    Terrain terrain;
    Color color;
  };

  static Rect BodyOf(const Sprite& sprite, Vec2 at, Vec2 scale) {
    // A fifth smaller than the picture, so that neighbours may overlap a little at their edges.
    return Affine::Of(at, 0, scale * 0.8f).Bounds(sprite.Bounds());
  }

  /// The ground that it covers: what is drawn below its pivot, and as much again behind.
  static Rect FootprintOf(const Sprite& sprite, Vec2 at, Vec2 scale) {
    const Rect body = BodyOf(sprite, at, scale);
    // Pictures that reach hardly below their pivot still get some depth: one 100 high with 10
    // below it takes 30 behind, not 10.
    const float depth = std::max(at.y - body.min.y, body.Size().y * 0.3f);
    return {body.min, {body.max.x, at.y + depth}};
  }

  bool TryPlace(const Kind& kind, const SpritePtr& sprite, Vec2 at, Vec2 scale) {
    if (++tries > kMostTries) root.Fail("tries to place too much");
    // Air and ground pieces need no room. For the others there are two tests, because a tall
    // picture can stand on free ground and still cover a level or the road behind it: the
    // footprint is tested for room, the whole body for what it would hide.
    const bool fits = kind.stratum == Stratum::Air || kind.stratum == Stratum::Ground ||
                      (land.IsFree(FootprintOf(*sprite, at, scale), kind.terrain) &&
                       !land.WouldHideSomething(BodyOf(*sprite, at, scale)));
    if (fits) Place(kind, sprite, at, scale);
    return fits;
  }

  void Place(const Kind& kind, const SpritePtr& sprite, Vec2 at, Vec2 scale) {
    Town::Piece piece = Shapes::Picture(sprite, at, scale, kind.color);
    piece.motion = kind.motion;
    Add(std::move(piece), kind.stratum);
    // Surface, litter and road pieces leave the ground free, so later ones may be placed over
    // them.
    if (kind.stratum == Stratum::Standing) land.Take(FootprintOf(*sprite, at, scale));
  }

  void Sort() {
    // Standing pieces go from the top of the town to the bottom, so that nearer ones cover those
    // behind: y 100 sorts as -100, ahead of y -50 as 50. The sort is stable, so elsewhere in a
    // stratum what was added later is drawn on top.
    std::ranges::stable_sort(town.pieces, {}, [](const Town::Piece& piece) {
      return std::pair{piece.stratum, piece.stratum == Stratum::Standing ? -piece.at.y : 0};
    });
    town.reach = kLongestTrip;
    for (int order = 0; Town::Piece & piece : town.pieces) {
      // Numbered before the sort by x below, which would otherwise lose the drawing order.
      piece.order = order++;
      for (const Painter::Corner& corner : piece.corners) {
        // Grows to the widest piece's distance from its `at`, since Scenery widens its search by
        // this much and would drop wide pieces at the screen's edge with less.
        town.reach = std::max(town.reach, std::abs(corner.position.x - piece.at.x));
      }
    }
    std::ranges::sort(town.pieces, {}, [](const Town::Piece& piece) { return piece.at.x; });
  }

  const XmlElement& root;
  Town town;
  std::vector<Plot> plots;
  Land land;
  Points road;
  RandomStream dice;
  int tries = 0;
};

}  // namespace

Town BuildTown(std::string_view name) {
  // The builder keeps a reference to `root`, which therefore has to outlive it.
  const XmlElement root = ExpandXml(Resources::ReadXml(fmt::format("towns/{}.xml", name)));
  return TownBuilder{root}.Build();
}

// A downloaded map's towns are built once as it arrives, so that a faulty one is refused then.
const BundleFolderCheck kTownsCheck{"towns", [](const std::string& name) { BuildTown(name); }};

}  // namespace game
