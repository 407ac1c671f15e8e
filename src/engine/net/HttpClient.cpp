#include "engine/net/HttpClient.h"

#include <chrono>

#include "engine/net/HttpTransfer.h"

namespace Engine {
namespace {

constexpr std::chrono::seconds ShutdownGrace{2};
constexpr int ShutdownPollMilliseconds = 20;

}  // namespace

/// The library, and its pool of connections.
class HttpClient::Connections {
public:
    Connections() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Connections() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    const auto deadline = std::chrono::steady_clock::now() + ShutdownGrace;
    for (Poll(); IsBusy() && std::chrono::steady_clock::now() < deadline; Poll()) {
        curl_multi_poll(_connections->multi, nullptr, 0, ShutdownPollMilliseconds, nullptr);
    }
}

void HttpClient::Send(HttpRequest request, Receiver receiver) {
    if (!_connections) _connections = std::make_unique<Connections>();
    _underWay.push_back({std::make_unique<HttpTransfer>(std::move(request), _connections->multi), std::move(receiver)});
}

void HttpClient::Poll() {
    if (!IsBusy()) return;

    int count = 0;
    curl_multi_perform(_connections->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_connections->multi, &count)) {
        HttpTransfer::Of(message->easy_handle).Finish(message->data.result);
    }

    std::erase_if(_underWay, [](const Exchange& exchange) {
        if (!exchange.transfer->IsFinished()) return false;
        exchange.receiver(exchange.transfer->TakeResponse());
        return true;
    });
}

}  // namespace Engine
