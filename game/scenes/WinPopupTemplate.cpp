/*
 * Builds the victory popup as a node tree and registers it under its prefab path. Three components
 * share the root: WinPopup holds the gift, the coins and the buttons, WinStars the score, and
 * ShareBoard the sharing row; each is given pointers to the nodes it drives. Several parts take
 * the same place on the panel and are meant to be shown in turn, so some of them start hidden. The
 * helpers build the share row, the large buttons and the moving shine.
 */
#include <string>

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SceneBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ShareBoard.h"
#include "game/core/WinPopup.h"
#include "game/core/WinStars.h"
#include "game/lang/LocalizedText.h"
#include "game/scenes/Layout.h"
#include "game/scenes/Templates.h"
#include "game/ui/AdditionButton.h"
#include "game/ui/FlashEfffect.h"

using engine::ui::SceneNode;

namespace {

// The positions below count from the panel's centre, so its usable height runs from 630 down to
// -630.
constexpr float kPanelWidth = 900, kPanelHeight = 1260, kPanelY = -60;
// The score under the title: three stars, the pours line and what three stars need; the large
// figure (a daily streak, a replayed chapter's stars) where the gift stands after a level.
constexpr float kStarsY = 380, kStarSize = 150, kStarStep = 170, kPoursY = 272, kThreeStarsY = 212;
constexpr float kFigureY = 40, kFigureCaptionY = -75, kStreakY = -160;
constexpr int kFigureFont = 170;
constexpr engine::Color kFigureInk{0.98f, 0.56f, 0.16f, 1};
constexpr engine::Color kPanelInk{0.28f, 0.22f, 0.45f, 1};
// NEXT and SHARE side by side; the board's code (a link) under them, or the word that it was copied.
constexpr float kNextX = -165, kNextY = -470, kShareX = 190, kCodeY = -568, kClaimY = -320;
// SHARE is 320 wide around 190, from 30 to 350, and NEXT is 380 wide around -165, from -355 to 25.
// Only 5 units separate them, so neither can grow without moving the other.
constexpr engine::Vector2 kShareSize{320, 150}, kCodeSize{820, 50};
constexpr engine::Color kLinkInk{0.18f, 0.42f, 0.85f, 1};

// The component goes on the popup's root while the nodes go on the panel, so the row moves and
// hides with the panel.
void ShareRow(const SceneNode& root, const SceneNode& panel) {
  SceneNode row = panel.Child("ShareRow").Size(0, 0);
  auto* share = root.Add<ShareBoard>();
  SceneNode button = row.Child("ButtonShare").Pos(kShareX, kNextY).Size(kShareSize.x, kShareSize.y);
  button.Sliced("UI/button_blue");
  share->ButtonShare = button.Tappable();
  button.Add<AdditionButton>();
  // The icon covers -144 to -80 and the caption, 228 wide around 34, starts at -80, so the two
  // meet without overlapping.
  button.Child("Icon").Pos(-112, 4).Size(64, 64).Picture("Icon/share");
  LocalizedText::AllowTwoLines(LocalizedText::Label(button.Child("Text").Pos(34, 6).Size(228, 110), "win.share", 46));
  SceneNode link = row.Child("ButtonLink").Pos(0, kCodeY).Size(kCodeSize.x, kCodeSize.y);
  // The invisible fill makes the whole 820 by 50 strip answer a tap and not just the letters of
  // the code.
  link.Fill(engine::Color::clear(), true);
  share->ButtonLink = link.Tappable();
  share->TextCode = LocalizedText::Label(link.Child("TextCode").Stretch(), "win.code", 34, kLinkInk);
  // Lies exactly over the link but is its sibling, not its child, so either one can be shown while
  // the other is hidden.
  share->TextCopied = LocalizedText::Label(
      row.Child("TextCopied").Pos(0, kCodeY).Size(kCodeSize.x, kCodeSize.y).Active(false), "win.copied", 36, kPanelInk);
}

// The caption's node is named Text, and BuildWinPopup finds it by that name to move it on the
// claim button, so the name must stay.
engine::ui::Button* BigButton(const SceneNode& parent, const char* name, const char* sprite, const char* caption,
                              float x, float y) {
  SceneNode node = parent.Child(name).Pos(x, y).Size(380, 150);
  node.Sliced(sprite);
  auto* button = node.Tappable();
  node.Add<AdditionButton>();
  LocalizedText::AllowTwoLines(LocalizedText::Label(node.Child("Text").Pos(0, 6).Size(340, 120), caption, 64));
  return button;
}

// A shine sweeping across the button again and again, clipped to its face.
void Shine(const SceneNode& button) {
  // Clips the button's children to its face, so the streak of light disappears at the edges.
  button.Add<engine::ui::Mask>();
  auto* flash = button.Add<FlashEfffect>();
  // Takes the image that BigButton has put on the node, so the shine can only be added after the
  // button is built.
  flash->Image = button.object()->GetComponent<engine::ui::Image>();
  flash->Flash = button.Child("Flash").Size(90, 150).Picture("UI/shine", {1, 1, 1, 0.55f});
  // Moves the light before the caption, which is then drawn over it and stays readable.
  flash->Flash->transform()->SetAsFirstSibling();
}

// The victory popup: a dark backdrop, the panel with its header, the gift box over turning rays,
// the gift bar or the gift's coins, and the claim and next buttons.
engine::GameObject* BuildWinPopup(engine::Transform* parent) {
  // The root is made inactive before anything is added to it, so whoever creates the popup has to
  // activate it.
  SceneNode root =
      SceneNode(engine::GameObject::CreateWith<engine::ui::RectTransform>("WinPopup", parent)).Stretch().Active(false);
  auto* popup = root.Add<WinPopup>();
  // Far larger than the panel, so it darkens the whole screen whatever its proportions, and it
  // takes the touches that miss the panel.
  popup->ImageBackground = root.Child("ImageBackground").Size(4000, 6000).Fill({0, 0, 0, 0.4f}, true);

  SceneNode panel = root.Child("Panel").Pos(0, kPanelY).Size(kPanelWidth, kPanelHeight);
  panel.Sliced("UI/panel");
  SceneNode top = panel.Child("ImageTop").Anchor({0.5f, 1}).Pos(0, -10).Size(820, 190);
  popup->ImageTop = top.Sliced("UI/panel_header", layout::kRibbonTint);
  engine::ui::Text* title = LocalizedText::Label(top.Child("Title").Pos(0, 10).Size(700, 120), "win.title", 70);

  // The box rests at its holder's origin; it hops from there.
  SceneNode gift = panel.Child("Gift").Pos(0, 50).Size(300, 300);
  // The rays are created before the box and are larger, so they show around and behind it.
  popup->ImageRotate = gift.Child("ImageRotate").Size(620, 620).Picture("Icon/rays", {1, 0.93f, 0.6f, 0.9f});
  popup->ImageBox = gift.Child("ImageBox").Size(260, 260).Picture("Icon/gift");

  SceneNode slider = panel.Child("SliderPercent").Pos(0, -120).Size(680, 64);
  slider.Sliced("UI/bar_bg");
  // The 6 unit inset leaves the bar's background visible as a rim. The slider changes this
  // rectangle to show its value, so it has to exist before SetFillRect.
  SceneNode fill = slider.Child("Fill").Stretch(6);
  fill.Sliced("UI/bar_fill");
  popup->SliderPercent = slider.Add<engine::ui::Slider>();
  popup->SliderPercent->SetFillRect(fill.rect());
  popup->TextPercent = panel.Child("TextPercent").Pos(0, -200).Size(400, 90).Label("0%", 72, kPanelInk);

  // Stands at the same height as the gift bar and falls inside its width, so the two cannot be
  // shown together without overlapping.
  SceneNode coin = panel.Child("TextCoin").Pos(90, -120).Size(240, 110);
  popup->TextCoin = coin.Label("+500", 86, kPanelInk, engine::TextAlign::MiddleLeft);
  // The icon is a child of the amount, so hiding the text hides both. Its right edge is at -125
  // from the text's centre, 5 units before the text begins at -120.
  popup->ImageCoin = coin.Child("ImageCoin").Pos(-180, 0).Size(110, 110).Picture("Icon/coin");

  // The coin balance at the top of the screen, under the level's number.
  SceneNode total = root.Child("CoinTotal").Anchor({0.5f, 1}).Pos(0, -265).Size(300, 110);
  total.Sliced("UI/panel", {1, 1, 1, 0.95f});
  popup->ImageCoinTotal = total.Child("ImageCoinTotal").Pos(-95, 0).Size(84, 84).Picture("Icon/coin");
  popup->TextCoinTotal = total.Child("TextCoinTotal").Pos(40, 0).Size(180, 90).Label("0", 60, kPanelInk);

  popup->ButtonClaim = BigButton(panel, "ButtonClaim", "UI/button_orange", "win.claim", 0, kClaimY);
  SceneNode claim(popup->ButtonClaim->gameObject());
  // The mark covers -182 to -98. The caption is narrowed to 260 and moved to 46, so it starts at
  // -84 and leaves a gap of 14.
  claim.Child("AdMark").Pos(-140, 0).Size(84, 84).Picture("Icon/video");
  // The word keeps to the face right of the video mark.
  SceneNode(claim.transform()->Find("Text")->gameObject()).Pos(46, 6).Size(260, 120);
  popup->ButtonNext = BigButton(panel, "ButtonNext", "UI/button_green", "win.next", kNextX, kNextY);
  Shine(SceneNode(popup->ButtonNext->gameObject()));

  auto* stars = root.Add<WinStars>();
  stars->TextTitle = title;
  // The centres are at -170, 0 and 170, which leaves 20 between stars 150 wide. Index 0 is the
  // leftmost.
  for (int i = 0; i < 3; ++i)
    stars->ImageStars[static_cast<std::size_t>(i)] = panel.Child("ImageStars" + std::to_string(i))
                                                         .Pos(kStarStep * static_cast<float>(i - 1), kStarsY)
                                                         .Size(kStarSize, kStarSize)
                                                         .Picture("Icon/star");
  stars->TextPours = LocalizedText::Label(panel.Child("TextPours").Pos(0, kPoursY).Size(760, 70), "", 50, kPanelInk);
  stars->TextThreeStars =
      LocalizedText::Label(panel.Child("TextThreeStars").Pos(0, kThreeStarsY).Size(760, 60), "", 42, kPanelInk);
  // A zero-sized group, hidden at first, that lets the large number and its caption be switched on
  // by one object.
  SceneNode figure = panel.Child("Figure").Size(0, 0).Active(false);
  stars->Figure = figure.object();
  stars->TextFigure = figure.Child("TextFigure").Pos(0, kFigureY).Size(700, 190).Label("0", kFigureFont, kFigureInk);
  stars->TextFigureCaption =
      LocalizedText::Label(figure.Child("TextFigureCaption").Pos(0, kFigureCaptionY).Size(760, 80), "", 56, kPanelInk);
  // Hidden on its own and not part of the figure group, so it can appear with or without the large
  // number.
  stars->TextStreak =
      LocalizedText::Label(panel.Child("TextStreak").Pos(0, kStreakY).Size(760, 70).Active(false), "", 46, kPanelInk);
  // Comes last, so the share row is the last child added to the panel.
  ShareRow(root, panel);
  return root;
}

}  // namespace

void templates::RegisterWinPopup() { engine::Prefab::Register(WIN_POPUP, BuildWinPopup); }
