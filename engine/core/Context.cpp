#include "engine/core/Context.h"

#include <algorithm>

namespace engine {
namespace {

struct Held {
  std::size_t slot;
  void* object;
  void (*deleter)(void*);
  std::string name;  // the object's type
};

// The slots by type (what Find reads) and the objects in the order they joined (what Clear
// undoes). Never destroyed: objects left at process exit stay as they are, like the world's.
struct Store {
  std::vector<void*> slots;
  std::vector<Held> order;
  std::size_t nextSlot = 0;
};

Store& TheStore() {
  static Store& store = *new Store;
  return store;
}

// Deletes one held object; its slot still answers while its destructor runs.
void Destroy(Store& store, const Held& held) {
  held.deleter(held.object);
  if (held.slot < store.slots.size() && store.slots[held.slot] == held.object) store.slots[held.slot] = nullptr;
}

}  // namespace

std::size_t Context::NextSlot() { return TheStore().nextSlot++; }

std::vector<void*>& Context::Slots() { return TheStore().slots; }

void Context::Hold(std::size_t slot, void* object, Deleter deleter, std::string_view name) {
  Store& store = TheStore();
  Release(slot);
  if (store.slots.size() <= slot) store.slots.resize(slot + 1, nullptr);
  store.slots[slot] = object;
  store.order.push_back({slot, object, deleter, std::string(name)});
}

void Context::Release(std::size_t slot) {
  Store& store = TheStore();
  auto it = std::find_if(store.order.begin(), store.order.end(), [&](const Held& h) { return h.slot == slot; });
  if (it == store.order.end()) return;
  Held held = *it;
  store.order.erase(it);
  Destroy(store, held);
}

void Context::Clear() {
  Store& store = TheStore();
  while (!store.order.empty()) {
    Held held = store.order.back();
    store.order.pop_back();
    Destroy(store, held);
  }
}

std::size_t Context::size() { return TheStore().order.size(); }

std::vector<std::string> Context::Names() {
  std::vector<std::string> names;
  for (const Held& held : TheStore().order) names.push_back(held.name);
  return names;
}

}  // namespace engine
