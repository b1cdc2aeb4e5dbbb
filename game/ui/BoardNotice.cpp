/*
 * Show restarts the full countdown on every call, and Update runs it down on unscaled time, so the
 * notice still closes while game time is stopped.
 */
#include "game/ui/BoardNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/lang/LocalizedText.h"

void BoardNotice::Show(const std::string& key) {
  LocalizedText::Show(TextNotice, key);
  if (Panel) Panel->SetActive(true);
  _left = SHOWN_SECONDS;
}

bool BoardNotice::Shown() const { return Panel && Panel->activeSelf(); }

void BoardNotice::Update() {
  if (_left <= 0) return;
  _left -= engine::Time::unscaledDeltaTime();
  if (_left <= 0 && Panel) Panel->SetActive(false);
}
