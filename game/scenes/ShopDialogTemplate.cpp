/*
 * Assembles the shop dialog as a tree of nodes and hands the controls to one DialogShop component,
 * which the other functions receive and fill in. BuildDialogShop makes the frame and the component
 * first, then the backdrop, header, tabs, pages and bottom buttons. The tube page is the one shown
 * at first, and the title, the lit tab and the price are set to match it. Both pages come from the
 * same code, with the type passed down to each cell.
 */
#include "game/scenes/ShopDialogTemplate.h"
#include "game/lang/LocalizedText.h"
#include "game/ui/CoverImage.h"

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogShop.h"
#include "game/dialogs/ThemeItem.h"
#include "game/scenes/Layout.h"
#include "game/scenes/MenuFrame.h"
#include "game/state/DataGame.h"

using engine::Color;
using engine::Vector2;
using engine::ui::SceneNode;

namespace {

constexpr Color SHOP_BACKDROP{0.03f, 0.04f, 0.10f, 0.45f};
constexpr Color HIGHLIGHT{1.0f, 0.82f, 0.18f, 0.92f};
// A locked theme cell's background until the theme is won.
constexpr Color LOCKED_THEME_CELL{0.72f, 0.74f, 0.80f, 1};
// Multiplied into the tab's and the icon's picture or used as a tint, so the unselected tab looks
// dimmed while keeping its sprite.
constexpr Color TAB_OFF{173.0f / 255.0f, 173.0f / 255.0f, 173.0f / 255.0f, 1};
// Light enough on the dimmed tab for 4.5 : 1.
constexpr Color LABEL_OFF{1, 1, 1, 0.78f};

// Header across the top of the safe area.
constexpr float HEADER_HEIGHT = 200, HEADER_TOP = 30;
constexpr Vector2 HOME_SIZE{130, 130};
// Counted from the header's left edge to the button's centre; half of the 130 wide button leaves
// 45 free at the edge.
constexpr float HOME_X = 110;
constexpr Vector2 TITLE_SIZE{440, 150};
constexpr Vector2 COIN_BAR{250, 96};
// Counted from the header's right edge: the bar is 250 wide, so it ends 25 short of that edge.
constexpr float COIN_BAR_X = -150;
constexpr Vector2 COIN_ICON{104, 104};
constexpr int COIN_FONT = 50;

// Tabs under the header.
constexpr float TABS_TOP = 270;
// At 440 wide and 230 either side of the centre, the tabs leave a gap of 20 between them.
constexpr Vector2 TAB_SIZE{440, 130};
constexpr float TAB_X = 230;
constexpr Vector2 TAB_ICON{70, 100};
// A tab's word sits in the face right of its icon: from the icon's edge to the tab's, less a gap.
constexpr float TAB_ICON_X = -130, TAB_LABEL_GAP = 18;
// Left is -130 + 35 + 18 = -77 and right is 220 - 18 = 202, so the word gets 279 units centred at
// 62.5.
constexpr float TAB_LABEL_LEFT = TAB_ICON_X + TAB_ICON.x / 2 + TAB_LABEL_GAP,
                TAB_LABEL_RIGHT = TAB_SIZE.x / 2 - TAB_LABEL_GAP;

// The pages: a panel of three columns by two rows of cells.
constexpr Vector2 PAGE_PANEL{1000, 960};
constexpr float PAGE_PANEL_Y = -20;
// Leaves 940 by 900 for the grid, which needs 3 * 290 + 2 * 28 = 926 across and 2 * 420 + 36 = 876
// down for two rows. Enlarging the cells or the spacing soon uses up the margin.
constexpr float PAGE_INSET = 30;
constexpr Vector2 CELL{290, 420};
constexpr Vector2 CELL_SPACING{28, 36};
constexpr int CELL_COLUMNS = 3;
// Half the horizontal spacing of 28, so the highlight of one cell just meets the edge of its
// neighbour's without overlapping it.
constexpr float HIGHLIGHT_OUTSET = 14;
// The height follows the play field's bottle proportions, so the tubes in the shop keep the same
// shape if those change.
constexpr Vector2 TUBE_ICON{120, 120 * layout::kBottleHeight / layout::kBottleWidth};
constexpr float TUBE_FILL = 0.62f;
constexpr Vector2 THEME_ICON{225, 400};
constexpr Vector2 THEME_SWATCH{64, 64};
constexpr Vector2 LOCK_SIZE{110, 110};
constexpr Vector2 TICK_SIZE{90, 90};
// Distance from a corner to the centre of the tick or swatch. The tick is 90 wide, so 3 units
// remain between it and the cell's edge.
constexpr float CORNER_INSET = 48;

// Draw and free-coins buttons above the banner strip.
constexpr float BUTTONS_BOTTOM = 200;
// With centres 240 either side of the middle, the two buttons are 40 apart.
constexpr Vector2 BIG_BUTTON{440, 170};
constexpr float BIG_BUTTON_X = 240;
constexpr float BUTTON_CAPTION_Y = 38, BUTTON_VALUE_Y = -30;
constexpr int CAPTION_FONT = 40, VALUE_FONT = 58;
constexpr Vector2 BUTTON_COIN{64, 64};
constexpr Vector2 VIDEO_ICON{90, 90};
constexpr Vector2 TIME_BADGE{210, 72};
// The offset moves the sparkle's centre 20 right of and 25 above the button's top right corner.
constexpr Vector2 SHINE{110, 110}, SHINE_OUT{20, 25};
constexpr int TIME_FONT = 40;

// "prefix" + id + "suffix", put together without the temporary strings that upset GCC 12's
// overlap warning.
std::string Numbered(const char* prefix, int id, const char* suffix = "") {
  std::string name(prefix);
  name += std::to_string(id);
  name += suffix;
  return name;
}

// The header is anchored to both upper corners, so its zero width means the full width of the
// group. It hangs from its top edge through the pivot at 1.
void BuildHeader(const SceneNode& group, DialogShop* shop) {
  SceneNode header =
      group.Child("Header").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -HEADER_TOP).Size(0, HEADER_HEIGHT);
  // The empty holder on the left edge makes HOME_X count from that edge, whatever the screen's
  // width.
  shop->ButtonHome = menu::IconButton(header.Child("Left").Anchor({0, 0.5f}).Size(0, 0), "ButtonHome", "Icon/close",
                                      {HOME_X, 0}, HOME_SIZE);
  SceneNode title = header.Child("Title").Size(TITLE_SIZE.x, TITLE_SIZE.y);
  title.Sliced("UI/panel_header", layout::kRibbonTint);
  shop->TextTitle =
      LocalizedText::Label(title.Child("TextTitle").Stretch(24, 18, 24, 0), "shop.tube", menu::TITLE_FONT);
  SceneNode coins = header.Child("CoinBar").Anchor({1, 0.5f}).Pos(COIN_BAR_X, 0).Size(COIN_BAR.x, COIN_BAR.y);
  coins.Sliced("UI/bar_bg");
  shop->ImageCoin = coins.Child("ImageCoin").Anchor({0, 0.5f}).Size(COIN_ICON.x, COIN_ICON.y).Picture("Icon/coin");
  // The coin is centred on the bar's left end and covers its first 52 units, so the number's area
  // starts there.
  shop->TextCoin = coins.Child("TextCoin").Stretch(COIN_ICON.x / 2, 0, 16, 0).Label("0", COIN_FONT);
}

