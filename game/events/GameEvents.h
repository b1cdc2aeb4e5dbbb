// The run's event hub: the rules and the view report what happened (game/events/Events.h) and
// never learn who listens, the way a physics world reports contacts instead of calling the game;
// the services' controllers subscribe. Each event type's listeners live in the run's context
// (engine/core/Context.h), so a new run starts with none. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Context.h"

class GameEvents {
 public:
  // A listener's place on its channel: destroying or resetting it ends the listening. It may
  // outlive the run that made it; it then does nothing.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
      if (this != &other) {
        reset();
        _cancel = std::exchange(other._cancel, nullptr);
      }
      return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
      if (_cancel) std::exchange(_cancel, nullptr)();
    }
    explicit operator bool() const { return static_cast<bool>(_cancel); }

   private:
    friend class GameEvents;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    std::function<void()> _cancel;
  };

  // Calls `listener` with every `Event` raised from now until the subscription ends.
  template <class Event>
  [[nodiscard]] static Subscription Listen(std::function<void(const Event&)> listener) {
    std::shared_ptr<Channel<Event>> channel = engine::Context::Get<Holder<Event>>().channel;
    const std::uint64_t id = channel->nextId++;
    channel->listeners.push_back({id, std::move(listener)});
    std::weak_ptr<Channel<Event>> weak = channel;
    return Subscription([weak, id] {
      if (std::shared_ptr<Channel<Event>> alive = weak.lock())
        std::erase_if(alive->listeners, [id](const auto& l) { return l.id == id; });
    });
  }

  // Hands `event` to every listener of its type, oldest first. Listeners that join or leave
  // while it is handed out take effect from the next event.
  template <class Event>
  static void Raise(const Event& event) {
    Holder<Event>* holder = engine::Context::Find<Holder<Event>>();
    if (!holder || holder->channel->listeners.empty()) return;
    const std::vector<Listener<Event>> listeners = holder->channel->listeners;
    for (const Listener<Event>& listener : listeners) listener.call(event);
  }

  // How many listeners `Event` has in this run.
  template <class Event>
  static std::size_t ListenerCount() {
    Holder<Event>* holder = engine::Context::Find<Holder<Event>>();
    return holder ? holder->channel->listeners.size() : 0;
  }

 private:
  template <class Event>
  struct Listener {
    std::uint64_t id;
    std::function<void(const Event&)> call;
  };
  template <class Event>
  struct Channel {
    std::vector<Listener<Event>> listeners;
    std::uint64_t nextId = 1;
  };
  // The context's object; subscriptions hold its channel weakly, so one left over from an
  // ended run finds nothing to cancel.
  template <class Event>
  struct Holder {
    std::shared_ptr<Channel<Event>> channel = std::make_shared<Channel<Event>>();
  };
};
