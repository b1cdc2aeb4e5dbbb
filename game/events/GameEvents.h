// The run's event hub: the rules and the view report what happened (game/events/Events.h) and
// never learn who listens, the way a physics world reports contacts instead of calling the game;
// the services' controllers subscribe. The listeners live in the run's context
// (engine/core/Context.h), so a new run starts with none. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

class GameEvents {
 public:
  // A listener's place on its channel: destroying or resetting it ends the listening. It may
  // outlive the run that made it; it then does nothing.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset();
    explicit operator bool() const { return _id != 0; }

   private:
    friend class GameEvents;
    Subscription(std::size_t slot, std::uint64_t run, std::uint64_t id) : _slot(slot), _run(run), _id(id) {}
    std::size_t _slot = 0;
    std::uint64_t _run = 0;
    std::uint64_t _id = 0;
  };

  // Calls `listener` (any callable taking a `const Event&`) with every `Event` raised from now
  // until the subscription ends.
  template <class Event, class Listener>
  [[nodiscard]] static Subscription Listen(Listener listener) {
    if constexpr (std::is_convertible_v<Listener, void (*)(const Event&)>)
      return JoinPlain(SlotOf<Event>(), Erase<Event>(listener), &Thunk<Event>, true);
    else
      return Join(SlotOf<Event>(),
                  [listener = std::move(listener)](const void* event) { listener(*static_cast<const Event*>(event)); });
  }

  // Calls the plain function `listener` with every `Event` raised for the rest of the run.
  template <class Event>
  static void ListenForTheRun(void (*listener)(const Event&)) {
    JoinPlain(SlotOf<Event>(), Erase<Event>(listener), &Thunk<Event>, false);
  }

  // Hands `event` to every listener of its type, oldest first. Listeners that join or leave
  // while it is handed out take effect from the next event.
  template <class Event>
  static void Raise(const Event& event) {
    Hand(SlotOf<Event>(), &event);
  }

  // How many listeners `Event` has in this run.
  template <class Event>
  static std::size_t ListenerCount() {
    return Count(SlotOf<Event>());
  }

 private:
  // A listener that captures nothing is kept as a plain function, its type erased, beside the
  // thunk that gives it back its event type; any other as a callable.
  using Erased = void (*)();
  using Thunker = void (*)(Erased, const void*);
  template <class Event>
  static Erased Erase(void (*listener)(const Event&)) {
    return reinterpret_cast<Erased>(listener);
  }
  template <class Event>
  static void Thunk(Erased listener, const void* event) {
    reinterpret_cast<void (*)(const Event&)>(listener)(*static_cast<const Event*>(event));
  }

  // One channel number per event type, drawn the first time the type is used and fixed for the
  // process.
  template <class Event>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  // The untyped half, written once for every event type (game/events/GameEvents.cpp).
  static std::size_t NextSlot();
  static Subscription Join(std::size_t slot, std::function<void(const void*)> callable);
  // A subscription when `cancellable`; an empty one (the run's end drops the listener) otherwise.
  static Subscription JoinPlain(std::size_t slot, Erased plain, Thunker thunk, bool cancellable);
  static void Hand(std::size_t slot, const void* event);
  static std::size_t Count(std::size_t slot);
};
