#include "game/decoration/SelectOptionController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/Lessons.h"
#include "game/decoration/DecorateController.h"
#include "game/decoration/DecorationArea.h"
#include "game/decoration/DecorationProgress.h"
#include "game/decoration/MissionController.h"
#include "game/decoration/itemDecorate.h"
#include "game/maphub/TopBarMap.h"
#include "game/services/ads/AllAdsController.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(SelectOptionController);

namespace {

constexpr std::string_view kVideoPlacement = "Decorate Mission";
/// Objects of the second resort that stand so low that the panel has to leave room below them.
constexpr int kLowObjects2[] = {18, 19, 25, 34, 35};
constexpr Vec2 kPanelOverLowObject{0, 0};
constexpr Vec2 kPanelOverObject{0, -212};  // As the template has it, at the foot of the screen.
constexpr float kIconSize = 150;
/// The confirm button's label, as wide as the template makes it, and how far a glyph beside it
/// moves it over.
constexpr float kLabelWidth = 164, kGlyphIndent = 24;
/// The outer pages start turned away, at these widths (cosines of 150 and 200 degrees).
constexpr float kPageOneFrom = -0.87f;
constexpr float kPageThreeFrom = -0.94f;

/// The entry of the object that the picker is for, if it has one.
const ProcessMission* EntryOf(int id) {
  const auto& progress = MissionController::processMissions;
  const auto found = std::ranges::find(progress, id, &ProcessMission::ID);
  return found == progress.end() ? nullptr : &*found;
}

}  // namespace

void SelectOptionController::OnCreated() {
  if (!Instance) Instance = this;
  EventDispatcher::Dispatch(EventName::HideNavi);
  EventDispatcher::AddListener(EventName::ShowBupbleGemoption, this,
                               &SelectOptionController::SetactiveBupblGem);
  UserinteractRewardAds = false;
  ID_Option_Choose = {.mission = IDMission, .option = 2, .flag = false};
  StartRoutine(LoadIcons());
  SetDefaulOption();
  Setpos();
}

void SelectOptionController::OnEnabled() { Show(); }

void SelectOptionController::OnDestroyed() {
  EventDispatcher::Dispatch(EventName::ShowNavi);
  // The missions showed the cards without the price; a look not confirmed paid none of it.
  if (TopBarMap::Instance) TopBarMap::Instance->UpdateCard();
  EventDispatcher::RemoveListeners(this);
}

void SelectOptionController::Show() {
  PopupBase::Show();
  UpdateUITick();
  StartRoutine(AnimBook());
}

void SelectOptionController::Hide() {
  if (DecorateController::Instance) DecorateController::Instance->UpdateItemDecorate();
  AudioManage::PlayButtonClose();
  PopupBase::Hide();
}

void SelectOptionController::LoadAtlast(int /*bundlepack*/, int IDAtlas) { atlasOf = IDAtlas; }

Routine SelectOptionController::LoadIcons() {
  co_await Until([this] { return atlasOf != 0; });
  const DecorationArea& area =
      DecorateController::Instance ? DecorateController::Instance->Area() : AreaOf(1);
  for (int look = 1; look <= 3 && look <= imgOption.Size(); ++look) {
    NameimgOption[look - 1] = area.Picture(atlasOf, look);
    Image& icon = *imgOption[look - 1];
    icon.SetSprite(NameimgOption[look - 1]);
    icon.GetNode().SetSize(Vec2{kIconSize});  // Each look fits the page, whatever its own size.
  }
}

void SelectOptionController::SetDefaulOption() {
  int look = 0;
  if (const Ref<DecorateController> scene = DecorateController::Instance) {
    const int index = IDMission - 1;
    if (index >= 0 && index < static_cast<int>(scene->lstClone.size()) && scene->lstClone[index]) {
      look = scene->lstClone[index]->option;
    }
  }
  SetOption(look >= 1 && look <= 3 ? look : 2);
}

void SelectOptionController::SetOption(int look) {
  AudioManage::PlayButtonClick();
  Option = look;
  for (int page = 0; page < lstImgBGOption.Size(); ++page) {
    lstImgBGOption[page]->SetSprite(page + 1 == look ? "decorate/page-picked" : "decorate/page");
  }
  ID_Option_Choose = {.mission = IDMission, .option = Option, .flag = false};
  if (!std::exchange(checkTut, true)) {
    if (Lessons::isTutorial) {
      btnClose->SetActive(false);
      btnChoose->SetActive(false);
    }
  } else if (Lessons::isTutorial) {
    btnClose->SetActive(true);
    btnChoose->SetActive(true);
    EventDispatcher::Dispatch(EventName::EventTutDecorate);
  }
  EventDispatcher::Dispatch(EventName::ChangeOptionItemDecorate, ID_Option_Choose);
}

void SelectOptionController::SetNumGemOption(int numgem) {
  imgIconGemBupble->SetSprite("ui/gem");
  txtnumGem->ChangeContent(numgem);
  if (isShowBupbleAds) {
    imgIconGemBupble->SetSprite("ui/video");
    txtnumGem->SetTerm("Free");
  }
}

void SelectOptionController::SetactiveBupblGem() {
  bupbleGem->SetActive(isShowBupbleGem);
  if (isShowBupbleAds) {
    imgIconGemBupble->SetSprite("ui/video");
    txtnumGem->SetTerm("Free");
  }
  ColourConfirm();
}

