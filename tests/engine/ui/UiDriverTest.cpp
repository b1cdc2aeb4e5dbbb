/*
 * Sends text commands to the UI driver and checks both the JSON reply and what the command did to
 * the scene, such as clicks counted or drag events seen. Most tests run in process against a small
 * canvas; with TINDALO_BIN defined, one more runs the game's program on a script. Positions are in
 * layout units with y pointing up. A reply names an object by its path from the canvas, while a
 * command may use the bare name.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "UiTestScene.h"
#include "engine/platform/headless/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/uidriver/UiDriver.h"

namespace uitest {
namespace {

using nlohmann::json;

class UiDriverTest : public UiScene {
 protected:
  // A canvas with a play button (image, label) at layout (390, 860)-(690, 1060), and a dialog
  // panel that starts hidden and covers the button when shown.
  void SetUp() override {
    // Goes first because the base resets the engine and installs the modules, and the canvas has
    // to be built after that.
    UiScene::SetUp();
    driver = std::make_unique<Driver>(Driver::Options{});
    RegisterDriverCommands(*driver);
    Canvas* canvas = MakeCanvas();
    RectTransform* play = Box("ButtonPlay", canvas->transform(), 390, 860, 300, 200);
    Image* image = play->gameObject()->AddComponent<Image>();
    image->SetSprite(TestSprite("button_green", 300, 200));
    play->gameObject()->AddComponent<Button>()->onClick().AddListener([this] { clicks++; });
    Text* label = Box("TextPlay", play, 0, 0, 300, 200)->gameObject()->AddComponent<Text>();
    label->SetText("PLAY");
    label->SetFontSize(48);
    // The label covers the whole button, so as a raycast target it would lie between the pointer
    // and the button's image.
    label->SetRaycastTarget(false);
    dialog = Box("DialogShop", canvas->transform(), 0, 0, 1080, 1920)->gameObject();
    dialog->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    dialog->SetActive(false);
  }

  // A reply that isn't valid JSON makes parse throw and fails the test, so error replies have to
  // be well formed too.
  json Run(const std::string& line) { return json::parse(driver->Execute(line)); }

  std::unique_ptr<Driver> driver;
  GameObject* dialog = nullptr;
  int clicks = 0;
};

TEST_F(UiDriverTest, TapNamesWhatTookIt) {
  json reply = Run("tap ButtonPlay");
  EXPECT_EQ(reply["ok"], true);
  EXPECT_EQ(reply["hit"], "Canvas/ButtonPlay");
  EXPECT_EQ(clicks, 1);

  // The panel now lies over the button, so it takes the tap and the count stays at 1: a tap aims
  // at a point, not at the object it names.
  dialog->SetActive(true);
  EXPECT_EQ(Run("tap ButtonPlay")["hit"], "Canvas/DialogShop");
  EXPECT_EQ(clicks, 1);
  dialog->SetActive(false);

  EXPECT_EQ(Run("tapxy 540 960")["hit"], "Canvas/ButtonPlay");
  EXPECT_EQ(Run("tapxy 10 10")["hit"], nullptr);
  EXPECT_EQ(clicks, 2);

  // A click needs both halves: down alone leaves the count at 2, and up over the same button makes
  // it 3.
  EXPECT_EQ(Run("down ButtonPlay")["hit"], "Canvas/ButtonPlay");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Run("up ButtonPlay")["hit"], "Canvas/ButtonPlay");
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiDriverTest, DragSpreadsTheMoveOverFrames) {
  auto* trigger = Driver::FindPath("ButtonPlay")->AddComponent<EventTrigger>();
  int drags = 0;
  Vector2 begin{}, last{};
  trigger->AddListener(EventTriggerType::BeginDrag, [&](PointerEventData& e) { begin = e.layoutPosition; });
  trigger->AddListener(EventTriggerType::Drag, [&](PointerEventData& e) {
    drags++;
    last = e.layoutPosition;
  });
  int frame = Run("step")["frame"];
  json reply = Run("drag ButtonPlay -300 40 0.5");
  EXPECT_EQ(reply["ok"], true);
  EXPECT_EQ(reply["hit"], "Canvas/ButtonPlay");
  // 0.5 s at 60 frames a second is 30 moves; the drag takes one frame more, and the step that
  // reads the counter adds the last.
  EXPECT_EQ(Run("step")["frame"], frame + 1 + 30 + 1);
  EXPECT_EQ(drags, 30);
  // BeginDrag reports the point of the press, the button's centre at (390 + 150, 860 + 100) =
  // (540, 960); adding (-300, 40) gives the end, (240, 1000).
  EXPECT_NEAR(begin.x, 540, 1e-3f);
  EXPECT_NEAR(last.x, 240, 1e-3f);
  EXPECT_NEAR(last.y, 1000, 1e-3f);
}

TEST_F(UiDriverTest, TreeNodesCarryUiFields) {
  json nodes = Run("tree ButtonPlay")["nodes"];
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0]["path"], "Canvas/ButtonPlay");
  EXPECT_EQ(nodes[0]["rect"], json::array({390, 860, 300, 200}));
  EXPECT_EQ(nodes[0]["sprite"], "button_green");
  EXPECT_EQ(nodes[0]["fill"], 1);
  EXPECT_EQ(nodes[0]["color"], json::array({1, 1, 1, 1}));
  EXPECT_FALSE(nodes[0].contains("text"));
  EXPECT_EQ(nodes[1]["text"], "PLAY");
  EXPECT_EQ(nodes[1]["size"], 48) << "the font size, in layout units";
  EXPECT_FALSE(nodes[1].contains("sprite"));
  // The glyphs' box as drawn: inside the label's rectangle, at its upper left as the label aligns it.
  ASSERT_TRUE(nodes[1].contains("ink"));
  const json& ink = nodes[1]["ink"];
  const json& rect = nodes[1]["rect"];
  EXPECT_GT(ink[2].get<float>(), 0);
  EXPECT_GT(ink[3].get<float>(), 0);
  EXPECT_GE(ink[0].get<float>(), rect[0].get<float>());
  EXPECT_LE(ink[0].get<float>() + ink[2].get<float>(), rect[0].get<float>() + rect[2].get<float>());
  EXPECT_NEAR(ink[0].get<float>(), rect[0].get<float>(), 4) << "its first glyph's side bearing only";
  // Boxes are x, y, width and height from the lower-left corner, so y plus height is the top edge:
  // the label's is 1060, and the ink's must lie above 1040 and no higher than 1060.
  EXPECT_LE(ink[1].get<float>() + ink[3].get<float>(), rect[1].get<float>() + rect[3].get<float>());
  EXPECT_GT(ink[1].get<float>() + ink[3].get<float>(), rect[1].get<float>() + rect[3].get<float>() - 20)
      << "near the top";

  json dialogNode = Run("tree DialogShop")["nodes"][0];
  EXPECT_EQ(dialogNode["active"], false);
  EXPECT_EQ(dialogNode["color"], json::array({0, 0, 0, 0.5}));
  EXPECT_EQ(dialogNode["sprite"], nullptr);
}

TEST_F(UiDriverTest, BadArgumentsAreClearErrors) {
  // Covers unknown objects, words where numbers belong, nan, missing arguments and a negative
  // duration.
  const char* lines[] = {
      "tap Missing",         "tapxy 1 x",        "tapxy nan 3", "down", "drag ButtonPlay 1", "drag ButtonPlay 1 2 -1",
      "drag ButtonPlay a 2", "up Canvas/Nowhere"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    json reply = Run(line);
    EXPECT_EQ(reply["ok"], false);
    EXPECT_FALSE(reply["error"].get<std::string>().empty());
  }
  EXPECT_EQ(clicks, 0);
}

#ifdef TINDALO_BIN
// The game's program answers the UI commands from its driver.
TEST(UiDriverProgramTest, HeadlessProgramHasTheUiCommands) {
  std::string script = ::testing::TempDir() + "ui_driver_script.txt";
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(script) << "tapxy 540 960\ndrag Nowhere 1 2\nquit\n";
  std::string command =
      std::string(TINDALO_BIN) + " --headless --data-dir " + ::testing::TempDir() + "ui_driver_data --script " + script;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // The failed drag is only an error reply; the program still has to exit with 0.
  EXPECT_EQ(pclose(pipe), 0);
  std::size_t newline = out.find('\n');
  ASSERT_NE(newline, std::string::npos) << out;
  json tap = json::parse(out.substr(0, newline), nullptr, false);
  EXPECT_EQ(tap["ok"], true) << out;
  EXPECT_TRUE(tap.contains("hit")) << out;
  json drag = json::parse(out.substr(newline + 1, out.find('\n', newline + 1) - newline - 1), nullptr, false);
  EXPECT_EQ(drag["ok"], false) << out;
}
#endif

}  // namespace
}  // namespace uitest
