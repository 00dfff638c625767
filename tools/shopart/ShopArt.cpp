/*
 * Builds the art of the shop, theme and reward screens in code: UI templates as JSON text and
 * pictures as pixel buffers. Small helpers such as Icon, Plain and PriceButton make objects,
 * larger ones join them into rows and cards, and one function per screen ties its components'
 * fields to objects by path. Those paths are plain strings, so an object's name, its place in the
 * tree and the bindings that mention it must change together. Templates and Pictures gather the
 * results under the content folders, and WriteAll hands both to the file writer. Templates name
 * textures without a folder, so Pictures adds shared pictures to each folder that uses them.
 */
#include "tools/shopart/ShopArt.h"

#include <algorithm>
#include <cmath>

#include "tools/uiart/UiIcons.h"
#include "tools/uiart/UiTemplate.h"
#include "tools/winart/WinArt.h"

namespace tools {
namespace {

using J = UiJson;
using P = UiPalette;

// Relative to the content root that WriteAll is given. The prefix is used for templates and
// pictures alike, which puts a template next to the textures it names.
constexpr const char* kShopFolder = "shop/prefabs";
constexpr const char* kThemeFolder = "theme/prefabs";
constexpr const char* kRewardFolder = "reward/prefabs";
constexpr const char* kFaint = "#8A7A60";
constexpr const char* kSandBg = "#FBF5E6";
constexpr const char* kSea = "#2E6FA7";

// ---- Pictures ----

// A ring along a rounded rectangle's edge, `thickness` wide, leaving the inside clear.
void DrawFrame(engine::PixelData& p, float w, float h, float r, float thickness, const engine::Color& c) {
    // The shape is centred in the picture. Pixels are measured at their middle, hence the 0.5
    // added to x and y.
    const float cx = p.width / 2.0f, cy = p.height / 2.0f;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // How far the pixel lies beyond the centre of the nearest corner's circle, on each
            // axis. With w = 94 and r = 26 that centre is 47 - 26 = 21 from the middle, so a pixel
            // 40 to the side has qx = 19.
            const float qx = std::fabs(x + 0.5f - cx) - (w / 2 - r);
            const float qy = std::fabs(y + 0.5f - cy) - (h / 2 - r);
            const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            // Signed distance to the outline: negative inside, 0 on the edge, positive outside.
            // The root handles the corners, and the second term takes over inside the straight
            // parts, where both ox and oy are 0.
            const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
            // Inside the outline and outside the inner edge.
            Blend(p, x, y, c, std::min(0.5f - d, 0.5f + d + thickness));
        }
}

// A ring of a circle, centred in the picture.
void DrawRing(engine::PixelData& p, float cx, float cy, float radius, float thickness, const engine::Color& c) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Distance from the middle line of the band, so `radius` is the middle of the ring and
            // not its outer edge: radius 24 with thickness 12 covers 18 to 30.
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
            // Half coverage falls on the band's edges, which gives them a soft step one pixel
            // wide. Far from the band the value drops below 0, so the drawing relies on Blend
            // adding nothing there.
            Blend(p, x, y, c, 0.5f + thickness / 2 - std::fabs(d));
        }
}

// Undo: an arrow turning back on a sea-blue disc.
engine::PixelData UndoIcon() {
    // y grows upwards in these pictures. The dark disc reaches from 1 to 121 and the lighter one
    // from 7 to 121, so they meet at the top and a dark rim 6 high shows at the bottom. The other
    // round icons get their rim in the same way.
    engine::PixelData p = Shapes(128, 128, {Circle(64, 61, 60, P::Deep()), Circle(64, 64, 57, P::Sea())});
    constexpr float kPi = 3.14159265358979f;
    // Three quarters of a ring, from the top round to the left, drawn as short bars.
    const float r = 30.0f;
    glm::vec2 prev{64 + r * std::cos(kPi * 0.5f), 64 + r * std::sin(kPi * 0.5f)};
    for (int i = 1; i <= 24; ++i) {
        // Each step turns 11.25 degrees clockwise: from 90 degrees at the top, past the right side
        // and the bottom, to -180 degrees at the left after 24 steps.
        const float a = kPi * 0.5f - static_cast<float>(i) * (kPi * 1.5f / 24.0f);
        const glm::vec2 q{64 + r * std::cos(a), 64 + r * std::sin(a)};
        DrawSegment(p, prev, q, 7.0f, P::White());
        // Each bar starts where the last one ended, so the arc has no gaps.
        prev = q;
    }
    // The head at the ring's start, pointing left.
    DrawPolygon(p, {{40, 94}, {68, 114}, {68, 74}}, P::White());
    return p;
}

// Extra bolt: a bolt with two nuts on a mint disc, and a plus.
engine::PixelData BoltIcon() {
    // The shapes go from back to front: disc, bolt, two nuts, then the small white disc the plus
    // stands on. A different order would hide the nuts behind the bolt.
    engine::PixelData p = Shapes(128, 128,
                                 {Circle(64, 61, 60, P::MintDark()), Circle(64, 64, 57, P::Mint()),
                                  Rounded(58, 64, 16, 84, 8, P::Deep()), Hexagon(58, 46, 20, P::Coral()),
                                  Hexagon(58, 70, 20, P::Sun()), Circle(96, 94, 18, P::White())});
    // Two bars of length 16 that cross at 96, 94, the middle of the white disc. Move them together
    // with that disc.
    DrawSegment(p, {88, 94}, {104, 94}, 3.5f, P::MintDark());
    DrawSegment(p, {96, 86}, {96, 102}, 3.5f, P::MintDark());
    return p;
}

// No ads: a screen crossed out on a coral disc.
engine::PixelData NoAdsIcon() {
    // The screen's outline is a white rectangle with a coral one, 12 smaller each way, laid over
    // it, which leaves a border 6 wide. The inner colour has to equal the disc's colour to look
    // like a hole.
    engine::PixelData p = Shapes(128, 128,
                                 {Circle(64, 61, 60, P::CoralDark()), Circle(64, 64, 57, P::Coral()),
                                  Rounded(64, 66, 64, 46, 8, P::White()), Rounded(64, 66, 52, 34, 5, P::Coral()),
                                  Rounded(64, 38, 24, 8, 3, P::White())});
    DrawRing(p, 64, 64, 44, 8, P::White());
    // Drawn last so the stroke runs over the screen and joins the ring at both ends.
    DrawSegment(p, {34, 96}, {94, 32}, 5.0f, P::White());
    return p;
}

