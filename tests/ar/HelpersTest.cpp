/*
 * Checks the shared helpers for null checks, scene searches, lookups by name, update callbacks and
 * JSON. Counter serves as singleton, as owner of a generic method and as target of callbacks.
 * Several cases depend on the order of their lines, because the singleton and a type once found
 * are remembered between calls.
 */
#include "ar/helpers/JsonHelpers.h"
#include "ar/helpers/SingletonComponent.h"
#include "ar/helpers/TypeLookup.h"
#include "ar/helpers/UpdateHandler.h"
#include "ar/helpers/Utils.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace Orvane::AR;
using Helpers = RuntimeTest;

struct Counter final : SingletonComponent<Counter> {
    void Count() { ++count; }
    int count = 0;
};

TEST_F(Helpers, ADestroyedObjectPassesThePlainCheckAndASingletonIsMadeOnlyOnce) {
    const Ref<Counter> counter = Counter::Instance();
    EXPECT_EQ(counter->Owner().Name(), "Counter");
    DestroyImmediate(counter->Owner());
    // The destroyed singleton is handed out again instead of being replaced; a new one comes after
    // a restart. The plain check accepts such a reference since it is not null, while the live
    // check rejects it.
    EXPECT_EQ(Counter::Instance(), counter);

    EXPECT_NO_THROW(Utils::CheckObject(counter, "counter"));
    EXPECT_THROW(Utils::CheckLiveObject(counter, "counter"), NullReferenceError);
    EXPECT_THAT([] { Utils::CheckObject(Ref<Counter>(), "it"); },
                ThrowsMessage<NullReferenceError>(StrEq("it is null!")));

    Restart();
    EXPECT_TRUE(Counter::Instance());
}

TEST_F(Helpers, SceneSearchesMatchPartOfAnActiveObjectsName) {
    Build(R"({"name": "Templates", "active": false})");
    EXPECT_FALSE(Utils::FindSceneObject("Templates"));
    const Ref<SceneObject> match = CreateObject("OldTemplates");
    EXPECT_EQ(Utils::FindSceneObject("Templates"), match);
    // The search is case sensitive, so "templates" does not match "OldTemplates".
    EXPECT_THAT(Utils::FindSceneObjects("templates"), IsEmpty());
}

TEST_F(Helpers, TypesAndGenericMethodsAreFoundByName) {
    EXPECT_THAT([] { Utils::GetTypeByName("MainBootStrap", "Orvane"); },
                ThrowsMessage<NullReferenceError>(
                    StrEq("Unable to find type 'MainBootStrap' in assemblies filtered by 'Orvane'")));
    // Part of an assembly name is enough as a filter. This success is remembered by type name,
    // which is why the "Orvane" filter that failed above passes on the next line.
    EXPECT_EQ(Utils::GetTypeByName("MainBootStrap", "Main.Scr").name, "MainBootStrap");
    EXPECT_NO_THROW(Utils::GetTypeByName("MainBootStrap", "Orvane"));

    // Registered for int alone: another type argument fails at making the method, and other flags
    // fail earlier, at finding it.
    Utils::AddClassGenericMethod(typeid(Counter), "Size", typeid(int), [](Object*, auto) { return sizeof(int); });
    EXPECT_EQ(std::any_cast<std::size_t>(Utils::InvokeClassGenericMethod(typeid(Counter), "Size", typeid(int))), 4u);
    EXPECT_THAT([] { Utils::GetClassGenericMethodInfo(typeid(Counter), "Size", typeid(char)); },
                ThrowsMessage<NullReferenceError>(StrEq("Unable to make generic method info")));
    EXPECT_THAT(
        [] { Utils::GetClassGenericMethodInfo(typeid(Counter), "Size", typeid(int), Utils::Public | Utils::Static); },
        ThrowsMessage<NullReferenceError>(StrEq("Unable to get `Size` method")));
}

TEST_F(Helpers, UpdateCallbacksChangeOnlyAtTheNextStep) {
    Counter kept, dropped;
    UpdateHandler handler;
    handler.RegisterWithUpdateCallback({&kept, &Counter::Count});
    handler.RegisterWithUpdateCallback({&dropped, &Counter::Count});
    handler.UnregisterFromUpdateCallback({&dropped, &Counter::Count});
    // No update has run yet, so the first registration is still waiting. A duplicate must be
    // noticed even then.
    EXPECT_THROW(handler.RegisterWithUpdateCallback({&kept, &Counter::Count}), ArgumentError);
    handler.Update();
    handler.Update();
    EXPECT_EQ(kept.count, 2);
    EXPECT_EQ(dropped.count, 0);
}

TEST_F(Helpers, AnEmptyJsonTextIsANewObjectAndABadOneAnError) {
    // Empty text gives a default object, whereas text that is cut short throws.
    EXPECT_THAT(JsonHelpers::ToObject<std::vector<int>>(""), IsEmpty());
    EXPECT_THROW(JsonHelpers::ToObject<std::vector<int>>("[1,"), InvalidDataError);
}

}  // namespace
}  // namespace Tests
