/*
 * Lists what is wrong with a drawing in one pass over its tags. A stack of open elements checks
 * the nesting, and the gradients met so far are kept, so a paint can only refer to one that stands
 * before it. Faults are collected and the pass goes on, except that a missing view box or a
 * malformed tag ends it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/pixels/svg.h"
#include "engine/pixels/xml_scanner.h"

namespace morvane {
namespace {

constexpr std::string_view kElements[] = {
    "svg",  "g",       "defs",     "path",           "rect",           "circle", "ellipse",
    "line", "polygon", "polyline", "linearGradient", "radialGradient", "stop"};
constexpr std::string_view kIgnoredAttributes[] = {
    "class",        "style",      "clip-path",  "mask",        "filter",        "marker-end",
    "marker-start", "marker-mid", "visibility", "paint-order", "vector-effect", "transform-origin"};
constexpr std::string_view kPaintAttributes[] = {"fill", "stroke", "stop-color"};
constexpr std::string_view kGradientPrefix = "url(#";

bool IsAmong(std::string_view name, std::span<const std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

bool IsHexColor(std::string_view text) {
  // With the hash, #RGB has 4 characters and #RRGGBB has 7.
  return (text.size() == 4 || text.size() == 7) && text.front() == '#' &&
         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

// Goes through a drawing's tags in order and collects its faults.
class Linter {
 public:
  std::vector<SvgFault> Run(std::string_view svg) {
    const std::optional<ViewBox> viewBox = ReadViewBox(svg);
    if (!viewBox) return {{1, "the root is not an <svg> with a viewBox"}};

    XmlScanner scanner(svg);
    while (const std::optional<XmlTag> tag = scanner.Next()) {
      // Nothing is open yet at the root, so this must run before CheckNesting puts the root on the
      // stack. A second tag at the top level is held to the same rule.
      if (open.empty()) CheckRoot(*tag, *viewBox);
      CheckNesting(*tag);
      if (tag->kind != XmlTag::Kind::Closing) CheckElement(*tag);
    }
    // After a malformed tag the rest is unread, so elements left open say nothing and are not
    // reported.
    if (scanner.Failed()) {
      Report(scanner.Line(), "malformed tag");
    } else if (!open.empty()) {
      Report(scanner.Line(), fmt::format("<{}> is never closed", open.back()));
    }
    // Hands over the list itself, so a Linter serves for one run.
    return std::move(faults);
  }

 private:
  void CheckRoot(const XmlTag& root, const ViewBox& viewBox) {
    const auto length = [&](std::string_view name) {
      // Reads the leading number, so "24px" counts as 24. A missing length gives 0, which never
      // matches because a view box has a positive size.
      return std::strtof(std::string(root.Find(name).value_or("")).c_str(), nullptr);
    };
    if (Vec2(length("width"), length("height")) != viewBox.size) {
      Report(root.line, "width and height are not the viewBox's");
    }
  }

  void CheckNesting(const XmlTag& tag) {
    // A self-closing tag is neither pushed nor popped.
    if (tag.kind == XmlTag::Kind::Opening) open.push_back(tag.name);
    if (tag.kind != XmlTag::Kind::Closing) return;
    // A stray tag leaves the stack alone, so one forgotten end can cause several faults: in
    // <svg><g></svg> the </svg> is stray, and then <g> is never closed.
    if (open.empty() || open.back() != tag.name)
      return Report(tag.line, fmt::format("stray </{}>", tag.name));
    open.pop_back();
  }

  void CheckElement(const XmlTag& tag) {
    // The attributes of an element that is not drawn are passed over, but its children still come
    // through Run.
    if (!IsAmong(tag.name, kElements)) return Report(tag.line, fmt::format("<{}> is not drawn", tag.name));
    if (tag.name.ends_with("Gradient")) {
      gradients.insert(tag.Find("id").value_or(""));
      // A missing attribute differs too, so it is reported like a wrong one.
      if (tag.Find("gradientUnits") != "userSpaceOnUse") {
        Report(tag.line, R"(a gradient needs gradientUnits="userSpaceOnUse")");
      }
    }
    if (tag.name == "g" && tag.Find("opacity")) {
      Report(tag.line, "opacity on a group is applied shape by shape: put it on the shapes");
    }
    for (const auto& [name, value] : tag.attributes) {
      if (IsAmong(name, kIgnoredAttributes)) Report(tag.line, fmt::format("{} is not supported", name));
      if (IsAmong(name, kPaintAttributes)) CheckPaint(tag.line, value);
    }
  }

  void CheckPaint(int line, std::string_view paint) {
    if (paint == "none" || IsHexColor(paint)) return;
    if (!paint.starts_with(kGradientPrefix) || !paint.ends_with(')')) {
      return Report(line, fmt::format("\"{}\" is not none, #RRGGBB or a gradient", paint));
    }
    // For "url(#sky)" that is 9 - 5 - 1 = 3 characters from the fifth on, "sky". The two tests
    // above ensure at least 6 characters, so the length cannot drop below zero.
    const std::string_view id =
        paint.substr(kGradientPrefix.size(), paint.size() - kGradientPrefix.size() - 1);
    if (!gradients.contains(id))
      Report(line, fmt::format("gradient \"{}\" is not defined before its use", id));
  }

  void Report(int line, std::string message) { faults.push_back({line, std::move(message)}); }

  // These names, like the gradients, are views into the drawing's text, which must outlive the
  // run.
  std::vector<std::string_view> open;
  std::set<std::string_view> gradients;
  std::vector<SvgFault> faults;
};

}  // namespace

std::vector<SvgFault> LintSvg(std::string_view svg) {
  return Linter().Run(svg);
}

}  // namespace morvane
