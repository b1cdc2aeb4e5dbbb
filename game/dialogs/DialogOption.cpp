#include "game/dialogs/DialogOption.h"

#include "engine/core/GameObject.h"
#include "engine/platform/services/OpenLink.h"
#include "engine/ui/Image.h"
#include "game/app/GameController.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/DialogSetting.h"
#include "game/dialogs/DialogShop.h"
#include "game/services/AnalyticsController.h"

namespace {
void LogEvent(const std::string& name) {
  if (GameController::AnalyticsController) GameController::AnalyticsController->LogEvent(name);
}
}  // namespace

void DialogOption::Start() {
  SwitchDialog::Start();
  OnClick(ButtonSetting, &DialogOption::OnClickSetting);
  OnClick(ButtonRate, &DialogOption::OnClickRate);
  OnClick(ButtonShop, &DialogOption::OnClickShop);
}

void DialogOption::Update() {
  if (ImageWarning && ImageWarning->gameObject()->activeSelf() != GameController::WarningAds)
    ImageWarning->gameObject()->SetActive(GameController::WarningAds);
}

void DialogOption::OnClickSetting() {
  Hide();
  if (GameController::DialogManager)
    if (::DialogSetting* setting = GameController::DialogManager->DialogSetting()) setting->Show();
  LogEvent("click_button_setting");
}

void DialogOption::OnClickRate() {
  Hide();
  if (::GameController* game = GameController()) engine::OpenLink::Open(game->LinkGame());
  LogEvent("click_button_rate");
}

void DialogOption::OnClickShop() {
  Hide();
  GameController::TimeWarning = 0;
  GameController::WarningAds = false;
  if (GameController::DialogManager)
    if (::DialogShop* shop = GameController::DialogManager->DialogShop()) shop->Show();
  LogEvent("click_button_shop");
}
