#pragma once

#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace Engine {

/// Runs libcurl on a thread of its own, because starting it and a TLS handshake each take the best part of a frame.
/// What is still under way when it ends is dropped. Only `HttpClient` uses it.
class HttpCourier {
public:
    ~HttpCourier();

    /// Requests set out in the order they were given.
    std::future<HttpResponse> Send(HttpRequest request);

private:
    struct Order {
        HttpRequest request;
        std::promise<HttpResponse> answer;
    };

    void Run();
    void Serve();

    std::mutex _mutex;
    std::vector<Order> _orders;
    bool _ending = false;
    /// The pool of connections; null until the library has started.
    CURLM* _multi = nullptr;
    std::jthread _thread{[this] { Run(); }};
};

}  // namespace Engine
