/*
 * Keeps two static cultures, looked up by name, and a process-wide pointer to the current one,
 * which starts at the invariant culture.
 */
#include "engine/text/CultureInfo.h"

namespace engine {

namespace {

// Sets only what differs from the member defaults; separators and designators stay as in the
// invariant culture.
CultureInfo MakeEnUs() {
    CultureInfo c;
    c.name = "en-US";
    c.percentPattern = "{0}%";
    c.shortDatePattern = "M/d/yyyy";
    c.longTimePattern = "h:mm:ss tt";
    return c;
}

// A reference to the pointer itself, so SetCurrentCulture can point it elsewhere.
const CultureInfo*& Current() {
    static const CultureInfo* current = &CultureInfo::InvariantCulture();
    return current;
}

} // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant;
    return invariant;
}

const CultureInfo* CultureInfo::GetCultureInfo(std::string_view name) {
    static const CultureInfo enUs = MakeEnUs();
    if (name.empty()) return &InvariantCulture();
    if (name == "en-US") return &enUs;
    return nullptr;
}

const CultureInfo& CultureInfo::CurrentCulture() {
    return *Current();
}

bool CultureInfo::SetCurrentCulture(std::string_view name) {
    const CultureInfo* culture = GetCultureInfo(name);
    if (culture == nullptr) return false;
    Current() = culture;
    return true;
}

} // namespace engine
