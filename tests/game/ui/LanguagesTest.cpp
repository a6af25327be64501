/*
 * Checks the translations in two stages. The first test reads each language's term files and
 * compares them with the fallback language's, in both directions. The second takes the labels
 * listed in kSlots, puts each matching term into them in each language, and lets the label report
 * what is wrong with the result. It takes its term names from the fallback language alone, so it
 * relies on the first test to show that the others have the same ones.
 */
#include <regex>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/text/TermTable.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using Localisation::kFallbackLanguage;

// Merges all files in the language's text folder into one table, so a term may move between files
// without any effect on the tests. With no files the table is empty, and each English term is then
// reported as lacking.
TermTable TermsOf(std::string_view language) {
  TermTable table;
  for (const std::string& file : Resources::List(fmt::format("text/{}", language))) {
    table.Add(Resources::Read(file).value(), file);
  }
  return table;
}

/// The placeholders and tags, in any order: grammar may move them.
std::multiset<std::string> MarksIn(const std::string& text) {
  // Matches placeholders such as {[LEVEL]} and whole tags such as <b> or </b>. A tag is compared
  // with its attributes, so a changed colour counts as a difference. The multiset keeps repeats: a
  // placeholder used twice in English must be there twice in the translation.
  static const std::regex mark{R"(\{\[\w+\]\}|<[^>]+>)"};
  return {std::sregex_token_iterator{text.begin(), text.end(), mark}, {}};
}

TEST(Languages, EachHasTheEnglishTermsWithTheirPlaceholdersAndTags) {
  // Named, though never used again, so that it lives until the end of the test; a temporary would
  // be destroyed at once.
  const App app;
  const TermTable english = TermsOf(kFallbackLanguage);
  for (const Language& language : Localisation::Languages()) {
    const TermTable own = TermsOf(language.name);
    for (const std::string& term : own.Terms()) {
      EXPECT_TRUE(english.Find(term)) << "Only " << language.name << " has " << term;
    }
    for (const std::string& term : english.Terms()) {
      const std::string* text = own.Find(term);
      EXPECT_TRUE(text && !text->empty()) << language.name << " lacks " << term;
      // Only a missing term is skipped, as there is nothing to dereference. An empty one goes on,
      // so it fails a second time if the English text has marks. The English lookup cannot be
      // null, because the term came from that table.
      if (!text) continue;
      EXPECT_EQ(MarksIn(*text), MarksIn(*english.Find(term))) << language.name << ": " << term;
    }
  }
}

/// A label that code fills, and a pattern for the terms that it may be given. The gallery sees at
/// most one of them. A label that stands beside others of its size may shrink only so far in any
/// language: smaller, it looks like an afterthought.
struct Slot {
  const char* templateName;
  // A path below the template's root, or an empty string for the root itself. The first label
  // found there is the one tested.
  const char* node;
  // A regular expression that must match the whole term: "Up\\d+" takes "Up51" but not
  // "Upgrade/Up51".
  const char* terms;
  // The smallest font size the label may shrink to; 0 sets no limit.
  float shrinksTo = 0;
};

// Shared by the two slots that show a site's name, so a new kind of site is added once for both.
constexpr const char* kSiteNames =
    "Map/(restaurant\\d|.*mill|.*tower|lighthouse|wheel|carousel|arch|spires|molino|gatehouse|"
    "castle|balloon|observatory)";

