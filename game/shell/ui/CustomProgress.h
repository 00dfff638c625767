// A progress bar: either an image's fill amount or a bar whose width follows the value between a
// smallest and a largest width, at once or tweened, with an optional text.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

enum class ProgressType : int32_t { FillAmount = 0, RectSize = 1 };

class CustomProgress : public engine::Behaviour {
public:
    static constexpr float MIN_THRESHOLD = 1e-6f;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> contentText;
    ProgressType progressType = ProgressType::FillAmount;
    float minWidth = 0.0f;
    float maxWidth = 0.0f;

    void UpdateProgress(float value);
    void UpdateProgressWithAnim(float value, float aniTime, std::function<void()> onComplete);
    void UpdateContent(const std::string& text);
    // The bar's width for a value: maxWidth x value, clamped to [minWidth, maxWidth]; a minimum
    // above the maximum takes the minimum.
    float ClampedWidth(float value) const;
    const char* TypeName() const override { return "CustomProgress"; }
    static void RegisterType();
};

} // namespace game
