/*
 * Shows a value either as an image's fill amount or as the width of its rectangle, depending on
 * progressType. The immediate and the tweened update share ClampedWidth and the same visibility
 * threshold, so both end at the same width for the same value. Fill mode passes the value on
 * unclamped and leaves the object's visibility alone.
 */
#include "game/shell/ui/CustomProgress.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/TypeRegistration.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace game {

float CustomProgress::ClampedWidth(float value) const {
    const float width = maxWidth * value;
    // Has to come before std::clamp, whose result is undefined when the lower bound is above the
    // upper one.
    if (minWidth > maxWidth) return minWidth;
    return std::clamp(width, minWidth, maxWidth);
}

void CustomProgress::UpdateProgress(float value) {
    engine::Image* bar = progressBar.Get();
    if (bar == nullptr) return;
    if (progressType == ProgressType::FillAmount) {
        bar->SetFillAmount(value);
        return;
    }
    const bool show = value > MIN_THRESHOLD;
    bar->gameObject()->SetActive(show);
    if (!show) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(bar->transform());
    if (rt != nullptr) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, ClampedWidth(value));
}

void CustomProgress::UpdateProgressWithAnim(float value, float aniTime, std::function<void()> onComplete) {
    engine::Image* bar = progressBar.Get();
    if (bar == nullptr) return;
    // Lets the paths below finish through one callable even when the caller passed an empty
    // function.
    auto done = [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    };
    if (progressType == ProgressType::FillAmount) {
        // The tween outlives this call, so its closures hold a reference they can test, not the
        // raw pointer.
        engine::Ref<engine::Image> ref(bar);
        engine::Tweens::To([ref] { return ref ? ref->fillAmount() : 0.0f; },
                           [ref](const float& v) {
                               if (ref) ref->SetFillAmount(v);
                           },
                           value, aniTime, bar)
            ->OnComplete(engine::Action<>(done));
        return;
    }
    const bool show = value > MIN_THRESHOLD;
    bar->gameObject()->SetActive(show);
    auto* rt = dynamic_cast<engine::RectTransform*>(bar->transform());
    if (rt == nullptr) {
        done();
        return;
    }
    const float width = ClampedWidth(value);
    if (show) {
        // Only the width is animated; the current height is passed back as its own target.
        engine::Tweens::SizeDelta(rt, {width, rt->sizeDelta().y}, aniTime)->OnComplete(engine::Action<>(done));
        return;
    }
    // A hidden bar needs no animation: it takes its width at once, so a value of 0 with a minimum
    // of 20 leaves it at 20, and the next tween grows from there.
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    done();
}

void CustomProgress::UpdateContent(const std::string& text) {
    if (engine::Text* t = contentText.Get()) t->SetText(text);
}

void CustomProgress::RegisterType() {
    engine::TypeRegistry::Register<CustomProgress>("CustomProgress")
        .Reference("progressBar", &CustomProgress::progressBar)
        .Reference("contentText", &CustomProgress::contentText)
        .Field("minWidth", &CustomProgress::minWidth)
        .Field("maxWidth", &CustomProgress::maxWidth)
        .Custom("progressType", [](CustomProgress& p, const nlohmann::json& j, const engine::PrefabContext&) {
            // Accepts the name or the number; other input returns false and leaves the type as it
            // was.
            if (j == "FillAmount" || j == 0) {
                p.progressType = ProgressType::FillAmount;
            } else if (j == "RectSize" || j == 1) {
                p.progressType = ProgressType::RectSize;
            } else {
                return false;
            }
            return true;
        });
}

} // namespace game
