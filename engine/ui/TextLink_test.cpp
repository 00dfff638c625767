// Links in rich text: the link under a screen point is found where its words were drawn, in
// left-to-right and right-to-left lines, over a line break, and nowhere else.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/testing/UITestScene.h"

namespace engine {
namespace {

using testsupport::Rt;

class TextLinkTest : public testsupport::UITestScene {
protected:
    TextLinkTest() : UITestScene({800, 400}) {}

    Text* MakeText(const std::string& text, const std::string& lang, glm::vec2 size) {
        GameObject* go = UIObjects::Create("Text", canvas_->transform());
        Rt(go)->SetSizeDelta(size);
        auto* t = go->AddComponent<Text>();
        t->SetLanguage(lang);
        t->SetFontSize(40);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
        t->SetText(text);
        Frame();
        return t;
    }

    // The links met walking along a row of the screen from left to right, each stretch once ("-"
    // for the gaps between them).
    static std::vector<std::string> Walk(const Text& t, float y) {
        std::vector<std::string> seen;
        for (float x = 0; x < 800; x += 2) {
            const std::optional<std::string> id = t.FindLinkAt({x, y}, nullptr);
            const std::string name = id ? *id : "-";
            if (seen.empty() || seen.back() != name) seen.push_back(name);
        }
        return seen;
    }
};

TEST_F(TextLinkTest, FindsEachLinkWhereItsWordsAreDrawnLeftToRight) {
    const Text* t = MakeText(R"(Read our <link="https://a.example/terms">Terms</link> and <link="https://a.example/privacy">Privacy Policy</link> now)",
                             "en", {780, 80});
    EXPECT_EQ(Walk(*t, 200), (std::vector<std::string>{"-", "https://a.example/terms", "-", "https://a.example/privacy", "-"}));
    // Above and below the line, and outside the rect, there is no link.
    EXPECT_EQ(Walk(*t, 130), (std::vector<std::string>{"-"}));
    EXPECT_EQ(Walk(*t, 270), (std::vector<std::string>{"-"}));
    // The tags are not drawn.
    EXPECT_EQ(TextLayout::StripTags(t->text()), "Read our Terms and Privacy Policy now");
}

TEST_F(TextLinkTest, FindsTheLinksOfARightToLeftLineInTheirVisualOrder) {
    // The first link of the text is the rightmost one on screen.
    // Arabic lines are taller: the rect leaves room for one.
    const Text* t = MakeText(R"(اقرأ <link="terms">الشروط</link> و <link="privacy">سياسة الخصوصية</link> الآن)", "ar",
                             {780, 160});
    ASSERT_EQ(t->lastImage().lineCount, 1);
    EXPECT_EQ(Walk(*t, 200), (std::vector<std::string>{"-", "privacy", "-", "terms", "-"}));
}

TEST_F(TextLinkTest, ALinkBrokenOverTwoLinesIsFoundOnBoth) {
    const Text* t = MakeText(R"(Tap <link="long">a link that runs well over the end of this line</link>)", "en", {500, 160});
    ASSERT_EQ(t->lastImage().lineCount, 2);
    EXPECT_EQ(Walk(*t, 200 - 25), (std::vector<std::string>{"-", "long", "-"}));
    EXPECT_EQ(Walk(*t, 200 + 25), (std::vector<std::string>{"-", "long", "-"}));
    // One id for the one link, however many boxes it was drawn in.
    EXPECT_EQ(t->lastImage().linkIds, (std::vector<std::string>{"long"}));
    EXPECT_GE(t->lastImage().linkBoxes.size(), 2u);
}

TEST_F(TextLinkTest, TextWithoutLinksOrWithoutRichTextHasNone) {
    const Text* plain = MakeText("No links here", "en", {780, 80});
    EXPECT_EQ(Walk(*plain, 200), (std::vector<std::string>{"-"}));
    GameObject* go = UIObjects::Create("Raw", canvas_->transform());
    Rt(go)->SetSizeDelta({780, 80});
    auto* raw = go->AddComponent<Text>();
    raw->SetSupportRichText(false);
    raw->SetText(R"(<link="x">shown as written</link>)");
    Frame();
    EXPECT_EQ(Walk(*raw, 200), (std::vector<std::string>{"-"}));
}

} // namespace
} // namespace engine
