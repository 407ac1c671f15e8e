/*
 * Sets up one libcurl handle for a request, joins it to the courier's pool and gathers the answer
 * through callbacks. The constructor either adds the handle or finishes with an error; after that
 * libcurl calls OnHeader and OnBody, and Finish settles the response. libcurl holds raw pointers
 * to this object, its request body and its header list, so they must stay in place until the
 * destructor has taken the handle out.
 */
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/core/Text.h"

namespace Engine {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 10;
constexpr long SilenceSeconds = 60;

bool IsOneLine(std::string_view text) {
    // The length is given because the zero is itself one of the characters sought. A value such as
    // "a\r\nX: b" would start a second header, and a zero would cut a C string short.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsSafeToSend(const HttpRequest& request) {
    return IsOneLine(request.method) && IsOneLine(request.url) &&
           std::ranges::all_of(request.headers,
                               [](const auto& header) { return IsOneLine(header.first) && IsOneLine(header.second); });
}

/// The hosts that the environment keeps from its proxy, and this device itself.
std::string HostsWithoutProxy() {
    const char* named = std::getenv("no_proxy");
    if (!named) named = std::getenv("NO_PROXY");
    const std::string hosts = named ? named : "";
    // libcurl takes "*" for all hosts only when it stands alone, so nothing is put before it.
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, CURLM* multi) : _request(std::move(request)), _multi(multi) {
    if (!IsSafeToSend(_request)) {
        Fail("The address or a header holds a line break");
        return;
    }
    SetRoute();
    SetTimeLimits();
    SetMessage();

    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    if (const CURLMcode result = curl_multi_add_handle(_multi, _handle)) Fail(curl_multi_strerror(result));
}

HttpTransfer::~HttpTransfer() {
    // The handle leaves the pool before it is freed, and the header list goes last because libcurl
    // does not copy it.
    curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

HttpTransfer& HttpTransfer::Of(CURL* handle) {
    void* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<HttpTransfer*>(transfer);
}

void HttpTransfer::SetRoute() {
    Set(CURLOPT_URL, _request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, Protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    Set(CURLOPT_FOLLOWLOCATION, long{_request.followRedirects});
    Set(CURLOPT_MAXREDIRS, MostRedirects);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());

    // The system's folder of authorities is read on demand; its bundle of the same ones would be parsed whole,
    // which takes many times as long as the handshake.
    const char* authorities = nullptr;
    curl_easy_getinfo(_handle, CURLINFO_CAPATH, &authorities);
    // Without a built-in folder the bundle stays, so that there is something to check certificates
    // against.
    if (authorities) Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
}

void HttpTransfer::SetTimeLimits() {
    Set(CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // A limit on the whole request replaces those below, which allow 60 seconds to connect and 60
    // seconds at under one byte a second.
    if (_request.timeoutSeconds > 0) return Set(CURLOPT_TIMEOUT, long{_request.timeoutSeconds});
    Set(CURLOPT_CONNECTTIMEOUT, SilenceSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
}

// The body goes in with its size, so zero bytes in it survive. POSTFIELDS by itself makes a POST,
// so any other method has to be named. POST is not, because libcurl would repeat a custom name
// even after a redirect that calls for GET.
void HttpTransfer::SetMessage() {
    const bool isPost = _request.method == "POST";
    if (isPost || !_request.body.empty()) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        Set(CURLOPT_POSTFIELDS, _request.body.data());
    }
    if (!isPost) Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());

    // To libcurl "name:" leaves a header out, and "name;" is one with no value.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : _request.headers) {
        _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
}

void HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    // The status is read first, so that Fail can keep it.
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);

    if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    // 404 / 100 is 4, so that is an error, but one that keeps its body. A 302 that was not
    // followed is an error too.
    if (status / 100 != 2) _response.error = _statusLine.empty() ? "The answer has no status" : _statusLine;
    _isFinished = true;
}

void HttpTransfer::Fail(std::string error) {
    _response = {.status = _response.status, .error = std::move(error)};
    _isFinished = true;
}

std::size_t HttpTransfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept {
    const std::string_view line(bytes, count);
    // Each answer in a chain of redirects brings a status line, and the last one stays.
    if (line.starts_with("HTTP/")) static_cast<HttpTransfer*>(transfer)->_statusLine = Trim(line);
    return count;
}

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept {
    HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
    // With a limit of 10 and 8 bytes held, 2 more pass and 3 are refused. Finish then sees
    // CURLE_WRITE_ERROR.
    if (self._response.body.size() + count > self._request.maxAnswerBytes) return CURL_WRITEFUNC_ERROR;
    try {
        self._response.body.append(bytes, count);
        return count;
    } catch (const std::bad_alloc&) {
        return CURL_WRITEFUNC_ERROR;
    }
}

}  // namespace Engine
