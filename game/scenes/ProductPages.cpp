/*
 * Puts together the credits and privacy dialogs on the shared menu frame. BuildPage does the
 * common part: it returns the dialog component with its root inactive and passes back, through a
 * reference, the panel that the caller then fills. Credits works out its panel height from the
 * list before building, while privacy has a fixed layout. Both store the buttons they make in the
 * dialog's fields.
 */
#include "game/scenes/ProductPages.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogCredits.h"
#include "game/dialogs/DialogPrivacy.h"
#include "game/dialogs/SettingSwitch.h"
#include "game/lang/Language.h"
#include "game/lang/LocalizedText.h"
#include "game/scenes/Layout.h"
#include "game/scenes/MenuFrame.h"
#include "game/state/AnalyticsSetting.h"
#include "game/ui/AdditionButton.h"

using engine::Vector2;
using engine::ui::SceneNode;

namespace {

constexpr float PAGE_WIDTH = 900;
// The position counts from the panel's top right corner. The centre lies half the button's size
// inward, so the 128 square fits exactly into the corner.
constexpr Vector2 CLOSE_SIZE{128, 128}, CLOSE_POS{-64, -64};

// Credits: an intro line, then the credits in two columns, each a button of at least 44 pt.
constexpr float CREDITS_TOP = 150, CREDITS_INTRO_HEIGHT = 110, CREDITS_ROW_PITCH = 132, CREDITS_BOTTOM = 56;
constexpr Vector2 CREDIT_CELL{405, 124};
constexpr float CREDIT_COLUMN_X = 208, CREDIT_TEXT_INSET = 26, CREDIT_INTRO_WIDTH = 820;
constexpr int CREDIT_NAME_FONT = 38, CREDIT_LICENCE_FONT = 28, INTRO_FONT = 34;
constexpr engine::Color CREDIT_LICENCE_INK{0.93f, 0.95f, 1, 1};

// Privacy: the text, then the analytics row.
constexpr Vector2 PRIVACY_PANEL{PAGE_WIDTH, 1560};
constexpr Vector2 PRIVACY_BODY{800, 1130};
// From the panel's centre, the text runs from 655 down to -475 and the switch from -555 to -685.
// The title ribbon ends at 665, so the text has only 10 units to spare above it.
constexpr float PRIVACY_BODY_Y = 90, PRIVACY_ROW_Y = -620;
constexpr int PRIVACY_FONT = 34;

// D must convert to Popup and have a ButtonClose field. The node passed in as panel is only an
// output and gets replaced.
template <class D>
D* BuildPage(const char* name, engine::Transform* parent, const char* titleKey, Vector2 size, SceneNode& panel) {
  menu::Frame frame = menu::BuildFrame(name, parent);
  auto* dialog = frame.root.Add<D>();
  menu::WirePopup(dialog, frame);
  panel = menu::TitledPanel(frame.group, titleKey, size);
  // IconButton places its node from the parent's centre, so a node of zero size at the panel's
  // corner serves as the origin.
  dialog->ButtonClose = menu::IconButton(panel.Child("Corner").Anchor({1, 1}).Size(0, 0), "ButtonClose", "Icon/close",
                                         CLOSE_POS, CLOSE_SIZE, menu::INK);
  frame.root.Active(false);
  return dialog;
}

engine::ui::Button* CreditCell(const SceneNode& panel, int index, const Credit& credit, float x, float y) {
  SceneNode row = panel.Child("ButtonLicence" + std::to_string(index)).Pos(x, y).Size(CREDIT_CELL.x, CREDIT_CELL.y);
  row.Sliced("UI/button_blue", layout::kCreditTint);
  auto* button = row.Tappable();
  row.Add<AdditionButton>();
  const float half = CREDIT_CELL.y / 2;
  // The insets run left, bottom, right, top. In a cell 124 high the name takes 56 to 116 from the
  // bottom and the licence 10 to 62, so the two boxes share 6 units.
  SceneNode name = row.Child("TextName").Stretch(CREDIT_TEXT_INSET, half - 6, CREDIT_TEXT_INSET, 8);
  auto* nameText = name.Label(credit.name, CREDIT_NAME_FONT, engine::Color::white(), engine::TextAlign::MiddleLeft);
  SceneNode licence = row.Child("TextLicence").Stretch(CREDIT_TEXT_INSET, 10, CREDIT_TEXT_INSET, half);
  LocalizedText::Fit(nameText, credit.name, CREDIT_NAME_FONT, name.rect()->size(), false);
  // The licence's name in the player's language where the tables have it, else as the list says.
  if (!credit.licenceKey.empty() && !Language::TextIn(Language::ENGLISH, credit.licenceKey).empty()) {
    LocalizedText::Label(licence, credit.licenceKey, CREDIT_LICENCE_FONT, CREDIT_LICENCE_INK,
                         engine::TextAlign::MiddleLeft);
  } else {
    auto* licenceText =
        licence.Label(credit.licence, CREDIT_LICENCE_FONT, CREDIT_LICENCE_INK, engine::TextAlign::MiddleLeft);
    LocalizedText::Fit(licenceText, credit.licence, CREDIT_LICENCE_FONT, licence.rect()->size(), false);
  }
  return button;
}

}  // namespace

