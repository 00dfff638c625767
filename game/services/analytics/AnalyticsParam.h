// One named parameter of a game event: a text, a 32-bit or 64-bit integer, a double, or nothing
// (a reset record). The kind decides the JSON type of the value in the event record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace game {

class AnalyticsParam {
public:
    using Value = std::variant<std::monostate, std::string, int32_t, int64_t, double>;

    std::string Name;
    Value value;

    AnalyticsParam() = default;
    template <class T> AnalyticsParam(std::string InName, T InValue) { ResetValue(std::move(InName), std::move(InValue)); }

    void ResetValue(std::string InName, std::string InValue) { Set(std::move(InName), std::move(InValue)); }
    void ResetValue(std::string InName, const char* InValue) { Set(std::move(InName), std::string(InValue)); }
    void ResetValue(std::string InName, int32_t InValue) { Set(std::move(InName), InValue); }
    void ResetValue(std::string InName, int64_t InValue) { Set(std::move(InName), InValue); }
    void ResetValue(std::string InName, double InValue) { Set(std::move(InName), InValue); }
    // Empty name and no value.
    void ResetValue() {
        Name.clear();
        value = std::monostate{};
    }
    bool HasValue() const { return !std::holds_alternative<std::monostate>(value); }
    // The value as text: a text as it is, numbers in decimal, nothing as the empty text.
    std::string ValueText() const;

private:
    void Set(std::string InName, Value InValue) {
        Name = std::move(InName);
        value = std::move(InValue);
    }
};

// The parameters of one event, in the order they were added.
using AnalyticsParamList = std::vector<std::unique_ptr<AnalyticsParam>>;

} // namespace game
