#include "game/driver/GameDriver.h"

#include "engine/platform/headless/Driver.h"
#include "engine/platform/store/SettingsStore.h"

namespace {
// The settings-store key of the saved record.
constexpr const char* kRecordKey = "tindaloquorvex";
}  // namespace

void RegisterGameDriver(engine::Driver& driver) {
  driver.AddCommand("store", 0, 0, "store", [](const engine::Driver::Args&) {
    auto text = engine::SettingsStore::Instance().GetString(kRecordKey);
    return engine::DriverReply::Ok({{"text", text ? engine::Json(*text) : engine::Json(nullptr)}});
  });
}