DialogCredits* BuildDialogCredits(engine::Transform* parent) {
  std::vector<Credit> credits = Credits::Load();
  // Rounds up so that a last odd credit gets a row, in the left column. Five credits make 3 rows
  // and a height of 150 + 110 + 3 * 132 + 56 = 712.
  const std::size_t rows = (credits.size() + 1) / 2;
  const float height = CREDITS_TOP + CREDITS_INTRO_HEIGHT + CREDITS_ROW_PITCH * rows + CREDITS_BOTTOM;
  SceneNode panel(nullptr);
  auto* dialog = BuildPage<DialogCredits>("DialogCredits", parent, "credits.title", {PAGE_WIDTH, height}, panel);
  // Starts at the intro's top edge and later moves to the first row's centre. At a height of 712
  // that is 206, then 206 - 110 - 66 = 30, which puts the rows at 30, -102 and -234.
  float y = height / 2 - CREDITS_TOP;
  SceneNode intro =
      panel.Child("TextIntro").Pos(0, y - CREDITS_INTRO_HEIGHT / 2).Size(CREDIT_INTRO_WIDTH, CREDITS_INTRO_HEIGHT);
  LocalizedText::Label(intro, "credits.intro", INTRO_FONT, menu::INK, engine::TextAlign::MiddleCenter, true);
  y -= CREDITS_INTRO_HEIGHT + CREDITS_ROW_PITCH / 2;
  for (std::size_t i = 0; i < credits.size(); ++i) {
    const float x = i % 2 == 0 ? -CREDIT_COLUMN_X : CREDIT_COLUMN_X;
    const std::size_t row = i / 2;
    const float rowY = y - CREDITS_ROW_PITCH * static_cast<float>(row);
    dialog->ButtonLicences.push_back(CreditCell(panel, static_cast<int>(i), credits[i], x, rowY));
  }
  // Moved last because the loop still reads the list. Button i belongs to entry i, so both must
  // keep the same order.
  dialog->Entries = std::move(credits);
  return dialog;
}

DialogPrivacy* BuildDialogPrivacy(engine::Transform* parent) {
  SceneNode panel(nullptr);
  auto* dialog = BuildPage<DialogPrivacy>("DialogPrivacy", parent, "privacy.title", PRIVACY_PANEL, panel);
  SceneNode body = panel.Child("TextBody").Pos(0, PRIVACY_BODY_Y).Size(PRIVACY_BODY.x, PRIVACY_BODY.y);
  dialog->TextBody =
      LocalizedText::Label(body, "privacy.body", PRIVACY_FONT, menu::INK, engine::TextAlign::UpperLeft, true);
  // Label returns the text component, so the LocalizedText is fetched from the node; this relies
  // on Label having put one there.
  body.object()->GetComponent<LocalizedText>()->Format = DialogPrivacy::Body;

  SettingSwitch* analytics = menu::BuildSettingRow(panel, "RowAnalytics", "Icon/privacy", "privacy.analytics",
                                                   "ButtonAnalytics", "TextOnOffAnalytics", PRIVACY_ROW_Y,
                                                   AnalyticsSetting::On, [](bool on) { AnalyticsSetting::Set(on); });
  dialog->ButtonAnalytics = analytics->Button;
  return dialog;
}
