/*
 * Loads a screen's template and pictures ahead of time and draws its texts once, spread over
 * frames. Run awaits the template, walks its JSON for picture names and texts, starts the picture
 * loads, and draws the glyphs while those are under way. It then uploads the pictures and waits
 * for the screen before giving back its holds on the bundle. The load callbacks and the coroutine
 * share one Loads object, through which results and counts pass.
 */
#include "game/shell/launch/FirstScreenWarmUp.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/shaping/Font.h"
#include "engine/shaping/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "game/assetbundles/load/LocalAssetBundleMgr.h"
#include "game/framework/localization/FontAssetsSetting.h"
#include "game/framework/localization/LocalizationManager.h"
#include "game/shell/ui/UIBase.h"
#include "game/shell/ui/UIConfigMgr.h"
#include "game/shell/ui/UIManager.h"

namespace game {
namespace {

using json = nlohmann::json;

// Walks every value at any depth without regard to field names, so a sprite given as a plain
// string and one nested as a "texture" are both found.
void CollectPictures(const json& node, std::set<std::string>& seen, std::vector<std::string>& out) {
    if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        // The size test keeps out a bare ".png", rfind at position 0 tests for the prefix, and the
        // insert comes last so that only accepted names enter the set.
        if (s.size() > 4 && s.ends_with(".png") && s.rfind("builtin:", 0) != 0 && seen.insert(s).second)
            out.push_back(s);
    } else if (node.is_array() || node.is_object()) {
        for (const json& child : node)
            CollectPictures(child, seen, out);
    }
}

// Objects by their path below the template's root ("Panel/Content/Title"), as bindings name them.
void CollectTexts(const json& object, const std::string& path, std::map<std::string, json>& texts,
                  std::vector<json>& binds) {
    if (!object.is_object()) return;
    if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
        for (const json& component : *components) {
            if (!component.is_object()) continue;
            const std::string type = component.value("type", "");
            const json fields = component.value("fields", json::object());
            // A text's fields are stored under its object's path, so a second Text on the same
            // object would replace the first.
            if (type == "Text") texts[path] = fields;
            if (type == "LocalizationBind") {
                json bind = fields;
                // A binding without a path binds the text of its own object.
                if (!bind.contains("TmpUGUI")) bind["TmpUGUI"] = path;
                binds.push_back(std::move(bind));
            }
        }
    }
    if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const json& child : *children) {
            const std::string name = child.is_object() ? child.value("name", "") : "";
            // The root's own name never enters a path: Title inside Panel gives "Panel/Title",
            // whatever the root is called.
            CollectTexts(child, path.empty() ? name : path + "/" + name, texts, binds);
        }
    }
}

// The screen is open, or another screen opened first and this one's warm-up is of no more use.
bool WarmUpDone(UIView InView) {
    // With the manager gone the screen can no longer open, and the wait in Run would not end
    // without this.
    if (!UIManager::HasInstance()) return true;
    const UIManager* ui = UIManager::Instance();
    // Once the screen is cached only its own state counts: until it is Enabled the wait goes on,
    // even if another screen is current.
    if (const UIBase* screen = ui->GetCached(InView)) return screen->State() == UIState::Enabled;
    return ui->CurrentUI() != nullptr;
}

// Held by shared pointer in the routine and in each load callback, so a callback can still write
// to it whichever of them ends first.
struct Loads {
    std::shared_ptr<engine::Prefab> prefab;
    bool prefabDone = false;
    std::vector<std::shared_ptr<engine::Texture2D>> pictures;
    // Picture loads whose callback has not run yet. It falls back to 0, while holds only grows and
    // gives the number of releases.
    int32_t pending = 0;
    // Loads through the bundle manager, each holding the bundle until its release.
    int32_t holds = 0;
};

} // namespace

std::vector<std::string> FirstScreenWarmUp::PictureNames(const json& InTemplate) {
    std::set<std::string> seen;
    std::vector<std::string> out;
    CollectPictures(InTemplate, seen, out);
    return out;
}

std::vector<FirstScreenWarmUp::TextUse> FirstScreenWarmUp::Texts(const json& InTemplate) {
    std::map<std::string, json> texts;
    std::vector<json> binds;
    CollectTexts(InTemplate, "", texts, binds);
    std::map<std::string, const json*> bound;
    // The map points into binds, which must not grow or shrink from here on. Of two bindings for
    // one path the later wins, and a path that is not a string is passed over.
    for (const json& bind : binds)
        if (bind["TmpUGUI"].is_string()) bound[bind["TmpUGUI"].get<std::string>()] = &bind;
    std::vector<TextUse> out;
    for (const auto& [path, fields] : texts) {
        TextUse use;
        // A best-fit text is measured by its upper limit: with fontSize 76 and resizeTextMaxSize
        // 70 it is drawn at 70.
        use.fontSize = fields.value("resizeTextForBestFit", false) ? fields.value("resizeTextMaxSize", 40)
                                                                   : fields.value("fontSize", 14);
        use.font = fields.value("font", "");
        use.words = fields.value("text", "");
        if (const auto it = bound.find(path); it != bound.end()) {
            const json& bind = *it->second;
            use.key = bind.value("LocalizationKey", "");
            use.languageFont = !bind.value("IsStayFont", false);
            // The words in the template are only a placeholder once a binding exists, so they give
            // way to the format values: a single "1" leaves " 1". Values that are not strings are
            // skipped.
            use.words.clear();
            for (const json& value : bind.value("FormatValues", json::array()))
                if (value.is_string()) use.words += " " + value.get<std::string>();
        }
        // A text is dropped when it has neither key nor words, or when its size is not positive.
        // The map's order makes the result sorted by path.
        if ((!use.key.empty() || !use.words.empty()) && use.fontSize > 0) out.push_back(std::move(use));
    }
    return out;
}