// A rewarded video: a play mark on a white screen.
engine::PixelData VideoIcon() {
    // The grey rectangle lies 2 lower than the white one of the same size and shows as a thin edge
    // below it.
    engine::PixelData p = Shapes(96, 96, {Rounded(48, 46, 84, 64, 14, P::Hex(0xD9DDE3)), Rounded(48, 48, 84, 64, 14, P::White())});
    // The tip at 64, 48 is level with the middle of the white screen, so the mark points right and
    // sits centred in height.
    DrawPolygon(p, {{38, 32}, {38, 64}, {64, 48}}, P::CoralDark());
    return p;
}

// A padlock in deep blue with a sun-coloured keyhole.
engine::PixelData LockIcon() {
    // Starts from a clear canvas, because the ring must be drawn before the body and Shapes paints
    // just the shapes it is given. The body is therefore made as a second picture and laid on top.
    engine::PixelData p = Shapes(128, 128, {});
    DrawRing(p, 64, 78, 24, 12, P::Deep());
    // The body covers y from 16 to 76. The ring, centred at 78, reaches down to 48, so its lower
    // part disappears behind the body and the rest looks like a shackle. The keyhole is a disc
    // with a slot that overlaps its lower edge.
    engine::PixelData body = Shapes(128, 128, {Rounded(64, 46, 76, 60, 12, P::Deep()), Rounded(64, 48, 68, 52, 10, P::Sea()),
                                               Circle(64, 54, 9, P::Sun()), Rounded(64, 42, 8, 18, 4, P::Sun())});
    // The body goes over the ring's lower half.
    for (size_t i = 0; i < body.rgba.size(); i += 4) {
        // The body's own alpha becomes the coverage, while the colour is passed with alpha 1.
        // Putting the alpha into both would count it twice and thin out the soft edges.
        const float a = body.rgba[i + 3] / 255.0f;
        if (a <= 0.0f) continue;
        const int idx = static_cast<int>(i / 4);
        // Turns the running pixel index back into a column and a row: index 300 is x = 44, y = 2.
        // The width 128 is written out here, so both canvases must keep that size.
        Blend(p, idx % 128, idx / 128,
              engine::Color(body.rgba[i] / 255.0f, body.rgba[i + 1] / 255.0f, body.rgba[i + 2] / 255.0f, 1.0f), a);
    }
    return p;
}

// The in-use mark: a white tick on a mint disc.
engine::PixelData CheckIcon() {
    engine::PixelData p = Shapes(96, 96, {Circle(48, 46, 44, P::MintDark()), Circle(48, 48, 41, P::Mint())});
    // The two strokes share the point 42, 36, the low corner of the tick, so they join without a
    // gap.
    DrawSegment(p, {28, 50}, {42, 36}, 6.0f, P::White());
    DrawSegment(p, {42, 36}, {68, 64}, 6.0f, P::White());
    return p;
}

// Draws the outline of a theme cell with a clear middle, so the preview behind it stays visible.
engine::PixelData Frame(engine::Color c, float thickness) {
    engine::PixelData p = Shapes(96, 96, {});
    // A 94 wide outline on a 96 canvas leaves one pixel on each side for the soft edge. A thicker
    // frame grows inwards, as the outline stays put.
    DrawFrame(p, 94, 94, 26, thickness, c);
    return p;
}

// What the shop, theme and reward folders share with the screens after a win.
std::vector<ShopArtPicture> FromWinArt(const std::string& folder, std::initializer_list<const char*> names) {
    std::vector<ShopArtPicture> out;
    // Makes the complete set of win pictures on each call, and Pictures calls this three times.
    // The names are then looked up in that set.
    const std::vector<WinArtPicture> win = WinArt::Pictures();
    for (const char* name : names) {
        const std::string from = std::string("win/prefabs/") + name;
        // A name that isn't found is passed over without an error, so the result can be shorter
        // than the list of names. After renaming a win picture, check the names passed by
        // Pictures, or a template will ask for a texture that isn't written.
        const auto it = std::find_if(win.begin(), win.end(), [&](const WinArtPicture& p) { return p.path == from; });
        if (it != win.end()) out.push_back({folder + "/" + name, it->pixels});
    }
    return out;
}

// ---- Templates ----

J Fill(const std::string& color, bool raycast = false) {
    // A flat area of colour made from the built-in white sprite. With the colour #FFFFFF00 and
    // raycast on, it draws nothing but still catches touches, which the link buttons, the theme
    // cells and the scroll area make use of.
    return Comp("Image", {{"sprite", "builtin:white"}, {"color", color}, {"raycastTarget", raycast}});
}

// `active` false puts the object into the template switched off. CommonCard uses this to keep all
// four goods icons while showing one.
J Icon(const std::string& name, const std::string& texture, float size, float x, float y, bool active = true) {
    return Object(name, J::array({Rect(size, size, x, y), Picture(texture)}), J::array(), active);
}

// Takes the text as it is, without the text key that TextObject gets. It suits numbers and prices
// that a screen fills in; the text given here is a placeholder, such as "0" or "$0.99".
J Plain(const std::string& name, float w, float h, float x, float y, const std::string& text, int size,
        const std::string& color = kUiInk) {
    return Object(name, J::array({Rect(w, h, x, y), Label(text, size, color)}));
}

// A button whose label is a plain text the screen writes (a price).
J PriceButton(const std::string& name, const std::string& texture, float w, float h, float x, float y) {
    // The label must stay named "Text": bundle rows, goods cards and the remove-ads popup bind
    // their price field to that child by path. It is 40 smaller than the button in both
    // directions, so a long price keeps clear of the edges.
    return Object(name, J::array({Rect(w, h, x, y), Picture(texture, kUiWhite, true, 56), Comp("ButtonCustomized")}),
                  J::array({Plain("Text", w - 40, h - 40, 0, 6, "$0.99", 56, kUiWhite)}));
}

// The quiet "Collect" under a popup's main button: the gift and the word in the faint ink.
constexpr float kLinkWidth = 360;
// Returns the two children as an array, not an object, so the caller decides what holds them: the
// gold box puts them in a Row, the theme popup straight into its button. `path` must be the path
// of that holder, since the text's own path is built from it.
J CollectLinkRow(const std::string& path) {
    constexpr float kIcon = 56;
    // The icon's centre lies at -180 + 20 + 28 = -132, so it spans -160 to -104. The text is 360 -
    // 40 - 56 = 264 wide around 32, from -100 to 164, which leaves a gap of 4 between the two.
    return J::array({Object("Icon", J::array({Rect(kIcon, kIcon, -kLinkWidth / 2 + 20 + kIcon / 2, 0),
                                              Picture("icon_gift.png", kFaint)})),
                     TextObject("Text", path + "/Text", "goldbox_collect", "Collect", 52, kLinkWidth - 40 - kIcon, 90,
                                kIcon / 2 + 4, 0, kFaint)});
}

// A row for the vertical list of the shop: its height in the layout.
J RowLayout(float height) { return Comp("LayoutElement", {{"preferredHeight", height}, {"minHeight", height}}); }

