/*
 * Draws the win and rating screens' pictures in code, builds those screens' templates as JSON, and
 * hands both to WriteUiFiles as one set. Templates() turns each screen function's JSON into file
 * text, and Pictures() renders the images those screens name, the stars pixel by pixel through a
 * signed distance. Nothing is kept between calls: each list is built anew from constants. The two
 * halves meet only through file names, and the fields of a screen meet its objects only through
 * path strings, so a rename has to be made on both sides.
 */
#include "tools/winart/WinArt.h"

#include <algorithm>
#include <cmath>

#include "tools/uiart/UiIcons.h"
#include "tools/uiart/UiTemplate.h"

namespace tools {
namespace {

using J = UiJson;
using P = UiPalette;

constexpr const char* kInk = kUiInk;
constexpr const char* kWhite = kUiWhite;
// Both folders are relative to the content root. A template names its pictures by bare file name,
// so the pictures it uses are written to the same folder as the template.
constexpr const char* kWinFolder = "win/prefabs";
constexpr const char* kRateFolder = "rate/prefabs";

// ---- Pictures ----

// A five-pointed star of outer radius r (inner radius r * 0.48), one point up.
float StarDistance(float px, float py, float r) {
    constexpr float kPi = 3.14159265358979f;
    const float inner = r * 0.48f;
    // Distance to the star's outline as the nearest of its ten edges, signed by inside.
    float best = 1e9f;
    // Flips each time a ray from the point towards +x crosses an edge, so an odd count means
    // inside. The test below uses a strict comparison on both ends of an edge, so a corner shared
    // by two edges is not counted twice. It also rejects level edges before the division by v.y -
    // prev.y, which would be zero for them.
    bool inside = false;
    glm::vec2 prev{};
    // Ten edges need eleven corners: i = 10 comes round to the first point again and closes the
    // outline. Even i lies on the outer radius and odd i on the inner one, and i = 0 only fills
    // prev.
    for (int i = 0; i <= 10; ++i) {
        const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float rr = (i % 2 == 0) ? r : inner;
        const glm::vec2 v{std::cos(a) * rr, std::sin(a) * rr};
        if (i > 0) {
            const glm::vec2 e = v - prev;
            const glm::vec2 w{px - prev.x, py - prev.y};
            // Where the nearest point lies along the edge, held to its ends. From the centre of a
            // star with r = 60, the first edge gives about 1.35, held to 1, so the distance is
            // that of the inner corner, 28.8. Without the clamp it would be 25.1, measured to a
            // point beyond the edge.
            const float t = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.0f, 1.0f);
            const float dx = w.x - e.x * t, dy = w.y - e.y * t;
            best = std::min(best, std::sqrt(dx * dx + dy * dy));
            // Crossing count for the inside test.
            if (((prev.y > py) != (v.y > py)) && (px < (v.x - prev.x) * (py - prev.y) / (v.y - prev.y) + prev.x))
                inside = !inside;
        }
        prev = v;
    }
    // Negative inside, positive outside, in the same unit as r.
    return inside ? -best : best;
}

// Samples at pixel centres, hence the added 0.5. A pixel whose centre is on the outline gets
// coverage 0.5, half a pixel inside gives 1 and half a pixel outside gives 0, which makes a soft
// edge one pixel wide. The value is passed on unclamped: about 29 in the middle of an r = 60 star
// and far below 0 outside it, so limiting it is left to Blend.
void DrawStar(engine::PixelData& p, float cx, float cy, float r, const engine::Color& c) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            Blend(p, x, y, c, 0.5f - StarDistance(x + 0.5f - cx, y + 0.5f - cy, r));
}

