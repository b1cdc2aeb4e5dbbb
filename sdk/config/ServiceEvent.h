// A service event that several handlers subscribe to, as an SDK's callbacks are: handlers run in
// the order they subscribed. Raising copies the list first, so a handler may subscribe another.
#pragma once

#include <functional>
#include <vector>

namespace sdk {

template <class... Args>
class ServiceEvent {
 public:
  using Handler = std::function<void(Args...)>;
  void Subscribe(Handler handler) { _handlers.push_back(std::move(handler)); }
  ServiceEvent& operator+=(Handler handler) {
    Subscribe(std::move(handler));
    return *this;
  }
  void Raise(Args... args) const {
    auto handlers = _handlers;
    for (auto& h : handlers) h(args...);
  }
  std::size_t count() const { return _handlers.size(); }
  void Clear() { _handlers.clear(); }

 private:
  std::vector<Handler> _handlers;
};

}  // namespace sdk
