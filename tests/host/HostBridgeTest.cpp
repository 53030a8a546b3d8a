// The host bridge: calls reach the host with their arguments, failures are dropped, and the
// desktop host's reward answers reach the named receiver between frames.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "engine/host/HostReceivers.h"
#include "engine/host/RecordingHost.h"
#include "engine/io/ContentPaths.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using testsupport::LogCapture;

namespace {

// Stands in for a scene's unlock button: a receiver the host may address by name.
class RewardReceiver : public Component {
public:
    // Deliveries in order of arrival, as method name plus argument. Comparing the whole list
    // catches a wrong method, a wrong value and a repeated delivery alike.
    std::vector<std::string> received;
    void LockWorldReward(const std::string& value) { received.push_back("LockWorldReward:" + value); }
    void NextLevel() { received.push_back("NextLevel"); }
    void SetCount(int count) { received.push_back("SetCount:" + std::to_string(count)); }
    // Binds the names used in messages to the member functions. The three signatures cover a text
    // argument, no argument and an int that has to be converted from text.
    static void Declare(TypeBuilder<RewardReceiver>& t) {
        t.Method("LockWorldReward", &RewardReceiver::LockWorldReward)
            .Method("NextLevel", &RewardReceiver::NextLevel)
            .Method("SetCount", &RewardReceiver::SetCount);
    }
};

// "$arg0" is replaced by the first argument of the host call, so a call with "World3Lock" is
// answered to the object World3Lock. The second reward has a fixed receiver and needs no argument.
const char* kSettings = R"({
  "answerRewards": true,
  "rewards": {
    "WatchADLockWorld": {"object": "$arg0", "method": "LockWorldReward", "value": "ok"},
    "WatchVideoNextLevel": {"object": "TouchManager", "method": "NextLevel", "value": ""}
  }
})";

// Gives each test its own engine and log capture. The bridge and the reward list are static and
// outlive the fixture, so TearDown has to reset them.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test, but the component registry is shared by the whole process.
        // The static flag keeps the type from being registered a second time.
        static bool registered = false;
        if (!registered) ComponentRegistry::Instance().Register<RewardReceiver>("TestRewardReceiver");
        registered = true;
    }
    void TearDown() override {
        // Clears rewards that were expected but not delivered, which could otherwise let a later
        // test's message through, and then removes the installed host.
        HostReceivers::ForgetRewards();
        HostBridge::SetHost(nullptr);
    }
    RecordingHost& InstallRecorder() {
        auto host = std::make_unique<RecordingHost>();
        // The reference is taken before the pointer is moved. The bridge owns the host from then
        // on, so the reference is valid until another SetHost call or TearDown replaces it.
        RecordingHost& ref = *host;
        HostBridge::SetHost(std::move(host));
        return ref;
    }
    DesktopHost& InstallDesktop(const std::string& settings) {
        auto host = std::make_unique<DesktopHost>(HostSettings::Parse(settings, "test settings"));
        DesktopHost& ref = *host;
        HostBridge::SetHost(std::move(host));
        return ref;
    }
    // The object name matters: messages find their receiver by it.
    RewardReceiver& AddReceiver(const std::string& objectName) {
        return *engine.ActiveScene().CreateObject(objectName).AddComponent<RewardReceiver>();
    }
    Engine engine;
    LogCapture log;
};

}  // namespace

TEST_F(HostBridgeTest, CallsReachTheHostInOrderWithTheirArguments) {
    RecordingHost& host = InstallRecorder();
    HostBridge::Call("OpenPlayScene");
    HostBridge::Call("WatchADLockWorld", {"World3Lock"});
    HostBridge::Call("SetEmail", {"EmailPanel", "setEmail", "-1"});
    const std::vector<RecordingHost::Call> expected{
        {"OpenPlayScene", {}},
        {"WatchADLockWorld", {"World3Lock"}},
        {"SetEmail", {"EmailPanel", "setEmail", "-1"}},
    };
    EXPECT_EQ(host.Calls(), expected);
}

// Covers three failures in turn: no host installed, a host throwing an exception, and a host
// throwing a plain int. None may reach the caller, since game code calls the bridge without a try
// block.
TEST_F(HostBridgeTest, FailuresAreDropped) {
    HostBridge::Call("OpenWin");  // no host: nothing happens
    RecordingHost& host = InstallRecorder();
    host.SetThrowing(true);
    EXPECT_NO_THROW(HostBridge::Call("OpenWin"));
    EXPECT_NO_THROW(HostBridge::Call("SetPolicy", {"PolicyPanel", "setPolicy", "-1"}));
    EXPECT_EQ(host.Calls().size(), 2u) << "the host was reached each time";
    // A host that throws something other than an exception object is dropped too.
    struct Odd : Host {
        // An int does not derive from std::exception, so a handler for that type alone would let
        // it escape.
        void Invoke(const std::string&, const std::vector<std::string>&) override { throw 42; }
    };
    // This replaces the recorder, so `host` must not be used after this line.
    HostBridge::SetHost(std::make_unique<Odd>());
    EXPECT_NO_THROW(HostBridge::Call("OpenLose"));
}

