/*
 * Plays a PKCE login without a browser: the component opens the authorize page, the test answers
 * with a deep link, and the component trades the code for a token at a local server. Tests begin a
 * login, read the challenge from the opened link where they need it, and pass a link to `Return`,
 * which waits for the task and gives the status. Using the challenge as the code lets the server
 * check a verifier without remembering any login.
 */
#include "engine/net/Crypto.h"
#include "engine/net/Url.h"
#include "tests/venue/VenueTest.h"
#include "venue/oauth/OAuthFeature.h"
#include "venue/oauth/PKCE.h"

namespace Tests {
namespace {

constexpr const char* Token =
    R"({"access_token": "SECRET1", "id_token": "SECRET2", "scope": "openid", "token_type": "Bearer", "expires_in": 60})";

/// The server's codes are the challenges that they were given for, so it can check each verifier.
class OAuthTest : public VenueTest {
protected:
    OAuthTest() {
        server.On("/token", [](const ServedRequest& request) {
            // The form body has the syntax of a query but no `?`, which is put in front so that
            // `QueryValue` can read it.
            const auto field = [&](std::string_view name) { return QueryValue('?' + request.body, name); };
            // This is the S256 rule: the challenge is the unpadded Base64url form of the
            // verifier's SHA-256 hash.
            const bool isProven = ToBase64Url(Sha256(field("code_verifier"))) == field("code");
            return isProven ? Reply{.body = Token} : Reply{.status = 403};
        });
    }

    Ref<OAuthFeature> AddLogin() {
        return Build(ReplaceAll(R"({"name": "Login", "components": {"OAuthFeature": {"settings": {
            "clientId": "app", "oAuthTokenURL": "SERVER/token", "oAuthTokenAudience": "token api",
            "authorizeURL": "https://login.test/authorize", "authorizeAudience": "venue/api",
            "deepLinkRedirectUrl": "orvane://login", "deepLinkTimeOut": 1}}}})",
                                "SERVER", server.Url()))
            ->GetComponent<OAuthFeature>();
    }

    // Needs a login to have begun, since `back()` on an empty list is undefined.
    std::string LastChallenge() { return QueryValue(Phone().links.opened.back(), "code_challenge"); }

    /// Comes back from the browser through `link`, and gives the status once `task` has ended.
    std::string Return(TaskHandle task, const std::string& link) {
        Phone().links.OpenApp(link);
        // The handle turns false once its task has ended, whether the login succeeded or not.
        EXPECT_TRUE(WaitUntil([&] { return !task; }));
        return login ? login->Status : "";
    }

    // The authorize page is open by the time this returns, and tests read the challenge straight
    // afterwards.
    TaskHandle Begin() { return login->StartTask(login->Authorize()); }

    // Members are set up before the constructor's body runs, so the component exists before
    // `/token` is served. It needs only the server's address by then.
    Ref<OAuthFeature> login = AddLogin();
};

