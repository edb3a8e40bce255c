#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace morvane {

// A value that the console reads each time it draws the row. Without a setter it is read-only.
template <class T>
struct ConsoleValue {
  std::function<T()> get;
  std::function<void(T)> set;
};

// What a button of the console does.
using ConsoleAction = std::function<void()>;

// One line of the debug console: a value or a button, listed under its category.
struct ConsoleRow {
  using Content = std::variant<ConsoleAction, ConsoleValue<bool>, ConsoleValue<int>, ConsoleValue<float>,
                               ConsoleValue<double>, ConsoleValue<std::string>>;

  // T is bool, int, float, double or std::string.
  template <class T>
  static ConsoleRow Value(std::string category, std::string name, std::function<T()> get,
                          std::function<void(T)> set = {}, int sortPriority = 0) {
    return {std::move(category), std::move(name), sortPriority,
            ConsoleValue<T>{std::move(get), std::move(set)}};
  }

  static ConsoleRow Button(std::string category, std::string name, ConsoleAction action,
                           int sortPriority = 0) {
    return {std::move(category), std::move(name), sortPriority, std::move(action)};
  }

  std::string category;
  std::string name;
  // Lower comes first within the category; equal rows keep the order in which they were shown.
  int sortPriority = 0;
  Content content;
};

// Rows that are shown and hidden together. Its owner may change them at any time, also from one of them.
struct OptionContainer {
  std::vector<ConsoleRow> rows;
};

}  // namespace morvane
