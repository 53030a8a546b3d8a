/*
 * Turns lines of text into input events by frame plus the settings of a run, writes both back as
 * text, and replays the events into an Input one frame at a time. Parse splits a line into words,
 * builds the events itself and passes setting statements to ParseSetting; the constructor then
 * sorts the events and indexes their screen changes. Feed searches that sorted list, and
 * ScriptScreenAt reads the index to learn which screen a point was measured on. ToText goes the
 * other way, settings first and events after them.
 */
#include "engine/input/InputScript.h"

#include "engine/io/ContentPaths.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <set>
#include <sstream>
#include <utility>

namespace engine {

namespace {

// Takes the whole string or nothing: "12" gives 12, while "12x", "+12" and a number too large for
// long long fail. from_chars depends on no locale and skips no spaces.
bool ParseInt(const std::string& s, long long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ParseCoord(const std::string& s, float& out) {
    try {
        // stof stops at the first character it cannot use, so "3px" leaves `used` at 1 with a size
        // of 3 and is refused. It throws on text without a number or beyond float's range, and the
        // catch turns both into false.
        size_t used = 0;
        const float v = std::stof(s, &used);
        if (used != s.size() || !std::isfinite(v) || std::fabs(v) > 1e5f) return false;
        out = v;
        return true;
    } catch (...) {
        return false;
    }
}

// A stream in the classic locale, not from_chars: the web toolchain's library has no
// floating-point from_chars.
bool ParseReal(const std::string& s, double& out) {
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    double v = 0;
    in >> std::noskipws >> v;
    // fail() has to be asked before peek(), because peeking at a stream already at its end can set
    // the fail bit itself. Anything left after the number, as in "0.5s", makes peek() return a
    // character and refuses the word.
    if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ParseHash(const std::string& s, uint64_t& out) {
    // The length is fixed at 16, so the value always fits 64 bits and leading zeros must be
    // written: "00000000000000ff" is 255, "ff" is refused. A 0x prefix is not accepted either.
    if (s.size() != 16) return false;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return ec == std::errc() && p == s.data() + s.size();
}

// Whole pixels from 1 to 100000 a side. Zero must stay out because Feed divides by the script's
// screen size, and a float holds every whole number in this range exactly.
bool ParseScreen(const std::string& w, const std::string& h, Vec2& out) {
    long long width = 0, height = 0;
    if (!ParseInt(w, width) || !ParseInt(h, height) || width < 1 || height < 1 || width > 100000 || height > 100000)
        return false;
    out = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}

// Enough digits to read back exactly.
std::string Exact(float v) {
    char number[32];
    std::snprintf(number, sizeof number, "%.9g", v);
    return number;
}

std::string Exact(double v) {
    // A double needs 17 significant digits where a float needs nine. The longest result, with sign
    // and exponent, is 24 characters, so the buffer has room.
    char number[40];
    std::snprintf(number, sizeof number, "%.17g", v);
    return number;
}

std::string ScreenText(Vec2 size) {
    return std::to_string(static_cast<long long>(size.x)) + " " + std::to_string(static_cast<long long>(size.y));
}

}  // namespace

// The sort must be stable: a down and an up in the same frame would otherwise be able to swap.
// lastScreenChange_ is filled only after sorting, since it stores positions in the sorted list.
InputScript::InputScript(std::vector<Event> events) : events_(std::move(events)) {
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    lastScreenChange_.reserve(events_.size());
    int64_t change = -1;
    for (size_t i = 0; i < events_.size(); ++i) {
        // Stored before `change` moves on, so a screen event points to the one before it and not
        // to itself. For down, screen, move, screen, up the entries are -1, -1, 1, 1, 3.
        lastScreenChange_.push_back(change);
        if (events_[i].isScreen) change = static_cast<int64_t>(i);
    }
}

bool InputScript::Parse(const std::string& text, std::string& error) {
    std::vector<Event> events;
    setting_ = Setting{};
    std::set<std::string> said;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    // Returns false so that a caller can set the message and leave in one statement. Blank and
    // comment lines count too, which keeps the number equal to the one an editor shows.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        // The comment goes before the words are split, so a '#' ends the line wherever it stands,
        // even inside a widget or key name.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        if (w[0] == "format") {
            if (w.size() != 2 || w[1] != "1") return fail("unknown format (this build reads format 1)");
            continue;
        }
        // The first character decides: a digit starts an event, anything else a setting statement.
        // This is why "screen 800 600" describes the run while "30 screen 800 600" is a change at
        // frame 30.
        if (!w[0].empty() && (w[0][0] < '0' || w[0][0] > '9')) {
            // insert() reports false for a name already in the set. Only pref may repeat, as each
            // one carries its own key.
            if (w[0] != "pref" && !said.insert(w[0]).second) return fail("\"" + w[0] + "\" is said twice");
            std::string why;
            if (!ParseSetting(w, why)) return fail(why);
            continue;
        }
        long long frame = 0;
        if (!ParseInt(w[0], frame) || frame < 0) return fail("a line starts with a frame number >= 0");
        // The shortest event has three words, such as "12 up 0", so w[1] and w[2] can be read from
        // here on.
        if (w.size() < 3) return fail("incomplete event");
        Event e;
        e.frame = frame;
        if (frame > kMaxFrames) return fail("frame number beyond " + std::to_string(kMaxFrames));
        if (w[1] == "screen") {
            if (w.size() != 4 || !ParseScreen(w[2], w[3], e.screenSize)) return fail("expected: <frame> screen <w> <h>");
            e.isScreen = true;
        } else if (w[1] == "key") {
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
            // A lone "@" has no widget name and falls through to the error at the end of this
            // chain.
            if (w.size() == 4 && w[3].size() > 1 && w[3][0] == '@') {
                e.pointer.target = w[3].substr(1);
            } else if (w.size() == 5) {
                if (!ParseCoord(w[3], e.pointer.position.x) || !ParseCoord(w[4], e.pointer.position.y))
                    return fail("bad coordinates");
            } else if (w.size() == 3 && e.pointer.type == PointerEvent::Type::Up) {
                // Only an up may leave out its place; a down or move without one is an error.
                e.pointer.atLastPosition = true;
            } else {
                return fail("expected @<widget> or <x> <y>");
            }
        }
        events.push_back(std::move(e));
    }
    // Assigning a new script over *this also replaces setting_ with an empty one, so the parsed
    // setting is moved aside first and put back afterwards.
    Setting setting = std::move(setting_);
    *this = InputScript(std::move(events));
    setting_ = std::move(setting);
    return true;
}

bool InputScript::ParseSetting(const std::vector<std::string>& w, std::string& why) {
    const std::string& name = w[0];
    if (name == "scene") {
        // The comma operator sets `why` and then returns false; the other statements report their
        // errors the same way.
        if (w.size() != 2 || !ContentPaths::IsSafeName(w[1])) return why = "expected: scene <name> (letters, digits, - and _)", false;
        setting_.scene = w[1];
    } else if (name == "dt") {
        double dt = 0;
        if (w.size() != 2 || !ParseReal(w[1], dt) || dt <= 0.0 || dt > 1.0) return why = "expected: dt <seconds> (above 0, at most 1)", false;
        setting_.frameTime = static_cast<float>(dt);
    } else if (name == "screen") {
        Vec2 size;
        if (w.size() != 3 || !ParseScreen(w[1], w[2], size)) return why = "expected: screen <w> <h> (1 to 100000 pixels)", false;
        setting_.screen = size;
    } else if (name == "clock") {
        Time::State clock;
        // ParseInt and ParseReal write only to long long and double, so the count and the scale
        // are read into locals and converted once every check has passed.
        long long frameCount = 0;
        double scale = 0;
        if (w.size() != 6 || !ParseReal(w[1], clock.time) || !ParseReal(w[2], clock.fixedTime) ||
            !ParseReal(w[3], clock.accumulator) || !ParseInt(w[4], frameCount) || !ParseReal(w[5], scale) ||
            clock.time < 0 || clock.fixedTime < 0 || clock.accumulator < 0 || frameCount < 0 || scale < 0)
            return why = "expected: clock <time> <fixed time> <accumulator> <frame count> <time scale> (none negative)", false;
        clock.frameCount = frameCount;
        clock.timeScale = static_cast<float>(scale);
        setting_.clock = clock;
    } else if (name == "pref") {
        long long value = 0;
        const bool plainKey = w.size() == 3 && !w[1].empty() && w[1].size() <= 64 &&
                              std::all_of(w[1].begin(), w[1].end(), [](char c) {
                                  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
                              });
        if (!plainKey || !ParseInt(w[2], value) || value < INT32_MIN || value > INT32_MAX)
            return why = "expected: pref <key> <whole number>", false;
        // Preferences are kept in the order they were said, and a repeated key is stored again
        // rather than replaced.
        setting_.prefs.emplace_back(w[1], static_cast<int32_t>(value));
    } else if (name == "frames") {
        long long frames = 0;
        // Leading zeros are plain decimal here, so the padded "0000000120" from FramesField reads
        // back as 120.
        if (w.size() != 2 || !ParseInt(w[1], frames) || frames < 0 || frames > kMaxFrames)
            return why = "expected: frames <n> (0 to " + std::to_string(kMaxFrames) + ")", false;
        setting_.frames = frames;
    } else if (name == "goal") {
        Goal goal;
        long long frame = 0;
        double seconds = 0;
        // The hash goes straight into the local goal, which reaches setting_ only when all four
        // words are good.
        if (w.size() != 4 || !ParseInt(w[1], frame) || frame < 0 || frame > kMaxFrames || !ParseReal(w[2], seconds) ||
            seconds < 0 || seconds > 1e7 || !ParseHash(w[3], goal.stateHash))
            return why = "expected: goal <frame> <seconds> <16 hex digits>", false;
        goal.frame = frame;
        goal.seconds = static_cast<float>(seconds);
        setting_.goal = goal;
    } else {
        return why = "unknown statement \"" + name + "\"", false;
    }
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
    std::string text = SettingText();
    for (const Event& e : events_) text += EventLine(e);
    return text;
}

std::string InputScript::SettingText() const {
    const Setting& s = setting_;
    std::string text = "format 1\n";
    if (!s.scene.empty()) text += "scene " + s.scene + "\n";
    if (s.frameTime) text += "dt " + Exact(*s.frameTime) + "\n";
    if (s.screen) text += "screen " + ScreenText(*s.screen) + "\n";
    if (s.clock)
        text += "clock " + Exact(s.clock->time) + " " + Exact(s.clock->fixedTime) + " " + Exact(s.clock->accumulator) +
                " " + std::to_string(s.clock->frameCount) + " " + Exact(s.clock->timeScale) + "\n";
    for (const auto& [key, value] : s.prefs) text += "pref " + key + " " + std::to_string(value) + "\n";
    if (s.goal) {
        // Sixteen digits and the terminator. The zero padding is required, because ParseHash
        // refuses anything shorter.
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(s.goal->stateHash));
        text += "goal " + std::to_string(s.goal->frame) + " " + Exact(s.goal->seconds) + " " + hash + "\n";
    }
    // Kept last, so the frames field is the tail of this text and its start is the text's length
    // minus the field's.
    if (s.frames >= 0) text += FramesField(s.frames);
    return text;
}

