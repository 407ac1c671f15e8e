#pragma once

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace Engine {

/// One request on its way through libcurl. Only `HttpCourier` uses it.
class HttpTransfer {
public:
    /// Joins `multi`. A request that cannot be sent is finished at once, with its error.
    HttpTransfer(HttpRequest request, CURLM* multi);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    static HttpTransfer& Of(CURL* handle);

    void Finish(CURLcode result);
    bool IsFinished() const { return _isFinished; }
    HttpResponse TakeResponse() { return std::move(_response); }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_handle, option, value);
    }

    void SetRoute();
    void SetTimeLimits();
    void SetMessage();
    void Fail(std::string error);

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept;
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept;

    const HttpRequest _request;
    HttpResponse _response;
    std::string _statusLine;
    bool _isFinished = false;

    CURLM* _multi;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
};

}  // namespace Engine