// The top bar of a full-screen page: the title, the close button and the asset labels.
J TopBar(const std::string& titleKey, const std::string& title, J labels) {
    // The title sits at y = 70, in the upper half of the bar, and the labels are expected in the
    // lower half; both pages move theirs to y = -70 before passing them in.
    J children = J::array({Object("Bg", J::array({Stretch(), Fill(kSea)})),
                           TitleObject("Panel/TopBar/Title", titleKey, title, 84, 640, 0, 70, kUiWhite),
                           CloseButton("CloseBtn", 440, 70)});
    for (auto& l : labels) children.push_back(l);
    // Hung from the top edge with its centre 160 below it, so the 320 high bar fills the top of
    // the page. ScrollArea's insets are worked out for this height.
    return Object("TopBar", J::array({Rect(1080, 320, 0, -160, Vec(0.5f, 1))}), std::move(children));
}

// A scrolling area under the top bar, its content filled by the screen or a layout.
J ScrollArea(const std::string& path, J content, J viewportExtra = J::array()) {
    // Stretched over the parent, then made 40 narrower and 360 shorter and moved down by 160. That
    // puts the top edge 180 + 160 = 340 below the page's top, 20 under the 320 high bar, and the
    // bottom edge 180 - 160 = 20 above the page's bottom.
    J comps = J::array({Comp("RectTransform", {{"anchorMin", Vec(0, 0)},
                                               {"anchorMax", Vec(1, 1)},
                                               {"sizeDelta", Vec(-40, -360)},
                                               {"anchoredPosition", Vec(0, -160)}}),
                        Fill("#FFFFFF00", true), Comp("RectMask2D"),
                        Comp("ScrollRect", {{"horizontal", false},
                                            {"vertical", true},
                                            {"movementType", "Clamped"},
                                            {"content", path + "/Content"},
                                            {"viewport", path}})});
    // Extra components join the scroll view on the same object. The theme page adds its recycling
    // grid here; the shop adds nothing.
    for (auto& c : viewportExtra) comps.push_back(c);
    // The child passed in has to be named "Content", because the scroll component's content field
    // points to that name under `path`.
    return Object("Viewport", std::move(comps), J::array({std::move(content)}));
}

J ShopGroup(const std::string& name, const std::string& path, const std::string& key, const std::string& text) {
    // The layout height repeats the rectangle's 130; change both together, or the list will give
    // the heading a different space than it was drawn for. The item component gets the ribbon and
    // its text so it can reach both rectangles.
    return Object(name, J::array({Rect(1000, 130), RowLayout(130),
                                  Comp("ShopGroupItem", {{"m_TitleBgRectTrans", path + "/TitleBg"},
                                                         {"m_TitleTextRectTrans", path + "/TitleBg/Text"}})}),
                  J::array({Object("TitleBg", J::array({Rect(360, 100, 0, 0), Picture("ribbon.png", kUiWhite, false, 44)}),
                                   J::array({TextObject("Text", path + "/TitleBg/Text", key, text, 60, 300, 90, 0, 4,
                                                        kUiWhite)}))}));
}

// One bundle row: the big count (gold or building coins) with its icon, the undos and the bolts,
// the no-ads badge where the bundle removes adverts, and the price button.
J BundleRow(const std::string& name, const std::string& path, const std::string& productId, int rewardType,
            bool coin, bool noAds, const std::string& titleKey = {}, const std::string& title = {}) {
    // `coin` picks the picture and `rewardType` is what the component gets, and nothing here ties
    // the two together. The callers pass 0 with a coin and 1 with a nut; keep to that pairing, or
    // the icon will show another reward than the field.
    J children = J::array({Icon("MainIcon", coin ? "coin.png" : "nut.png", 130, -380, 10),
                           Plain("MainNum", 260, 100, -200, 10, "0", 72),
                           Icon("UndoIcon", "undo.png", 84, -20, 34), Plain("UndoNum", 130, 70, 70, 34, "x0", 48),
                           Icon("BoltIcon", "bolt.png", 84, -20, -50), Plain("BoltNum", 130, 70, 70, -50, "x0", 48),
                           PriceButton("BuyBtn", "button_mint.png", 300, 140, 320, -10)});
    // Just a badge: no field of the component points to it, so leaving it out breaks no binding.
    if (noAds) children.push_back(Icon("NoAds", "noads.png", 80, 210, 60));
    // An empty key means a row without a ribbon. The title text matters only together with a key.
    if (!titleKey.empty())
        children.push_back(Object("Tag", J::array({Rect(300, 64, -300, 104), Picture("ribbon.png", kUiWhite, false, 30)}),
                                  J::array({TextObject("Text", path + "/Tag/Text", titleKey, title, 40, 270, 56, 0, 2,
                                                       kUiWhite)})));
    // The ribbon is centred at 104 and 64 high, so its top is at 136. Half of 280 is 140, which
    // holds it; half of 240 is 120, which would let it stick out of the card.
    const float height = titleKey.empty() ? 240.0f : 280.0f;
    // The height goes into both the rectangle and the layout element, because the list sets each
    // row's height from the layout element. The three count fields and the price point to children
    // made above, so their names are fixed.
    return Object(name,
                  J::array({Rect(1000, height), Picture("card.png", kUiWhite, false, 40), RowLayout(height),
                            Comp("ShopBundleItem", {{"m_ProductId", productId},
                                                    {"m_RewardType", rewardType},
                                                    {"m_PurchaseBtn", path + "/BuyBtn"},
                                                    {"m_CoinOrNutNumText", path + "/MainNum"},
                                                    {"m_UndoNumText", path + "/UndoNum"},
                                                    {"m_BoltNumText", path + "/BoltNum"},
                                                    {"m_PriceText", path + "/BuyBtn/Text"}})}),
                  std::move(children));
}

// One single-goods card of the grid: the icons of all four kinds (the row shows its own), the
// count and the price button.
J CommonCard(const std::string& name, const std::string& path, const std::string& productId, const std::string& type) {
    // Compares the card's type with the type each icon stands for and switches on the one that
    // matches. For "Undo" that is UndoIcon; a type that matches none of the four would leave the
    // card without a picture.
    auto icon = [&](const char* n, const char* tex, const char* t) { return Icon(n, tex, 150, 0, 100, type == t); };
    // All four icons are bound, shown or not, so each field finds its object whatever the card
    // sells.
    return Object(name,
                  J::array({Rect(310, 400), Picture("card.png", kUiWhite, false, 40),
                            Comp("ShopCommonItem", {{"m_ProductId", productId},
                                                    {"m_ProductType", type},
                                                    {"m_BoltImgGameObj", path + "/BoltIcon"},
                                                    {"m_UndoImgGameObj", path + "/UndoIcon"},
                                                    {"m_NutImgGameObj", path + "/NutIcon"},
                                                    {"m_CoinImgGameObj", path + "/CoinIcon"},
                                                    {"m_PurchaseBtn", path + "/BuyBtn"},
                                                    {"m_GoodsNumText", path + "/Num"},
                                                    {"m_GoodsPriceText", path + "/BuyBtn/Text"}})}),
                  J::array({icon("BoltIcon", "bolt.png", "ExtraContainer"), icon("UndoIcon", "undo.png", "Undo"),
                            icon("NutIcon", "nut.png", "BuildingCoin"), icon("CoinIcon", "coin.png", "GoldCoin"),
                            Plain("Num", 260, 80, 0, -20, "x0", 56),
                            PriceButton("BuyBtn", "button_mint.png", 250, 120, 0, -120)}));
}

