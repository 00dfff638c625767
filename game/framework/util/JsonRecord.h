// The field lists of JSON records, for the source file of each record type declared with
// JSONUTIL_RECORD: this brings in the whole JSON library, so headers never include it.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

template <class T> struct JsonRecordList {
    static constexpr bool isList = false;
};
template <class U, class A> struct JsonRecordList<std::vector<U, A>> {
    static constexpr bool isList = true;
    using type = U;
};
template <class T> struct JsonRecordMap {
    static constexpr bool isMap = false;
};
template <class K, class U, class C, class A> struct JsonRecordMap<std::map<K, U, C, A>> {
    static constexpr bool isMap = true;
    using type = U;
};
template <class K, class U, class H, class E, class A> struct JsonRecordMap<std::unordered_map<K, U, H, E, A>> {
    static constexpr bool isMap = true;
    using type = U;
};
[[noreturn]] inline void JsonRecordRefuse(const char* field, const nlohmann::ordered_json& value, const char* why) {
    throw std::out_of_range(std::string("field ") + field + ": " + value.dump(-1, ' ', false,
                                                                              nlohmann::ordered_json::error_handler_t::replace) +
                            " " + why);
}

// The JSON library converts any number to any arithmetic field with a plain cast, which for a
// fraction or a value out of the field's range is undefined; such a field is refused as a value
// of the wrong type is, so the record does not read.
template <class T> void JsonRecordCheckNumbers(const char* field, const nlohmann::ordered_json& value) {
    if constexpr (std::is_same_v<T, bool>) {
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if (!value.is_number()) return; // not a number: the library refuses it itself
        bool fits = false;
        if (value.is_number_unsigned()) {
            fits = value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<I>::max());
        } else if (value.is_number_integer()) {
            const int64_t v = value.get<int64_t>();
            fits = (std::is_signed_v<I> || v >= 0) &&
                   (!std::is_signed_v<I> || v >= static_cast<int64_t>(std::numeric_limits<I>::min())) &&
                   (v < 0 || static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<I>::max()));
        } else {
            const double v = value.get<double>();
            // A whole number written with a fraction part (20.0) is still that number.
            fits = std::isfinite(v) && std::trunc(v) == v && v >= static_cast<double>(std::numeric_limits<I>::min()) &&
                   v < static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
        }
        if (!fits) JsonRecordRefuse(field, value, "is not a whole number the field can hold");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number() && !(std::fabs(value.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max())))
            JsonRecordRefuse(field, value, "is beyond what the field can hold");
    } else if constexpr (JsonRecordList<T>::isList) {
        if (value.is_array())
            for (const auto& item : value)
                JsonRecordCheckNumbers<typename JsonRecordList<T>::type>(field, item);
    } else if constexpr (JsonRecordMap<T>::isMap) {
        if (value.is_object())
            for (const auto& item : value)
                JsonRecordCheckNumbers<typename JsonRecordMap<T>::type>(field, item);
    }
    // Records check their own fields; texts are refused by the library when they are not texts.
}

// One field: a missing field takes the default record's value.
template <class T>
void JsonRecordReadField(const nlohmann::ordered_json& json, const char* name, T& field, const T& defaultValue) {
    const auto it = json.find(name);
    if (it == json.end()) {
        field = defaultValue;
        return;
    }
    JsonRecordCheckNumbers<T>(name, *it);
    field = it->template get<T>();
}

} // namespace game

#define JSONUTIL_READ_FIELD(v1)                                                                              \
    ::game::JsonRecordReadField(nlohmann_json_j, #v1, nlohmann_json_t.v1, nlohmann_json_default_obj.v1);

// Defines the JSON form of a record type declared with JSONUTIL_RECORD: the fields in stored order.
#define JSONUTIL_RECORD_FIELDS(Type, ...)                                                                    \
    void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }                                                                                                        \
    void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {                   \
        const Type nlohmann_json_default_obj{};                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSONUTIL_READ_FIELD, __VA_ARGS__))                          \
    }
