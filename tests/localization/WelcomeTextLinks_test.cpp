// The welcome text in every language, read from the built bundles: exactly two links, the terms
// first ("{0}") and the privacy policy second ("{1}"), each around a phrase of the text in the link
// colour; filled with the two page addresses, the links' ids are those addresses and nothing else
// is markup.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Player.h"
#include "engine/core/Seam.h"
#include "engine/prefs/testing/PrefsTestFolder.h"
#include "engine/shaping/TextLayout.h"
#include "engine/text/Format.h"
#include "game/assetbundles/testing/LocalizationTestBundles.h"
#include "game/framework/core/AppEventHub.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/framework/testing/Forget.h"

namespace game {
namespace {

// A fresh manager on the built bundles, forgotten after the test even when an assertion ends it
// early.
class WelcomeTextLinks : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
    }
    void TearDown() override {
        testsupport::Forget<LocalizationManager>();
        engine::Seam<AppEventHub::State>::Reset();
    }
    engine::PrefsTestFolder store;
    engine::Player player;
    testsupport::LocalizationTestBundles bundles;
};

TEST_F(WelcomeTextLinks, EveryLanguageHasTheTermsAndThePrivacyLinkAndNoOtherMarkup) {
    LocalizationManager& mgr = LocalizationManager::Instance();
    mgr.Initialize();
    const std::regex link(R"re(<link="([^"]*)"><color=#2E9C7E>([^<]*)</color></link>)re");
    for (const LocalizationType type : LocalizationTypeUtil::All()) {
        const std::string name(LocalizationTypeUtil::Name(type));
        mgr.ChangeLocalization(type);
        const std::string desc = mgr.GetText("welcome_desc");
        std::vector<std::pair<std::string, std::string>> links;
        for (auto it = std::sregex_iterator(desc.begin(), desc.end(), link); it != std::sregex_iterator(); ++it)
            links.emplace_back((*it)[1].str(), (*it)[2].str());
        ASSERT_EQ(links.size(), 2u) << name << ": " << desc;
        EXPECT_EQ(links[0].first, "{0}") << name;
        EXPECT_EQ(links[1].first, "{1}") << name;
        EXPECT_FALSE(links[0].second.empty()) << name;
        EXPECT_FALSE(links[1].second.empty()) << name;
        // Nothing but the two links is markup.
        const std::string plain = std::regex_replace(desc, link, "$2");
        EXPECT_EQ(plain.find('<'), std::string::npos) << name;
        EXPECT_EQ(plain.find('>'), std::string::npos) << name;

        const std::string filled = engine::Format(desc, "https://a.example/terms", "https://a.example/privacy");
        EXPECT_NE(filled.find(R"(<link="https://a.example/terms"><color=#2E9C7E>)" + links[0].second), std::string::npos)
            << name;
        EXPECT_NE(filled.find(R"(<link="https://a.example/privacy"><color=#2E9C7E>)" + links[1].second),
                  std::string::npos)
            << name;
        EXPECT_EQ(engine::TextLayout::StripTags(filled), plain) << name;
    }
}

} // namespace
} // namespace game
