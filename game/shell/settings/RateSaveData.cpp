/*
 * Names the record's fields for its JSON form.
 */
#include "game/shell/settings/RateSaveData.h"

#include "game/framework/util/JsonRecord.h"

namespace game {

JSONUTIL_RECORD_FIELDS(RateSaveData, stepClass, baseLevel, stepTwoPopNum, stepThreePopNum, stepFourRateFiveNum)

} // namespace game