// Returns the tab and hands back its icon and caption through the two reference parameters. The
// name also selects the children's names: ButtonTube gets the tube ones, and any other name gets
// the theme ones.
engine::ui::Button* BuildTab(const SceneNode& tabs, const std::string& name, float x, const char* icon,
                             const std::string& label, bool on, engine::ui::Image*& iconImage,
                             engine::ui::Text*& labelText) {
  engine::ui::Button* tab = menu::SlicedButton(tabs, name, "UI/button_blue", {x, 0}, TAB_SIZE);
  SceneNode node(tab->gameObject());
  // The button, the icon and the caption are dimmed together here. White leaves the sprite's own
  // colours as they are.
  tab->image()->SetColor(on ? Color::white() : TAB_OFF);
  iconImage = node.Child(name == "ButtonTube" ? "ImageIconTube" : "ImageIconTheme")
                  .Pos(TAB_ICON_X, 0)
                  .Size(TAB_ICON.x, TAB_ICON.y)
                  .Picture(icon, on ? Color::white() : LABEL_OFF);
  iconImage->SetPreserveAspect(true);
  labelText = LocalizedText::Label(node.Child(name == "ButtonTube" ? "TextTube" : "TextTheme")
                                       .Pos((TAB_LABEL_LEFT + TAB_LABEL_RIGHT) / 2, 0)
                                       .Size(TAB_LABEL_RIGHT - TAB_LABEL_LEFT, TAB_SIZE.y),
                                   label, menu::BUTTON_FONT, on ? Color::white() : LABEL_OFF);
  return tab;
}

void BuildTabs(const SceneNode& group, DialogShop* shop) {
  SceneNode tabs = group.Child("Tabs").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -TABS_TOP).Size(0, TAB_SIZE.y);
  shop->ButtonTube =
      BuildTab(tabs, "ButtonTube", -TAB_X, "Tube/tube2_full", "shop.tube", true, shop->ImageIconTube, shop->TextTube);
  shop->ButtonThemes =
      BuildTab(tabs, "ButtonThemes", TAB_X, "Theme/bg1", "shop.themes", false, shop->ImageIconTheme, shop->TextTheme);
  // Must follow both BuildTab calls, as it needs the two captions they create.
  LocalizedText::ShareSize({shop->TextTube, shop->TextTheme});
  shop->SpFocus = engine::SpriteRegistry::Get("UI/tab_on");
  shop->SpNoFocus = engine::SpriteRegistry::Get("UI/tab_off");
}

