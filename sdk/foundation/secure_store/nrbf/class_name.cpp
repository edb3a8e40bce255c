#include "sdk/foundation/secure_store/nrbf/class_name.h"

#include <fmt/format.h>

#include "sdk/foundation/secure_store/bytes.h"
#include "sdk/foundation/secure_store/nrbf/format.h"

namespace morvane::sdk::nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

[[noreturn]] void Malformed() {
  throw StoreFormatError("A class name is malformed.");
}

bool Accept(std::string_view& rest, std::string_view token) {
  if (!rest.starts_with(token)) return false;
  rest.remove_prefix(token.size());
  return true;
}

std::string_view TakeUntil(std::string_view& rest, std::string_view stops) {
  const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
  rest.remove_prefix(taken.size());
  return taken;
}

ClassName ParseName(std::string_view& rest, int depth);

ClassName ParseArgument(std::string_view& rest, int depth) {
  if (!Accept(rest, "[")) return ParseName(rest, depth);
  ClassName argument = ParseName(rest, depth);
  TakeUntil(rest, "]");  // Its library.
  if (!Accept(rest, "]")) Malformed();
  return argument;
}

ClassName ParseName(std::string_view& rest, int depth) {
  ClassName parsed{std::string(TakeUntil(rest, "[],"))};
  if (parsed.name.empty() || depth > kMaxDepth) Malformed();
  if (!rest.starts_with("[]") && Accept(rest, "[")) {
    do {
      parsed.arguments.push_back(ParseArgument(rest, depth + 1));
    } while (Accept(rest, ","));
    if (!Accept(rest, "]")) Malformed();
  }
  parsed.isArray = Accept(rest, "[]");
  return parsed;
}

std::string Spell(const ClassName& type, std::string (*spellArgument)(const ClassName&)) {
  std::vector<std::string> arguments;
  for (const ClassName& argument : type.arguments) arguments.push_back(spellArgument(argument));
  const std::string list = arguments.empty() ? "" : fmt::format("[{}]", fmt::join(arguments, ","));
  return type.name + list + (type.isArray ? "[]" : "");
}

}  // namespace

ClassName ClassName::Parse(std::string_view text) {
  ClassName parsed = ParseName(text, 0);
  if (!text.empty()) Malformed();
  return parsed;
}

std::string ClassName::Plain() const {
  return Spell(*this, [](const ClassName& argument) { return argument.Plain(); });
}

std::string ClassName::WithLibraries() const {
  return Spell(*this, [](const ClassName& argument) {
    return fmt::format("[{}, {}]", argument.WithLibraries(),
                       argument.IsSystem() ? kSystemLibrary : kOwnLibrary);
  });
}

}  // namespace morvane::sdk::nrbf
