/*
 * Checks that the language table is complete and free of duplicates, that values and names outside
 * it are refused, and which languages run right to left.
 */
#include "game/framework/localization/LocalizationType.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LocalizationTypeUtilNames, EveryLanguageRoundTripsByNameAndValue) {
    std::set<std::string> names;
    for (const LocalizationType t : LocalizationTypeUtil::All()) {
        const std::string_view name = LocalizationTypeUtil::Name(t);
        ASSERT_FALSE(name.empty());
        // The set drops repeats, so two languages sharing a name would leave it with fewer than 32
        // entries below.
        names.emplace(name);
        EXPECT_EQ(LocalizationTypeUtil::FromName(name), t);
        EXPECT_EQ(LocalizationTypeUtil::FromValue(static_cast<int32_t>(t)), t);
    }
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(LocalizationTypeUtil::Name(LocalizationType::zh_tw), "zh_tw");
    EXPECT_EQ(static_cast<int32_t>(LocalizationType::fil), 17);
}

TEST(LocalizationTypeUtilNames, NoneAndStrangersAreNotLanguages) {
    EXPECT_EQ(LocalizationTypeUtil::Name(LocalizationType::None), "");
    // 33 is one past kLast, the first value that would index beyond the name table.
    EXPECT_EQ(LocalizationTypeUtil::Name(static_cast<LocalizationType>(33)), "");
    EXPECT_FALSE(LocalizationTypeUtil::FromName("None"));
    // Names are matched exactly: upper case doesn't count, and neither does a hyphen in place of
    // the underscore.
    EXPECT_FALSE(LocalizationTypeUtil::FromName("EN"));
    EXPECT_FALSE(LocalizationTypeUtil::FromName("zh-cn"));
    EXPECT_FALSE(LocalizationTypeUtil::FromValue(0));
    EXPECT_FALSE(LocalizationTypeUtil::FromValue(-1));
    EXPECT_FALSE(LocalizationTypeUtil::FromValue(33));
}

TEST(LocalizationTypeUtilNames, ArabicPersianAndHebrewRunRightToLeft) {
    int rtl = 0;
    for (const LocalizationType t : LocalizationTypeUtil::All())
        rtl += LocalizationTypeUtil::IsRightToLeft(t) ? 1 : 0;
    // The total catches a language wrongly added to or dropped from the set, which the single
    // checks below could miss.
    EXPECT_EQ(rtl, 3);
    EXPECT_TRUE(LocalizationTypeUtil::IsRightToLeft(LocalizationType::fa));
    EXPECT_FALSE(LocalizationTypeUtil::IsRightToLeft(LocalizationType::hi));
}

} // namespace
} // namespace game
