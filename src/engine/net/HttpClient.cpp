/*
 * Queues requests and, at each Poll, delivers finished answers before it passes new requests to a
 * courier, which the first Send creates. An exchange's future tells its state: invalid while
 * queued, valid once the courier has the request.
 */
#include "engine/net/HttpClient.h"

#include <chrono>

#include "engine/net/HttpCourier.h"

namespace Engine {
namespace {

constexpr std::chrono::seconds ShutdownGrace{2};

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    const auto deadline = std::chrono::steady_clock::now() + ShutdownGrace;
    Poll();
    // Poll has given each exchange a valid future, which waiting requires. They share one
    // deadline, so the waits do not add up.
    for (const Exchange& exchange : _exchanges) exchange.answer.wait_until(deadline);
}

void HttpClient::Send(HttpRequest request, Receiver receiver) {
    if (!_courier) _courier = std::make_unique<HttpCourier>();
    _exchanges.push_back({std::move(request), std::move(receiver)});
}

void HttpClient::Poll() {
    // The receiver runs while the list is being erased from, so a Send inside it would upset the
    // loop.
    std::erase_if(_exchanges, [](Exchange& exchange) {
        const bool isAnswered =
            exchange.answer.valid() && exchange.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (isAnswered) exchange.receiver(exchange.answer.get());
        return isAnswered;
    });

    for (Exchange& exchange : _exchanges) {
        if (!exchange.answer.valid()) exchange.answer = _courier->Send(std::move(exchange.request));
    }
}

}  // namespace Engine
