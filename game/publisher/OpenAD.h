#pragma once

#include "game/framework/Singleton.h"

#include <array>
#include <functional>
#include <string>

namespace game {

/// The publisher facade: screens name their moments ("OpenWin", "OpenPaus" ...) and ask for
/// reward videos by action name; the host decides what to show. Reached through
/// Singleton<OpenAD>::Instance(); it lives for the whole process.
class OpenAD : public Singleton<OpenAD> {
public:
    static constexpr int kLockCount = 15;

    /// Unlock flags, all false at start; not stored.
    std::array<bool, kLockCount> ADLock{};

    /// Tells the host the moment `actionName` (no arguments); logs "<actionName> 播放广告".
    void YSAD(const std::string& actionName);
    /// As above without the log line; the flags are not forwarded.
    void YSAD(const std::string& actionName, bool openBanner);
    void YSAD(const std::string& actionName, bool noMask, bool openBanner);

    /// Asks the host for a reward video. `action` is neither kept nor run: the reward reaches
    /// the game only as the host's call of the reward method on a named object, which this
    /// request lets through once. `index` is ignored; the forms with `objectName` pass it as
    /// the one argument.
    void ADVideo(const std::string& actionName, const std::function<void()>& action);
    void ADVideo(const std::string& actionName, const std::function<void()>& action, int index);
    void ADVideo(const std::string& actionName, const std::function<void()>& action,
                 const std::string& objectName);
    void ADVideo(const std::string& actionName, const std::function<void()>& action,
                 const std::string& objectName, int index);

    /// Leaves only flag `index` (0 to 14) set. An index out of range is logged and ignored.
    void UnLock(int index);
    /// Flag `index`; false, with a log line, for an index out of range.
    bool IsUnLock(int index);
    /// Clears flag `index`. An index out of range is logged and ignored.
    void Lock(int index);

private:
    friend class Singleton<OpenAD>;
    OpenAD() = default;

    static bool IndexInRange(int index, const char* operation);
};

}  // namespace game
