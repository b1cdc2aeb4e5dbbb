// The templates of the dialogs around the player's progress: the daily calendar and the statistics,
// drawn in the menu dialogs' frame and panel.
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogDaily.h"
#include "game/dialogs/DialogStats.h"
#include "game/dialogs/StatsButton.h"
#include "game/lang/Language.h"
#include "game/lang/LocaleFormat.h"
#include "game/lang/LocalizedText.h"
#include "game/scenes/MenuFrame.h"
#include "game/scenes/Templates.h"

using engine::Vector2;
using engine::ui::SceneNode;

namespace {

// Measured from the panel's top right corner, because CloseButton hangs the button on a holder
// anchored at {1, 1}. Both parts are negative to bring the button inward.
constexpr Vector2 CLOSE_POS{-64, -64}, CLOSE_SIZE{120, 120};
// Shared by the calendar button of the statistics and the play button of the daily dialog.
constexpr Vector2 WIDE_BUTTON{620, 150};
// The settings' way to the statistics: a wide button under the panel.

// Statistics: one row a figure, its name on the left and its value on the right.
constexpr Vector2 STATS_PANEL{880, 1180};
// Row r stands at 350 - 118 * r, so the sixth row (r = 5) is centred at -240 and, being 100 high,
// ends at -290. The button's top edge is at -440 + 75 = -365. One more row would be centred at
// -358 and run into it.
constexpr float STATS_FIRST_ROW_Y = 350, STATS_ROW_STEP = 118, STATS_BUTTON_Y = -440;
// The two columns meet without overlapping: the name is 560 wide around -90 and ends at 190, where
// the value, 200 wide around 290, begins.
constexpr float STATS_NAME_X = -90, STATS_VALUE_X = 290;
constexpr Vector2 STATS_NAME{560, 100}, STATS_VALUE{200, 100};

// Calendar: the month's name, the weekdays, six weeks of seven day discs, the streak, the play button.
constexpr Vector2 DAILY_PANEL{940, 1420};
// Six weeks run from 290 down to 290 - 5 * 115 = -285. The last discs end at -335, just above the
// streak line, whose top edge is at -355.
constexpr float MONTH_Y = 490, WEEKDAYS_Y = 395, FIRST_WEEK_Y = 290, WEEK_STEP = 115;
// Seven columns 120 apart starting at -360 end at 360, so the grid is centred on the panel. The
// ring reaches 64 from a day's centre and the next disc starts at 70, so it circles one day
// without touching its neighbours.
constexpr float FIRST_DAY_X = -360, DAY_STEP = 120, DAY_SIZE = 100, TODAY_RING = 128;
constexpr float STREAK_Y = -400, PLAY_Y = -545;
// The offset is taken from the top right corner of a day's disc, where the tick is anchored.
constexpr Vector2 TICK_SIZE{44, 44}, TICK_POS{-8, -8};
constexpr int DAY_FONT = 44, SMALL_FONT = 40;
constexpr engine::Color kTodayRing{0.98f, 0.63f, 0.21f, 1};

// The zero-sized holder is anchored at the panel's corner, so the button keeps its distance from
// that corner in both dialogs although their panels differ in size.
engine::ui::Button* CloseButton(const SceneNode& panel) {
  return menu::IconButton(panel.Child("Corner").Anchor({1, 1}).Size(0, 0), "ButtonClose", "Icon/close", CLOSE_POS,
                          CLOSE_SIZE, menu::INK);
}

// Builds one row and returns its value text, which the caller must store in the dialog. The name
// is a localized label, while the value is a plain one that starts as "0". The row's objects are
// named after valueName, so it should differ from row to row.
engine::ui::Text* StatsRow(const SceneNode& panel, int row, const char* nameKey, const std::string& valueName) {
  SceneNode line =
      panel.Child(std::string("Row") + valueName).Pos(0, STATS_FIRST_ROW_Y - STATS_ROW_STEP * row).Size(0, 100);
  LocalizedText::Label(line.Child("Name").Pos(STATS_NAME_X, 0).Size(STATS_NAME.x, STATS_NAME.y), nameKey,
                       menu::LABEL_FONT, menu::INK, engine::TextAlign::MiddleLeft);
  return line.Child(valueName)
      .Pos(STATS_VALUE_X, 0)
      .Size(STATS_VALUE.x, STATS_VALUE.y)
      .Label("0", menu::LABEL_FONT, menu::INK, engine::TextAlign::MiddleRight);
}

// Adds the dialog component to the frame's root and wires it as a popup, then builds the panel and
// stores each control in the component's fields. The row numbers passed to StatsRow set the order
// from top to bottom, so a new figure needs the next free number and room above the button.
engine::GameObject* BuildDialogStats(engine::Transform* parent) {
  menu::Frame frame = menu::BuildFrame("DialogStats", parent);
  auto* dialog = frame.root.Add<DialogStats>();
  menu::WirePopup(dialog, frame);
  SceneNode panel = menu::TitledPanel(frame.group, "stats.title", STATS_PANEL);
  dialog->ButtonClose = CloseButton(panel);
  dialog->TextWins = StatsRow(panel, 0, "stats.wins", "TextWins");
  dialog->TextThreeStars = StatsRow(panel, 1, "stats.threestars", "TextThreeStars");
  dialog->TextStreak = StatsRow(panel, 2, "stats.streak", "TextStreak");
  dialog->TextBestStreak = StatsRow(panel, 3, "stats.beststreak", "TextBestStreak");
  dialog->TextHints = StatsRow(panel, 4, "stats.hints", "TextHints");
  dialog->TextPours = StatsRow(panel, 5, "stats.pours", "TextPours");
  dialog->ButtonCalendar =
      menu::SlicedButton(panel, "ButtonCalendar", "UI/button_blue", {0, STATS_BUTTON_Y}, WIDE_BUTTON, "stats.calendar");
  return dialog->gameObject();
}

// Fills the dialog's day lists and builds the weekday headings above them. The month's dates are
// not known here, so the cells get empty texts and hidden ticks.
void DayCells(const SceneNode& panel, DialogDaily* dialog) {
  // The week starts on the language's (and region's) first day: each column names its own.
  for (int c = 0; c < 7; ++c) {
    // The label starts with the key of its column number, weekday.1 to weekday.7. The Format
    // function below replaces that text with the weekday the language puts in this column.
    engine::ui::Text* label = LocalizedText::Label(
        panel.Child("Weekday" + std::to_string(c)).Pos(FIRST_DAY_X + DAY_STEP * c, WEEKDAYS_Y).Size(DAY_SIZE, 70),
        "weekday." + std::to_string(c + 1), SMALL_FONT, menu::INK);
    // The column is captured by value because the function is kept after the loop has ended.
    if (auto* localized = label->gameObject()->GetComponent<LocalizedText>())
      localized->Format = [c](const std::string&) {
        // WeekdayInColumn counts from 0 and the keys from 1, hence the + 1: if it gives 6 for the
        // first column, that column reads weekday.7.
        return Tr("weekday." + std::to_string(LocaleFormat::WeekdayInColumn(c) + 1));
      };
  }
  for (int cell = 0; cell < DialogDaily::CELLS; ++cell) {
    // Cells run row by row: cell 9 is week 1, day 2, and so stands at x = -360 + 240 = -120, y =
    // 290 - 115 = 175.
    const int week = cell / 7, day = cell % 7;
    SceneNode disc = panel.Child("Days" + std::to_string(cell))
                         .Pos(FIRST_DAY_X + DAY_STEP * day, FIRST_WEEK_Y - WEEK_STEP * week)
                         .Size(DAY_SIZE, DAY_SIZE);
    // Days, DayTexts and DayTicks each get one entry per pass, so the same index means the same
    // cell in all three. Keep the three pushes together.
    dialog->Days.push_back(disc.Picture("UI/circle"));
    dialog->DayTexts.push_back(disc.Child("Text").Stretch().Label("", DAY_FONT, menu::INK));
    dialog->DayTicks.push_back(disc.Child("Tick")
                                   .Anchor({1, 1})
                                   .Pos(TICK_POS.x, TICK_POS.y)
                                   .Size(TICK_SIZE.x, TICK_SIZE.y)
                                   .Active(false)
                                   .Picture("Icon/tick"));
  }
  // One ring serves the whole grid. It starts hidden and without a position of its own, and it is
  // created after the cells, so it comes later among the panel's children.
  dialog->ImageToday =
      panel.Child("ImageToday").Size(TODAY_RING, TODAY_RING).Active(false).Picture("Aids/ring", kTodayRing);
}

engine::GameObject* BuildDialogDaily(engine::Transform* parent) {
  menu::Frame frame = menu::BuildFrame("DialogDaily", parent);
  auto* dialog = frame.root.Add<DialogDaily>();
  menu::WirePopup(dialog, frame);
  SceneNode panel = menu::TitledPanel(frame.group, "daily.title", DAILY_PANEL);
  dialog->ButtonClose = CloseButton(panel);
  dialog->TextMonth =
      LocalizedText::Label(panel.Child("TextMonth").Pos(0, MONTH_Y).Size(760, 90), "", menu::LABEL_FONT, menu::INK);
  DayCells(panel, dialog);
  dialog->TextStreak =
      LocalizedText::Label(panel.Child("TextStreak").Pos(0, STREAK_Y).Size(800, 90), "", menu::LABEL_FONT, menu::INK);
  dialog->ButtonPlay =
      menu::SlicedButton(panel, "ButtonPlay", "UI/button_green", {0, PLAY_Y}, WIDE_BUTTON, "daily.play");
  // SlicedButton returns the button alone, so its caption is looked up among the children to let
  // the dialog reach the text as well.
  dialog->TextPlay = dialog->ButtonPlay->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  return dialog->gameObject();
}

}  // namespace

// The component sits on a zero-sized holder at the panel's centre, which is why position counts
// from there. The owner is passed on so that the component knows which popup it belongs to.
void templates::AddStatsButton(const SceneNode& panel, Popup* owner, Vector2 position, Vector2 size) {
  SceneNode holder = panel.Child("StatsHolder").Size(0, 0);
  auto* stats = holder.Add<StatsButton>();
  stats->Owner = owner;
  stats->ButtonStats = menu::SlicedButton(holder, "ButtonStats", "UI/button_blue", position, size, "setting.stats");
}

// The builders are local to this file, so other code reaches them through these two paths. This
// has to run before either path is asked for.
void templates::RegisterProgressDialogs() {
  engine::Prefab::Register(DIALOG_DAILY, BuildDialogDaily);
  engine::Prefab::Register(DIALOG_STATS, BuildDialogStats);
}
