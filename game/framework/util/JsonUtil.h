// Records to JSON text and back, never letting an error escape: failures are logged under
// JsonUtil and give the empty text or no record, and callers fall back to their defaults.
// A record type is declared JSONUTIL_RECORD(Type) beside it; its source file lists the fields with
// JSONUTIL_RECORD_FIELDS (JsonRecord.h): they are written in that order, missing fields keep their
// initial values and unknown names are passed over. Only the JSON library's declarations come in
// here, so that a record's users do not compile the library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Declares the JSON form of a record type (at namespace scope, beside the type).
#define JSONUTIL_RECORD(Type)                                                                                \
    void to_json(nlohmann::ordered_json& json, const Type& record);                                          \
    void from_json(const nlohmann::ordered_json& json, Type& record)

namespace game {

class JsonUtil {
public:
    template <class T> static std::string SerializeObject(const T* value, bool prettyPrint = false) {
        if (value == nullptr) return {};
        return SerializeObject(*value, prettyPrint);
    }

    template <class T> static std::string SerializeObject(const T& value, bool prettyPrint = false) {
        return Serialize(
            &value, [](nlohmann::ordered_json& json, const void* v) { to_json(json, *static_cast<const T*>(v)); },
            prettyPrint);
    }

    template <class T> static std::optional<T> DeserializeObject(std::string_view text) {
        T record{};
        if (!Deserialize(
                text, &record,
                [](const nlohmann::ordered_json& json, void* r) { from_json(json, *static_cast<T*>(r)); }))
            return std::nullopt;
        return record;
    }

private:
    using Writer = void (*)(nlohmann::ordered_json& json, const void* value);
    using Reader = void (*)(const nlohmann::ordered_json& json, void* record);
    static std::string Serialize(const void* value, Writer write, bool prettyPrint);
    static bool Deserialize(std::string_view text, void* record, Reader read);
};

} // namespace game
