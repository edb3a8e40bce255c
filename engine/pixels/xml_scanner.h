#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace morvane {

// A tag of an XML text. Its views point into that text.
struct XmlTag {
  enum class Kind { Opening, Closing, Empty };

  struct Attribute {
    std::string_view name;
    std::string_view value;
  };

  std::optional<std::string_view> Find(std::string_view attribute) const;

  Kind kind = Kind::Opening;
  std::string_view name;
  std::vector<Attribute> attributes;
  int line = 1;
};

// Gives the tags of an XML text one by one, and passes over comments, declarations and what lies between
// tags.
class XmlScanner {
 public:
  explicit XmlScanner(std::string_view text) : rest(text) {}

  // Nothing at the end of the text and at a malformed tag.
  std::optional<XmlTag> Next();

  bool Failed() const { return failed; }
  int Line() const { return line; }
  std::string_view Rest() const { return rest; }

 private:
  std::optional<XmlTag> ReadTag();
  std::optional<XmlTag::Attribute> ReadAttribute();
  std::string_view ReadName();
  std::string_view Take(std::size_t length);
  bool Accept(std::string_view text);
  bool SkipPast(std::string_view text);
  void SkipSpace();

  std::string_view rest;
  int line = 1;
  bool failed = false;
};

}  // namespace morvane