TEST(PkceTest, MatchesTheExampleOfRfc7636) {
    // 32 octets are 256 bits, which at 6 bits a character make 43 characters without padding. That
    // is also the length asked of a generated verifier.
    constexpr unsigned char Octets[] = {116, 24,  223, 180, 151, 153, 224, 37,  79, 250, 96, 125, 216, 173, 187, 186,
                                        22,  212, 37,  77,  105, 214, 191, 240, 91, 88,  5,  88,  83,  132, 141, 121};
    const std::string verifier = ToBase64Url({reinterpret_cast<const char*>(Octets), sizeof Octets});
    EXPECT_EQ(verifier, "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
    EXPECT_EQ(OAuth::PKCE::GenerateCodeChallenge(verifier), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    EXPECT_THAT(OAuth::PKCE::GenerateCodeVerifier(),
                AllOf(MatchesRegex("[A-Za-z0-9_-]{43}"), Ne(OAuth::PKCE::GenerateCodeVerifier())));
}

TEST_F(OAuthTest, AWholeLoginSucceedsPastForeignLinks) {
    const TaskHandle task = Begin();
    const std::string challenge = LastChallenge();
    EXPECT_THAT(Phone().links.opened,
                ElementsAre("https://login.test/"
                            "authorize?response_type=code&client_id=app&redirect_uri=orvane%3A%2F%2Flogin&scope=openid+"
                            "profile+email&audience=venue%2Fapi&code_challenge=" +
                            challenge + "&code_challenge_method=S256"));

    // None of these carries the scheme of the redirect URL, so the login has to go on waiting.
    for (const char* foreign : {"other://login?code=x", "no uri", "", ":"}) Phone().links.OpenApp(foreign);
    // The wait exceeds the `deepLinkTimeOut` of 1, and the login must still be open after it.
    Wait(2);
    // The scheme matches whatever its case, and the code ends before the fragment.
    EXPECT_EQ(Return(task, "Orvane://login?a=b&code=" + challenge + "#end"), "Authorization Successful");
    EXPECT_EQ(login->GetAccessToken(), "SECRET1");

    const ServedRequest request = server.Requests().at(0);
    const std::string verifier = QueryValue('?' + request.body, "code_verifier");
    EXPECT_EQ(LastSent(), "POST /token grant_type=authorization_code&client_id=app&code=" + challenge +
                              "&audience=token+api&redirect_uri=orvane%3A%2F%2Flogin&code_verifier=" + verifier);
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers.at("content_type"), "application/x-www-form-urlencoded");
    EXPECT_THAT(Logged(), Each(Not(AnyOf(HasSubstr("SECRET"), HasSubstr(verifier)))));

    // An authorised component starts no second login: the task ends at once and its handle is
    // empty. `Reset` takes the authorisation back.
    EXPECT_FALSE(Begin());
    login->Reset();
    EXPECT_FALSE(login->Authorized());
}

TEST_F(OAuthTest, AnAuthorizePageWithAQueryOfItsOwnKeepsItApartFromOurs) {
    login->settings->authorizeURL = "https://login.test/authorize?prompt=login";
    // Only the opened link matters here, so the login is stopped rather than answered.
    StopTask(Begin());
    const std::string opened = Phone().links.opened.back();
    EXPECT_THAT(opened, StartsWith("https://login.test/authorize?prompt=login&response_type=code&client_id=app&"));
    EXPECT_EQ(QueryValue(opened, "prompt"), "login");
    EXPECT_EQ(QueryValue(opened, "response_type"), "code");
}

TEST_F(OAuthTest, EachLoginReportsItsOwnFailure) {
    // All the logins run on one component, so each also shows that the failure before it left
    // nothing in the way.
    EXPECT_EQ(Return(Begin(), "orvane://login?error=access_denied"), "Authorization Failed: access_denied");
    EXPECT_EQ(Return(Begin(), "orvane://login"), "Authorization Failed: The deep link holds no code");
    EXPECT_EQ(Return(Begin(), "orvane://login?code=wrong"), "Authorization Failed: HTTP/1.1 403 Forbidden");

    // This reply replaces the handler that checks verifiers, so any code will do. The token
    // expires after 0 seconds and is stale on arrival.
    server.On("/token", Reply{.body = ReplaceAll(Token, "60", "0")});
    EXPECT_EQ(Return(Begin(), "orvane://login?code=any"), "Authorization Timed Out");

    login->settings->deepLinkRedirectUrl = "";
    EXPECT_EQ(Return(Begin(), ""), "Authorization Failed: deepLinkRedirectUrl is not a URI");
}

TEST_F(OAuthTest, AnUnreadableTokenIsAnErrorThatDoesNotQuoteIt) {
    // One answer is JSON cut off inside a string, the other is form data. The error still quotes
    // the start of its message, but without the secrets.
    for (const std::string answer : {R"({"refresh_token": "SECRET3", "access_token": "SECRET1", "id_token":"SECRET)",
                                     "access_token=SECRET&scope=x"}) {
        server.On("/token", Reply{.body = answer});
        EXPECT_EQ(Return(Begin(), "orvane://login?code=any"), "");
        EXPECT_THAT(TakeProblems(),
                    ElementsAre(AllOf(HasSubstr("Unable to deserialize Json: `"), Not(HasSubstr("SECRET")))));
    }
}

TEST_F(OAuthTest, OverlappingLoginsKeepTheirOwnVerifiers) {
    // The second login on the same component replaces the first, which ends without asking for a
    // token. That is why one request is expected at the end.
    const TaskHandle replaced = Begin();
    const TaskHandle task = Begin();
    // Read before the other component opens its own link, which would then be the last one.
    const std::string challenge = LastChallenge();
    const Ref<OAuthFeature> other = AddLogin();
    // A verifier shared between components would be overwritten here, and the exchange below would
    // get a 403.
    StopTask(other->StartTask(other->Authorize()));

    EXPECT_EQ(Return(task, "orvane://login?code=" + challenge), "Authorization Successful");
    EXPECT_TRUE(WaitUntil([&] { return !replaced; }, 0.1));
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(OAuthTest, ALoginThatOutlivesItsComponentEndsInAnError) {
    // No link ever comes, so the delayed destruction is all that can end the wait. The error is
    // logged and does not leave `RunTask`.
    Destroy(login, 0.1f);
    RunTask(login->Authorize());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("NullReference")));
}

}  // namespace
}  // namespace Tests