// A cell: its background and button, the spin highlight, the liquid under the picture, the lock
// and the tick.
ThemeItem* BuildCell(const SceneNode& content, int type, int id) {
  const bool tube = type == ThemeItem::TYPE_TUBE;
  SceneNode cell = content.Child(Numbered(tube ? "TubeItems" : "ThemeItems", id)).Size(CELL.x, CELL.y);
  auto* item = cell.Add<ThemeItem>();
  item->Id = id;
  item->Type = type;
  item->ImageBackground = cell.Sliced("UI/cell", tube ? Color::white() : LOCKED_THEME_CELL);
  item->Button = cell.Tappable();
  item->ImageBackground2 = cell.Child("ImageBackground2").Stretch(-HIGHLIGHT_OUTSET).Sliced("UI/cell", HIGHLIGHT);
  // The highlight starts hidden, while the lock and the tick are created shown; choosing between
  // those two is not done here.
  item->ImageBackground2->gameObject()->SetActive(false);
  // For a tube the liquid is made first, so the glass is drawn over it. For a theme the picture is
  // made first, so that the small disc in ImageWater stays visible on top of it.
  if (tube) {
    item->ImageWater =
        cell.Child("ImageWater").Size(TUBE_ICON.x, TUBE_ICON.y).Picture(Numbered("Tube/tube", id, "_mask"));
    // The mask sprite has the shape of the tube's inside, and the filled type shows just 0.62 of
    // it, which makes the tube look partly full.
    item->ImageWater->SetType(engine::ui::ImageType::Filled);
    item->ImageWater->SetFillAmount(TUBE_FILL);
    item->ImageIcon =
        cell.Child("ImageIcon").Size(TUBE_ICON.x, TUBE_ICON.y).Picture(Numbered("Tube/tube", id, "_normal"));
  } else {
    item->ImageIcon = cell.Child("ImageIcon").Size(THEME_ICON.x, THEME_ICON.y).Picture(Numbered("Theme/bg", id));
    item->ImageWater = cell.Child("ImageWater")
                           .Anchor({1, 0})
                           .Pos(-CORNER_INSET, CORNER_INSET)
                           .Size(THEME_SWATCH.x, THEME_SWATCH.y)
                           .Picture("UI/circle");
  }
  // Applies to both kinds, so a sprite whose proportions differ from the box is fitted into it and
  // not stretched.
  item->ImageIcon->SetPreserveAspect(true);
  item->ImageLock = cell.Child("ImageLock").Size(LOCK_SIZE.x, LOCK_SIZE.y).Picture("Icon/lock");
  item->ImageCheck = cell.Child("ImageCheck")
                         .Anchor({1, 1})
                         .Pos(-CORNER_INSET, -CORNER_INSET)
                         .Size(TICK_SIZE.x, TICK_SIZE.y)
                         .Picture("Icon/tick");
  return item;
}

// Builds a scrolling grid and appends its cells to the list it is given. The list must be empty on
// entry if an index is to equal the cell's Id.
engine::ui::ScrollRect* BuildPage(const SceneNode& panel, const char* name, int type, std::vector<ThemeItem*>& cells,
                                  bool shown) {
  SceneNode page = panel.Child(name).Stretch(PAGE_INSET);
  // An invisible surface that takes touches, so a drag that starts between two cells still reaches
  // the page's scrolling.
  page.Fill(Color::clear(), true);
  auto* scroll = page.Add<engine::ui::ScrollRect>();
  // Leaves vertical scrolling only; the fixed column count below sends extra cells into further
  // rows.
  scroll->SetHorizontal(false);
  SceneNode content = page.Child("Content").Stretch();
  auto* grid = content.Add<engine::ui::GridLayoutGroup>();
  grid->SetCellSize(CELL);
  grid->SetSpacing(CELL_SPACING);
  grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(CELL_COLUMNS);
  grid->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
  // The scroll moves the content node, not the page, so the page remains the fixed window around
  // it.
  scroll->SetContent(content.rect());
  // Both pages use the same count, so tubes and themes need sprites numbered from 0 up to one less
  // than MaxTheme. With three columns, id 4 is the middle cell of the second row.
  for (int id = 0; id < DataGame::MaxTheme(); ++id) cells.push_back(BuildCell(content, type, id));
  // The page is hidden only after its cells exist, so the themes are ready when their tab is
  // chosen.
  page.Active(shown);
  return scroll;
}

