// The run's state in one place: each module's state object (a service, a record, a log) lives
// here, made on first use and destroyed with the others, newest first, when the run shuts down.
// Main thread only: worker threads must not call it (they hand results back through a queue).
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Context {
 public:
  // The state object of type T of this run, made (default-constructed) on first use. A class
  // whose constructor is private names `friend class engine::Context;`.
  template <class T>
  static T& Get() {
    if (T* found = Find<T>()) return *found;
    return Make<T>();
  }

  // The state object of type T if this run has one; null otherwise. Never makes one.
  template <class T>
  static T* Find() {
    const std::size_t slot = SlotOf<T>();
    const std::vector<void*>& slots = Slots();
    return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
  }

  // Hands a built object to the run (for types made by a factory or set up after construction).
  // Replaces and destroys one already held of the same type.
  template <class T>
  static T& Insert(std::unique_ptr<T> object) {
    T& held = *object;
    Hold(
        SlotOf<T>(), object.release(), [](void* p) { delete static_cast<T*>(p); }, TypeName<T>());
    return held;
  }

  // Destroys the state object of type T now, if there is one; the next Get makes a fresh one.
  template <class T>
  static void Drop() {
    Release(SlotOf<T>());
  }

  // Destroys every state object, newest first. An object made while the others end is destroyed
  // too, so the next run starts empty.
  static void Clear();
  // How many state objects the run holds.
  static std::size_t size();
  // The type names of the state objects, oldest first: the order the run made them in (a debugger
  // shows the same names beside the objects).
  static std::vector<std::string> Names();

 private:
  using Deleter = void (*)(void*);

  // One slot number per type, drawn the first time the type is used and fixed for the process.
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  template <class T>
  static T& Make() {
    std::unique_ptr<T> made(new T());  // built before it joins: what it used outlives it
    return Insert(std::move(made));
  }

  // The compiler's name of this function, which spells T out: "... [T = engine::ScreenState]".
  template <class T>
  static constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
  }
  // "engine::ScreenState" for T = engine::ScreenState, cut out of the signature while compiling so
  // that only the type's name is kept in the program.
  template <class T>
  static constexpr auto TypeNameChars() {
    constexpr std::string_view signature = Signature<T>();
    constexpr std::size_t from = signature.find("T = ") + 4;
    constexpr std::size_t to = signature.find_first_of(";]", from);
    std::array<char, to - from + 1> chars{};
    for (std::size_t i = from; i < to; ++i) chars[i - from] = signature[i];
    return chars;
  }
  template <class T>
  static constexpr auto kTypeName = TypeNameChars<T>();
  template <class T>
  static std::string_view TypeName() {
    return {kTypeName<T>.data(), kTypeName<T>.size() - 1};
  }

  static std::size_t NextSlot();
  static std::vector<void*>& Slots();
  static void Hold(std::size_t slot, void* object, Deleter deleter, std::string_view name);
  static void Release(std::size_t slot);
};

}  // namespace engine