J ShopPageTemplate() {
    // The path at which the scroll content ends up in the finished screen. The bindings below are
    // built from it, so moving the viewport or the content means changing this string as well.
    const std::string content = "Panel/Viewport/Content";
    // The starter pack is the one gold bundle: reward type 0, a coin picture, no badge, and the
    // ribbon that makes its row 280 high.
    J rows = J::array({ShopGroup("BundleTitle", content + "/BundleTitle", "shop_bundles", "Bundles"),
                       BundleRow("StarterRow", content + "/StarterRow", "zindrel_bundle1_starter", 0, true, false,
                                 "shop_starter", "Starter pack")});
    // The order decides the rows: entry 0 becomes BundleRow2, entry 4 BundleRow6, matching the
    // number inside each product name.
    const char* bundles[] = {"zindrel_bundle2_shore", "zindrel_bundle3_lagoon", "zindrel_bundle4_grove",
                             "zindrel_bundle5_peak", "zindrel_bundle6_tidal"};
    J bundlePaths = J::array();
    for (int i = 0; i < 5; ++i) {
        const std::string name = "BundleRow" + std::to_string(i + 2);
        // The path is noted next to the making of the row, so the list bound to the page has the
        // same order as the rows on screen.
        bundlePaths.push_back(content + "/" + name);
        rows.push_back(BundleRow(name, content + "/" + name, bundles[i], 1, false, true));
    }
    rows.push_back(ShopGroup("ItemTitle", content + "/ItemTitle", "shop_items", "Items"));
    J cards = J::array(), cardPaths = J::array();
    // The first word goes into the card's name and product id, the second is the goods type that
    // CommonCard compares. The pair "nuts" and "BuildingCoin" gives Card_nuts_1 to Card_nuts_3
    // with the ids zindrel_nuts_1 to zindrel_nuts_3.
    const std::pair<const char*, const char*> kinds[] = {
        {"bolt", "ExtraContainer"}, {"undo", "Undo"}, {"nuts", "BuildingCoin"}, {"coins", "GoldCoin"}};
    for (const auto& [kind, type] : kinds)
        for (int i = 1; i <= 3; ++i) {
            const std::string name = std::string("Card_") + kind + "_" + std::to_string(i);
            // The cards become children of the "Cards" object made after this loop, so that
            // object's name is part of the path already here.
            const std::string path = content + "/Cards/" + name;
            cardPaths.push_back(path);
            cards.push_back(CommonCard(name, path, std::string("zindrel_") + kind + "_" + std::to_string(i), type));
        }
    // Four rows of three cards.
    const float gridHeight = 4 * 400 + 3 * 30;
    // Three cards of 310 and two gaps of 35 fill the width of 1000 exactly. Twelve cards in three
    // columns need four rows, 1690 high with their gaps; a fifth kind of goods means raising the
    // row count in gridHeight, since the list takes the height from there and doesn't look at the
    // cards.
    rows.push_back(Object("Cards",
                          J::array({Rect(1000, gridHeight), RowLayout(gridHeight),
                                    Comp("GridLayoutGroup", {{"cellSize", Vec(310, 400)},
                                                             {"spacing", Vec(35, 30)},
                                                             {"constraint", "FixedColumnCount"},
                                                             {"constraintCount", 3},
                                                             {"childAlignment", "UpperCenter"}})}),
                          std::move(cards)));
    // Anchored and pivoted at its top edge, so the list grows downwards from the top of the
    // viewport. Its height starts at 0 and comes from the size fitter, which adds up the rows'
    // preferred heights. The layout group controls height but not width, so each row keeps the
    // width of its own rectangle.
    J list = Object("Content",
                    J::array({Comp("RectTransform", {{"anchorMin", Vec(0.5f, 1)},
                                                     {"anchorMax", Vec(0.5f, 1)},
                                                     {"pivot", Vec(0.5f, 1)},
                                                     {"sizeDelta", Vec(1000, 0)},
                                                     {"anchoredPosition", Vec(0, 0)}}),
                              Comp("VerticalLayoutGroup", {{"spacing", 24.0f},
                                                           {"padding", J::array({0, 0, 20, 40})},
                                                           {"childAlignment", "UpperCenter"},
                                                           {"childControlWidth", false},
                                                           {"childControlHeight", true},
                                                           {"childForceExpandWidth", false},
                                                           {"childForceExpandHeight", false}}),
                              Comp("ContentSizeFitter", {{"verticalFit", "PreferredSize"}})}),
                    std::move(rows));
    J labels = J::array({AssetLabel("GoldLab", "Panel/TopBar/GoldLab", "GoldCoin", "coin.png", -210),
                         AssetLabel("BuildingLab", "Panel/TopBar/BuildingLab", "BuildingCoin", "nut.png", 210)});
    // Replaces the position AssetLabel gave each label with one in the bar's lower half, gold on
    // the left and building coins on the right. This relies on the label's first component being
    // its rectangle; with another component in front, the write would land in the wrong fields.
    for (auto& l : labels) l["components"][0]["fields"]["anchoredPosition"] = Vec(l["name"] == "GoldLab" ? -210 : 210, -70);
    // The page gets the gold bundle as a single item and the nut bundles, cards and headings as
    // lists. A row that is added above but not put into one of these lists would be drawn without
    // the page having a reference to it.
    return Screen("ShopPage", "ShopPage",
                  {{"m_CoinBundleItem", content + "/StarterRow"},
                   {"m_NutBundleItemList", bundlePaths},
                   {"m_CommonItemList", cardPaths},
                   {"m_GroupItemList", J::array({content + "/BundleTitle", content + "/ItemTitle"})},
                   {"m_CloseBtn", "Panel/TopBar/CloseBtn"},
                   {"m_GoldCoinLab", "Panel/TopBar/GoldLab"},
                   {"m_BuildingCoinLab", "Panel/TopBar/BuildingLab"}},
                  J::array({Object("Bg", J::array({Stretch(), Fill(kSandBg, true)})),
                            TopBar("shop_title", "Shop", std::move(labels)), ScrollArea("Panel/Viewport", std::move(list))}),
                  "Top");
}

