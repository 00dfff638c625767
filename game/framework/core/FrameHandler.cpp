/*
 * Runs client callbacks from the two MonoUtil passes. Registering fills a slot, sets its kind bit
 * and asks the loop to add the hook; clearing the last slot asks it to take the hook out. Those
 * requests wait in two lists until the next Update applies them, while a change of callbacks
 * reaches the hook's loop entry at once. The passes read those entries to skip idle hooks, and
 * each callback runs through Call, which holds back changes to the running slot.
 */
#include "game/framework/core/FrameHandler.h"

#include <utility>

#include "game/framework/core/MonoUtil.h"

namespace game {

FrameHandler* FrameHandler::Get() {
    return FrameHandlerLoop::Current().pool().Get();
}

// Clearing the slots zeroes the hook's kinds, so a hook still waiting to leave is skipped by the
// passes. The pool gets it last, once its settings are back to the defaults.
void FrameHandler::Release() {
    deltaTime_ = 0.1f;
    deltaFrame_ = 1;
    curTime_ = 0.0f;
    curFrame_ = 0;
    if (registed_) loop_->AskToLeave(this);
    Set(updateAction, kUpdate, {});
    Set(frameIntervalAction, kFrameInterval, {});
    Set(timeIntervalAction, kTimeInterval, {});
    Set(laterUpdateAction, kLaterUpdate, {});
    registed_ = false;
    ++releases_;
    loop_->pool().Release(this);
}

void FrameHandler::RegisterUpdateAction(const engine::Action<>& InAction) {
    Set(updateAction, kUpdate, InAction);
    Join();
}
void FrameHandler::UnregisterUpdateAction() {
    Set(updateAction, kUpdate, {});
    LeaveIfIdle();
}
void FrameHandler::RegisterUpdateFrameIntervalAction(int32_t InDeltaFrame, const engine::Action<>& InAction) {
    deltaFrame_ = InDeltaFrame;
    Set(frameIntervalAction, kFrameInterval, InAction);
    Join();
}
void FrameHandler::UnregisterUpdateFrameIntervalAction() {
    Set(frameIntervalAction, kFrameInterval, {});
    LeaveIfIdle();
}
void FrameHandler::RegisterUpdateTimeIntervalAction(float InDeltaSeconds, const engine::Action<>& InAction) {
    deltaTime_ = InDeltaSeconds;
    Set(timeIntervalAction, kTimeInterval, InAction);
    Join();
}
void FrameHandler::UnregisterUpdateTimeIntervalAction() {
    Set(timeIntervalAction, kTimeInterval, {});
    LeaveIfIdle();
}
void FrameHandler::RegisterLaterUpdateAction(const engine::Action<>& InAction) {
    Set(laterUpdateAction, kLaterUpdate, InAction);
    Join();
}
void FrameHandler::UnregisterLaterUpdateAction() {
    Set(laterUpdateAction, kLaterUpdate, {});
    LeaveIfIdle();
}

// The kind bit changes at once even when Assign puts off the slot itself, so the passes and the
// idle check see the new state.
void FrameHandler::Set(engine::Action<>& slot, Kind kind, const engine::Action<>& action) {
    loop_->Assign(slot, action);
    if (action)
        kinds_ |= kind;
    else
        kinds_ &= static_cast<uint8_t>(~kind);
    loop_->KindsChanged(*this);
}

// registed_ holds the client's wish; loopIndex_ tells whether the hook is really in the loop,
// which changes only in Update.
void FrameHandler::Join() {
    if (registed_) return;
    registed_ = true;
    loop_->AskToJoin(this);
}

void FrameHandler::LeaveIfIdle() {
    if (!registed_ || kinds_ != 0) return;
    loop_->AskToLeave(this);
    registed_ = false;
}

// Each step reads the hook as it is when the step begins, so a callback may replace or clear any
// callback of its own hook and a later step sees it.
void FrameHandler::RunFrame(float deltaSeconds) {
    if (DoUpdate()) {
        loop_->Call(updateAction);
    }
    if (DoFrameIntervalUpdate()) {
        ++curFrame_;
        if (curFrame_ >= deltaFrame_) {
            loop_->Call(frameIntervalAction);
            curFrame_ = 0;
        }
    }
    if (DoTimeIntervalUpdate()) {
        curTime_ += deltaSeconds;
        // At most one call a frame, with the excess kept: at interval 1.0 and frames of 0.375 the
        // third sum is 1.125, which calls and leaves 0.125.
        if (curTime_ >= deltaTime_) {
            const uint32_t releasesBefore = releases_;
            loop_->Call(timeIntervalAction);
            // A hook released by its own action keeps the zero that Release set.
            if (releases_ == releasesBefore) curTime_ -= deltaTime_;
        }
    }
}

void FrameHandler::RunLate() {
    if (DoLaterUpdate()) {
        loop_->Call(laterUpdateAction);
    }
}

FrameHandlerLoop::FrameHandlerLoop(engine::Player& /*player*/)
    : pool_(FrameHandler::POOL_CAPACITY, [this] {
          // A deque does not move its elements when it grows at the end, so the pointers held by
          // the pool, the lists and the loop stay good.
          hooks_.emplace_back(FrameHandler::Made{}, *this);
          return &hooks_.back();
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

// The flag decides, not the list: after a cancelled leave the hook may be listed twice, and Update
// acts on the first entry only.
void FrameHandlerLoop::AskToLeave(FrameHandler* hook) {
    if (hook->inRemoveList_) return;
    hook->inRemoveList_ = true;
    removeList_.push_back(hook);
}

void FrameHandlerLoop::Call(engine::Action<>& slot) {
    struct Running {
        FrameHandlerLoop& loop;
        // Runs on an exception too, so runningSlot_ never outlasts the call and a held-back action
        // is still stored.
        ~Running() {
            engine::Action<>* slot = std::exchange(loop.runningSlot_, nullptr);
            if (!loop.hasPending_) return;
            *slot = std::move(loop.pending_);
            loop.pending_ = {};
            loop.hasPending_ = false;
        }
    } running{*this};
    runningSlot_ = &slot;
    slot();
}

void FrameHandlerLoop::Assign(engine::Action<>& slot, const engine::Action<>& action) {
    if (&slot == runningSlot_) {
        pending_ = action;
        // The flag is needed beside pending_, because an empty pending action is a valid request
        // to clear the slot.
        hasPending_ = true;
    } else {
        slot = action;
    }
}

void FrameHandlerLoop::KindsChanged(const FrameHandler& hook) {
    if (hook.loopIndex_ >= 0) loop_[static_cast<size_t>(hook.loopIndex_)].kinds = hook.kinds_;
}

void FrameHandlerLoop::Append(FrameHandler* hook) {
    hook->loopIndex_ = static_cast<int32_t>(loop_.size());
    loop_.push_back({hook, hook->kinds_});
    ++loopCount_;
}

void FrameHandlerLoop::Unlink(FrameHandler* hook) {
    if (hook->loopIndex_ < 0) return;
    // Zero kinds make both passes skip the hole before they would use its null hook.
    loop_[static_cast<size_t>(hook->loopIndex_)] = {nullptr, 0};
    hook->loopIndex_ = -1;
    --loopCount_;
}

// Closes the holes, keeping the joining order.
void FrameHandlerLoop::Compact() {
    size_t kept = 0;
    for (const Entry& entry : loop_) {
        if (entry.hook == nullptr) continue;
        entry.hook->loopIndex_ = static_cast<int32_t>(kept);
        loop_[kept++] = entry;
    }
    loop_.resize(kept);
}

void FrameHandlerLoop::Update() {
    // Joins come before leaves: a hook that did both since the last pass is appended and then
    // unlinked, so it never runs. The other way round it would stay in the loop.
    if (!addList_.empty()) {
        for (FrameHandler* hook : addList_) {
            if (!hook->inAddList_) continue;
            hook->inAddList_ = false;
            if (hook->loopIndex_ < 0) Append(hook);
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
        // Closes holes only when more than half the places are empty: 4 hooks in 10 places
        // compact, 5 in 10 do not.
        if (static_cast<size_t>(loopCount_) * 2 < loop_.size()) Compact();
    }
    const float deltaSeconds = host_ ? host_->DeltaTime() : 0.0f;
    // Indexed, not iterated: the loop does not change while it is walked, but a callback may
    // change which callbacks a later hook has, and its entry with them.
    constexpr uint8_t kFramePass =
        FrameHandler::kUpdate | FrameHandler::kFrameInterval | FrameHandler::kTimeInterval;
    for (size_t i = 0; i < loop_.size(); ++i) {
        const Entry entry = loop_[i];
        if ((entry.kinds & kFramePass) != 0) entry.hook->RunFrame(deltaSeconds);
    }
}

// Joins and leaves are not applied here, so a hook that joins during Update has its first late
// call in the next frame.
void FrameHandlerLoop::LateUpdate() {
    for (size_t i = 0; i < loop_.size(); ++i) {
        const Entry entry = loop_[i];
        if ((entry.kinds & FrameHandler::kLaterUpdate) != 0) entry.hook->RunLate();
    }
}

} // namespace game
