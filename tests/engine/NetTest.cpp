/*
 * Sends web requests to a loopback server and checks both ends: the response the caller gets and
 * the requests the server recorded. Fetch runs the coroutine FetchInto to its end, so tests can
 * treat a request as a plain call. Server replies must be registered before the request that needs
 * them. The remaining tests compare hashing, Base64, GUID and URL escaping results with fixed
 * texts and need no runtime.
 */
#include <cstdlib>

#include "engine/net/Crypto.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RuntimeTest.h"

namespace Tests {
namespace {

using namespace std::string_literals;

// The request is taken by value because a coroutine may outlive its caller's temporaries. The
// response pointer must stay valid until the task ends.
Task FetchInto(HttpRequest request, HttpResponse* response) {
    *response = co_await WebRequest(std::move(request));
}

class WebRequestTest : public RuntimeTest {
protected:
    HttpResponse Fetch(HttpRequest request) {
        // The preset error remains if the task never stores an answer, so a lost response cannot
        // pass for a success with an empty error.
        HttpResponse response{.error = "never answered"};
        RunTask(FetchInto(std::move(request), &response));
        return response;
    }

    LoopbackServer server;
};

TEST_F(WebRequestTest, CarriesBytesBothWaysPastAnyProxy) {
    ::setenv("http_proxy", LoopbackServer::DeadUrl().c_str(), 1);
    const std::string download = RandomBytes(3 << 20);
    server.On("/", Reply{.body = download});

    const HttpResponse response =
        Fetch({.method = "PATCH", .url = server.Url("/a?b=c"), .headers = {{"X-Mood", "calm"}}, .body = "one\0two"s});
    ::unsetenv("http_proxy");

    EXPECT_EQ(response.error, "");
    // Comparing inside EXPECT_TRUE keeps a failure from printing three mebibytes of random bytes.
    EXPECT_TRUE(response.body == download);
    EXPECT_THAT(server.Requests(),
                ElementsAre(FieldsAre("PATCH", "/a?b=c", Contains(Pair("x-mood", "calm")), "one\0two"s)));
}

TEST_F(WebRequestTest, EveryFailureIsAnErrorText) {
    server.On("/error", Reply{.status = 503, .body = "later"});
    server.On("/cut", Reply{.body = "half", .missingBytes = 4});
    server.On("/large", Reply{.body = "0123456789"});
    server.On("/loop", Reply{.status = 302, .headers = {{"Location", "/loop"}}});
    server.On("/file", Reply{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.On("/slow", Reply{.held = true});

    // Each row holds a request, a part of the expected error and the exact body. Only the 503
    // keeps its body; a cut or oversized answer gives up what had arrived, as with ten bytes
    // against a limit of nine.
    const std::tuple<HttpRequest, std::string, std::string> cases[] = {
        {{.url = LoopbackServer::DeadUrl()}, "connect", ""},
        {{.url = ""}, "URL", ""},
        {{.url = "file:///etc/passwd"}, "protocol", ""},
        {{.url = server.Url("/file")}, "protocol", ""},
        {{.url = server.Url("/error")}, "HTTP/1.1 503 Service Unavailable", "later"},
        {{.url = server.Url("/cut")}, "partial", ""},
        {{.url = server.Url("/large"), .maxAnswerBytes = 9}, "too large", ""},
        {{.url = server.Url("/loop")}, "redirects", ""},
        {{.url = server.Url("/loop"), .followRedirects = false}, "302", ""},
        {{.url = server.Url("/slow"), .timeoutSeconds = 1}, "Timeout", ""},
        {{.url = server.Url("/large"), .headers = {{"A", "b\r\nInjected: yes"}}}, "line break", ""},
    };
    for (const auto& [request, error, body] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_THAT(response.error, HasSubstr(error));
        EXPECT_EQ(response.body, body) << error;
    }
}

TEST_F(WebRequestTest, AuthorizationStaysWithItsServer) {
    LoopbackServer other;
    other.On("/", Reply{.body = "moved"});
    server.On("/", Reply{.status = 307, .headers = {{"Location", other.Url("/")}}});

    // The header name is in lower case here, so dropping it on the way to the other server must
    // not depend on its spelling.
    EXPECT_EQ(Fetch({.url = server.Url("/"), .headers = {{"authorization", "Bearer secret"}}}).body, "moved");
    EXPECT_TRUE(server.Requests().at(0).headers.contains("authorization"));
    EXPECT_FALSE(other.Requests().at(0).headers.contains("authorization"));
}

TEST_F(WebRequestTest, OneThatNobodyAwaitsStillArrivesAtShutdown) {
    (void)WebRequest({.method = "POST", .url = server.Url("/last"), .body = "words"});
    // The request was never awaited, so the restart has to let it finish before the old runtime is
    // gone.
    Restart();
    EXPECT_THAT(server.Requests(), ElementsAre(Field(&ServedRequest::body, "words")));
}

TEST(CryptoTest, MatchesPublishedValues) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    for (const auto& [bytes, text] : NamedValues{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(" " + text + "\n"), bytes);
    }
    // The bits of fb ff split into 62, 63 and 60, which the URL alphabet writes as "-", "_" and
    // "8", without padding.
    EXPECT_EQ(ToBase64Url("\xfb\xff"), "-_8");
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "====", "Zm9v----"}) {
        EXPECT_THROW(FromBase64(text), InvalidDataError) << text;
    }
}

TEST(CryptoTest, GuidsAreRandomAndWellFormed) {
    EXPECT_THAT(NewGuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(UrlTest, EscapedTextsComeBackAsTheyWere) {
    EXPECT_EQ(EscapeUrl("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(EscapeUrl("../é ?#"), "..%2F%C3%A9%20%3F%23");
    // Dots pass unescaped within a longer text, but a text that is just ".." would be read as a
    // step up in a path.
    EXPECT_EQ(EscapeUrl(".."), "%2E%2E");

    const NamedValues form = {{"a&b", "c=d+e"}, {"empty", ""}};
    EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
    // Malformed escapes stay as they are, the empty part between two ampersands is skipped, and a
    // name without "=" gets an empty value.
    EXPECT_EQ(DecodeForm("a=x+y%zz%4&&flag"), (NamedValues{{"a", "x y%zz%4"}, {"flag", ""}}));
}

}  // namespace
}  // namespace Tests
