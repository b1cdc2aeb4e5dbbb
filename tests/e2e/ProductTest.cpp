// What surrounds the game: the settings' new rows and pages, the analytics switch (no event while
// off, events again when on, kept across a start), reduced motion in the victory, the credits.
#include <fstream>
#include <regex>

#include "engine/core/World.h"
#include "engine/platform/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIPlay.h"
#include "game/core/WinPopup.h"
#include "game/dialogs/Credits.h"
#include "game/state/AnalyticsSetting.h"
#include "game/state/MotionSetting.h"
#include "game/ui/ConfettiBurst.h"
#include "game/ui/FlashEfffect.h"
#include "tests/e2e/ProductFixture.h"

namespace e2e {
namespace {

// 44 pt on a 390-pt-wide phone, in layout units of the 1080-wide reference.
constexpr float kMinTouch = 122;

// Every component of type T on an active object of the loaded scenes.
template <class T>
std::vector<T*> ActiveOfType() {
  std::vector<T*> out;
  // The pointers are borrowed from the live scene, so Win() asks for them again at each sample
  // instead of keeping them across steps.
  for (auto& root : engine::World::Get().roots()) root->GetComponentsInChildren<T>(out, false);
  return out;
}

std::size_t FileSize(const std::filesystem::path& path) {
  std::error_code error;
  // The overload with an error code does not throw when the file is missing. Its return value then
  // is the largest integer, so the error is checked first and a missing log counts as 0 bytes,
  // smaller than any log written later.
  auto size = std::filesystem::file_size(path, error);
  return error ? 0 : static_cast<std::size_t>(size);
}

// The privacy page names the folder where progress and logs are kept, or says they stay in memory
// when that folder is not there (it could not be made).
TEST_F(ProductTest, ThePrivacyPageNamesTheDataFolderOnlyWhenItIsThere) {
  // The pass with the folder present has to come first, since the loop removes the folder and does
  // not put it back. Each pass closes both pages so that the next OpenSettings starts from the
  // board again.
  for (bool present : {true, false}) {
    SCOPED_TRACE(present);
    if (!present) std::filesystem::remove_all(_dataDir);
    OpenSettings();
    Do("tap DialogSetting/ButtonPrivacy");
    Wait(0.3f);
    const std::string body = Do("tree DialogPrivacy/TextBody")["nodes"][0]["text"];
    // Line breaks in the page's text become single spaces, so the phrase looked for below is found
    // even where the text wraps inside it.
    const std::string flat = std::regex_replace(body, std::regex("\\s+"), " ");
    // Each check compares "was it found" with the flag, so both passes test for one phrase being
    // there and the other being absent.
    EXPECT_EQ(flat.find(_dataDir.filename().string()) != std::string::npos, present) << flat;
    EXPECT_EQ(flat.find("memory only, for this run") != std::string::npos, !present) << flat;
    Do("tap DialogPrivacy/ButtonClose");
    Do("tap DialogSetting/ButtonClose");
    Wait(0.3f);
  }
  // Puts back the folder the second pass removed. The checks above are EXPECTs, which do not leave
  // the test, so a failed one does not skip this.
  std::filesystem::create_directories(_dataDir);
}

TEST_F(ProductTest, AnalyticsOffLogsNoEventAndStaysOffAcrossAStartUntilSwitchedOn) {
  OpenSettings();
  Do("tap DialogSetting/ButtonPrivacy");
  Wait(0.3f);
  ASSERT_TRUE(Do("tree DialogPrivacy")["nodes"][0]["active"]);
  // The answer is dropped on purpose: it uses up the events logged so far, so the next look holds
  // only what follows, the tap on the switch included.
  Events();
  Do("tap DialogPrivacy/ButtonAnalytics");
  EXPECT_EQ(State()["privacy"]["analytics"], false);
  EXPECT_EQ(engine::SettingsStore::Instance().GetString(AnalyticsSetting::KEY), "0");
  // Both sizes are taken once the switch is off and serve as the baseline after the restart.
  // Together with the event lists they show that nothing reached the files either.
  const std::size_t logged = FileSize(_dataDir / "analytics.jsonl");
  const std::size_t social = FileSize(_dataDir / "social_events.jsonl");

  // Events that are logged with analytics on: the privacy page closed, the settings closed, the
  // shop opened, a level played again.
  auto play = [this] {
    // The steps need the privacy page open over the settings and end on the board, which is why
    // the second call below opens both again first.
    Do("tap DialogPrivacy/ButtonClose");
    Do("tap DialogSetting/ButtonClose");
    Do("tap ButtonMenu");
    Wait(0.4f);
    Do("tap DialogOption/ButtonShop");
    Wait(0.4f);
    Do("tap DialogShop/ButtonHome");
    Do("tap ButtonReplay");
    Wait(0.5f);
  };
  play();
  Logged off = Events();
  EXPECT_TRUE(off.analytics.empty()) << testing::PrintToString(off.analytics);
  EXPECT_EQ(off.social, 0u);
  Restart();
  EXPECT_EQ(State()["privacy"]["analytics"], false) << "the switch is kept outside the record, across a start";
  off = Events();
  EXPECT_TRUE(off.analytics.empty()) << "not even the start's login event: " << testing::PrintToString(off.analytics);
  EXPECT_EQ(off.social, 0u);
  EXPECT_EQ(FileSize(_dataDir / "analytics.jsonl"), logged);
  EXPECT_EQ(FileSize(_dataDir / "social_events.jsonl"), social);

  OpenSettings();
  Do("tap DialogSetting/ButtonPrivacy");
  Wait(0.3f);
  Do("tap DialogPrivacy/ButtonAnalytics");
  EXPECT_EQ(State()["privacy"]["analytics"], true);
  play();
  Logged on = Events();
  // The last look was before the switch went back on, so a shop click found here was logged by the
  // second round of play.
  EXPECT_NE(std::find(on.analytics.begin(), on.analytics.end(), "click_button_shop"), on.analytics.end())
      << testing::PrintToString(on.analytics);
  EXPECT_GT(on.social, 0u);
  EXPECT_GT(FileSize(_dataDir / "analytics.jsonl"), logged);
}

TEST_F(ProductTest, PrivacyPageSaysWhereTheLogsAreOnThisDevice) {
  OpenSettings();
  Do("tap DialogSetting/ButtonPrivacy");
  Wait(0.3f);
  // This body is searched as it stands, without collapsing its spaces, so the full folder path has
  // to appear unbroken.
  const std::string body = Do("tree DialogPrivacy/TextBody")["nodes"][0]["text"];
  for (const std::string& part :
       {std::string("analytics.jsonl"), std::string("social_events.jsonl"), _dataDir.string()})
    EXPECT_NE(body.find(part), std::string::npos) << part << " missing from: " << body;
  EXPECT_EQ(body.find('{'), std::string::npos) << "a place left unfilled: " << body;
}

// The victory as drawn for 4 s after the winning pour: the tweens alive, summed every 6 frames,
// and whether any decoration moved (rays turning, confetti thrown, the gift hopping, the shine).
struct Victory {
  long tweenFrames = 0;
  bool raysTurned = false, confetti = false, giftHopped = false, shine = false, flash = false;
};

// Both runs of the victory go through the same Win(), so their sums and flags come from equal
// boards and equal sampling and can be compared.
class ReducedMotionTest : public ProductTest {
 protected:
  Victory Win() {
    Data().WinCount = 9;  // the gift waits, so the box hops and the rays show
    // Three units and one of the same colour: the single pour from bottle 1 fills bottle 0 and
    // wins the level.
    Board({{5, 5, 5, -1}, {5, -1, -1, -1}}, 1);
    Do("bottle 1");
    Do("bottle 0");
    Victory v;
    float angle = 0;
    // 240 frames in steps of 6 give 40 samples, so ten tweens alive throughout would add up to
    // 400.
    for (int frame = 0; frame < 240; frame += 6) {
      Step(6);
      v.tweenFrames += State()["engine"]["tweens"].get<long>();
      for (auto* burst : ActiveOfType<ConfettiBurst>()) {
        for (auto* piece : burst->Pieces) v.confetti |= piece->gameObject()->activeInHierarchy();
        v.flash |= burst->Glow && burst->Glow->gameObject()->activeInHierarchy();
      }
      WinPopup* popup = Play()->UiPlay->WinPopup;
      // The popup's own parts are read only once it shows. Confetti and glow are sampled above
      // this line because they can appear before it.
      if (!popup->gameObject()->activeInHierarchy()) continue;
      const float now = popup->ImageRotate->transform()->localEulerAngles().z;
      // An angle of 0 stands for "no sample yet", so the first reading is only stored and a tilt
      // the rays start with does not count as turning.
      v.raysTurned |= angle != 0 && now != angle;
      angle = now;
      // The box rests at a local height of exactly 0, and any other value in a sample counts as a
      // hop.
      v.giftHopped |= popup->ImageBox->transform()->localPosition().y != 0;
      for (auto* flash : ActiveOfType<FlashEfffect>())
        v.shine |= flash->Flash && flash->Flash->gameObject()->activeInHierarchy();
    }
    // Without the popup the flags read from it would stay false and the reduced run would prove
    // nothing, so both runs must end with it shown.
    EXPECT_TRUE(State()["dialogs"]["WinPopup"]);
    return v;
  }
};

TEST_F(ReducedMotionTest, TheVictoryKeepsItsTimingWithFewerTweensAndNoDecorationMoving) {
  EXPECT_EQ(State()["aids"]["reducedMotion"], false);
  Victory moving = Win();
  EXPECT_TRUE(moving.flash) << "the completed bottle and the win flash";
  EXPECT_TRUE(moving.raysTurned && moving.confetti && moving.giftHopped && moving.shine)
      << moving.raysTurned << moving.confetti << moving.giftHopped << moving.shine;

  Restart();
  OpenSettings();
  Do("tap DialogSetting/ButtonMotion");
  EXPECT_EQ(State()["aids"]["reducedMotion"], true);
  EXPECT_EQ(Do("tree DialogSetting/TextOnOffMotion")["nodes"][0]["text"], "ON");
  Do("tap DialogSetting/ButtonClose");
  Victory still = Win();
  EXPECT_FALSE(still.flash) << "no flash fires under reduced motion";
  EXPECT_FALSE(still.raysTurned || still.confetti || still.giftHopped || still.shine)
      << still.raysTurned << still.confetti << still.giftHopped << still.shine;
  // The product is formed before the division, as 3 / 4 alone is 0 in integers. With 400 for the
  // moving run the limit is 300, so the still run may reach 299.
  EXPECT_LT(still.tweenFrames, moving.tweenFrames * 3 / 4) << still.tweenFrames << " vs " << moving.tweenFrames;
}

TEST_F(ProductTest, LanguageRowStepsThroughTheLanguagesAndTheChoiceIsKept) {
  OpenSettings();
  EXPECT_EQ(State()["language"], "en");
  EXPECT_EQ(State()["languages"].size(), Language::Codes().size());
  Do("tap DialogSetting/ButtonLanguage");
  EXPECT_EQ(State()["language"], "es");
  Step();
  EXPECT_EQ(Do("tree DialogSetting/RowSound/Name")["nodes"][0]["text"], "SONIDO");
  EXPECT_EQ(Do("tree DialogSetting/TextOnOffSound")["nodes"][0]["text"], "SÍ");
  EXPECT_EQ(Do("tree DialogSetting/TextLanguage")["nodes"][0]["text"], "Español");
  Restart();
  // The sources disagree on purpose: es is stored, the locale says de, and the second call passes
  // ja, so each result shows which one won.
  Language::Choose("", "de_DE.UTF-8");
  EXPECT_EQ(Language::Current(), "es") << "the player's choice over the system's locale";
  Language::Choose("ja", "de_DE.UTF-8");
  EXPECT_EQ(Language::Current(), "ja") << "--lang over both";
}

TEST_F(ProductTest, TheStandInsScreensSpeakThePlayersLanguage) {
  Language::Set("de");
  // The language is set before the restart, so the texts below also show that the choice outlives
  // a new start.
  Restart();
  EXPECT_EQ(Do("tree AdBannerText")["nodes"][0]["text"], "Werbung");
  Do("tap ButtonMoreBotte");
  ASSERT_EQ(State()["ads"]["showing"], "rewarded");
  EXPECT_EQ(Do("tree AdTitle")["nodes"][0]["text"], "Werbung mit Belohnung");
  Step();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the changing rest of the countdown open.
  EXPECT_EQ(Do("tree AdCountdown")["nodes"][0]["text"].get<std::string>().rfind("Belohnung in ", 0), 0u);
}

TEST(LanguageLocale, ALocaleNamesItsLanguageOrNone) {
  struct Case {
    const char* locale;
    const char* code;
  };
  // In a colon-separated list the first known language wins: "zz:it_IT:de" skips zz and gives it.
  // Case does not matter, but the whole language part must match, so "english" is not taken for
  // en.
  for (Case c : {Case{"de_DE.UTF-8", "de"}, Case{"pt-BR", "pt"}, Case{"ja_JP", "ja"}, Case{"RU", "ru"}, Case{"C", ""},
                 Case{"POSIX", ""}, Case{"", ""}, Case{"zz_ZZ", ""}, Case{"english", ""}, Case{"zz:it_IT:de", "it"},
                 Case{"sv_SE:fr", "fr"}, Case{"::ja", "ja"}, Case{"zz:", ""}})
    EXPECT_EQ(Language::FromLocale(c.locale), c.code) << c.locale;
}

TEST_F(ProductTest, CreditsListTheFontsAndLibrariesAndOpenEachLicence) {
  OpenSettings();
  Do("tap DialogSetting/ButtonCredits");
  Wait(0.3f);
  const std::vector<Credit> credits = Credits::Load();
  // Stops the test on a short list, as front() below needs at least one entry.
  ASSERT_GE(credits.size(), 8u);
  EXPECT_EQ(credits.front().name, "Quicksand");
  for (std::size_t i = 0; i < credits.size(); ++i) {
    const std::string row = "DialogCredits/ButtonLicence" + std::to_string(i);
    EXPECT_EQ(Do("tree " + row + "/TextName")["nodes"][0]["text"], credits[i].name);
    EXPECT_EQ(Do("tree " + row + "/TextLicence")["nodes"][0]["text"], credits[i].licence) << "English as listed";
    EXPECT_FALSE(Language::TextIn(Language::ENGLISH, credits[i].licenceKey).empty()) << credits[i].licence;
  }
  // The licence's name in the player's language.
  Language::Set("de");
  // The rows are read a frame after the language changes, with the page left open, so they must be
  // retranslated in place.
  Step();
  for (std::size_t i = 0; i < credits.size(); ++i) {
    const std::string row = "DialogCredits/ButtonLicence" + std::to_string(i);
    EXPECT_EQ(Do("tree " + row + "/TextLicence")["nodes"][0]["text"], Language::TextIn("de", credits[i].licenceKey));
  }
  Do("tap DialogCredits/ButtonLicence0");
  const Json links = State()["links"];
  ASSERT_EQ(links.size(), 1u);
  const std::string link = links[0];
  EXPECT_EQ(link.rfind("file:///", 0), 0u) << link;
  EXPECT_NE(link.find("fonts-quicksand"), std::string::npos) << link;
  std::ifstream licence(link.substr(7));
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(licence), {}).find("Open Font License"), std::string::npos);
  Do("tap DialogCredits/ButtonClose");
  EXPECT_TRUE(State()["dialogs"]["DialogSetting"]) << "closing the credits returns to the settings";
}

