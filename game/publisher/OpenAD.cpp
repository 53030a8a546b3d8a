/*
 * Passes advert and moment notices to the host by action name, and keeps a small set of lock
 * flags. The video calls register the expected reward with PublisherReceivers before they reach
 * the host, and their longer overloads only drop the index. The locks are independent of the host
 * calls: each operation checks its index first, and a bad one is logged and ignored.
 */
#include "game/publisher/OpenAD.h"

#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "game/publisher/PublisherReceivers.h"

namespace game {

using engine::HostBridge;

void OpenAD::YSAD(const std::string& actionName) {
    engine::Log::Write(actionName + " 播放广告");
    HostBridge::Call(actionName);
}

// Both flags are accepted for the callers' sake and have no effect; unlike the one-argument form,
// these overloads write no log line.
void OpenAD::YSAD(const std::string& actionName, bool /*openBanner*/) { HostBridge::Call(actionName); }

void OpenAD::YSAD(const std::string& actionName, bool /*noMask*/, bool /*openBanner*/) {
    HostBridge::Call(actionName);
}

void OpenAD::ADVideo(const std::string& actionName, const std::function<void()>& /*action*/) {
    // Registered before the host call, so the expectation is already in place if an answer comes
    // back during it. The callback is not used; the empty name means no object was given.
    PublisherReceivers::ExpectReward(actionName, "");
    HostBridge::Call(actionName);
}

void OpenAD::ADVideo(const std::string& actionName, const std::function<void()>& action, int /*index*/) {
    ADVideo(actionName, action);
}

void OpenAD::ADVideo(const std::string& actionName, const std::function<void()>& /*action*/,
                     const std::string& objectName) {
    // The same object name goes to the receiver side and to the host, so both refer to one target.
    PublisherReceivers::ExpectReward(actionName, objectName);
    HostBridge::Call(actionName, {objectName});
}

void OpenAD::ADVideo(const std::string& actionName, const std::function<void()>& action,
                     const std::string& objectName, int /*index*/) {
    ADVideo(actionName, action, objectName);
}

// At most one lock is open after this: UnLock(1) followed by UnLock(2) leaves only 2 open. A
// refused index returns before the fill, so the current lock stays open.
void OpenAD::UnLock(int index) {
    if (!IndexInRange(index, "UnLock")) return;
    ADLock.fill(false);
    ADLock[index] = true;
    engine::Log::Write("锁" + std::to_string(index) + "解锁");
}

// Asking does not use up the unlock; it lasts until Lock or another UnLock. An index out of range
// counts as locked.
bool OpenAD::IsUnLock(int index) {
    if (!IndexInRange(index, "IsUnLock")) return false;
    if (ADLock[index]) engine::Log::Write("锁" + std::to_string(index) + "已经解锁");
    return ADLock[index];
}

void OpenAD::Lock(int index) {
    if (!IndexInRange(index, "Lock")) return;
    ADLock[index] = false;
    engine::Log::Write("锁" + std::to_string(index) + "锁住");
}

// Must pass before ADLock is indexed; negative values and kLockCount itself are refused.
bool OpenAD::IndexInRange(int index, const char* operation) {
    if (index >= 0 && index < kLockCount) return true;
    engine::Log::Write(std::string("OpenAD::") + operation + ": lock index " + std::to_string(index) +
                       " outside 0.." + std::to_string(kLockCount - 1) + "; ignored");
    return false;
}

}  // namespace game
