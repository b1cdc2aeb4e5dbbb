// The game's events on the running game: every dialog of the dialog table opens when asked for
// by id and is reported under its table name, and a second boot starts with one listener per
// service, not the first run's as well.
#include "engine/platform/services/Haptics.h"
#include "game/dialogs/DialogTable.h"
#include "game/events/Events.h"
#include "game/events/GameEvents.h"
#include "tests/e2e/GameFixture.h"

namespace e2e {
namespace {

TEST_F(GameTest, EveryDialogOfTheTableOpensByIdAndIsReportedUnderItsName) {
  StartToBoard();
  int lines = 0;
  VisitDialogs([&](DialogId id, const char* name, auto, auto kind) {
    using Kind = typename decltype(kind)::type;
    ++lines;
    GameController::DialogManager->HideAllDialog();
    Wait(0.6f);
    ASSERT_FALSE(State()["dialogs"].value(name, true)) << name;
    GameEvents::Raise(DialogRequested{id});
    Step();
    const Popup* made = GameController::DialogManager->Made(id);
    ASSERT_NE(made, nullptr) << name;
    EXPECT_NE(dynamic_cast<const Kind*>(made), nullptr) << name;
    EXPECT_TRUE(made->gameObject()->activeInHierarchy()) << name;
    EXPECT_TRUE(State()["dialogs"].value(name, false)) << name;
  });
  EXPECT_EQ(lines, static_cast<int>(DialogId::Count));
}

TEST_F(GameTest, ASecondBootHearsEachEventOnce) {
  Start();
  StartToBoard();
  EXPECT_EQ(GameEvents::ListenerCount<BottleCompleted>(), 1u);
  Data().IsVibrate = true;
  engine::Haptics::Clear();
  GameEvents::Raise(BottleCompleted{});
  EXPECT_EQ(engine::Haptics::count(), 1u);
}

}  // namespace
}  // namespace e2e