// The darker star is larger and sits 3 pixels lower than the face. At the top point it reaches 61
// + 60 = 121 against 64 + 56 = 120, so one pixel shows there and more below, as a lip. Both states
// use the same centres and radii, so the lit star covers the unlit one exactly when laid over it;
// change them together.
engine::PixelData Star(bool lit) {
    engine::PixelData p = Shapes(128, 128, {});
    if (lit) {
        DrawStar(p, 64, 61, 60, P::Hex(0xD9962A));
        DrawStar(p, 64, 64, 56, P::Sun());
        DrawStar(p, 60, 70, 24, P::Hex(0xFFFFFF, 0.25f));
    } else {
        DrawStar(p, 64, 61, 60, P::Hex(0xB9AD93));
        DrawStar(p, 64, 64, 56, P::SandEdge());
    }
    return p;
}

engine::PixelData Glow() {
    engine::PixelData p = Shapes(128, 128, {});
    DrawGlow(p, P::Hex(0xFFF3C4));
    return p;
}

// The hexagons are drawn back to front, each smaller and a little higher than the one before. The
// star comes last and through DrawStar because it is painted straight onto the finished picture,
// not passed to Shapes.
engine::PixelData Badge() {
    engine::PixelData p = Shapes(256, 256, {Hexagon(128, 124, 122, P::CoralDark()), Hexagon(128, 128, 112, P::Coral()),
                                            Hexagon(128, 132, 84, P::Hex(0xFF9E8F))});
    DrawStar(p, 128, 128, 64, P::Sun());
    return p;
}

// Pictures that are written to both folders, so each gets its own copy. Heights grow upwards: in
// panel.png the rim spans 2 to 190 and the face 12 to 184, which leaves 10 pixels of rim below and
// 6 above. The buttons and the close picture get their raised look from the same kind of offset.
std::vector<WinArtPicture> Common(const std::string& folder) {
    return {
        {folder + "/panel.png",
         Shapes(192, 192, {Rounded(96, 96, 188, 188, 44, P::SandEdge()), Rounded(96, 98, 176, 172, 38, P::Sand())})},
        {folder + "/button_mint.png", Shapes(240, 120, Button(240, 120, P::Mint(), P::MintDark()))},
        {folder + "/button_coral.png", Shapes(240, 120, Button(240, 120, P::Coral(), P::CoralDark()))},
        {folder + "/close.png", Shapes(96, 96,
                                       {Circle(48, 46, 44, P::CoralDark()), Circle(48, 50, 42, P::Coral()),
                                        Cross(48, 50, 20, 5, P::White())})},
        {folder + "/glow.png", Glow()},
    };
}

// ---- Templates ----

