/*
 * Stores callbacks and runs those matching an event's type.
 */
#include "engine/ui/EventTrigger.h"

namespace engine::ui {

void EventTrigger::AddListener(EventTriggerType type, Callback callback) {
  if (callback) _entries.push_back({type, std::move(callback)});
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& eventData) {
  // Copied, so callbacks may add or clear listeners during the loop.
  auto entries = _entries;
  for (auto& entry : entries)
    if (entry.type == type) entry.callback(eventData);
}

}  // namespace engine::ui
