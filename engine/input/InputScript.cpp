#include "engine/input/InputScript.h"

#include "engine/io/ContentPaths.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

namespace engine {

namespace {

bool ParseInt(const std::string& s, long long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ParseCoord(const std::string& s, float& out) {
    try {
        size_t used = 0;
        const float v = std::stof(s, &used);
        if (used != s.size() || !std::isfinite(v) || std::fabs(v) > 1e5f) return false;
        out = v;
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

InputScript::InputScript(std::vector<Event> events) : events_(std::move(events)) {
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
}

bool InputScript::Parse(const std::string& text, std::string& error) {
    std::vector<Event> events;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        if (w[0] == "format") {
            if (w.size() != 2 || w[1] != "1") return fail("unknown format (this build reads format 1)");
            continue;
        }
        long long frame = 0;
        if (!ParseInt(w[0], frame) || frame < 0) return fail("a line starts with a frame number >= 0");
        if (w.size() < 3) return fail("incomplete event");
        Event e;
        e.frame = frame;
        if (w[1] == "key") {
            if (w.size() != 4 || (w[3] != "down" && w[3] != "up")) return fail("expected: <frame> key <name> down|up");
            e.isKey = true;
            e.key = w[2];
            e.keyDown = w[3] == "down";
        } else {
            if (w[1] == "down") e.pointer.type = PointerEvent::Type::Down;
            else if (w[1] == "move") e.pointer.type = PointerEvent::Type::Move;
            else if (w[1] == "up") e.pointer.type = PointerEvent::Type::Up;
            else return fail("unknown event \"" + w[1] + "\"");
            long long finger = 0;
            if (!ParseInt(w[2], finger) || finger < 0 || finger > 31) return fail("finger must be 0 to 31");
            e.pointer.finger = static_cast<int>(finger);
            if (w.size() == 4 && w[3].size() > 1 && w[3][0] == '@') {
                e.pointer.target = w[3].substr(1);
            } else if (w.size() == 5) {
                if (!ParseCoord(w[3], e.pointer.position.x) || !ParseCoord(w[4], e.pointer.position.y))
                    return fail("bad coordinates");
            } else if (w.size() == 3 && e.pointer.type == PointerEvent::Type::Up) {
                e.pointer.atLastPosition = true;
            } else {
                return fail("expected @<widget> or <x> <y>");
            }
        }
        events.push_back(std::move(e));
    }
    *this = InputScript(std::move(events));
    return true;
}

bool InputScript::LoadFile(const std::string& path, std::string& error) {
    const std::optional<std::string> text = ContentPaths::ReadText(path);
    if (!text) {
        error = "cannot read " + path;
        return false;
    }
    if (!Parse(*text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string InputScript::ToText() const {
    std::string text = "format 1\n";
    char number[32];
    auto coordinate = [&](float v) {
        std::snprintf(number, sizeof number, " %.9g", v);  // enough digits to read back exactly
        return std::string(number);
    };
    for (const Event& e : events_) {
        text += std::to_string(e.frame);
        if (e.isKey) {
            text += " key " + e.key + (e.keyDown ? " down\n" : " up\n");
            continue;
        }
        const PointerEvent& p = e.pointer;
        text += p.type == PointerEvent::Type::Down ? " down " : p.type == PointerEvent::Type::Move ? " move " : " up ";
        text += std::to_string(p.finger);
        if (!p.target.empty()) text += " @" + p.target;
        else if (!p.atLastPosition) text += coordinate(p.position.x) + coordinate(p.position.y);
        text += "\n";
    }
    return text;
}

void InputScript::Feed(int64_t frame, Input& input) const {
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const Event& e, int64_t f) { return e.frame < f; });
    const Vec2 screen = input.ScreenSize();
    const float sx = screen.x / kReferenceWidth, sy = screen.y / kReferenceHeight;
    for (; it != events_.end() && it->frame == frame; ++it) {
        if (it->isKey) {
            input.QueueKey(it->key, it->keyDown);
            continue;
        }
        PointerEvent p = it->pointer;
        p.position = {p.position.x * sx, p.position.y * sy};
        input.QueuePointer(std::move(p));
    }
}

}  // namespace engine