// A count of the reward popup: an icon with its label below.
J RewardIcon(const std::string& name, const std::string& path, const std::string& texture, float x, float y) {
    // The count is the object "Num", which carries both the label and the RewardPopItem component,
    // and that component points back at its own object. The popup binds the outer object as the
    // thing to move and "Num" as the thing to write to.
    return Object(name, J::array({Rect(200, 200, x, y)}),
                  J::array({Object("Img", J::array({Rect(180, 180, 0, 0), Picture(texture)})),
                            Object("Num", J::array({Rect(240, 80, 0, -130), Label("+0", 60),
                                                    Comp("RewardPopItem", {{"m_NumText", path + "/Num"}})}))}));
}

// A place without a picture: just a small rectangle whose position other components read.
J Point(const std::string& name, float x, float y) { return Object(name, J::array({Rect(10, 10, x, y)})); }

J ShopRewardTemplate() {
    const std::string w = "Panel/Window";
    // The Points object has no size and sits at the window's centre, so its children use the same
    // coordinates as the reward icons beside it, and an icon can take over a point's position
    // directly. Bundles use three places at -260, 0 and 260, single goods the middle one. Coin and
    // Nut start at the same place, because a bundle brings one or the other.
    return Screen("ShopRewardPop", "ShopRewardPop",
                  {{"m_NoAdImgRectTrans", w + "/NoAd"},
                   {"m_BoltImgRectTrans", w + "/Bolt"},
                   {"m_UndoImgRectTrans", w + "/Undo"},
                   {"m_NutImgRectTrans", w + "/Nut"},
                   {"m_CoinImgRectTrans", w + "/Coin"},
                   {"m_NutBundleNutPos", w + "/Points/NutBundleNut"},
                   {"m_NutBundleUndoPos", w + "/Points/NutBundleUndo"},
                   {"m_NutBundleBoltPos", w + "/Points/NutBundleBolt"},
                   {"m_CoinBundleCoinPos", w + "/Points/CoinBundleCoin"},
                   {"m_CoinBundleUndoPos", w + "/Points/CoinBundleUndo"},
                   {"m_CoinBundleBoltPos", w + "/Points/CoinBundleBolt"},
                   {"m_SingleGoodsCommonPos", w + "/Points/SingleGoods"},
                   {"m_ContinueBtn", w + "/ContinueBtn"},
                   {"m_BoltItem", w + "/Bolt/Num"},
                   {"m_UndoItem", w + "/Undo/Num"},
                   {"m_NutItem", w + "/Nut/Num"},
                   {"m_CoinItem", w + "/Coin/Num"}},
                  J::array({Object("Window", J::array({Rect(900, 1000, 0, 0), Picture("panel.png", kUiWhite, true, 56)}),
                                   J::array({Object("Glow", J::array({Rect(700, 700, 0, 60), Picture("glow.png", "#FFE08A")})),
                                             TitleObject(w + "/Title", "shop_reward_title", "Congratulations!", 84,
                                                        760, 0, 390),
                                             Object("Points", J::array({Rect(0, 0)}),
                                                    J::array({Point("NutBundleNut", -260, 90), Point("NutBundleUndo", 0, 90),
                                                              Point("NutBundleBolt", 260, 90),
                                                              Point("CoinBundleCoin", -260, 90),
                                                              Point("CoinBundleUndo", 0, 90),
                                                              Point("CoinBundleBolt", 260, 90),
                                                              Point("SingleGoods", 0, 90)})),
                                             RewardIcon("Coin", w + "/Coin", "coin.png", -260, 90),
                                             RewardIcon("Nut", w + "/Nut", "nut.png", -260, 90),
                                             RewardIcon("Undo", w + "/Undo", "undo.png", 0, 90),
                                             RewardIcon("Bolt", w + "/Bolt", "bolt.png", 260, 90),
                                             Icon("NoAd", "noads.png", 120, 0, -170),
                                             IconButtonObject("ContinueBtn", w + "/ContinueBtn", "button_mint.png",
                                                              "icon_next.png", "common_continue", "Continue", 440, 160,
                                                              0, -370, true)}))}),
                  "Top");
}

J RemoveAdTemplate() {
    const std::string w = "Panel/Window";
    // m_Text is the price label inside the button, not the description: PriceButton makes it as
    // "Text" with a placeholder price.
    return Screen("RemoveAdPop", "RemoveAdPop",
                  {{"m_CloseBtn", w + "/CloseBtn"}, {"m_YesBtn", w + "/YesBtn"}, {"m_Text", w + "/YesBtn/Text"}},
                  J::array({Object("Window", J::array({Rect(860, 900, 0, 0), Picture("panel.png", kUiWhite, true, 56)}),
                                   J::array({TitleObject(w + "/Title", "remove_ad_title", "Remove ads", 84, 640, 0, 330),
                                             Icon("Icon", "noads.png", 260, 0, 110),
                                             TextObject("Desc", w + "/Desc", "remove_ad_desc",
                                                        "Play without interstitial and banner ads.", 52, 700, 170, 0, -110),
                                             PriceButton("YesBtn", "button_mint.png", 440, 160, 0, -300),
                                             CloseButton("CloseBtn", 380, 400)}))}),
                  "Top");
}

J CoinHitAnimation() {
    // One bump in 0.2 seconds for the first clip, two in 0.4 for the second, the first of them
    // higher. Both start and end at scale 1, so a clip can be played again without the bar jumping
    // or staying enlarged.
    return Animation(J::array({Clip("FlyCoinHitOne", "Once", 0.2f, ScaleCurves("", {{0, 1}, {0.1f, 1.15f}, {0.2f, 1}})),
                               Clip("FlyCoinHitMore", "Once", 0.4f,
                                    ScaleCurves("", {{0, 1}, {0.1f, 1.25f}, {0.2f, 1}, {0.3f, 1.15f}, {0.4f, 1}}))}),
                     "");
}