// The line is always 18 characters for counts from 0 to kMaxFrames: 7 for "frames ", 10 digits and
// the newline. A count of 120 becomes "frames 0000000120", so rewriting it moves nothing after it.
std::string InputScript::FramesField(int64_t frames) {
    char line[32];
    std::snprintf(line, sizeof line, "frames %0*lld\n", kFramesWidth, static_cast<long long>(frames));
    return line;
}

// Tests isScreen before isKey, in the same order as Feed, so an event is written as the kind it is
// played as. A pointer event with neither target nor position ends after the finger, as in "12 up
// 0".
std::string InputScript::EventLine(const Event& e) {
    std::string text = std::to_string(e.frame);
    if (e.isScreen) return text + " screen " + ScreenText(e.screenSize) + "\n";
    if (e.isKey) return text + " key " + e.key + (e.keyDown ? " down\n" : " up\n");
    const PointerEvent& p = e.pointer;
    text += p.type == PointerEvent::Type::Down ? " down " : p.type == PointerEvent::Type::Move ? " move " : " up ";
    text += std::to_string(p.finger);
    if (!p.target.empty()) text += " @" + p.target;
    else if (!p.atLastPosition) text += " " + Exact(p.position.x) + " " + Exact(p.position.y);
    return text + "\n";
}