// One label may have several rows when its terms have different limits: the chat button's label
// must keep size 30 for its caption but not for its waiting time. A row whose pattern matches no
// term fails the test, so rows must follow renamed terms.
constexpr Slot kSlots[] = {
    {"Loading/Tip", "tip", "Tips/.*|Tips_LoadMap"},
    {"Start/SaveToast", "", "Save/.*"},
    {"Tutorial/Overlay", "txtTutorial", "Tutorial/.*|Tus1[356]|Levscreen[356]"},
    {"Prefabs/UIUpgrade", "Info/ribbon", "Upgrade/Res.*"},
    {"Prefabs/UIUpgrade", "txtLock", "Upgrade/Up51"},
    {"Prefabs/UIUpgrade", "txtTitle", "Up\\d+"},
    {"Upgrade/Card", "txtUnlock", "Upgrade/level"},
    {"Prefabs/ItemShopBoost", "txtNameBoost", "Boost_\\d+"},
    {"Prefabs/ItemExchanceCoin", "txtHeader", "Boost_\\d+|ExChanceCoinShop/Exchance[456]"},
    {"UI/Gameplay/BoostInfo", "ribbon", "Boost_\\d+"},
    {"UI/Gameplay/BoostInfo", "txtContent", "Te[sx]t_boost_info_.*|Buy_SuperCook_GP|Tus27"},
    {"UI/Gameplay/UIChance", "ribbon", "2nd[234]"},
    {"UI/Gameplay/UIChance", "txtContent", "2nd[15]"},
    {"Prefabs/LevelScreen", "ribbon", "Level1|Levsreen13"},
    {"Prefabs/LevelScreen", "btnPlay", "Stage/play|Map/download"},
    {"UI/Gameplay/GameLose", "txtWhy", "Lose/(time|guests|burn|trash|left)"},
    {"Prefabs/Goal", "txtKeyTypeLevel", "Gameplay/Goal_(coin|dish|like)"},
    {"Prefabs/Goal", "txtKeyModeLevel", "Gameplay/Goal_(time|cus)"},
    {"Prefabs/Goal", "txtKeyCondition", "Gameplay/Goal_(trash|burn|cus_leave)"},
    {"Prefabs/TopBar", "Close_txt", "Open|Close"},
    {"Prefabs/PopupHeart", "txtCommentHeart", "F14|PopupHeart2"},
    {"Prefabs/Cupcake", "txtTime", "Cupcake/ready"},
    {"Prefabs/WhatNew", "txtContent", "What new/Content.*"},
    {"Prefabs/UINoInternetEvent", "txtContent", "First Purchase Event/.*Content"},
    {"Map/SideMenu", "countdown", "Menu/days"},
    {"Map/Site", "txtName", kSiteNames},
    {"Prefabs/NewLandmark", "txtName", kSiteNames},
    {"Prefabs/NewRestaurant", "txtKeys", "Map/keysNeeded"},
    {"Prefabs/FindKey", "txtWhere", "Map/findKeyWhere"},
    {"Prefabs/UnlockNewWorld", "txtNext", "Map/(worldDone|lastWorldDone)"},
    {"Prefabs/WorldMap", "btnEnter", "Map/(enter|download)"},
    {"Prefabs/WorldMap", "txtLocked", "Map/(worldLocked|worldShipWaits)"},
    {"Prefabs/ItemShopGem", "txtMore", "Save"},
    {"Prefabs/ItemShopGem", "txtLabel", "IAP(10|21)"},
    {"Prefabs/ItemShopBundle", "txtLabel", "IAP(10|21)"},
    {"Prefabs/ItemShopBundle", "txtPackName", "IAP(1[4-7]|2[34])"},
    {"Prefabs/UI/Social/TeamChat", "btnAskHeart/label", "Social/ASK_HEART"},
    {"Prefabs/UI/Social/TeamChat", "btnAskHeart/time", "Social/ASK_HEART_TIME"},
    {"Prefabs/UI/Social/TeamChat", "btnChat/label", "Social/CHAT_BTN", 30},
    {"Prefabs/UI/Social/TeamChat", "btnChat/label", "Social/CHAT_TIME"},
    {"Prefabs/UI/Social/msg_chat_item", "txtTime", "Social/AGO_.*"},
    {"Prefabs/UI/Social/msg_chat_item_guest", "txtTime", "Social/AGO_.*"},
    // The bubble grows with its text, so here any term can only lack a glyph.
    {"Prefabs/UIWarning", "txtContent", ".*"},
};

// Gives null if the path is not found, which the caller reports by slot. A node that is found must
// have at least one label in it, since at(0) takes the first.
Label* LabelOf(const Slot& slot) {
  Node& root = InstantiateInactive(slot.templateName, nullptr);
  Node* node = *slot.node ? root.Find(slot.node) : &root;
  return node ? node->AllInChildren<Label>().at(0).Get() : nullptr;
}

TEST(Languages, TermsThatCodePutsIntoLabelsFitThem) {
  // Long values for the placeholders, so that each label is tried near its widest: a term with
  // {[LEVEL]} is laid out with "120". All terms get the same set, so a term with a new placeholder
  // needs an entry here.
  const TermParameters longest{{"0", "888"},        {"DAYS", "30"}, {"KEYS", "30"},
                               {"LEVEL", "120"},    {"N", "88"},    {"PERCENT", "100%"},
                               {"TIME", "01:00:00"}};
  const Game game = Game::Sandbox();
  const std::vector<std::string> english = TermsOf(kFallbackLanguage).Terms();
  for (const Slot& slot : kSlots) {
    Label* label = LabelOf(slot);
    std::vector<std::string> terms = english;
    const std::regex pattern{slot.terms};
    std::erase_if(terms, [&](const std::string& term) { return !regex_match(term, pattern); });
    EXPECT_TRUE(label && !terms.empty()) << slot.templateName << " " << slot.node;
    if (!label) continue;
    for (const Language& language : Localisation::Languages()) {
      // The language is set before the terms, so that each SetTerm below fills the label with that
      // language's text.
      Localisation::SetLanguage(language.name);
      for (const std::string& term : terms) {
        label->SetTerm(term, longest);
        label->ReportFaults();
        EXPECT_GE(label->ShownFontSize(), slot.shrinksTo) << language.name << ": " << term;
      }
    }
  }
}

}  // namespace
}  // namespace game