// The coins that burst out of the box and fly to the coin bar, with their count.
J FlyCoinsObject(const std::string& path, float y) {
    // Switched off at first, like the coins, so nothing of the burst shows before it is played.
    J children = J::array({Object("Count", J::array({Rect(300, 100, 0, 200), Label("+100", 72, "#FFE08A")}), J::array(), false)});
    J coins = J::array(), points = J::array();
    constexpr float kPi = 3.14159265358979f;
    for (int i = 0; i < 9; ++i) {
        // A ring of eight around a centre coin.
        const float a = static_cast<float>(i) * kPi / 4.0f;
        // Coins 0 to 7 lie on a flattened ring, 120 wide and 90 high from the centre, and coin 8
        // in the middle. Coin 1 at 45 degrees gets x = round(84.85) = 85 and yy = round(63.64) =
        // 64; rounding keeps the template's numbers whole.
        const float x = i == 8 ? 0.0f : std::round(std::cos(a) * 120.0f);
        const float yy = i == 8 ? 0.0f : std::round(std::sin(a) * 90.0f);
        const std::string n = std::to_string(i);
        children.push_back(Point("Start" + n, x, yy));
        // Each coin begins at its start point, switched off and fully transparent.
        children.push_back(Object("Coin" + n, J::array({Rect(90, 90, x, yy), Picture("coin.png", "#FFFFFF00")}), J::array(), false));
        // Coins and start points are collected in the same turn of the loop, so entry i of one
        // list belongs to entry i of the other.
        points.push_back(path + "/Start" + n);
        coins.push_back(path + "/Coin" + n);
    }
    return Object("FlyCoins",
                  J::array({Rect(10, 10, 0, y), Comp("FlyCoins", {{"m_CountObj", path + "/Count"},
                                                                   {"m_CountText", path + "/Count"},
                                                                   {"m_ManyCoins", coins},
                                                                   {"m_StartPoints", points}})}),
                  std::move(children));
}

J GoldBoxTemplate() {
    const std::string box = "Panel/Box";
    // The box rises from where the win popup's gold bar stands in each of its layouts.
    auto pop = [](const char* name, float fromY) {
        // Each clip combines the two scale curves with a move in height. The box starts at 0.3 of
        // its size and at fromY, reaches its place slightly too large at 0.3 seconds and settles
        // to scale 1 at 0.45. ScaleCurves returns an array, so its two entries are taken out
        // singly to put the third curve beside them.
        return Clip(name, "Once", 0.45f,
                    J::array({ScaleCurves("", {{0, 0.3f}, {0.3f, 1.06f}, {0.45f, 1}})[0],
                              ScaleCurves("", {{0, 0.3f}, {0.3f, 1.06f}, {0.45f, 1}})[1],
                              {{"path", ""}, {"type", "RectTransform"}, {"property", "anchoredPosition.y"},
                               {"curve", Curve({{0, fromY}, {0.3f, 0}, {0.45f, 0}})}}}));
    };
    // "{0}" in the amount text is filled from the argument list, here with a sample of 100. The
    // advert button is put together by hand because it has an icon next to its text; its children
    // are placed off centre and mirrored for right-to-left languages.
    J boxChildren = J::array(
        {Window(880, 1040, 0), TitleObject(box + "/Title", "goldbox_title", "Gold box", 84, 700, 0, 410),
         Object("Reward", J::array({Rect(420, 420, 0, 130)}),
                J::array({Object("Glow", J::array({Rect(420, 420, 0, 0), Picture("glow.png", "#FFE08A")})),
                          Icon("Gift", "giftbox.png", 300, 0, 0)})),
         TextObject("Amount", box + "/Amount", "goldbox_desc", "Gold coins collected: {0}!", 56, 720, 110, 0, -130, kUiInk,
                    {"100"}),
         Object("AdBtn", J::array({Rect(540, 160, 0, -290), Picture("button_mint.png", kUiWhite, true, 56), Comp("ButtonCustomized"),
                                   Comp("RtlMirror")}),
                J::array({Icon("Icon", "video.png", 84, -190, 6),
                          TextObject("Text", box + "/AdBtn/Text", "goldbox_triple", "Collect x3", 60, 360, 120, 40, 6,
                                     kUiWhite)})),
         // The button is as wide as its row of the gift and the word.
         Object("NoAdBtn", J::array({Rect(kLinkWidth, 90, 0, -440), Fill("#FFFFFF00", true), Comp("ButtonCustomized")}),
                J::array({Object("Row", J::array({Rect(kLinkWidth, 90, 0, 0), Comp("RtlMirror")}),
                                 CollectLinkRow(box + "/NoAdBtn/Row"))}))});
    // CoinBar and FlyCoins are siblings of Box, not children, so the pop animation on Box doesn't
    // scale or move them, and coins can travel from the box to the bar in steady coordinates. The
    // flight ends at the bar's icon, while the hit animation sits on the bar itself.
    return Screen("GoldBoxPop", "GoldBoxPop",
                  {{"m_CollectWithAdBtn", box + "/AdBtn"},
                   {"m_CollectNoAdBtn", box + "/NoAdBtn"},
                   {"m_CollectNoAdBtnRect", box + "/NoAdBtn"},
                   {"m_CollectNoAdTextRect", box + "/NoAdBtn/Row"},
                   {"m_GoldNumText", box + "/Amount"},
                   {"m_FlyCoinBar", "Panel/CoinBar"},
                   {"m_FlyCoins", "Panel/FlyCoins"},
                   {"m_EndPos", "Panel/CoinBar/Icon"},
                   {"m_CoinArawdObj", box + "/Reward"},
                   {"m_PopAni", box}},
                  J::array({Object("Box", J::array({Rect(900, 1100, 0, 0),
                                                    Animation(J::array({pop("PopWithTheme", 84), pop("PopNoTheme", -18)}), "")}),
                                   std::move(boxChildren)),
                            // Over the win popup's gold label, so the coins land where the player counts them.
                            Object("CoinBar",
                                   J::array({Rect(360, 110, -250, -110, Vec(0.5f, 1)), Picture("bar_back.png", kUiWhite, false, 30),
                                             Comp("FlyCoinBar", {{"m_CountText", "Panel/CoinBar/Count"}, {"m_HitAni", "Panel/CoinBar"}}),
                                             CoinHitAnimation(), Comp("RtlMirror", {{"m_MirrorSelf", true}})}),
                                   J::array({Icon("Icon", "coin.png", 96, -130, 2), Plain("Count", 230, 100, 40, 0, "0", 56, kUiWhite)})),
                            FlyCoinsObject("Panel/FlyCoins", 130)}),
                  "Top");
}

J FreeCoinTemplate() {
    const std::string w = "Panel/Window";
    // The screen binds just its two buttons. The description's amount is a sample argument with no
    // field of its own here, and the claim button has the same build as the gold box's advert
    // button: clear of PriceButton, with a video icon and a mirrored layout.
    return Screen("FreeCoinPop", "FreeCoinPop", {{"m_CloseBtn", w + "/CloseBtn"}, {"m_ClaimBtn", w + "/ClaimBtn"}},
                  J::array({Object("Window", J::array({Rect(860, 900, 0, 0), Picture("panel.png", kUiWhite, true, 56)}),
                                   J::array({TitleObject(w + "/Title", "freecoin_title", "Free coins", 84, 640, 0,
                                                        330),
                                             Object("Glow", J::array({Rect(380, 380, 0, 110), Picture("glow.png", "#FFE08A")})),
                                             Icon("Coin", "coin.png", 220, 0, 110),
                                             TextObject("Desc", w + "/Desc", "freecoin_desc",
                                                        "Watch a video to get gold coins: {0}.", 52, 700, 150, 0, -100, kUiInk,
                                                        {"100"}),
                                             Object("ClaimBtn", J::array({Rect(480, 160, 0, -290),
                                                                          Picture("button_mint.png", kUiWhite, true, 56),
                                                                          Comp("ButtonCustomized"), Comp("RtlMirror")}),
                                                    J::array({Icon("Icon", "video.png", 84, -150, 6),
                                                              TextObject("Text", w + "/ClaimBtn/Text", "common_claim", "Claim",
                                                                         60, 280, 120, 50, 6, kUiWhite)})),
                                             CloseButton("CloseBtn", 380, 400)}))}),
                  "Top");
}

