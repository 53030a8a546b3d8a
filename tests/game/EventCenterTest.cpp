// The event centre: listeners by event name with fixed argument types, and the named values.
#include "game/framework/EventCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace game;

namespace {

// Each test gets its own centre and an empty call log. Named listeners append their name to the
// log when triggered, so comparing the log checks which listeners ran, how often and in what
// order. The tests cover adding and removing, argument types, failures and changes during a
// trigger, and the values stored beside the events.
class EventCenterTest : public ::testing::Test {
protected:
    EventCenter center;
    std::vector<std::string> calls;
    // The name is captured by copy and the log through the fixture. Removal takes the listener
    // itself, so a test that removes one keeps the returned object.
    EventCenter::Listener<> Named(const std::string& name) {
        return EventCenter::MakeListener<>([this, name] { calls.push_back(name); });
    }
};

TEST_F(EventCenterTest, EventsReachEveryListenerAddedInOrderAndNoneRemoved) {
    const auto a = Named("a"), b = Named("b"), c = Named("c");
    center.AddEventListener("Go", a);
    center.AddEventListener("Go", b);
    center.AddEventListener("Go", c);
    center.RemoveEventListener("Go", b);
    center.TriggerEventListener("Go");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(EventCenterTest, ListenerAddedTwiceIsCalledTwiceAndOneRemoveLeavesOne) {
    const auto a = Named("a");
    center.AddEventListener("Go", a);
    center.AddEventListener("Go", a);
    center.TriggerEventListener("Go");
    EXPECT_EQ(calls.size(), 2u);
    center.RemoveEventListener("Go", a);
    // Emptying the log makes the second count stand alone: two calls before the removal, one after
    // it.
    calls.clear();
    center.TriggerEventListener("Go");
    EXPECT_EQ(calls.size(), 1u);
}

// With a, b, a registered, dropping the last a leaves a, b; dropping the first would leave b, a,
// which the order check would catch.
TEST_F(EventCenterTest, RemoveTakesTheLastOccurrence) {
    const auto a = Named("a"), b = Named("b");
    center.AddEventListener("Go", a);
    center.AddEventListener("Go", b);
    center.AddEventListener("Go", a);
    center.RemoveEventListener("Go", a);
    center.TriggerEventListener("Go");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

// An event's existence means its name is registered, not that anyone listens: triggering it now
// calls nobody and does not throw.
TEST_F(EventCenterTest, NameStaysAfterItsOnlyListenerIsRemoved) {
    const auto a = Named("a");
    center.AddEventListener("Go", a);
    center.RemoveEventListener("Go", a);
    EXPECT_TRUE(center.EventExist("Go"));
    center.TriggerEventListener("Go");
    EXPECT_TRUE(calls.empty());
}

// Removing, triggering and clearing an unknown name neither throw nor register it, and an unknown
// value reads as an empty optional.
TEST_F(EventCenterTest, AbsentNamesDoNothing) {
    const auto a = Named("a");
    center.RemoveEventListener("Nobody", a);
    center.TriggerEventListener("Nobody");
    center.ClearEventListener("Nobody");
    EXPECT_FALSE(center.EventExist("Nobody"));
    EXPECT_FALSE(center.GetClassValue<int>("Nothing").has_value());
}

TEST_F(EventCenterTest, NamesAreExactAndCaseSensitive) {
    center.AddEventListener("Go", Named("a"));
    center.TriggerEventListener("go");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(center.EventExist("go"));
}

TEST_F(EventCenterTest, ListenersTakeTheArgumentsOfTheTrigger) {
    int sum = 0;
    std::string seen;
    center.AddEventListener("Score", EventCenter::MakeListener<int>([&](int n) { sum += n; }));
    center.AddEventListener("Named", EventCenter::MakeListener<std::string, float>([&](std::string s, float f) {
                                seen = s + std::to_string(static_cast<int>(f));
                            }));
    center.TriggerEventListener("Score", 4);
    center.TriggerEventListener("Score", 3);
    // The argument types are spelled out because deduction would make the literal a character
    // pointer, not the std::string the listener was made with.
    center.TriggerEventListener<std::string, float>("Named", "crate", 2.0f);
    EXPECT_EQ(sum, 7);
    EXPECT_EQ(seen, "crate2");
}

// The first listener fixes the name's argument types as one int. Two ints, no argument and a float
// are all refused, and 1.5f is not converted to 1.
TEST_F(EventCenterTest, OtherArgumentsThanTheFirstListenersFailAndChangeNothing) {
    int got = 0;
    center.AddEventListener("Score", EventCenter::MakeListener<int>([&](int n) { got = n; }));
    EXPECT_THROW(center.AddEventListener("Score", EventCenter::MakeListener<int, int>([](int, int) {})), EventCenter::TypeMismatch);
    EXPECT_THROW(center.TriggerEventListener("Score"), EventCenter::TypeMismatch);
    EXPECT_THROW(center.TriggerEventListener("Score", 1.5f), EventCenter::TypeMismatch);
    EXPECT_THROW(center.RemoveEventListener("Score", EventCenter::MakeListener<float>([](float) {})), EventCenter::TypeMismatch);
    center.TriggerEventListener("Score", 9);
    EXPECT_EQ(got, 9) << "the first listener is still there and still called";
}

// Clearing drops the name together with its argument types, so a name that took an int can start
// again with listeners that take nothing.
TEST_F(EventCenterTest, ClearedNameTakesNewArguments) {
    center.AddEventListener("Score", EventCenter::MakeListener<int>([](int) {}));
    center.ClearEventListener("Score");
    EXPECT_FALSE(center.EventExist("Score"));
    center.AddEventListener("Score", Named("a"));
    center.TriggerEventListener("Score");
    EXPECT_EQ(calls.size(), 1u);
}

// The exception passes through the trigger to its caller: a has already run, and c, next in order,
// is not called.
TEST_F(EventCenterTest, FailingListenerStopsTheTriggerAndReachesTheCaller) {
    center.AddEventListener("Go", Named("a"));
    center.AddEventListener("Go", EventCenter::MakeListener<>([] { throw std::runtime_error("broken"); }));
    center.AddEventListener("Go", Named("c"));
    EXPECT_THROW(center.TriggerEventListener("Go"), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

// The first trigger removes b but still calls it, giving one entry. The second finds b gone, and
// removing it again does no harm, so the log stays at one b.
TEST_F(EventCenterTest, ListenerRemovedDuringATriggerIsStillCalledThatTime) {
    EventCenter::Listener<> b = Named("b");
    center.AddEventListener("Go", EventCenter::MakeListener<>([&] { center.RemoveEventListener("Go", b); }));
    center.AddEventListener("Go", b);
    center.TriggerEventListener("Go");
    center.TriggerEventListener("Go");
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

TEST_F(EventCenterTest, DeletingAllEventsKeepsTheValues) {
    center.AddEventListener("Go", Named("a"));
    center.SetClassValue("Best", 12.5f);
    center.DeleteEventListener();
    EXPECT_FALSE(center.EventExist("Go"));
    EXPECT_EQ(center.GetClassValue<float>("Best"), 12.5f);
}

// A read must name the stored type: asking for an int where a string is held throws rather than
// returning an empty optional.
TEST_F(EventCenterTest, ValuesAreReplacedAndReadBackByTheirType) {
    center.SetClassValue("Name", std::string("crate"));
    center.SetClassValue("Name", std::string("stone"));
    EXPECT_EQ(center.GetClassValue<std::string>("Name"), "stone");
    EXPECT_THROW(center.GetClassValue<int>("Name"), std::bad_any_cast);
    center.SetClassValue("Empty", std::any{});
    EXPECT_FALSE(center.GetClassValue<int>("Empty").has_value()) << "a stored empty value reads as empty";
}

// Comparing addresses shows that both calls return the same object, not equal copies.
TEST(EventCenterInstanceTest, TheProcessHasOne) { EXPECT_EQ(&EventCenter::Instance(), &EventCenter::Instance()); }

}  // namespace