// Follows a reward the whole way: the call is logged, the host looks up the answer in the
// settings, and the message is delivered during the next frame. The two extra receivers show that
// the answer goes to the named object alone.
TEST_F(HostBridgeTest, DesktopRewardReachesTheObjectNamedInTheCallAfterTheNextFrame) {
    InstallDesktop(kSettings);
    RewardReceiver& lock = AddReceiver("World3Lock");
    RewardReceiver& other = AddReceiver("World4Lock");
    RewardReceiver& hud = AddReceiver("TouchManager");
    HostReceivers::ExpectReward("World3Lock", "LockWorldReward");  // as the game's request does
    HostBridge::Call("WatchADLockWorld", {"World3Lock"});
    EXPECT_TRUE(lock.received.empty()) << "answers arrive between frames, not inside the call";
    EXPECT_TRUE(log.Contains("Host call: WatchADLockWorld(\"World3Lock\")"));
    engine.Frame(0.02f);
    EXPECT_EQ(lock.received, std::vector<std::string>{"LockWorldReward:ok"});
    EXPECT_TRUE(other.received.empty());
    EXPECT_TRUE(hud.received.empty());

    // The second reward takes its receiver from the settings and not from the call, which has no
    // arguments. Permission is asked for again because it is given per object and method.
    HostReceivers::ExpectReward("TouchManager", "NextLevel");
    HostBridge::Call("WatchVideoNextLevel");
    engine.Frame(0.02f);
    EXPECT_EQ(hud.received, std::vector<std::string>{"NextLevel"});
}

// Two separate reasons for silence are checked: rewards switched off, and a call such as SetEmail
// that has no entry in these settings even with rewards switched on. Both calls must still appear
// in the log.
TEST_F(HostBridgeTest, DesktopAnswersNothingWhenRewardsAreOffAndNeverAnswersPanelQueries) {
    DesktopHost& host = InstallDesktop(kSettings);
    host.SetAnswerRewards(false);
    RewardReceiver& lock = AddReceiver("World3Lock");
    RewardReceiver& panel = AddReceiver("EmailPanel");
    HostBridge::Call("WatchADLockWorld", {"World3Lock"});
    engine.Frame(0.02f);
    // A second frame gives a late answer the chance to show up.
    engine.Frame(0.02f);
    EXPECT_TRUE(lock.received.empty());
    EXPECT_TRUE(log.Contains("Host call: WatchADLockWorld(\"World3Lock\")")) << "still logged";

    host.SetAnswerRewards(true);
    HostBridge::Call("SetEmail", {"EmailPanel", "setEmail", "-1"});
    engine.Frame(0.02f);
    EXPECT_TRUE(panel.received.empty());
    EXPECT_TRUE(log.Contains("Host call: SetEmail(\"EmailPanel\", \"setEmail\", \"-1\")"));
}

// With no arguments "$arg0" cannot be resolved. The host must stop there and log it, rather than
// post a message to an object of that literal name.
TEST_F(HostBridgeTest, RewardNamingAMissingArgumentIsLoggedNotAnswered) {
    InstallDesktop(kSettings);
    HostBridge::Call("WatchADLockWorld");  // no object name came with the call
    engine.Frame(0.02f);
    EXPECT_TRUE(log.Contains("refers to an argument the call did not have"));
    EXPECT_FALSE(log.Contains("had no receiver")) << "nothing was posted";
}

TEST_F(HostBridgeTest, RecordingHostCanBeScriptedToAnswer) {
    RecordingHost& host = InstallRecorder();
    // The recorder resolves "$arg0" the same way, here to World1Lock. The value "scripted" differs
    // from the "ok" in the settings above, so it shows which answer arrived.
    host.Answer("WatchADLockWorld", {"$arg0", "LockWorldReward", "scripted"});
    RewardReceiver& lock = AddReceiver("World1Lock");
    HostReceivers::ExpectReward("World1Lock", "LockWorldReward");
    HostBridge::Call("WatchADLockWorld", {"World1Lock"});
    engine.Frame(0.02f);
    EXPECT_EQ(lock.received, std::vector<std::string>{"LockWorldReward:scripted"});
}

