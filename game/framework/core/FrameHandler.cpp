#include "game/framework/core/FrameHandler.h"

#include "game/framework/core/MonoUtil.h"

namespace game {

FrameHandler* FrameHandler::Get() {
    return FrameHandlerLoop::Current().pool().Get();
}

void FrameHandler::Release() {
    deltaTime_ = 0.1f;
    deltaFrame_ = 1;
    curTime_ = 0.0f;
    curFrame_ = 0;
    if (registed_) loop_->AskToLeave(this);
    updateAction = {};
    frameIntervalAction = {};
    timeIntervalAction = {};
    laterUpdateAction = {};
    registed_ = false;
    ++releases_;
    loop_->pool().Release(this);
}

void FrameHandler::RegisterUpdateAction(const engine::Action<>& InAction) {
    updateAction = InAction;
    Join();
}
void FrameHandler::UnregisterUpdateAction() {
    updateAction = {};
    LeaveIfIdle();
}
void FrameHandler::RegisterUpdateFrameIntervalAction(int32_t InDeltaFrame, const engine::Action<>& InAction) {
    deltaFrame_ = InDeltaFrame;
    frameIntervalAction = InAction;
    Join();
}
void FrameHandler::UnregisterUpdateFrameIntervalAction() {
    frameIntervalAction = {};
    LeaveIfIdle();
}
void FrameHandler::RegisterUpdateTimeIntervalAction(float InDeltaSeconds, const engine::Action<>& InAction) {
    deltaTime_ = InDeltaSeconds;
    timeIntervalAction = InAction;
    Join();
}
void FrameHandler::UnregisterUpdateTimeIntervalAction() {
    timeIntervalAction = {};
    LeaveIfIdle();
}
void FrameHandler::RegisterLaterUpdateAction(const engine::Action<>& InAction) {
    laterUpdateAction = InAction;
    Join();
}
void FrameHandler::UnregisterLaterUpdateAction() {
    laterUpdateAction = {};
    LeaveIfIdle();
}

void FrameHandler::Join() {
    if (registed_) return;
    registed_ = true;
    loop_->AskToJoin(this);
}

void FrameHandler::LeaveIfIdle() {
    if (!registed_ || DoUpdate() || DoFrameIntervalUpdate() || DoTimeIntervalUpdate() || DoLaterUpdate())
        return;
    loop_->AskToLeave(this);
    registed_ = false;
}

// Each step reads the hook as it is when the step begins, and calls a copy of the callback, so a
// callback may replace or clear any callback of its own hook.
void FrameHandler::RunFrame(float deltaSeconds) {
    if (updateAction) {
        const engine::Action<> action = updateAction;
        action();
    }
    if (frameIntervalAction) {
        ++curFrame_;
        if (curFrame_ >= deltaFrame_) {
            const engine::Action<> action = frameIntervalAction;
            action();
            curFrame_ = 0;
        }
    }
    if (timeIntervalAction) {
        curTime_ += deltaSeconds;
        if (curTime_ >= deltaTime_) {
            const uint32_t releasesBefore = releases_;
            const engine::Action<> action = timeIntervalAction;
            action();
            // A hook released by its own action keeps the zero that Release set.
            if (releases_ == releasesBefore) curTime_ -= deltaTime_;
        }
    }
}

void FrameHandler::RunLate() {
    if (laterUpdateAction) {
        const engine::Action<> action = laterUpdateAction;
        action();
    }
}

FrameHandlerLoop::FrameHandlerLoop(engine::Player& /*player*/)
    : pool_(FrameHandler::POOL_CAPACITY, [this] {
          all_.push_back(std::unique_ptr<FrameHandler>(new FrameHandler(*this)));
          return all_.back().get();
      }) {}

FrameHandlerLoop::~FrameHandlerLoop() = default;

FrameHandlerLoop& FrameHandlerLoop::Current() {
    return engine::Player::Current()->System<FrameHandlerLoop>();
}

void FrameHandlerLoop::AskToJoin(FrameHandler* hook) {
    // The first join adds the two passes to MonoUtil, once (again only for a new MonoUtil).
    if (!host_) {
        MonoUtil* host = MonoUtil::Instance();
        host->RegisterUpdateAction(engine::Action<>::Bind<&FrameHandlerLoop::Update>(this));
        host->RegisterLaterUpdateAction(engine::Action<>::Bind<&FrameHandlerLoop::LateUpdate>(this));
        host_ = host;
    }
    if (hook->inRemoveList_) {
        hook->inRemoveList_ = false; // stays where it is; its stale entry is skipped
        return;
    }
    if (!hook->inAddList_) {
        hook->inAddList_ = true;
        addList_.push_back(hook);
    }
}

void FrameHandlerLoop::AskToLeave(FrameHandler* hook) {
    if (hook->inRemoveList_) return;
    hook->inRemoveList_ = true;
    removeList_.push_back(hook);
}

void FrameHandlerLoop::Append(FrameHandler* hook) {
    hook->inLoop_ = true;
    hook->prev_ = tail_;
    hook->next_ = nullptr;
    if (tail_ != nullptr)
        tail_->next_ = hook;
    else
        head_ = hook;
    tail_ = hook;
    ++loopCount_;
}

void FrameHandlerLoop::Unlink(FrameHandler* hook) {
    if (!hook->inLoop_) return;
    if (hook->prev_ != nullptr)
        hook->prev_->next_ = hook->next_;
    else
        head_ = hook->next_;
    if (hook->next_ != nullptr)
        hook->next_->prev_ = hook->prev_;
    else
        tail_ = hook->prev_;
    hook->prev_ = hook->next_ = nullptr;
    hook->inLoop_ = false;
    --loopCount_;
}

void FrameHandlerLoop::Update() {
    if (!addList_.empty()) {
        for (FrameHandler* hook : addList_) {
            if (!hook->inAddList_) continue;
            hook->inAddList_ = false;
            if (!hook->inLoop_) Append(hook);
        }
        addList_.clear();
    }
    if (!removeList_.empty()) {
        for (FrameHandler* hook : removeList_) {
            if (!hook->inRemoveList_) continue;
            hook->inRemoveList_ = false;
            Unlink(hook);
        }
        removeList_.clear();
    }
    const float deltaSeconds = host_ ? host_->DeltaTime() : 0.0f;
    for (FrameHandler* hook = head_; hook != nullptr; hook = hook->next_)
        hook->RunFrame(deltaSeconds);
}

void FrameHandlerLoop::LateUpdate() {
    for (FrameHandler* hook = head_; hook != nullptr; hook = hook->next_)
        hook->RunLate();
}

} // namespace game
