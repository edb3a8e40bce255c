#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <mutex>

namespace morvane {

// One run of the program, from launch to quit. Every `PerRun` value is destroyed with it, the newest first.
// A process can hold one run after another, but only one at a time.
class Run {
 public:
  Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();

 private:
  template <class T>
  friend class PerRun;

  static std::recursive_mutex& Mutex();
  static void AtEnd(std::function<void()> cleanUp);
};

// A static whose value belongs to the current run: made at first use, from any thread, and gone at quit.
//
//   static inline PerRun<int> shownCount;
//   static inline PerRun<float> volume{[] { return 0.5f; }};
template <class T>
class PerRun {
 public:
  constexpr PerRun() = default;
  constexpr explicit PerRun(T (*make)()) : make(make) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* existing = Peek();
    return existing ? *existing : Create();
  }

  // The value if this run has used it, else null.
  T* Peek() const { return value.load(std::memory_order_acquire); }

 private:
  T& Create() const {
    const std::scoped_lock lock(Run::Mutex());
    if (!Peek()) {
      value.store(New(), std::memory_order_release);
      Run::AtEnd([this] { delete value.exchange(nullptr); });
    }
    return *Peek();
  }

  T* New() const {
    if constexpr (std::default_initializable<T>) {
      if (!make) return new T();
    }
    return new T(make());
  }

  T (*make)() = nullptr;
  mutable std::atomic<T*> value = nullptr;
};

}  // namespace morvane