void InputScript::Feed(int64_t frame, Input& input) const {
    // Finds the first event at or after the frame by binary search, and the loop stops at the next
    // frame number. No position is kept between calls, and a frame without events queues nothing.
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const Event& e, int64_t f) { return e.frame < f; });
    for (; it != events_.end() && it->frame == frame; ++it) {
        if (it->isScreen) {
            input.SetScreenSize(it->screenSize);
            continue;
        }
        if (it->isKey) {
            input.QueueKey(it->key, it->keyDown);
            continue;
        }
        // Recomputed per event: a screen change earlier in the frame counts. On the screen the
        // script was recorded on the factor is exactly 1 and the points pass unchanged.
        const Vec2 screen = input.ScreenSize(), from = ScriptScreenAt(it);
        // Works on a copy, so the stored event stays in script pixels and the script can be fed
        // again. With a script screen of 1280 x 720 and an input of 1920 x 1080, the point (640,
        // 360) is queued as (960, 540).
        PointerEvent p = it->pointer;
        p.position = {p.position.x * (screen.x / from.x), p.position.y * (screen.y / from.y)};
        input.QueuePointer(std::move(p));
    }
}

Vec2 InputScript::ScriptScreenAt(std::vector<Event>::const_iterator at) const {
    // `at` must point into events_, because its offset is also the index into lastScreenChange_.
    // The latest earlier screen event wins, then the setting's screen, then the reference size.
    const int64_t change = lastScreenChange_[static_cast<size_t>(at - events_.begin())];
    if (change >= 0) return events_[static_cast<size_t>(change)].screenSize;
    return setting_.screen ? *setting_.screen : Vec2{kReferenceWidth, kReferenceHeight};
}

}  // namespace engine
