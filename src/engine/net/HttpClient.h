#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/Http.h"

namespace Engine {

class HttpTransfer;

/// Runs every `WebRequest` on the main thread, without ever waiting for the network. Reached as
/// `Global<HttpClient>()`. It costs nothing until the first request.
class HttpClient {
public:
    using Receiver = std::function<void(HttpResponse)>;

    HttpClient();
    /// Gives the requests that are still under way up to two seconds.
    ~HttpClient();

    /// `receiver` is called once, from a later `Poll`, and sends nothing itself.
    void Send(HttpRequest request, Receiver receiver);

    /// Moves the requests on, and hands over the answers that are complete.
    void Poll();

    bool IsBusy() const { return !_underWay.empty(); }

private:
    class Connections;

    struct Exchange {
        std::unique_ptr<HttpTransfer> transfer;
        Receiver receiver;
    };

    std::unique_ptr<Connections> _connections;
    std::vector<Exchange> _underWay;
};

}  // namespace Engine
