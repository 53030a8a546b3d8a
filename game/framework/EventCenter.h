#pragma once

#include "game/framework/Singleton.h"

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace game {

/// A process-wide event bus keyed by event name, with listeners of zero, one or two
/// arguments, and a small store of named values. The arguments of a name are fixed by the
/// first listener added under it, until the name is cleared. Names are exact and
/// case-sensitive. Main thread only.
///
/// Misuse fails back to the caller: a call with other argument types than the name's throws
/// TypeMismatch and changes nothing; a listener that throws stops the trigger and the
/// exception reaches the caller.
class EventCenter : public Singleton<EventCenter> {
public:
    /// A listener of an event with arguments Args. Listeners are compared by identity: keep
    /// the handle to remove the same listener again, and add one handle twice to be called
    /// twice.
    template <class... Args>
    using Listener = std::shared_ptr<const std::function<void(Args...)>>;

    template <class... Args>
    static Listener<Args...> MakeListener(std::type_identity_t<std::function<void(Args...)>> callback) {
        return std::make_shared<const std::function<void(Args...)>>(std::move(callback));
    }

    /// Adding, removing or triggering under a name whose first listener took other arguments.
    class TypeMismatch : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    /// The process-wide one is Instance(); tests make their own.
    EventCenter() = default;

    /// A new name gets an entry of these arguments; an existing one appends the listener.
    template <class... Args>
    void AddEventListener(const std::string& name, Listener<Args...> listener) {
        auto it = actionDic.find(name);
        if (it == actionDic.end()) it = actionDic.emplace(name, Entry{typeid(Signature<Args...>), {}}).first;
        Require<Args...>(name, it->second);
        it->second.listeners.push_back(std::move(listener));
    }
    /// Removes the last occurrence of the listener; the name stays, perhaps with no listener.
    template <class... Args>
    void RemoveEventListener(const std::string& name, const Listener<Args...>& listener) {
        auto it = actionDic.find(name);
        if (it == actionDic.end()) return;
        Require<Args...>(name, it->second);
        auto& list = it->second.listeners;
        auto last = std::find_if(list.rbegin(), list.rend(), [&](const std::shared_ptr<const void>& l) {
            return l.get() == static_cast<const void*>(listener.get());
        });
        if (last != list.rend()) list.erase(std::next(last).base());
    }
    /// Calls every listener of the name in the order added. Listeners added or removed by a
    /// listener take effect from the next trigger.
    template <class... Args>
    void TriggerEventListener(const std::string& name, const Args&... args) {
        auto it = actionDic.find(name);
        if (it == actionDic.end()) return;
        Require<Args...>(name, it->second);
        const std::vector<std::shared_ptr<const void>> listeners = it->second.listeners;
        for (const auto& l : listeners) (*static_cast<const std::function<void(Args...)>*>(l.get()))(args...);
    }
    /// Forgets the name and its listeners.
    void ClearEventListener(const std::string& name) { actionDic.erase(name); }
    /// True while the name has an entry, with or without listeners.
    bool EventExist(const std::string& name) const { return actionDic.count(name) > 0; }
    /// Forgets every event name; the stored values stay.
    void DeleteEventListener() { actionDic.clear(); }

    /// Stores `value` under the name, replacing what was there (an empty std::any stores an
    /// empty value).
    template <class T>
    void SetClassValue(const std::string& name, T value) {
        argDic[name] = std::any(std::move(value));
    }
    /// The value stored under the name; nothing when absent or stored empty. A value of
    /// another type throws std::bad_any_cast.
    template <class T>
    std::optional<T> GetClassValue(const std::string& name) const {
        auto it = argDic.find(name);
        if (it == argDic.end() || !it->second.has_value()) return std::nullopt;
        return std::any_cast<T>(it->second);
    }

private:
    template <class... Args>
    struct Signature {};
    struct Entry {
        std::type_index arguments;
        /// Each holds a const std::function<void(Args...)> of the entry's arguments.
        std::vector<std::shared_ptr<const void>> listeners;
    };

    template <class... Args>
    static void Require(const std::string& name, const Entry& entry) {
        if (entry.arguments != std::type_index(typeid(Signature<Args...>)))
            throw TypeMismatch("EventCenter: event \"" + name + "\" takes other arguments");
    }

    std::map<std::string, Entry> actionDic;
    std::map<std::string, std::any> argDic;
};

}  // namespace game
