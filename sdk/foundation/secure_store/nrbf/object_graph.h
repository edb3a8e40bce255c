#pragma once

#include <map>
#include <memory>
#include <optional>

#include "sdk/foundation/secure_store/bytes.h"
#include "sdk/foundation/secure_store/nrbf/class_name.h"
#include "sdk/foundation/secure_store/nrbf/format.h"

namespace morvane::sdk::nrbf {

// The records of a stream as they stand, before references are followed. Its texts point into the stream.
struct ObjectGraph {
  using Id = std::int32_t;

  // A member or an item: another object, or else a primitive value or none.
  struct Slot {
    std::optional<Id> reference;
    StoredValue value;
  };

  // A member of a class. One that is declared primitive is written without a record around it.
  struct Member {
    std::string_view name;
    std::optional<PrimitiveType> primitive;
  };

  // What all the objects of one class share.
  struct Layout {
    ClassName type;
    std::vector<Member> members;
  };

  // An object of a class, with a slot for each member.
  struct Instance {
    std::shared_ptr<const Layout> layout;
    std::vector<Slot> slots;
  };

  // Runs of nulls are left out of `items`, since five bytes can stand for two thousand million of them.
  struct Array {
    std::size_t length = 0;
    std::map<std::size_t, Slot> items;
  };

  using Object = std::variant<std::string_view, Instance, Array>;

  // Throws StoreFormatError. Whatever it allocates stands for bytes that it has read.
  static ObjectGraph Parse(ByteView stream);

  Id root = 0;
  std::map<Id, Object> objects;
};

}  // namespace morvane::sdk::nrbf
