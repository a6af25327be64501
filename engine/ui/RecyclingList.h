#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A vertical list of any length that keeps only the rows in sight, and reuses those that leave it.
/// Each row is as high as its node, and may change its height at any time.
class RecyclingList final : public ScrollView {
 public:
  /// Fills a row that it takes with `NewItem`, setting all that an earlier use may have left.
  using Provider = std::function<Node*(int index)>;

  void Init(int count, Provider provider);
  /// A spare row of that kind or a new one: a copy of the list's child of that name if it has one,
  /// else the template with that path.
  Node& NewItem(std::string_view kind);
  template <class T>
  T& NewItem(std::string_view kind) {
    return *Ref<T>{NewItem(kind).GetInChildren<T>()};
  }

  int Count() const { return static_cast<int>(heights.size()); }
  /// Fills the rows in sight afresh, and stays where it is unless told to go back to the top.
  void SetCount(int count, bool resetPosition = false);
  /// Null when that row is out of sight.
  Node* ShownItem(int index) const;
  /// Puts the row at the top, or as near as the end allows.
  void ScrollToItem(int index);

  void Describe(Attributes& attributes) override;

  float spacing = 0;
  float padding = 0;  ///< Above the first row and below the last.

 private:
  struct Item {
    Ref<Node> node;
    std::string kind;
    std::optional<int> index;  ///< None while it is spare.
  };

  void OnLoaded() override;
  void LateUpdate() override;
  void Fill();
  std::optional<int> RecycleAndFindGap();
  void Show(int index);
  void SetHeight(int index, float height, bool aboveShown);
  void PlaceShown();
  float Top(int index) const;
  std::optional<int> FirstShown() const;

  Provider provider;
  std::vector<Item> items;
  std::vector<float> heights;  ///< A guess, for a row that has not been shown yet.
};

}  // namespace engine
