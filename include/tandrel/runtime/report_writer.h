#pragma once
// Collects named fields of an instance for the headless run report.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tandrel {

class ReportWriter {
  public:
    using Value = std::variant<double, std::string>;

    void add(std::string key, double value) { fields_.emplace_back(std::move(key), value); }
    void add(std::string key, std::string value) {
        fields_.emplace_back(std::move(key), std::move(value));
    }
    const std::vector<std::pair<std::string, Value>>& fields() const { return fields_; }
    /// The fields as the members of one JSON object, without the braces.
    std::string jsonMembers() const;

  private:
    std::vector<std::pair<std::string, Value>> fields_;
};

/// A JSON string literal, quoted and escaped.
std::string jsonQuote(const std::string& s);
/// A JSON number; non-finite values become null.
std::string jsonNumber(double value);

}  // namespace tandrel