J WinPopTemplate() {
    // The path of the building label, held once because the label itself, m_BuildingCoinLab and
    // m_FlyHitAni must all name the same object. The other paths are written out in full, so
    // renaming or moving an object means changing its own path argument, its children's paths and
    // the fields that point at it.
    const std::string lab = "Panel/TopBar/BuildingLab";
    // A quick swell to 1.25 and back to 1. The empty curve path means the object that carries the
    // animation; this one is handed to the building label as an extra component.
    J hit = Animation(J::array({Clip("Hit", "Once", 0.3f, ScaleCurves("", {{0, 1}, {0.1f, 1.25f}, {0.3f, 1}}))}), "Hit");
    // The group starts at alpha 0 and the clip also ends at 0, so the glow shows only while Burst
    // runs. ScaleCurves returns an array; its first two curves are taken out one by one so that
    // they sit beside the alpha curve in one flat list, not as a list inside it.
    J nutEffect = Object(
        "NutEffect",
        J::array({Rect(320, 320, 0, 174), Picture("glow.png", "#FFE08A"), Comp("CanvasGroup", {{"alpha", 0.0f}}),
                  Animation(J::array({Clip("Burst", "Once", 0.6f,
                                           J::array({AlphaCurve("", {{0, 0}, {0.15f, 1}, {0.6f, 0}}),
                                                     ScaleCurves("", {{0, 0.6f}, {0.6f, 1.5f}})[0],
                                                     ScaleCurves("", {{0, 0.6f}, {0.6f, 1.5f}})[1]}))}),
                            "Burst")}));
    // The progress component finds its fill and text under the child named Bar, so that name is
    // part of both paths. The icon spans -395 to -245 and the bar -210 to 350, which leaves a gap
    // of 35. A brace list of pairs that each start with a string becomes a JSON object, while
    // J::array keeps a list an array even with a single entry.
    J gold = Object("GoldProgress",
                    J::array({Rect(780, 160, 0, -18),
                              Comp("CustomProgress", {{"progressBar", "Panel/GoldProgress/Bar/Fill"},
                                                      {"contentText", "Panel/GoldProgress/Bar/Text"},
                                                      {"progressType", "FillAmount"}}),
                              Comp("RtlMirror")}),
                    J::array({Object("Icon", J::array({Rect(150, 150, -320, 6), Picture("giftbox.png")})),
                              ProgressBar("Bar", "bar_gold.png", 560, 70, 0)}));
    // Icon and bar use the same x as in the gold row, so the two bars line up. The border of 24
    // equals the corner radius thumb_frame.png is drawn with. Thumb is a child of the frame, and
    // m_ThemeImage points at it, so changing that picture leaves the frame alone.
    J theme = Object("ThemeProgress",
                     J::array({Rect(780, 230, 0, -200),
                               Comp("CustomProgress", {{"progressBar", "Panel/ThemeProgress/Bar/Fill"},
                                                       {"contentText", "Panel/ThemeProgress/Bar/Text"},
                                                       {"progressType", "FillAmount"}}),
                               Comp("RtlMirror")}),
                     J::array({Object("Frame", J::array({Rect(124, 212, -320, 0), Picture("thumb_frame.png", kWhite, false, 24)}),
                                      J::array({Object("Thumb", J::array({Rect(100, 178, 0, 0), Picture("thumb_empty.png")}))})),
                               ProgressBar("Bar", "bar_mint.png", 560, 70, 0)}));
    // A zero-sized parent at the panel's centre, so the marks below are in panel coordinates. The
    // start is the nut line's icon: the line at (0, 169) plus the icon at -150 gives (-150, 169).
    // MovePoint has that place, size and picture too, so it covers the icon exactly before it
    // moves. The end height of 850 matches the top bar, 110 below the top, when the panel is 1920
    // high: 960 - 110. Moving the nut line or the top bar means moving these marks.
    J fly = Object("FlyNut",
                   J::array({Rect(0, 0, 0, 0),
                             Comp("FlyObject", {{"m_MovePoint", "Panel/FlyNut/MovePoint"},
                                                {"m_StartPoint", "Panel/FlyNut/StartPoint"},
                                                {"m_EndPoint", "Panel/FlyNut/EndPoint"},
                                                {"m_ControlPointList", J::array({"Panel/FlyNut/Control"})},
                                                {"interval", 0.6f},
                                                {"m_OriginScale", 1.0f},
                                                {"m_TargetScale", 0.7f}}),
                             Comp("RtlMirror")}),
                   J::array({Object("StartPoint", J::array({Rect(10, 10, -150, 169)})),
                             Object("Control", J::array({Rect(10, 10, -320, 620)})),
                             Object("EndPoint", J::array({Rect(10, 10, 120, 850)})),
                             Object("MovePoint", J::array({Rect(120, 120, -150, 169), Picture("nut.png")}))}));
    // Created inactive by the last argument. Dim comes first so the button, tip and pointer are
    // drawn over it; it is far larger than the panel and takes raycasts, so touches do not reach
    // what lies beneath. Its colour ends in B3, 179 of 255, about 70 percent opaque. GuideHomeBtn
    // repeats the size and offset of HomeBtn and so lies exactly over it; the two must be changed
    // together.
    J guide = Object(
        "GuidePanel",
        J::array({Rect(800, 200, 0, 0), Comp("CanvasGroup", {{"alpha", 1.0f}}),
                  Animation(J::array({Clip("Open", "Once", 0.3f,
                                           J::array({AlphaCurve("", {{0, 0}, {0.3f, 1}})}))}),
                            "")}),
        J::array({Object("Dim", J::array({Rect(2400, 4200, 0, 0), Comp("Image", {{"sprite", "builtin:white"},
                                                                                 {"color", "#101820B3"},
                                                                                 {"raycastTarget", true}})})),
                  IconButtonObject("GuideHomeBtn", "Panel/BtnArea/GuidePanel/GuideHomeBtn", "button_coral.png",
                                   "icon_home.png", "game_home", "Home", 330, 150, -205, 0),
                  Object("Tip", J::array({Rect(620, 150, -60, 200), Picture("bar_back.png", kWhite, false, 30)}),
                         J::array({TextObject("Text", "Panel/BtnArea/GuidePanel/Tip/Text", "win_guide_home",
                                              "Tap Home to build your island!", 44, 580, 120, 0, 0, kWhite)})),
                  Object("Pointer", J::array({Rect(90, 90, -205, 110), Picture("pointer.png")}))}),
        false);
    // Home spans -370 to -40 and Next 10 to 360, a gap of 50. Next passes true so its arrow turns
    // round in right-to-left languages. The guide has to stay last, or its dimming would lie under
    // the buttons.
    J buttons = Object("BtnArea", J::array({Rect(800, 200, 0, -461)}),
                       J::array({IconButtonObject("HomeBtn", "Panel/BtnArea/HomeBtn", "button_coral.png", "icon_home.png",
                                                  "game_home", "Home", 330, 150, -205, 0),
                                 IconButtonObject("NextBtn", "Panel/BtnArea/NextBtn", "button_mint.png", "icon_next.png",
                                                  "win_next", "Next", 350, 150, 185, 0, true),
                                 guide}));
    // Order matters here: later entries are drawn over earlier ones. The window comes before the
    // objects that sit on it, the flying nut follows the rows it passes, and the button area is
    // last so that the guide inside it dims everything else.
    J content = J::array(
        {Object("TopBar", J::array({Rect(1000, 120, 0, -110, Vec(0.5f, 1)), Comp("RtlMirror")}),
                J::array({AssetLabel("GoldLab", "Panel/TopBar/GoldLab", "GoldCoin", "coin.png", -250),
                          AssetLabel("BuildingLab", lab, "BuildingCoin", "nut.png", 250, J::array({hit}))})),
         Window(900, 1320, 20),
         TextObject("WellDone", "Panel/WellDone", "win_well_done", "Well done!", 96, 760, TitleHeight(96), 0, 495),
         nutEffect,
         Object("NutLine", J::array({Rect(620, 160, 0, 169), Comp("RtlMirror")}),
                J::array({Object("Icon", J::array({Rect(120, 120, -150, 0), Picture("nut.png")})),
                          TextObject("Text", "Panel/NutLine/Text", "win_nuts", "Nuts: +0", 64, 420, 120, 90, 0, kInk,
                                     {"0"})})),
         gold, theme, fly, buttons});
    // The building label sits in the top bar, which is anchored to the screen's top: the fly's end
    // mark is placed over its icon by the panel's own centre.
    return Screen("WinPop", "WinPop",
                  {{"m_GoldCoinLab", "Panel/TopBar/GoldLab"},
                   {"m_BuildingCoinLab", lab},
                   {"m_NutText", "Panel/NutLine/Text"},
                   {"m_GoldProgress", "Panel/GoldProgress"},
                   {"m_ThemeProgress", "Panel/ThemeProgress"},
                   {"m_HomeBtn", "Panel/BtnArea/HomeBtn"},
                   {"m_NextBtn", "Panel/BtnArea/NextBtn"},
                   {"m_GuideHomeBtn", "Panel/BtnArea/GuidePanel/GuideHomeBtn"},
                   {"m_HomeBtnRect", "Panel/BtnArea/HomeBtn"},
                   {"m_NextBtnRect", "Panel/BtnArea/NextBtn"},
                   {"m_WellDoneRect", "Panel/WellDone"},
                   {"m_NutRect", "Panel/NutLine"},
                   {"m_GoldProgressRect", "Panel/GoldProgress"},
                   {"m_BtnArea", "Panel/BtnArea"},
                   {"m_NutEffectRect", "Panel/NutEffect"},
                   {"m_StartPointRect", "Panel/FlyNut/StartPoint"},
                   {"m_ThemeImage", "Panel/ThemeProgress/Frame/Thumb"},
                   {"m_FlyNut", "Panel/FlyNut"},
                   {"m_FlyHitAni", lab},
                   {"m_FlyEffectAni", "Panel/NutEffect"},
                   {"m_GuidePanel", "Panel/BtnArea/GuidePanel"},
                   {"m_GuideOpenAni", "Panel/BtnArea/GuidePanel"},
                   {"m_Panel", "Panel"},
                   {"m_Shadow", "Shadow"}},
                  std::move(content));
}

