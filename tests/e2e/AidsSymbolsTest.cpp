// The colour symbols: the settings switch survives a restart without touching the saved record,
// and while on, every symbol stays inside the visible part of its band through a whole pour.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/aids/ColourSymbols.h"
#include "game/state/SymbolsSetting.h"
#include "tests/e2e/AidsFixture.h"

namespace e2e {
namespace {

class AidsSymbolsTest : public AidsTest {
 protected:
  // Taps through the menu to the settings dialog, waiting 0.4 s after each tap so that the dialog
  // it opens is there before the next step uses it.
  void OpenSettings() {
    Do("tap ButtonMenu");
    Wait(0.4f);
    Do("tap DialogOption/ButtonSetting");
    Wait(0.4f);
  }
  std::string SwitchText() { return Do("tree DialogSetting/TextOnOffSymbols")["nodes"][0]["text"]; }
  // The store is read after a pause and a resume each time, so the two texts a test compares are
  // taken at the same point.
  std::string SavedRecord() {
    Do("pause");
    Do("resume");
    return Do("store")["text"];
  }
};

struct Box {
  float x0, y0, x1, y1;
};

// The upright box around the rectangle's four world corners. It starts from the first corner, so
// no made-up extreme can get into the result. Around a turned rectangle the box is larger than the
// rectangle itself.
Box WorldBox(engine::ui::RectTransform* rect) {
  engine::Vector3 c[4];
  rect->GetWorldCorners(c);
  Box box{c[0].x, c[0].y, c[0].x, c[0].y};
  for (auto& p : c) box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
  return box;
}

// Every shown symbol of the bottle lies inside the filled part of its band, which the levelling
// keeps upright, at its true square shape; the first symbol out of place, or an empty text.
std::string SymbolOutsideItsBand(Bottle* bottle) {
  auto* symbols = bottle->GetComponent<ColourSymbols>();
  for (int i = 0; i < Bottle::SLOTS; ++i) {
    engine::ui::Image* symbol = symbols->ImageSymbols[static_cast<std::size_t>(i)];
    engine::ui::Image* band = bottle->ImageWaters[static_cast<std::size_t>(i)];
    // Hidden symbols are skipped, so a bottle that shows none passes; the pour test therefore also
    // counts the frames in which symbols were shown.
    if (!symbol->gameObject()->activeInHierarchy()) continue;
    Box s = WorldBox(symbol->rectTransform()), b = WorldBox(band->rectTransform());
    // A band from y 2 to y 4 with a fill of 0.5 is visible up to y 3, and a symbol reaching above
    // that would float over the liquid.
    const float filledTop = b.y0 + band->fillAmount() * (b.y1 - b.y0);
    const float slack = 1e-3f;
    if (s.x0 < b.x0 - slack || s.x1 > b.x1 + slack || s.y0 < b.y0 - slack || s.y1 > filledTop + slack)
      return "band " + std::to_string(i) + " of " + bottle->gameObject()->name();
    // Width and height may differ by 2% of the width: 1.00 by 0.97 fails, 1.00 by 0.99 passes.
    if (std::fabs((s.x1 - s.x0) - (s.y1 - s.y0)) > 0.02f * (s.x1 - s.x0))
      return "squashed on band " + std::to_string(i) + " of " + bottle->gameObject()->name();
  }
  return {};
}

TEST_F(AidsSymbolsTest, TheSwitchSurvivesARestartAndLeavesTheRecordAlone) {
  StartToBoard();
  EXPECT_FALSE(Aids()["symbols"]) << "off by default";
  const std::string record = SavedRecord();
  OpenSettings();
  EXPECT_EQ(SwitchText(), "OFF");
  Do("tap DialogSetting/ButtonSymbols");
  EXPECT_EQ(SwitchText(), "ON");
  EXPECT_TRUE(Aids()["symbols"]);
  EXPECT_EQ(SavedRecord(), record) << "the switch lives under its own key";

  // Boots the game a second time; the setting has to come back from the store.
  Start();
  StartToBoard();
  EXPECT_TRUE(Aids()["symbols"]);
  auto* symbols = B(0)->GetComponent<ColourSymbols>();
  EXPECT_TRUE(symbols->ImageSymbols[0]->gameObject()->activeInHierarchy()) << "the board shows them after the restart";
  OpenSettings();
  EXPECT_EQ(SwitchText(), "ON");
  Do("tap DialogSetting/ButtonSymbols");
  EXPECT_EQ(SwitchText(), "OFF");
  Step();
  EXPECT_FALSE(symbols->ImageSymbols[0]->gameObject()->activeInHierarchy());
  EXPECT_EQ(SavedRecord(), record);
}

TEST_F(AidsSymbolsTest, SymbolsStayInsideTheirBandsThroughAPour) {
  engine::SettingsStore::Instance().SetString(SymbolsSetting::KEY, "1");
  StartToBoard();
  // The top run of two 1s goes from bottle 0 onto the single 1 in bottle 1, leaving 0 and 2
  // behind. Bottle 2 takes no part.
  Board({{0, 2, 1, 1}, {1, -1, -1, -1}, {-1, -1, -1, -1}}, 3);
  Step();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SymbolOutsideItsBand(B(i)), "") << "at rest";
  auto* target = B(1)->GetComponent<ColourSymbols>();
  Do("bottle 0");
  Do("bottle 1");
  int shownInRisingBand = 0, shownWhileTilted = 0;
  // The limit of 200 frames keeps a pour that never ends from hanging the test.
  for (int frame = 0; frame < 200 && Play()->HasRunningPours(); ++frame) {
    Step();
    for (int i = 0; i < 2; ++i) ASSERT_EQ(SymbolOutsideItsBand(B(i)), "") << "frame " << frame;
    // Slot 1 of the target is empty before the pour, so its symbol can only belong to liquid
    // poured in.
    if (target->ImageSymbols[1]->gameObject()->activeInHierarchy()) ++shownInRisingBand;
    // The bottom unit never leaves the source, so its symbol has a band throughout the tilt,
    // whichever way the bottle leans.
    if (std::fabs(B(0)->RectContent->worldRotationZ()) > 30 &&
        B(0)->GetComponent<ColourSymbols>()->ImageSymbols[0]->gameObject()->activeInHierarchy())
      ++shownWhileTilted;
  }
  EXPECT_GT(shownInRisingBand, 0) << "the new band's symbol appears as it fills";
  EXPECT_GT(shownWhileTilted, 0) << "the source's symbols stay on while it tilts";
  EXPECT_EQ(B(1)->WaterIds(), (Slots{1, 1, 1, -1}));
  // Slots 0 and 2 of the target both hold colour 1, while slot 1 of the source holds colour 2.
  EXPECT_EQ(target->ImageSymbols[2]->sprite(), target->ImageSymbols[0]->sprite()) << "one colour, one shape";
  EXPECT_NE(B(0)->GetComponent<ColourSymbols>()->ImageSymbols[1]->sprite(), target->ImageSymbols[0]->sprite());
}

}  // namespace
}  // namespace e2e
