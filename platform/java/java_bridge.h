#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvane::platform {

// What a Java call threw, or why it could not be made.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IJavaObject;
class JavaObject;

// An argument or a result: void, boolean, int, long, float, String, int[], long[] or an object. As in Java,
// the arguments' types choose among overloads, so an int is not a long.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string,
                               std::vector<std::int32_t>, std::vector<std::int64_t>, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

// A handle to a Java object, or to a class, whose members are then its static ones. It tests false for null,
// and the object is released with its last handle. Every failure throws JavaError.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<IJavaObject> object) : object(std::move(object)) {}

  explicit operator bool() const { return object != nullptr; }

  template <class Result = void, class... Arguments>
  Result Call(std::string_view method, const Arguments&... arguments) const;

  template <class Result>
  Result Get(std::string_view field) const;

  IJavaObject& Target() const;

 private:
  std::shared_ptr<IJavaObject> object;
};

// The far side of a handle.
class IJavaObject {
 public:
  virtual ~IJavaObject() = default;
  virtual JavaValue Call(std::string_view method, const JavaArguments& arguments) = 0;
  virtual JavaValue Get(std::string_view field) = 0;
};

// The way into Android's Java runtime. It and its handles may be used from any thread. A handle must not
// outlive its bridge, so a worker holds on to both.
class IJavaBridge : public std::enable_shared_from_this<IJavaBridge> {
 public:
  // The class whose static field "currentActivity" holds the game's activity.
  static constexpr std::string_view kPlayerClass = "com.quorvelgames.morvane.Player";

  virtual ~IJavaBridge() = default;

  // Throws JavaError when the device has no such class.
  virtual JavaObject FindClass(std::string_view name) = 0;

  JavaObject CurrentActivity() { return FindClass(kPlayerClass).Get<JavaObject>("currentActivity"); }
};

template <class Result>
Result JavaCast(const JavaValue& value) {
  if (const Result* result = std::get_if<Result>(&value)) return *result;
  throw JavaError("java.lang.ClassCastException");
}

template <class Result, class... Arguments>
Result JavaObject::Call(std::string_view method, const Arguments&... arguments) const {
  [[maybe_unused]] const JavaValue result = Target().Call(method, JavaArguments{JavaValue(arguments)...});
  if constexpr (!std::is_void_v<Result>) return JavaCast<Result>(result);
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
  return JavaCast<Result>(Target().Get(field));
}

inline IJavaObject& JavaObject::Target() const {
  if (!object) throw JavaError("java.lang.NullPointerException");
  return *object;
}

}  // namespace morvane::platform
