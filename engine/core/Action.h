// Callbacks with an identity: an Action is (target, function, call). Two actions made by Bind for the
// same object and member function compare equal, so a newly made one unregisters an earlier one.
// Event is the multicast list the game's hubs and frame lists are built on.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// One distinct address per bound function: the function's identity.
template <auto F> struct FunctionTag {
    static constexpr char id = 0;
};
inline std::atomic<uint64_t> g_lambdaSerial{1};
} // namespace detail

template <class Signature> class Delegate;

template <class R, class... Args> class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A callback from a lambda or other callable: equal only to its own copies.
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                       std::is_invocable_r_v<R, F&, Args...>>>
    Delegate(F&& f) : call_(std::forward<F>(f)), serial_(detail::g_lambdaSerial.fetch_add(1)) {}

    // A callback bound to a member function of an object.
    template <auto Method, class C> static Delegate Bind(C* target) {
        Delegate d;
        d.target_ = static_cast<const void*>(target);
        d.function_ = &detail::FunctionTag<Method>::id;
        d.call_ = [target](Args... args) -> R { return (target->*Method)(std::forward<Args>(args)...); };
        return d;
    }

    // A callback bound to a free or static function.
    template <auto Function> static Delegate Bind() {
        Delegate d;
        d.function_ = &detail::FunctionTag<Function>::id;
        d.call_ = [](Args... args) -> R { return Function(std::forward<Args>(args)...); };
        return d;
    }

    // A callback with an explicit identity: the target and a tag that names the function.
    static Delegate WithIdentity(const void* target, const void* function, std::function<R(Args...)> call) {
        Delegate d;
        d.target_ = target;
        d.function_ = function;
        d.call_ = std::move(call);
        return d;
    }

    R operator()(Args... args) const { return call_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(call_); }

    const void* Target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.call_ || !b.call_) return !a.call_ && !b.call_;
        if (a.function_ != nullptr || b.function_ != nullptr) {
            return a.function_ == b.function_ && a.target_ == b.target_;
        }
        return a.serial_ == b.serial_;
    }
    friend bool operator==(const Delegate& a, std::nullptr_t) { return !a.call_; }

private:
    std::function<R(Args...)> call_;
    const void* target_ = nullptr;
    const void* function_ = nullptr;
    uint64_t serial_ = 0;
};

template <class... Args> using Action = Delegate<void(Args...)>;
template <class R, class... Args> using Func = Delegate<R(Args...)>;

// A multicast list: add appends (duplicates allowed), remove takes out the last equal entry,
// and invoking calls a copy of the list, so handlers may add or remove during the call.
template <class... Args> class Event {
public:
    void Add(const Action<Args...>& action) {
        if (action) handlers_.push_back(action);
    }
    bool Remove(const Action<Args...>& action) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (*it == action) {
                handlers_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    Event& operator+=(const Action<Args...>& action) {
        Add(action);
        return *this;
    }
    Event& operator-=(const Action<Args...>& action) {
        Remove(action);
        return *this;
    }
    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        const std::vector<Action<Args...>> copy = handlers_;
        for (const auto& handler : copy) handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }
    bool Contains(const Action<Args...>& action) const {
        for (const auto& h : handlers_)
            if (h == action) return true;
        return false;
    }

private:
    std::vector<Action<Args...>> handlers_;
};

} // namespace engine
