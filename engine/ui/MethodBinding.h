#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Calls the handlers a widget event is bound to in scene data. An entry reads
/// "ObjectPath:MethodName" or "ObjectPath:MethodName:3"; the path is an object name, or a
/// path from a scene root when it has a '/'. Targets are looked up when the event fires (the
/// active scene first, then the kept objects; active objects before inactive ones), and the
/// method runs on every component of the target that registered it, enabled or not.
/// An int method gets the entry's own argument, else the event's value, else 0.
/// A missing object or method, or a malformed entry, is one log line naming the widget.
class MethodBinding {
public:
    /// `source` names the widget and event in log lines ("Canvas/BtnPlay onClick").
    static void InvokeAll(const std::vector<std::string>& entries, std::optional<int> value, const std::string& source);
    /// Returns false (after logging) when nothing was called.
    static bool Invoke(const std::string& entry, std::optional<int> value, const std::string& source);
};

}  // namespace engine
