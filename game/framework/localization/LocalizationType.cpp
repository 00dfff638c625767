/*
 * Converts a language between its enum value, its name and its place in the full list. One name
 * table, indexed by the numeric value, serves both directions, and the kFirst to kLast range keeps
 * None and stray values from coming back as languages.
 */
#include "game/framework/localization/LocalizationType.h"

namespace game {

namespace {

// The index is the enum value, so the order must follow LocalizationType: slot 17 is "fil". A name
// left out would still compile and leave an empty view at the end.
constexpr std::array<std::string_view, LocalizationTypeUtil::kLast + 1> kNames = {
    "None", "en", "ar", "de", "es", "fr", "hu",  "id", "it", "ja",    "ko",
    "pt",   "ro", "ru", "th", "vi", "ms", "fil", "sv", "da", "fi",    "no",
    "pl",   "hi", "nl", "fa", "tr", "el", "cs",  "bg", "he", "zh_cn", "zh_tw"};

std::array<LocalizationType, LocalizationTypeUtil::kLast> MakeAll() {
    std::array<LocalizationType, LocalizationTypeUtil::kLast> all{};
    // The array has no slot for None, so value v goes to v - 1: en (1) to 0, zh_tw (32) to 31.
    for (int32_t v = LocalizationTypeUtil::kFirst; v <= LocalizationTypeUtil::kLast; ++v)
        all[static_cast<size_t>(v - 1)] = static_cast<LocalizationType>(v);
    return all;
}

} // namespace

std::string_view LocalizationTypeUtil::Name(LocalizationType type) {
    const auto value = static_cast<int32_t>(type);
    if (value < kFirst || value > kLast) return {};
    return kNames[static_cast<size_t>(value)];
}

std::optional<LocalizationType> LocalizationTypeUtil::FromName(std::string_view name) {
    for (int32_t v = kFirst; v <= kLast; ++v)
        if (kNames[static_cast<size_t>(v)] == name) return static_cast<LocalizationType>(v);
    return std::nullopt;
}

std::optional<LocalizationType> LocalizationTypeUtil::FromValue(int32_t value) {
    if (value < kFirst || value > kLast) return std::nullopt;
    return static_cast<LocalizationType>(value);
}

const std::array<LocalizationType, LocalizationTypeUtil::kLast>& LocalizationTypeUtil::All() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::array<LocalizationType, kLast> all = MakeAll();
    return all;
}

bool LocalizationTypeUtil::IsRightToLeft(LocalizationType type) {
    return type == LocalizationType::ar || type == LocalizationType::fa || type == LocalizationType::he;
}

} // namespace game
