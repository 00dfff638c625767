/*
 * Names the members of RateConfig that take part in its JSON record, so a member added to the
 * struct must be listed here too.
 */
#include "game/shell/settings/RateConfig.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(RateConfig, FixedLevelList, ClassOneStepTwoLevel, ClassOneStepTwoNum, ClassOneStepThreeLevel,
                       ClassOneStepThreeNum, ClassOneStepFourLevel, ClassOneStepFourNum, ClassTwoStepThreeOffset,
                       ClassTwoStepThreeLevel, ClassTwoStepThreeNum, ClassTwoStepFourLevel, ClassTwoStepFourNum)

} // namespace game