engine::Routine FirstScreenWarmUp::Run(UIView InView) {
    const UIInfo* info = nullptr;
    // The screen must be configured and local, or the routine ends before it has loaded or held
    // anything.
    if (!UIConfigMgr::GetUIInfo(InView, info) || !info->isLocal) co_return;
    const std::string bundle = info->path;
    // Each load is counted in holds as it is started, beginning with the template's.
    auto loads = std::make_shared<Loads>();
    ++loads->holds;
    LocalAssetBundleMgr::LoadAssetAsync<engine::Prefab>(bundle, info->name + ".prefab",
                                                        [loads](std::shared_ptr<engine::Prefab> prefab) {
                                                            loads->prefab = std::move(prefab);
                                                            loads->prefabDone = true;
                                                        });
    // The flag is separate from the pointer because a failed load may deliver null; waiting for a
    // non-null template could then go on forever.
    while (!loads->prefabDone)
        co_await engine::NextFrame{};

    std::vector<TextUse> texts;
    if (loads->prefab) {
        const std::shared_ptr<engine::AssetBundle> source = loads->prefab->sourceBundle();
        for (const std::string& name : PictureNames(loads->prefab->root())) {
            // Pictures the template takes from elsewhere (the resources folder) are not its bundle's.
            if (!source || !source->Contains(name)) continue;
            // Counted before the load starts, so a callback that ran at once would take pending
            // from 1 to 0 and not below zero.
            ++loads->pending;
            ++loads->holds;
            LocalAssetBundleMgr::LoadAssetAsync<engine::Texture2D>(
                bundle, name, [loads](std::shared_ptr<engine::Texture2D> picture) {
                    // A picture that did not load is not kept, but it still lowers pending, or the
                    // wait further down would never end.
                    if (picture) loads->pictures.push_back(std::move(picture));
                    --loads->pending;
                });
        }
        texts = Texts(loads->prefab->root());
    }

    // The glyphs, one text a frame, in the font and at the pixel size the screen will draw them.
    const LocalizationManager& words = LocalizationManager::Instance();
    for (const TextUse& use : texts) {
        // Tested again for each text, since the manager may have gone during the frame wait at the
        // end of the last round.
        if (!UIManager::HasInstance()) break;
        const engine::Canvas* canvas = UIManager::Instance()->GetComponent<engine::Canvas>();
        std::shared_ptr<engine::Font> font;
        const FontAssetsSetting* fonts = FontAssetsSetting::Options();
        if (use.languageFont && fonts != nullptr) font = fonts->GetFont(words.Localization());
        // Used when no language font applies or none was found. A name without a dot, such as
        // "en", is taken as a language; one with a dot gets the default font.
        if (!font) font = use.font.find('.') == std::string::npos ? engine::Font::ForLanguage(use.font)
                                                                  : engine::Font::Default();
        // For a bound text the translation comes first and the format values follow, so the key's
        // text and " 1" are drawn as one string.
        const std::string shown = use.key.empty() ? use.words : words.GetText(use.key) + use.words;
        engine::TextSettings settings;
        settings.fontSize = use.fontSize;
        // Scale 1 stands in when there is no canvas, and the limits keep the glyph size within
        // 0.05 to 8 pixels per unit.
        settings.pixelsPerUnit = std::clamp(canvas != nullptr ? canvas->scaleFactor() : 1.0f, 0.05f, 8.0f);
        // Overflow both ways keeps the 1 by 1 area passed to Render from limiting the text. The
        // result of that call is not used; it runs for the glyphs it prepares.
        settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
        engine::TextLayout::Render(*font, shown, settings, {1.0f, 1.0f});
        co_await engine::NextFrame{};
    }

    // The uploads start only when every callback has run, so the list of pictures is complete and
    // no longer changes.
    while (loads->pending > 0)
        co_await engine::NextFrame{};
    if (engine::RenderSystem* render = engine::RenderSystem::Find())
        for (const std::shared_ptr<engine::Texture2D>& picture : loads->pictures)
            render->WarmUpTexture(picture);

    // The pictures and the template stay referenced by loads during this wait, and the bundle's
    // holds are not yet given back.
    while (!WarmUpDone(InView))
        co_await engine::NextFrame{};
    // One release for each load started: a template with two pictures of its own makes three.
    for (int32_t i = 0; i < loads->holds; ++i)
        LocalAssetBundleMgr::ReleaseAsset(bundle, false);
}

} // namespace game
