// The rate configuration as read from the packed bundles, with one accessor per value.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/shell/settings/RateConfig.h"

namespace game {

class RateConfigMgr {
public:
    // Reads "RateConfig.json" from the local bundles.
    void LoadConfig();
    // An unreadable text leaves the configuration as it was, with an error line.
    void LoadConfigText(std::string_view InText);
    // The last fixed level (the list is sorted in place); 100 when the list is empty.
    int32_t GetMaxFixedLevel();

    const RateConfig& Config() const { return m_rateConfig; }
    const std::vector<int32_t>& FixedLevelList() const { return m_rateConfig.FixedLevelList; }
    int32_t ClassOneStepTwoLevel() const { return m_rateConfig.ClassOneStepTwoLevel; }
    int32_t ClassOneStepTwoNum() const { return m_rateConfig.ClassOneStepTwoNum; }
    int32_t ClassOneStepThreeLevel() const { return m_rateConfig.ClassOneStepThreeLevel; }
    int32_t ClassOneStepThreeNum() const { return m_rateConfig.ClassOneStepThreeNum; }
    int32_t ClassOneStepFourLevel() const { return m_rateConfig.ClassOneStepFourLevel; }
    int32_t ClassOneStepFourNum() const { return m_rateConfig.ClassOneStepFourNum; }
    int32_t ClassTwoStepThreeOffset() const { return m_rateConfig.ClassTwoStepThreeOffset; }
    int32_t ClassTwoStepThreeLevel() const { return m_rateConfig.ClassTwoStepThreeLevel; }
    int32_t ClassTwoStepThreeNum() const { return m_rateConfig.ClassTwoStepThreeNum; }
    int32_t ClassTwoStepFourLevel() const { return m_rateConfig.ClassTwoStepFourLevel; }
    int32_t ClassTwoStepFourNum() const { return m_rateConfig.ClassTwoStepFourNum; }

private:
    RateConfig m_rateConfig;
};

} // namespace game