TEST_F(ProductTest, EveryTouchTargetOfTheSettingsAndItsPagesIsAtLeast44Points) {
  OpenSettings();
  auto check = [this](const std::string& dialog) {
    const Json tree = Do("tree " + dialog);
    for (const Json& node : tree["nodes"]) {
      const std::string path = node["path"];
      engine::GameObject* object = engine::Driver::FindPath(path);
      // Inactive nodes are passed over, so a page must be open when it is checked or its buttons
      // go unmeasured.
      if (!node["active"] || !object || !object->GetComponent<engine::ui::Button>()) continue;
      // Entries 2 and 3 of the rectangle are its width and height. The limit comes from 44 * 1080
      // / 390 = 121.8, rounded up to 122.
      EXPECT_GE(node["rect"][2].get<float>(), kMinTouch) << path;
      EXPECT_GE(node["rect"][3].get<float>(), kMinTouch) << path;
    }
  };
  check("DialogSetting");
  Do("tap DialogSetting/ButtonCredits");
  Wait(0.3f);
  check("DialogCredits");
  // The credits have to close first, because the privacy button is tapped on the settings beneath
  // them.
  Do("tap DialogCredits/ButtonClose");
  Do("tap DialogSetting/ButtonPrivacy");
  Wait(0.3f);
  check("DialogPrivacy");
}

}  // namespace
}  // namespace e2e