// The bar is anchored to the group's bottom edge and takes its full width, and the buttons are
// placed from its centre.
void BuildButtons(const SceneNode& group, DialogShop* shop) {
  SceneNode bar =
      group.Child("Buttons").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, BUTTONS_BOTTOM).Size(0, BIG_BUTTON.y);
  shop->ButtonRandom = menu::SlicedButton(bar, "ButtonRandom", "UI/button_green", {-BIG_BUTTON_X, 0}, BIG_BUTTON);
  // The same image the button already uses, kept apart so that the dialog can reach it directly.
  shop->ImageBkgRandom = shop->ButtonRandom->image();
  SceneNode random(shop->ButtonRandom->gameObject());
  LocalizedText::Label(random.Child("Caption").Pos(0, BUTTON_CAPTION_Y).Size(BIG_BUTTON.x - 20, 60), "shop.random",
                       CAPTION_FONT);
  random.Child("Coin").Pos(-70, BUTTON_VALUE_Y).Size(BUTTON_COIN.x, BUTTON_COIN.y).Picture("Icon/coin");
  // Starts with the tube price because the tube page is shown first.
  shop->TextPrice = random.Child("TextPrice")
                        .Pos(40, BUTTON_VALUE_Y)
                        .Size(200, 80)
                        .Label(std::to_string(DialogShop::PRICE_TUBE), VALUE_FONT);

  shop->ButtonAds = menu::SlicedButton(bar, "ButtonAds", "UI/button_orange", {BIG_BUTTON_X, 0}, BIG_BUTTON);
  shop->ImageBkgAds = shop->ButtonAds->image();
  SceneNode ads(shop->ButtonAds->gameObject());
  // The sparkle twinkles on the button's corner, above its words.
  shop->FlashEffect = ads.Child("FlashEffect")
                          .Anchor({1, 1})
                          .Pos(SHINE_OUT.x, SHINE_OUT.y)
                          .Size(SHINE.x, SHINE.y)
                          .Picture("Effect/sparkle");
  LocalizedText::Label(ads.Child("Caption").Pos(0, BUTTON_CAPTION_Y).Size(BIG_BUTTON.x - 20, 60), "shop.free",
                       CAPTION_FONT);
  ads.Child("Video").Pos(-80, BUTTON_VALUE_Y).Size(VIDEO_ICON.x, VIDEO_ICON.y).Picture("Icon/video");
  ads.Child("Reward").Pos(50, BUTTON_VALUE_Y).Size(200, 80).Label(Numbered("+", DialogShop::REWARD_COINS), VALUE_FONT);
  // Anchored to the middle of the button's top edge and raised by 10, so the badge straddles that
  // edge.
  SceneNode badge = ads.Child("TimeBadge").Anchor({0.5f, 1}).Pos(0, 10).Size(TIME_BADGE.x, TIME_BADGE.y);
  badge.Sliced("UI/bar_bg");
  shop->TextTime = badge.Child("TextTime").Stretch().Label("03:00", TIME_FONT);
  // The badge is hidden as a whole, background and time together, and 03:00 is just the text it
  // starts with.
  badge.Active(false);
}

}  // namespace

engine::GameObject* BuildDialogShop(engine::Transform* parent) {
  menu::Frame frame = menu::BuildFrame("DialogShop", parent, SHOP_BACKDROP);
  auto* shop = frame.root.Add<DialogShop>();
  menu::WirePopup(shop, frame);
  // Placed under the frame's root and not its group, so the picture is independent of the group's
  // own rectangle.
  SceneNode backdrop = frame.root.Child("ImageBackground").Stretch();
  shop->ImageBackground = backdrop.Picture("Theme/bg0");
  backdrop.Add<CoverImage>()->Target = shop->ImageBackground;  // cropped to the screen, never stretched
  // The frame's own children already exist by now, so the new node would be drawn over them.
  // Moving it to the front of the list puts it behind everything else.
  backdrop.object()->SetSiblingIndex(0);

  BuildHeader(frame.group, shop);
  BuildTabs(frame.group, shop);
  SceneNode panel = frame.group.Child("Pages").Pos(0, PAGE_PANEL_Y).Size(PAGE_PANEL.x, PAGE_PANEL.y);
  panel.Sliced("UI/panel", Color{1, 1, 1, 0.9f}, true);
  // The page fills shop->TubeItems through the reference. The shown flags here must agree with the
  // on flags in BuildTabs, or the lit tab and the visible page would differ at the start.
  shop->SRTubes = BuildPage(panel, "SRTubes", ThemeItem::TYPE_TUBE, shop->TubeItems, true);
  shop->SRThemes = BuildPage(panel, "SRThemes", ThemeItem::TYPE_THEME, shop->ThemeItems, false);
  BuildButtons(frame.group, shop);
  return frame.root;
}