// The skip button is plain words with no button picture, so it carries a white image at alpha 0
// with raycasts on. That invisible 440 by 100 area is what receives the tap; without it there
// would be nothing around the words to press.
J SpecialRecommondTemplate() {
    return Screen("SpecialRecommondPop", "SpecialRecommondPop",
                  {{"m_PlayBtn", "Panel/PlayBtn"}, {"m_SkipBtn", "Panel/SkipBtn"}},
                  J::array({Window(860, 980),
                            Object("Badge", J::array({Rect(260, 260, 0, 300), Picture("badge.png")})),
                            TitleObject("Panel/Title", "special_title", "Special level", 84, 760, 0, 120),
                            TextObject("Desc", "Panel/Desc", "special_desc", "Try a harder level for a bigger reward!",
                                       52, 700, 170, 0, -30),
                            IconButtonObject("PlayBtn", "Panel/PlayBtn", "button_mint.png", "icon_play.png", "special_play",
                                             "Play", 440, 160, 0, -220),
                            Object("SkipBtn", J::array({Rect(440, 100, 0, -380), Comp("ButtonCustomized"),
                                                        Comp("Image", {{"sprite", "builtin:white"},
                                                                       {"color", "#FFFFFF00"},
                                                                       {"raycastTarget", true}})}),
                                   J::array({TextObject("Text", "Panel/SkipBtn/Text", "special_skip", "No, thanks", 48,
                                                        420, 90, 0, 0, "#8A7A60")}))}));
}

