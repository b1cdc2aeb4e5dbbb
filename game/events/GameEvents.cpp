/*
 * Hands events to listeners through type-erased pointers, with one numbered slot per list of
 * listeners. Joining creates the run's channels on demand and returns a subscription naming slot,
 * run and id; cancelling must match all three. Handing out or counting only looks the channels up,
 * so an event raised before anyone joins is dropped.
 */
#include "game/events/GameEvents.h"

#include <vector>

#include "engine/core/Context.h"

namespace {

// The run's listeners by event slot. Each run's channels carry a number of their own, so a
// subscription left over from an ended run finds nothing of the next one to cancel.
struct Channels {
  // Holds one of two forms: a callable, or a plain function pointer with the thunk that knows how
  // to call it.
  struct Listener {
    std::uint64_t id;
    std::function<void(const void*)> callable;
    void (*plain)() = nullptr;
    void (*thunk)(void (*)(), const void*) = nullptr;
  };
  Channels() : run(NextRun()) {}
  static std::uint64_t NextRun() {
    static std::uint64_t runs = 0;
    return ++runs;
  }
  std::uint64_t run;
  // Starts at 1 because 0 marks a subscription that holds nothing.
  std::uint64_t nextId = 1;
  std::vector<std::vector<Listener>> bySlot;
};

std::vector<Channels::Listener>* Find(std::size_t slot) {
  Channels* channels = engine::Context::Find<Channels>();
  return channels && slot < channels->bySlot.size() ? &channels->bySlot[slot] : nullptr;
}

}  // namespace

// Cancels the listener held so far before taking over the other's. Zeroing the other's id leaves
// one owner, so resetting the source later cancels nothing.
GameEvents::Subscription& GameEvents::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    _slot = other._slot;
    _run = other._run;
    _id = std::exchange(other._id, 0);
  }
  return *this;
}

void GameEvents::Subscription::reset() {
  const std::uint64_t id = std::exchange(_id, 0);
  if (id == 0) return;
  const Channels* channels = engine::Context::Find<Channels>();
  // Ids restart at 1 in each run, so without the run check an old subscription with id 3 could
  // remove the new run's listener 3.
  if (!channels || channels->run != _run) return;
  if (std::vector<Channels::Listener>* listeners = Find(_slot))
    std::erase_if(*listeners, [id](const Channels::Listener& l) { return l.id == id; });
}

std::size_t GameEvents::NextSlot() {
  static std::size_t next = 0;
  return next++;
}

namespace {
Channels& Joined(std::size_t slot) {
  Channels& channels = engine::Context::Get<Channels>();
  if (channels.bySlot.size() <= slot) channels.bySlot.resize(slot + 1);
  return channels;
}
}  // namespace

GameEvents::Subscription GameEvents::Join(std::size_t slot, std::function<void(const void*)> callable) {
  Channels& channels = Joined(slot);
  const std::uint64_t id = channels.nextId++;
  channels.bySlot[slot].push_back({id, std::move(callable)});
  return Subscription(slot, channels.run, id);
}

GameEvents::Subscription GameEvents::JoinPlain(std::size_t slot, Erased plain, Thunker thunk, bool cancellable) {
  Channels& channels = Joined(slot);
  const std::uint64_t id = channels.nextId++;
  channels.bySlot[slot].push_back({id, {}, plain, thunk});
  // A listener that is not cancellable gets an empty subscription, so no handle exists to remove
  // it by.
  return cancellable ? Subscription(slot, channels.run, id) : Subscription();
}

void GameEvents::Hand(std::size_t slot, const void* event) {
  const std::vector<Channels::Listener>* found = Find(slot);
  if (!found || found->empty()) return;
  // Iterates over a copy, because a listener may join or cancel during the call and change the
  // list. One that joins meanwhile first hears the next event; one cancelled meanwhile still gets
  // this one.
  const std::vector<Channels::Listener> listeners = *found;
  for (const Channels::Listener& listener : listeners) {
    if (listener.plain)
      listener.thunk(listener.plain, event);
    else
      listener.callable(event);
  }
}

std::size_t GameEvents::Count(std::size_t slot) {
  const std::vector<Channels::Listener>* listeners = Find(slot);
  return listeners ? listeners->size() : 0;
}
