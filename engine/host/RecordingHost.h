#pragma once

#include "engine/host/Host.h"
#include "engine/host/HostAnswer.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// A host for tests: records every call in order, can be told to fail, and can be scripted
/// to answer an action the way a phone's host would.
class RecordingHost : public Host {
public:
    struct Call {
        std::string action;
        std::vector<std::string> args;
        bool operator==(const Call&) const = default;
    };

    void Invoke(const std::string& action, const std::vector<std::string>& args) override;

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    /// Every later call is recorded, then throws std::runtime_error.
    void SetThrowing(bool throwing) { throwing_ = throwing; }
    /// Answers later calls of `action` with `answer` ("$argN" placeholders allowed).
    void Answer(const std::string& action, HostAnswer answer) { answers_[action] = std::move(answer); }

private:
    std::vector<Call> calls_;
    std::map<std::string, HostAnswer> answers_;
    bool throwing_ = false;
};

}  // namespace engine