// Yes spans -350 to -30 and No 30 to 350, even about the centre. The close button sits 50 in from
// the window's top right corner, here 430 - 50 = 380 and 380 - 50 = 330. The other windows with a
// close button keep the same inset, so a change of window size moves it too.
J SpecialExitTemplate() {
    return Screen(
        "SpecialExitPop", "SpecialExitPop",
        {{"m_CloseBtn", "Panel/CloseBtn"}, {"m_YesBtn", "Panel/YesBtn"}, {"m_NoBtn", "Panel/NoBtn"}},
        J::array({Window(860, 760),
                  TitleObject("Panel/Title", "special_exit_title", "Leave level?", 84, 700, 0, 230),
                  TextObject("Desc", "Panel/Desc", "special_exit_desc",
                             "If you leave now, this special level will be lost.", 50, 700, 200, 0, 30),
                  IconButtonObject("YesBtn", "Panel/YesBtn", "button_coral.png", "icon_check.png",
                                   "common_yes", "Yes", 320, 150, -190, -230),
                  IconButtonObject("NoBtn", "Panel/NoBtn", "button_mint.png", "icon_no.png", "common_no",
                                   "No", 320, 150, 190, -230),
                  CloseButton("CloseBtn", 380, 330)}));
}

J RateEvaluateTemplate() {
    J stars = J::array();
    J buttons = J::array(), images = J::array();
    // Both path lists are filled in the same pass, so an index means the same star in each: entry
    // 0 is Star1 and its On picture.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        const std::string path = "Panel/Stars/" + name;
        buttons.push_back(path);
        images.push_back(path + "/On");
        // Stars stand 150 apart from -300 to 300 and are 140 wide, leaving gaps of 10. The unlit
        // picture takes the raycasts for the button. The lit one lies over it at alpha 0, so a
        // star is lit by raising the alpha of On, without swapping pictures.
        stars.push_back(Object(name, J::array({Rect(140, 140, -300.0f + 150.0f * i, 0), Picture("star_off.png", kWhite, true),
                                               Comp("ButtonCustomized", {{"m_DownAnimClipName", ""}, {"m_UpAnimClipName", ""}})}),
                               J::array({Object("On", J::array({Rect(140, 140), Picture("star_on.png", "#FFFFFF00")}))})));
    }
    // Both start inactive. The glow is centred on the fifth star, whose x is -300 + 150 * 4 = 300,
    // and the spark sits at its upper right. They have to follow if the star spacing changes.
    J effects = J::array({Object("FiveStarEff1", J::array({Rect(300, 300, 300, 0), Picture("glow.png", "#FFE08ACC")}), J::array(), false),
                          Object("FiveStarEff2", J::array({Rect(90, 90, 360, 70), Picture("spark.png")}), J::array(), false)});
    // Effects go in before the stars so that they are drawn behind them.
    J row = J::array();
    for (auto& e : effects) row.push_back(e);
    for (auto& s : stars) row.push_back(s);
    // The curve path is relative to the Stars object that carries this animation, so it must match
    // the name built in the loop. Scale is 1 at both ends of the 1.2 seconds, so the loop repeats
    // without a jump.
    J idle = Animation(J::array({Clip("Idle", "Loop", 1.2f, ScaleCurves("Star5", {{0, 1}, {0.6f, 1.15f}, {1.2f, 1}}))}), "Idle");
    return Screen("RateEvaluatePop", "RateEvaluatePop",
                  {{"m_CloseBtn", "Panel/CloseBtn"},
                   {"m_StarBtnList", buttons},
                   {"m_StarImgList", images},
                   {"m_IdleAni", "Panel/Stars"},
                   {"m_FiveStarEff1", "Panel/Stars/FiveStarEff1"},
                   {"m_FiveStarEff2", "Panel/Stars/FiveStarEff2"}},
                  J::array({Window(880, 660),
                            TitleObject("Panel/Title", "rate_title", "Enjoying the game?", 80, 760, 0, 200),
                            TextObject("Desc", "Panel/Desc", "rate_desc", "Tap a star to rate us!", 54, 760, 100, 0, 70),
                            Object("Stars", J::array({Rect(800, 180, 0, -120), idle}), row),
                            CloseButton("CloseBtn", 390, 280)}));
}

