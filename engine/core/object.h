#pragma once

#include <memory>
#include <string>
#include <utility>

namespace morvane {

// Tells whether an object still exists. An empty one is the lifetime of nothing.
class Lifetime {
 public:
  Lifetime() = default;
  bool Alive() const { return !token.expired(); }

 private:
  friend class Object;
  explicit Lifetime(std::weak_ptr<const void> token) : token(std::move(token)) {}

  std::weak_ptr<const void> token;
};

// The base of whatever others refer to, subscribe for or run routines on. All of those end with it.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  Lifetime Life() const { return Lifetime(token); }
  bool Alive() const { return token != nullptr; }

  // How the log names this object.
  virtual std::string Label() const;

 protected:
  // Makes the object count as gone while its memory is still in use.
  void EndLife() { token.reset(); }

 private:
  std::shared_ptr<const void> token = std::make_shared<char>();
};

}  // namespace morvane
