/*
 * Registers state fields whose callbacks query the settings when they run, capturing nothing at
 * registration, so a later change shows in the next reply.
 */
#include "game/driver/ProductDriver.h"

#include "engine/platform/headless/Driver.h"
#include "game/lang/Language.h"
#include "game/state/AnalyticsSetting.h"

void RegisterProductDriver(engine::Driver& driver) {
  driver.AddStateField("language", [] { return engine::Json(Language::Current()); });
  driver.AddStateField("languages", [] { return engine::Json(Language::Codes()); });
  driver.AddStateField("privacy", [] { return engine::Json{{"analytics", AnalyticsSetting::On()}}; });
}