// The object named Heart shows star_on.png, the same picture as a lit star on the rating screen,
// so a change to that picture shows in both places.
J RateThanksTemplate() {
    return Screen("RateThanksPop", "RateThanksPop",
                  {{"m_CloseBtn", "Panel/CloseBtn"}, {"m_OkBtn", "Panel/OkBtn"}},
                  J::array({Window(820, 660),
                            Object("Heart", J::array({Rect(150, 150, 0, 170), Picture("star_on.png")})),
                            TitleObject("Panel/Title", "rate_thanks_title", "Thank you!", 84, 700, 0, 40),
                            TextObject("Desc", "Panel/Desc", "rate_thanks_desc", "Thanks for your rating!",
                                       52, 700, 100, 0, -70),
                            IconButtonObject("OkBtn", "Panel/OkBtn", "button_mint.png", "icon_check.png",
                                             "common_ok", "OK", 360, 150, 0, -220),
                            CloseButton("CloseBtn", 360, 280)}));
}

// The notification prompt after a win: the bell, why to allow, Allow and close.
J NotificationTemplate() {
    // Written to the win folder, so its bell, button and check icon are the copies made there.
    return Screen(
        "NotificationPop", "NotificationPop", {{"m_CloseBtn", "Panel/CloseBtn"}, {"m_OkBtn", "Panel/OkBtn"}},
        J::array({Window(820, 720), Object("Bell", J::array({Rect(170, 170, 0, 190), Picture("bell.png")})),
                  TitleObject("Panel/Title", "notif_perm_title", "Turn on notifications", 72, 700, 0, 50),
                  TextObject("Desc", "Panel/Desc", "notif_perm_desc",
                             "Get reminders about daily rewards and new levels.", 48, 680, 150, 0, -80),
                  IconButtonObject("OkBtn", "Panel/OkBtn", "button_mint.png", "icon_check.png",
                                   "notif_perm_allow", "Allow", 360, 150, 0, -250),
                  CloseButton("CloseBtn", 360, 310)}));
}

} // namespace

