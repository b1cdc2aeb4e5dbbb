// A list of listeners that a UI element calls when something happens (a click, a value change).
// Listeners run in the order they were added; adding or removing during a call takes effect on
// the next call.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    _listeners.push_back({++_nextId, std::make_shared<Listener>(std::move(listener))});
    return _nextId;
  }
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  int listenerCount() const { return static_cast<int>(_listeners.size()); }

  // Listeners are shared with the snapshot, not copied, so a listener keeps its own state.
  void Invoke(Args... args) const {
    auto snapshot = _listeners;
    for (auto& entry : snapshot)
      if (*entry.fn) (*entry.fn)(args...);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> _listeners;
  int _nextId = 0;
};

}  // namespace engine::ui
