#pragma once

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/net/Http.h"

namespace Engine {

class HttpCourier;

/// Sends every `WebRequest` and hands its answer to the main thread, which never waits for the network. Reached as
/// `Global<HttpClient>()`. It costs nothing until the first request.
class HttpClient {
public:
    using Receiver = std::function<void(HttpResponse)>;

    HttpClient();
    /// Gives the requests that are still under way up to two seconds.
    ~HttpClient();

    /// `receiver` is called once, from a later `Poll`, and sends nothing itself.
    void Send(HttpRequest request, Receiver receiver);

    /// Hands over the answers that are complete, and sends the new requests on their way.
    void Poll();

    bool IsBusy() const { return !_exchanges.empty(); }

private:
    struct Exchange {
        HttpRequest request;
        Receiver receiver;
        /// Empty until the request has set out.
        std::future<HttpResponse> answer;
    };

    std::unique_ptr<HttpCourier> _courier;
    std::vector<Exchange> _exchanges;
};

}  // namespace Engine