// Each file name is the view name given to Screen plus .prefab; keep the two the same when adding
// a screen. The folder is made a std::string first because two C strings cannot be joined with +.
std::vector<WinArtText> WinArt::Templates() {
    return {{std::string(kWinFolder) + "/WinPop.prefab", TemplateText(WinPopTemplate())},
            {std::string(kWinFolder) + "/SpecialRecommondPop.prefab", TemplateText(SpecialRecommondTemplate())},
            {std::string(kWinFolder) + "/SpecialExitPop.prefab", TemplateText(SpecialExitTemplate())},
            {std::string(kWinFolder) + "/NotificationPop.prefab", TemplateText(NotificationTemplate())},
            {std::string(kRateFolder) + "/RateEvaluatePop.prefab", TemplateText(RateEvaluateTemplate())},
            {std::string(kRateFolder) + "/RateThanksPop.prefab", TemplateText(RateThanksTemplate())}};
}

// A picture name used in a template needs an entry here, or in Common, for that template's folder.
std::vector<WinArtPicture> WinArt::Pictures() {
    std::vector<WinArtPicture> out = Common(kWinFolder);
    // The temporary list lives until the loop ends, so its entries can be moved out and their
    // pixels are not copied.
    for (WinArtPicture& p : Common(kRateFolder)) out.push_back(std::move(p));
    const std::string win = kWinFolder;
    const std::string rate = kRateFolder;
    // Fills for the progress bars, alike but for the colour. The radius of 22 is half the height
    // of 44, which makes the ends fully round. The pale stripe, centred at 31, lies above the
    // middle line at 24 and reads as a shine.
    const auto bar = [](engine::Color c) {
        return Shapes(256, 48, {Rounded(128, 24, 252, 44, 22, c), Rounded(128, 31, 236, 12, 6, P::Hex(0xFFFFFF, 0.25f))});
    };
    // The radius of 30 is also the border the guide's tip passes for this picture; change both
    // together.
    out.push_back({win + "/bar_back.png", Shapes(96, 64, {Rounded(48, 32, 92, 60, 30, P::Hex(0x1F3B57, 0.85f))})});
    out.push_back({win + "/bar_gold.png", bar(P::Sun())});
    out.push_back({win + "/bar_mint.png", bar(P::Mint())});
    out.push_back({win + "/nut.png", Shapes(128, 128,
                                            {Hexagon(64, 61, 60, P::Hex(0x8E98A9)), Hexagon(64, 64, 56, P::Hex(0xC3CAD6)),
                                             Circle(64, 64, 22, P::Hex(0x5B6576)), Circle(64, 66, 18, P::Hex(0x8E98A9))})});
    out.push_back({win + "/coin.png", Shapes(128, 128,
                                             {Circle(64, 61, 60, P::Hex(0xD9962A)), Circle(64, 64, 56, P::Sun()),
                                              Circle(64, 64, 38, P::Hex(0xF0B23C)), Circle(58, 72, 12, P::Hex(0xFFFFFF, 0.35f))})});
    // Later shapes cover earlier ones: body, lid, then the ribbon from 10 to 142, which crosses
    // both and ends just above the lid's top at 131. The two loops of the bow and the knot between
    // them close the list.
    out.push_back({win + "/giftbox.png",
                   Shapes(160, 160, {Rounded(80, 58, 120, 96, 14, P::CoralDark()), Rounded(80, 62, 112, 88, 12, P::Coral()),
                                     Rounded(80, 114, 136, 34, 12, P::CoralDark()), Rounded(80, 117, 128, 28, 10, P::Coral()),
                                     Rounded(80, 76, 26, 132, 6, P::Sun()), Circle(62, 140, 16, P::Sun()),
                                     Circle(98, 140, 16, P::Sun()), Circle(80, 134, 10, P::Hex(0xF0B23C))})});
    // The white rounded square shows as an edge 5 pixels wide around the sand one: (94 - 84) / 2.
    out.push_back({win + "/thumb_frame.png", Shapes(96, 96, {Rounded(48, 48, 94, 94, 24, P::Hex(0xFFFFFF)),
                                                             Rounded(48, 48, 84, 84, 18, P::SandEdge())})});
    // 90 by 160 has nearly the proportions of the 100 by 178 Thumb rect it fills, so it is not
    // visibly stretched.
    out.push_back({win + "/thumb_empty.png", Shapes(90, 160, {Rounded(45, 80, 90, 160, 8, P::Hex(0xE2D3B0))})});
    // The buttons' icons, white under the template's tint.
    for (const char* icon : {"icon_home", "icon_next", "icon_play", "icon_check", "icon_no"})
        out.push_back({win + "/" + icon + ".png", Shapes(128, 128, UiIcons::Named(icon))});
    // The thank-you screen's button uses this icon, and that template lives in the rate folder, so
    // the win folder's copy is repeated here.
    out.push_back({rate + "/icon_check.png", Shapes(128, 128, UiIcons::Named("icon_check"))});
    out.push_back({win + "/pointer.png", Shapes(96, 96, {Circle(48, 48, 44, P::Hex(0xFFFFFF, 0.5f)), Circle(48, 48, 28, P::White())})});
    {
        engine::PixelData badge = Badge();
        out.push_back({win + "/badge.png", std::move(badge)});
    }
    // A sun-coloured bell with its clapper and a coral dot: something new is waiting.
    out.push_back({win + "/bell.png",
                   Shapes(160, 160, {Circle(80, 28, 13, P::Hex(0xD9962A)), Rounded(80, 78, 92, 76, 34, P::Hex(0xD9962A)),
                                     Circle(80, 100, 46, P::Hex(0xD9962A)), Circle(80, 148, 9, P::Hex(0xD9962A)),
                                     Rounded(80, 80, 84, 72, 30, P::Sun()), Circle(80, 100, 42, P::Sun()),
                                     Rounded(80, 46, 132, 26, 13, P::Hex(0xD9962A)), Rounded(80, 48, 124, 20, 10, P::Sun()),
                                     Circle(64, 108, 12, P::Hex(0xFFFFFF, 0.35f)), Circle(124, 130, 22, P::CoralDark()),
                                     Circle(124, 131, 19, P::Coral())})});
    out.push_back({rate + "/star_off.png", Star(false)});
    out.push_back({rate + "/star_on.png", Star(true)});
    {
        // Starts from an empty picture because the star is painted by DrawStar and is not one of
        // the shapes passed to Shapes.
        engine::PixelData spark = Shapes(96, 96, {});
        DrawStar(spark, 48, 48, 44, P::Hex(0xFFFFFF, 0.9f));
        out.push_back({rate + "/spark.png", std::move(spark)});
    }
    return out;
}

// Templates and pictures are all built in memory before WriteUiFiles is called. Its result is
// returned as it is: false means failure, with the reason in error.
bool WinArt::WriteAll(const std::string& contentRoot, std::string& error) {
    return WriteUiFiles(contentRoot, Templates(), Pictures(), error);
}

} // namespace tools
