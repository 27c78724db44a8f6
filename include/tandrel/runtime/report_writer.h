#pragma once
/// @file
/// The fields of an instance for the headless run report, and the JSON they are written as.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tandrel {

/// Collects named fields of an instance for the headless run report (Instance::report).
class ReportWriter {
  public:
    /// A field's value: a number or a text.
    using Value = std::variant<double, std::string>;

    /// Adds a number field; fields keep the order they were added in.
    void add(std::string key, double value) { fields_.emplace_back(std::move(key), value); }
    /// Adds a text field.
    void add(std::string key, std::string value) {
        fields_.emplace_back(std::move(key), std::move(value));
    }
    /// The fields in the order they were added; a key added twice is there twice.
    const std::vector<std::pair<std::string, Value>>& fields() const { return fields_; }
    /// The fields as the members of one JSON object, without the braces.
    std::string jsonMembers() const;

  private:
    std::vector<std::pair<std::string, Value>> fields_;
};

/// A JSON string literal, quoted and escaped: control characters escaped, bytes that are not
/// UTF-8 as U+FFFD, so that the text always parses.
std::string jsonQuote(const std::string& s);
/// A JSON number; non-finite values become null.
std::string jsonNumber(double value);

}  // namespace tandrel