// Gold pays and blue plays a video, as every other button of the game says.
void SelectOptionController::ColourConfirm() {
  struct Look {
    std::string_view sprite;
    TYPE_TEXT letters;
  };
  const Look look = !isShowBupbleGem  ? Look{"ui/button-green", TYPE_TEXT::ButtonGreen}
                    : isShowBupbleAds ? Look{"ui/button-blue", TYPE_TEXT::ButtonBlue}
                                      : Look{"ui/button-gold", TYPE_TEXT::ButtonYellow};
  if (Node* face = btnChoose->Find("face")) {
    if (auto* image = face->Get<Image>()) image->SetSprite(look.sprite);
  }
  const bool playsVideo = isShowBupbleGem && isShowBupbleAds;
  if (Node* label = btnChoose->Find("face/label")) {
    if (auto* style = label->Get<TextStyle>()) style->ChangeStyleText(look.letters);
    // Beside the glyph, as a button made with one lays its label out.
    label->SetLocalPosition({playsVideo ? kGlyphIndent : 0, label->LocalPosition().y});
    label->SetSize({kLabelWidth - (playsVideo ? 2 * kGlyphIndent : 0), label->Size().y});
  }
  if (Node* glyph = btnChoose->Find("face/videoGlyph")) glyph->SetActive(playsVideo);
}

void SelectOptionController::UpdateUITick() {
  const ProcessMission* entry = EntryOf(IDMission);
  for (int look = 1; look <= ticks.Size(); ++look) {
    ticks[look - 1]->SetActive(entry && DecorationProgress::Owns(*entry, look));
  }
}

void SelectOptionController::ChooseOption() {
  AudioManage::PlayButtonClick();
  if (isShowBupbleAds) {
    if (GameConstan::HasInternet()) return WatchAds();
    UIController::InitUINoInternetEvent();
    return Hide();
  }
  ID_Option_Choose = {.mission = IDMission, .option = Option, .flag = true};
  EventDispatcher::Dispatch(EventName::ChooseOptionItemDecorate, ID_Option_Choose);
  checkTut = false;
  Hide();
}

void SelectOptionController::WatchAds() {
  if (!GameConstan::HasInternet()) {
    UIController::InitUINoInternetEvent();
    return;
  }
  if (std::exchange(isWatching, true)) return;  // A second tap while the video runs.
  AllAdsController::ShowRewardedVideo(Weak([this](bool earned) { OnVideoEnded(earned); }),
                                      kVideoPlacement);
}

void SelectOptionController::OnVideoEnded(bool earned) {
  if (!earned) return Hide();
  UserinteractRewardAds = true;
  // The look goes to the object once this frame is done with the video's reply.
  After(0, [this] {
    ID_Option_Choose = {.mission = IDMission, .option = Option, .flag = true};
    EventDispatcher::Dispatch(EventName::ChooseOptionItemDecorate, ID_Option_Choose);
    countAds = DecorationProgress::kOptionVideosWatched.Get() + 1;
    DecorationProgress::kOptionVideosWatched.Set(countAds);
    checkTut = false;
    MyFirebaseTracking::TrackChangeMission("Ads");
    Hide();
  });
}

void SelectOptionController::ShowSample() {
  constexpr int kSamplePrice = 20;
  LoadAtlast(1, 1);
  isShowBupbleGem = true;
  SetNumGemOption(kSamplePrice);
  SetactiveBupblGem();
  ticks[0]->SetActive(true);
}

void SelectOptionController::Setpos() {
  if (!DecorateController::Instance || DecorateController::Instance->IDDecorate != 2) return;
  const bool low = std::ranges::find(kLowObjects2, IDMission) != std::end(kLowObjects2);
  RectBG->position = low ? kPanelOverLowObject : kPanelOverObject;
}

// The book opens: its outer pages turn in from their covers, as a page about a vertical hinge,
// and only then do its buttons come.
Routine SelectOptionController::AnimBook() {
  for (const Ref<Node> button : {Ref<Node>{btnChoose}, Ref<Node>{btnClose}}) {
    button->opacity = 0;
    button->scale = Vec2{0.85f};
  }
  StartRoutine(TurnPage(Ref<Node>{btnOption3->GetNode()}, kPageThreeFrom));
  co_await Seconds(0.15f);
  co_await TurnPage(Ref<Node>{btnOption1->GetNode()}, kPageOneFrom);
  for (const Ref<Node> button : {Ref<Node>{btnChoose}, Ref<Node>{btnClose}}) {
    Tween(button).Opacity(1, 0.2f).Ease(Ease::Linear);
    StartRoutine(Settle(button));
  }
}

// The page's width stands for the cosine of its angle: below 0 its back, the cover, faces us.
Routine SelectOptionController::TurnPage(Ref<Node> page, float fromWidth) {
  ShowFace(page, false);
  page->scale.x = fromWidth;
  const TweenHandle turn = Tween(page).ScaleX(1, 0.5f).Ease(Ease::InOutSine);
  co_await Until([page] { return !page || page->scale.x >= 0; });
  ShowFace(page, true);
  co_await turn;
}

void SelectOptionController::ShowFace(const Ref<Node>& page, bool shown) {
  if (Node* face = page->Find("face")) face->SetActive(shown);
  if (Node* cover = page->Find("cover")) cover->SetActive(!shown);
}

Routine SelectOptionController::Settle(Ref<Node> button) {
  co_await Tween(button).Scale(1.02f, 0.15f);
  co_await Tween(button).Scale(0.995f, 0.1f);
  co_await Tween(button).Scale(1, 0.1f);
}

}  // namespace game