J ThemeItemTemplate() {
    // The paths are relative to the item's own root, such as "Level/Text", as the item is a
    // template of its own and not part of the page's tree. Locked, Level, CoinBtn and Selected
    // start switched off, so an untouched item shows its preview and border. The select button is
    // a clear area over the whole cell with empty names for its press animations, and the coin
    // button comes after it in the list.
    return Object("ThemeItem",
                  J::array({Rect(300, 540), Picture("cell.png", kUiWhite, false, 40),
                            Comp("ThemeItem", {{"levelTextObj", "Level"},
                                               {"lockedStateObj", "Locked"},
                                               {"selectedStateObj", "Selected"},
                                               {"selectBtn", "SelectBtn"},
                                               {"coinBtn", "CoinBtn"},
                                               {"previewImg", "Preview"},
                                               {"coinBtnText", "CoinBtn/Text"},
                                               {"levelText", "Level/Text"},
                                               {"borderObj", "Border"}})}),
                  J::array({Object("Preview", J::array({Rect(252, 448, 0, 20), Picture("thumb_empty.png")})),
                            Object("SelectBtn", J::array({Rect(300, 540), Fill("#FFFFFF00", true), Comp("ButtonCustomized",
                                                                                                      {{"m_DownAnimClipName", ""},
                                                                                                       {"m_UpAnimClipName", ""}})})),
                            Object("Locked", J::array({Rect(252, 448, 0, 20), Fill("#1F3B5799")}),
                                   J::array({Icon("Lock", "lock.png", 120, 0, 40)}), false),
                            Object("Level", J::array({Rect(240, 70, 0, -50), Picture("bar_back.png", kUiWhite, false, 30)}),
                                   J::array({TextObject("Text", "Level/Text", "common_level_with_value", "Level {0}", 44, 220,
                                                        64, 0, 0, kUiWhite, {"0"})}),
                                   false),
                            Object("CoinBtn", J::array({Rect(250, 100, 0, -220), Picture("button_coral.png", kUiWhite, true, 44),
                                                        Comp("ButtonCustomized")}),
                                   J::array({Icon("Coin", "coin.png", 64, -70, 4), Plain("Text", 140, 70, 30, 4, "0", 48, kUiWhite)}),
                                   false),
                            Object("Border", J::array({Rect(276, 472, 0, 20), Picture("frame.png", kUiWhite, false, 30)})),
                            Object("Selected", J::array({Rect(284, 480, 0, 20), Picture("frame_selected.png", kUiWhite, false, 30)}),
                                   J::array({Icon("Check", "check.png", 90, 100, 190)}), false)}));
}

J ThemePageTemplate() {
    // Just a rectangle fixed to the top left corner, with no layout group: the cells are placed by
    // the recycling grid on the viewport. Its height starts at 0.
    J grid = Object("Content", J::array({Comp("RectTransform", {{"anchorMin", Vec(0, 1)},
                                                                {"anchorMax", Vec(0, 1)},
                                                                {"pivot", Vec(0, 1)},
                                                                {"sizeDelta", Vec(1000, 0)}})}));
    J labels = J::array({AssetLabel("GoldLab", "Panel/TopBar/GoldLab", "GoldCoin", "coin.png", 0)});
    // Same step as in the shop page, with one label in the middle; it too needs the rectangle to
    // be the label's first component.
    labels[0]["components"][0]["fields"]["anchoredPosition"] = Vec(0, -70);
    // The grid's itemSize must equal the 300 by 540 of ThemeItemTemplate, as the two are written
    // separately. Three cells and two gaps take 3 * 300 + 2 * 70 = 1040, the width of the viewport
    // on a 1080 wide page. "ThemeItem.prefab" has to match the file name used in Templates.
    return Screen("ThemePage", "ThemePage",
                  {{"m_CloseBtn", "Panel/TopBar/CloseBtn"}, {"m_ThemeScroll", "Panel/Viewport"}, {"m_CoinAssetCtr", "Panel/TopBar/GoldLab"}},
                  J::array({Object("Bg", J::array({Stretch(), Fill(kSandBg, true)})),
                            TopBar("theme_title", "Themes", std::move(labels)),
                            ScrollArea("Panel/Viewport", std::move(grid),
                                       J::array({Comp("CanvasGroup", {{"alpha", 1.0f}}),
                                                 Comp("RecyclingGridView", {{"itemSize", Vec(300, 540)},
                                                                            {"columnCount", 3},
                                                                            {"cellSpacing", Vec(70, 40)}}),
                                                 Comp("ThemeScroll", {{"themeItemName", "ThemeItem.prefab"}})}))}),
                  "Middle");
}

