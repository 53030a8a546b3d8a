/*
 * Decides which methods a host message may run, from two process-wide tables: standing
 * declarations and rewards still due.
 */
#include "engine/host/HostReceivers.h"

#include "engine/core/ComponentType.h"

#include <set>
#include <utility>

namespace engine {

namespace {

using Pair = std::pair<std::string, std::string>;

// Built on first use, so a declaration made during static initialisation finds the set ready.
std::set<Pair>& Declared() {
    static std::set<Pair> declared;  // (component type, method)
    return declared;
}

std::multiset<Pair>& DueRewards() {
    static std::multiset<Pair> due;  // (object, method), one entry per request
    return due;
}

}  // namespace

void HostReceivers::Declare(const std::string& componentType, const std::string& method) {
    Declared().emplace(componentType, method);
}

void HostReceivers::ExpectReward(const std::string& object, const std::string& method) {
    DueRewards().emplace(object, method);
}

bool HostReceivers::Admits(const std::string& object, const ComponentType& type, const std::string& method) {
    // Walking up the base types lets a declaration on a base cover derived components. This comes
    // first, so a declared method uses up no due reward.
    for (const ComponentType* t = &type; t; t = t->Base())
        if (Declared().count({t->Name(), method})) return true;
    auto due = DueRewards().find({object, method});
    if (due == DueRewards().end()) return false;
    // Erasing by iterator removes one entry; erasing by key would also drop other requests for the
    // same pair.
    DueRewards().erase(due);
    return true;
}

void HostReceivers::ForgetRewards() { DueRewards().clear(); }

}  // namespace engine
