// The cultures numbers and dates are written in: the invariant culture and "en-US", and the
// current one that formatting uses when no culture is given.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class CultureInfo {
public:
    std::string name; // "" for the invariant culture
    std::string numberDecimalSeparator = ".";
    std::string numberGroupSeparator = ",";
    std::string percentPattern = "{0} %"; // where the number goes beside the percent sign
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longTimePattern = "HH:mm:ss";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";

    static const CultureInfo& InvariantCulture();
    // The culture of the name, or null for a name not known here.
    static const CultureInfo* GetCultureInfo(std::string_view name);
    static const CultureInfo& CurrentCulture();
    // False (the current culture unchanged) for a name not known here.
    static bool SetCurrentCulture(std::string_view name);
};

} // namespace engine
