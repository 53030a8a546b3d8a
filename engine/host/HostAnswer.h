#pragma once

#include <string>
#include <vector>

namespace engine {

/// A message a host sends back for a call: a receiver method on a named scene object and a
/// value. Any of the three may be "$arg0", "$arg1" or "$arg2", standing for that argument of
/// the call being answered (a reward for an unlock goes to the object named in the call).
struct HostAnswer {
    std::string object;
    std::string method;
    std::string value;

    /// Posts the answer to the current engine (delivered between frames). Logs and returns
    /// false when a placeholder names a missing argument or no engine exists.
    bool Post(const std::string& action, const std::vector<std::string>& args) const;
};

}  // namespace engine
