#pragma once

#include <functional>
#include <map>

#include "platform/java/java_bridge.h"
#include "platform/stand_in/stand_in_script.h"

namespace morvane::platform {

// A Java object of the local device: a table of fields and methods. A call that matches no method's name and
// argument types throws, as does one that the script fails.
class LocalJavaObject final : public IJavaObject {
 public:
  LocalJavaObject(StandInScript& script, std::string description)
      : script(script), description(std::move(description)) {}

  // The overload takes exactly the given argument types.
  template <class... Arguments>
  LocalJavaObject& Method(std::string name,
                          std::type_identity_t<std::function<JavaValue(Arguments...)>> body) {
    methods.push_back(
        {std::move(name), {JavaValue(Arguments{}).index()...}, [body](const JavaArguments& given) {
           return [&]<std::size_t... I>(std::index_sequence<I...>) {
             return body(std::get<Arguments>(given[I])...);
           }(std::index_sequence_for<Arguments...>());
         }});
    return *this;
  }

  LocalJavaObject& Field(std::string name, JavaValue value);

  // Makes a handle of what has been built.
  JavaObject Handle() { return JavaObject(std::make_shared<LocalJavaObject>(std::move(*this))); }

  JavaValue Call(std::string_view method, const JavaArguments& arguments) override;
  JavaValue Get(std::string_view field) override;

  // Such as `vibrate(createOneShot(150, 255))`.
  static std::string DescribeCall(std::string_view method, const JavaArguments& arguments);

 private:
  struct Overload {
    std::string name;
    std::vector<std::size_t> argumentTypes;
    std::function<JavaValue(const JavaArguments&)> body;
  };

  static std::string Describe(const JavaValue& value);

  StandInScript& script;
  std::string description;
  std::vector<Overload> methods;
  std::map<std::string, JavaValue, std::less<>> fields;
};

}  // namespace morvane::platform
