// One advertising revenue report, as a plain record.
#pragma once

#include <optional>
#include <string>

namespace game {

// The const members fix a report once it is built: it can be copied but not assigned to.
class AdRevenueInfo {
public:
    // Inside each initialiser's parentheses the name means the parameter, not the member, so the
    // texts are moved from the arguments.
    AdRevenueInfo(std::string Msg, std::optional<double> Revenue, std::string AdUnit,
                  std::string InstanceName, std::string AdNetwork, std::string Placement, std::string Country)
        : Msg(std::move(Msg)), Revenue(Revenue), AdUnit(std::move(AdUnit)),
          InstanceName(std::move(InstanceName)), AdNetwork(std::move(AdNetwork)),
          Placement(std::move(Placement)), Country(std::move(Country)) {}

    const std::string Msg;
    // An absent amount stays distinct from a reported 0.
    const std::optional<double> Revenue;
    const std::string AdUnit;
    const std::string InstanceName;
    const std::string AdNetwork;
    const std::string Placement;
    const std::string Country;
};

} // namespace game