// There are two ways in. A declared method such as SetCount is accepted repeatedly without a
// request, while LockWorldReward needs an ExpectReward call for each delivery.
TEST_F(HostBridgeTest, MessagesReachDeclaredReceiversAndEachRequestedRewardOnceWithTheirArgumentType) {
    RewardReceiver& lock = AddReceiver("World1Lock");
    HostReceivers::Declare("TestRewardReceiver", "SetCount");
    // The order of the rows matters, because they share one receiver: "answered_already" is
    // refused since the row before it used up the permission. "12x" must be refused whole and not
    // read as 12, and 99999999999 is beyond a 32-bit int, whose maximum is 2147483647.
    const struct {
        const char* label;
        const char* method;
        const char* value;
        bool expectReward;  // the game asked for this reward just before
        const char* received;  // empty: refused
    } cases[] = {
        {"undeclared_unasked", "LockWorldReward", "x", false, ""},
        {"asked_reward", "LockWorldReward", "x", true, "LockWorldReward:x"},
        {"answered_already", "LockWorldReward", "x", false, ""},
        {"int_argument", "SetCount", "12", false, "SetCount:12"},
        {"negative_int", "SetCount", "-3", false, "SetCount:-3"},
        {"not_a_number", "SetCount", "12x", false, ""},
        {"too_big", "SetCount", "99999999999", false, ""},
        {"empty", "SetCount", "", false, ""},
    };
    for (const auto& c : cases) {
        // The receiver and the log are emptied for each row, so an earlier delivery or refusal
        // cannot satisfy this row's checks.
        lock.received.clear();
        log.lines.clear();
        if (c.expectReward) HostReceivers::ExpectReward("World1Lock", c.method);
        // Posts straight to the engine without a host, so the outcome depends on the receiver
        // rules alone.
        engine.PostMessage("World1Lock", c.method, c.value);
        engine.Frame(0.02f);
        // A refused row expects an empty list, not a list holding one empty string.
        const std::vector<std::string> expected =
            std::string(c.received).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.received};
        EXPECT_EQ(lock.received, expected) << c.label;
        if (expected.empty()) EXPECT_TRUE(log.Contains("Message World1Lock." + std::string(c.method) + " refused")) << c.label;
    }
}

struct SettingsCase {
    const char* name;
    const char* text;
    bool valid;
};
// GoogleTest finds this overload through the type's namespace and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

// Reuses the fixture above for its log capture and adds the settings text as a parameter.
class HostSettingsTest : public HostBridgeTest, public ::testing::WithParamInterface<SettingsCase> {};

// Valid text must leave the log empty. Bad text must be logged and must leave rewards off and the
// reward list empty; a wrong type, a missing method and an empty object name all count as bad.
TEST_P(HostSettingsTest, BadSettingsAreLoggedAndAnswerNothing) {
    const HostSettings s = HostSettings::Parse(GetParam().text, "host.json");
    // On failure the first log line is shown, which tells why a text expected to be valid was
    // rejected.
    EXPECT_EQ(log.lines.empty(), GetParam().valid) << (log.lines.empty() ? "" : log.lines.front());
    if (!GetParam().valid) {
        EXPECT_FALSE(s.answerRewards);
        EXPECT_TRUE(s.rewards.empty());
        EXPECT_TRUE(log.Contains("host.json")) << "the log names the file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostSettingsTest,
    ::testing::Values(
        SettingsCase{"Shipped", kSettings, true},
        SettingsCase{"EmptyObject", "{}", true},
        SettingsCase{"NotJson", "{\"answerRewards\": tru", false},
        SettingsCase{"Array", "[]", false},
        SettingsCase{"AnswerNotBool", R"({"answerRewards": "yes"})", false},
        SettingsCase{"RewardsNotObject", R"({"rewards": []})", false},
        SettingsCase{"MethodMissing", R"({"rewards": {"A": {"object": "x", "value": ""}}})", false},
        SettingsCase{"ValueNotString", R"({"rewards": {"A": {"object": "x", "method": "m", "value": 1}}})", false},
        SettingsCase{"EmptyObjectName", R"({"rewards": {"A": {"object": "", "method": "m", "value": ""}}})", false},
        SettingsCase{"AnswersNotObject", R"({"answers": "SetEmail"})", false},
        SettingsCase{"RefusalWithoutMethod", R"({"refusals": {"A": {"object": "x", "value": ""}}})", false}),
    testsupport::NameByLabel());

TEST_F(HostBridgeTest, ShippedSettingsLoadAndTheEnvironmentSwitchesRewardsOn) {
    ContentPaths::SetRoot(std::string(SITECREW_SOURCE_DIR) + "/content");
    // Clears a value inherited from the shell, which would otherwise decide the first check.
    unsetenv("SITECREW_HOST_REWARDS");
    const HostSettings shipped = HostSettings::FromContent();
    EXPECT_FALSE(shipped.answerRewards);
    // Asserted before the lookups below, because at() throws on a missing key.
    ASSERT_EQ(shipped.rewards.count("WatchADLockWorld"), 1u);
    EXPECT_EQ(shipped.rewards.at("WatchADLockWorld").method, "LockWorldReward");
    EXPECT_EQ(shipped.rewards.at("WatchVideoNextLevel").object, "TouchManager");
    ASSERT_EQ(shipped.answers.count("SetEmail"), 1u) << "the options dialog's mail line is answered";
    EXPECT_EQ(shipped.refusals.count("WatchVideoNextLevel"), 1u) << "a refused video says so";
    setenv("SITECREW_HOST_REWARDS", "1", 1);
    // The settings are loaded again, since `shipped` is a value read before the variable was set.
    EXPECT_TRUE(HostSettings::FromContent().answerRewards);
    // Environment and content root belong to the whole process, so both are put back for the tests
    // that run later.
    unsetenv("SITECREW_HOST_REWARDS");
    ContentPaths::SetRoot("");
}
