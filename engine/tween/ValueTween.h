// A tween of one value read and written through a getter and a setter: floats, vectors and
// colours, linearly between the start value (read when the tween starts) and the end value.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

template <class T> class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, const T& end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }
    // A new end value; a running tween goes on from where it is toward it.
    void ChangeEndValue(const T& end) { end_ = end; }

protected:
    void Startup() override {
        start_ = getter_();
        if (relative_) end_ = start_ + end_;
    }
    void Apply(double progress, int32_t /*loop*/) override {
        setter_(start_ + (end_ - start_) * static_cast<float>(progress));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

using FloatTween = ValueTween<float>;
using Vector2Tween = ValueTween<glm::vec2>;
using Vector3Tween = ValueTween<glm::vec3>;
using Vector4Tween = ValueTween<glm::vec4>;

} // namespace engine