J ThemePopTemplate() {
    const std::string w = "Panel/Window";
    // The clip fades by name, so the window must stay called "Window". It also needs its
    // CanvasGroup, which gives the whole window one alpha to animate.
    J fade = Animation(J::array({Clip("FadeOut", "Once", 0.2f, J::array({AlphaCurve("Window", {{0, 1}, {0.2f, 0}}),
                                                                         AlphaCurve("Shadow", {{0, 1}, {0.2f, 0}})}))}),
                       "");
    // FlyTheme stands beside Window, so the thumbnail stays visible while the window fades. It
    // starts at 0, 80, the centre of the frame in the window, where 300 by 534 leaves 15 at the
    // sides and 18 above and below inside the 330 by 570 frame. The flight bends by way of Control
    // to EndPoint and shrinks to a fifth of the size; move StartPoint, Thumb and Frame together.
    return Screen("ThemePop", "ThemePop",
                  {{"m_ThemeImg", "Panel/FlyTheme/Thumb"},
                   {"m_ChangeBtn", w + "/ChangeBtn"},
                   {"m_CollectBtn", w + "/CollectBtn"},
                   {"m_FlyThemeObj", "Panel/FlyTheme"},
                   {"m_FadeAni", "Panel"}},
                  J::array({Object("Window", J::array({Rect(880, 1320, 0, 0), Picture("panel.png", kUiWhite, true, 56),
                                                       Comp("CanvasGroup", {{"alpha", 1.0f}})}),
                                   J::array({TitleObject(w + "/Title", "theme_new", "New theme unlocked!", 80, 760, 0, 540),
                                             Object("Glow", J::array({Rect(760, 760, 0, 80), Picture("glow.png", "#FFE08A")})),
                                             Object("Frame", J::array({Rect(330, 570, 0, 80), Picture("frame_selected.png", kUiWhite,
                                                                                                       false, 30)})),
                                             IconButtonObject("ChangeBtn", w + "/ChangeBtn", "button_mint.png",
                                                              "icon_check.png", "theme_use", "Use", 420, 160, 0, -340),
                                             Object("CollectBtn", J::array({Rect(kLinkWidth, 100, 0, -500),
                                                                            Fill("#FFFFFF00", true), Comp("ButtonCustomized"),
                                                                            Comp("RtlMirror")}),
                                                    CollectLinkRow(w + "/CollectBtn"))})),
                            // The thumbnail flies from the popup down to the level screen's theme button.
                            Object("FlyTheme",
                                   J::array({Rect(0, 0), Comp("FlyObject", {{"m_MovePoint", "Panel/FlyTheme/Thumb"},
                                                                            {"m_StartPoint", "Panel/FlyTheme/StartPoint"},
                                                                            {"m_EndPoint", "Panel/FlyTheme/EndPoint"},
                                                                            {"m_ControlPointList",
                                                                             J::array({"Panel/FlyTheme/Control"})},
                                                                            {"interval", 0.6f},
                                                                            {"m_OriginScale", 1.0f},
                                                                            {"m_TargetScale", 0.2f}})}),
                                   J::array({Point("StartPoint", 0, 80), Point("Control", 300, 300), Point("EndPoint", 420, -820),
                                             Object("Thumb", J::array({Rect(300, 534, 0, 80), Picture("thumb_empty.png")}))})),
                            fade}),
                  "Middle");
}

} // namespace

// Builds the texts anew on each call and keeps no state. A new screen needs an entry here to be
// written, and its textures need entries in Pictures for the same folder.
std::vector<ShopArtText> ShopArt::Templates() {
    const std::string shop = kShopFolder, theme = kThemeFolder, reward = kRewardFolder;
    return {{shop + "/ShopPage.prefab", TemplateText(ShopPageTemplate())},
            {shop + "/ShopRewardPop.prefab", TemplateText(ShopRewardTemplate())},
            {shop + "/RemoveAdPop.prefab", TemplateText(RemoveAdTemplate())},
            {reward + "/GoldBoxPop.prefab", TemplateText(GoldBoxTemplate())},
            {reward + "/FreeCoinPop.prefab", TemplateText(FreeCoinTemplate())},
            {theme + "/ThemePage.prefab", TemplateText(ThemePageTemplate())},
            {theme + "/ThemeItem.prefab", TemplateText(ThemeItemTemplate())},
            {theme + "/ThemePop.prefab", TemplateText(ThemePopTemplate())}};
}

std::vector<ShopArtPicture> ShopArt::Pictures() {
    std::vector<ShopArtPicture> out;
    // Takes the list by value and moves each picture out of it, so the pixel buffers aren't copied
    // once more.
    const auto add = [&out](std::vector<ShopArtPicture> more) {
        for (ShopArtPicture& p : more) out.push_back(std::move(p));
    };
    const std::string shop = kShopFolder, theme = kThemeFolder, reward = kRewardFolder;
    // The three name lists follow what each folder's templates use, so coin.png is written three
    // times, while giftbox.png goes to the reward folder and thumb_empty.png to the theme folder
    // alone. A template that starts using another win picture needs its name added to its folder's
    // list.
    add(FromWinArt(shop, {"panel.png", "button_mint.png", "close.png", "glow.png", "bar_back.png", "coin.png", "nut.png"}));
    add(FromWinArt(reward, {"panel.png", "button_mint.png", "close.png", "glow.png", "bar_back.png", "coin.png", "giftbox.png"}));
    add(FromWinArt(theme, {"panel.png", "button_mint.png", "button_coral.png", "close.png", "glow.png", "bar_back.png", "coin.png",
                           "thumb_empty.png"}));
    // The sand-coloured shape spans 1 to 93 in height and the white one 5 to 93, so the edge shows
    // 4 at the bottom, 2 at each side and nothing along the top. Shop cards and theme cells share
    // this picture under two names.
    const engine::PixelData card =
        Shapes(96, 96, {Rounded(48, 47, 94, 92, 30, P::SandEdge()), Rounded(48, 49, 90, 88, 28, P::White())});
    out.push_back({shop + "/card.png", card});
    out.push_back({theme + "/cell.png", card});
    // The radius is half the height, which makes the ends fully round. The dark shape begins at y
    // = 2 and the light one at 6, leaving a darker strip 4 high at the bottom.
    out.push_back({shop + "/ribbon.png",
                   Shapes(96, 96, {Rounded(48, 46, 94, 88, 44, P::CoralDark()), Rounded(48, 49, 94, 86, 43, P::Coral())})});
    out.push_back({shop + "/undo.png", UndoIcon()});
    out.push_back({shop + "/bolt.png", BoltIcon()});
    out.push_back({shop + "/noads.png", NoAdsIcon()});
    out.push_back({reward + "/video.png", VideoIcon()});
    out.push_back({theme + "/lock.png", LockIcon()});
    out.push_back({theme + "/check.png", CheckIcon()});
    out.push_back({theme + "/frame.png", Frame(P::White(), 8)});
    // Same outline as the plain frame with a band of 14 instead of 8, so the extra width goes
    // inwards. The theme item also draws it 8 larger each way, which lets the mint ring stand
    // around the white one.
    out.push_back({theme + "/frame_selected.png", Frame(P::Mint(), 14)});
    // The buttons' icons, white under the template's tint.
    const auto icon = [](const std::string& folder, const std::string& name) {
        // One name serves as the file name and as the key for the icon's shapes, so the two can't
        // drift apart.
        return ShopArtPicture{folder + "/" + name + ".png", Shapes(128, 128, UiIcons::Named(name))};
    };
    out.push_back(icon(shop, "icon_next"));
    // The gift goes into two folders because CollectLinkRow is used by the gold box in the reward
    // folder and by the new-theme popup in the theme folder.
    out.push_back(icon(reward, "icon_gift"));
    out.push_back(icon(theme, "icon_gift"));
    out.push_back(icon(theme, "icon_check"));
    return out;
}

bool ShopArt::WriteAll(const std::string& contentRoot, std::string& error) {
    // Templates and pictures are both complete in memory before the writer is called. Its result
    // is passed on unchanged, and `error` is handed to it for the message.
    return WriteUiFiles(contentRoot, Templates(), Pictures(), error);
}

} // namespace tools
