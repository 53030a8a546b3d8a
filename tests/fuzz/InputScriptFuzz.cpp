// Replay scripts: any script that parses, written back as text, parses to the same events and
// the same recorded setting (written again, it is the same text).
#include "engine/input/InputScript.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Compares only the events, field by field and in order. The recorded setting is not covered here;
// the text comparison at the end of the entry point catches a difference in it.
bool SameEvents(const engine::InputScript& a, const engine::InputScript& b) {
    // Must come before the loop, which indexes b with a's length.
    if (a.Events().size() != b.Events().size()) return false;
    for (size_t i = 0; i < a.Events().size(); ++i) {
        const auto& x = a.Events()[i];
        const auto& y = b.Events()[i];
        if (x.frame != y.frame || x.isKey != y.isKey || x.key != y.key || x.keyDown != y.keyDown ||
            x.pointer.type != y.pointer.type || x.pointer.finger != y.pointer.finger ||
            !(x.pointer.position == y.pointer.position) || x.pointer.target != y.pointer.target ||
            x.pointer.atLastPosition != y.pointer.atLastPosition || x.isScreen != y.isScreen ||
            !(x.screenSize == y.screenSize))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::InputScript script;
    std::string error;
    // Input that does not parse is a normal outcome and ends the run quietly; the round trip is
    // only promised for scripts that do.
    if (!script.Parse(std::string(reinterpret_cast<const char*>(data), size), error)) return 0;
    const std::string written = script.ToText();
    // A fresh object, so that nothing from the first parse can hide a value that the text failed
    // to carry.
    engine::InputScript again;
    if (!again.Parse(written, error)) {
        std::fprintf(stderr, "written script does not parse: %s\n%s", error.c_str(), written.c_str());
        std::abort();
    }
    if (!SameEvents(script, again)) {
        std::fprintf(stderr, "written script parses to other events:\n%s", written.c_str());
        std::abort();
    }
    // The events already match here, so a remaining difference in the text comes from something
    // they do not show.
    if (again.ToText() != written) {
        std::fprintf(stderr, "written script parses to another setting:\n%s\n---\n%s", written.c_str(),
                     again.ToText().c_str());
        std::abort();
    }
    return 0;
}
