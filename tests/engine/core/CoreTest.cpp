/*
 * Checks the basic building blocks: events, JSON, number parsing and seeded random numbers.
 * Listener records what it hears, so the event tests can compare both the calls and their order.
 * The JSON tests pair a lenient writer with a strict reader. The random test needs the runtime
 * fixture, because restarting it is what resets the sequence.
 */
#include <set>

#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

struct Listener : Object {
    void Hear(int value) { heard.push_back(value); }
    void Nod() { heard.push_back(0); }
    std::vector<int> heard;
};

TEST(Event, KnowsAListenerByTargetAndMethod) {
    Event<int> event;
    Listener a, b;
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::Nod);
    event.Add(&b, &Listener::Hear);
    event(1);
    // Removing Hear must leave Nod in place on the same target, so a hears 0 for the second call
    // while b hears 2.
    event.Remove(&a, &Listener::Hear);
    event(2);
    EXPECT_THAT(a.heard, ElementsAre(1, 0, 0));
    EXPECT_THAT(b.heard, ElementsAre(1, 2));
}

TEST(Event, CallsTheListenersItHadButNotThoseWhoseOwnerIsGone) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener meddler, removed, added;
    // The listener changes everything during the call. The event works from the listeners it had
    // at the start, so the removed one still hears 7 and the added one does not, while the
    // destroyed one is skipped. As the event itself is destroyed too, the running call must not
    // touch its members afterwards.
    event->Add(&meddler, [&] {
        event->Remove(&removed, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Listener::Hear);
    event->Add(&removed, &Listener::Hear);
    (*event)(7);
    EXPECT_THAT(removed.heard, ElementsAre(7));
    EXPECT_THAT(added.heard, IsEmpty());
}

TEST(Json, WritesShortestNumbersKeepsOrderAndMendsText) {
    // For a repeated key the last value wins but the first position stays. A float is written with
    // the fewest digits that identify it, so 0.9f does not turn into 0.8999999762, and 30.0 keeps
    // its fraction. The stray byte ff becomes the replacement character, EF BF BD.
    Json document = Json::Parse(R"({"z": 1, "a": [true, null, {}], "z": 2})");
    document.Set("f", 0.9f);
    document.Set("w", 30.0f);
    document.Set("t", "a\xff\n");
    EXPECT_EQ(document.ToString(), "{\"z\":2,\"a\":[true,null,{}],\"f\":0.9,\"w\":30.0,\"t\":\"a\xEF\xBF\xBD\\n\"}");
    EXPECT_EQ(Json::Parse(R"({"a":[1]})").ToString(Json::Layout::Indented), "{\n  \"a\": [\n    1\n  ]\n}");
}

TEST(Json, RefusesWhatIsNotStrictJson) {
    // Depth 64 is the deepest accepted. The 200,000 brackets must be refused by that limit before
    // recursion could exhaust the stack.
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    for (const std::string& text :
         {std::string(), std::string("{a:1}"), std::string("[1,]"), std::string("1 2"), std::string("{}\0x", 4),
          std::string("\"\xff\""), std::string("1e999"), nested(65), nested(200'000)}) {
        EXPECT_THROW(Json::Parse(text), JsonSyntaxError) << text.substr(0, 20);
    }
    EXPECT_NO_THROW(Json::Parse(nested(64)));
    EXPECT_EQ(Json::Parse(R"({data :{"a\"b:": "c: d", e: true}})", Json::Syntax::UnquotedKeys),
              Json::Parse(R"({"data": {"e": true, "a\"b:": "c: d"}})"));
}

TEST(Json, MergesAPatch) {
    Json document = Json::Parse(R"({"a": {"b": 1, "c": 2}, "d": [1, 2], "e": 1})");
    // Null removes a key, objects merge, and a list is replaced as a whole. A null inside a new
    // object is dropped as well, which leaves x empty.
    document.Merge(Json::Parse(R"({"a": {"b": null, "x": {"y": null}}, "d": [3]})"));
    EXPECT_EQ(document.ToString(), R"({"a":{"c":2,"x":{}},"d":[3],"e":1})");
}

TEST(Text, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    for (const char* text : {"", "-", "12a", "+-1", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

using RandomTest = RuntimeTest;

TEST_F(RandomTest, KeepsItsBoundsAndRepeatsForASeed) {
    const auto draws = [](int low, int high) {
        std::vector<int> values(200);
        for (int& value : values) value = Random::Range(low, high);
        return values;
    };
    const std::vector<int> first = draws(-1, 2);
    // The upper bound is excluded, so -1 to 2 yields three values. Equal bounds return that
    // number, and reversed ones act as if swapped: 3 and 1 give 1 or 2.
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1));
    EXPECT_THAT(draws(4, 4), Each(4));
    EXPECT_THAT(draws(3, 1), Each(AnyOf(1, 2)));
    Restart();
    EXPECT_EQ(draws(-1, 2), first);
}

}  // namespace
}  // namespace Tests
