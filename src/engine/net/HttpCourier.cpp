/*
 * Carries requests to a single libcurl thread and brings answers back through promises. Send
 * queues an order under the mutex and wakes the thread; Serve takes the whole queue, turns the
 * orders into transfers, lets libcurl advance them and sleeps until something happens.
 */
#include "engine/net/HttpCourier.h"

#include "engine/net/HttpTransfer.h"

namespace Engine {
namespace {

/// The library wakes sooner when it has a reason to.
constexpr int LongestSleepMilliseconds = 60'000;

struct Delivery {
    // Held by pointer, because libcurl keeps the transfer's address while the vector moves its
    // elements.
    std::unique_ptr<HttpTransfer> transfer;
    std::promise<HttpResponse> answer;
};

void MoveOn(CURLM* multi, std::vector<Delivery>& underWay) {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        HttpTransfer::Of(message->easy_handle).Finish(message->data.result);
    }

    // A transfer that failed in its constructor gets no message from libcurl, so each one is asked
    // here. Erasing waits until the messages are read, because removing a handle invalidates its
    // message.
    std::erase_if(underWay, [](Delivery& delivery) {
        if (!delivery.transfer->IsFinished()) return false;
        delivery.answer.set_value(delivery.transfer->TakeResponse());
        return true;
    });
}

}  // namespace

HttpCourier::~HttpCourier() {
    const std::scoped_lock lock(_mutex);
    _ending = true;
    // Serve needs the lock to see `_ending`, so it cannot return and have the pool cleaned up
    // before this call is done.
    if (_multi) curl_multi_wakeup(_multi);
}

std::future<HttpResponse> HttpCourier::Send(HttpRequest request) {
    const std::scoped_lock lock(_mutex);
    _orders.push_back({std::move(request)});
    if (_multi) curl_multi_wakeup(_multi);
    return _orders.back().answer.get_future();
}

void HttpCourier::Run() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* const multi = curl_multi_init();
    {
        const std::scoped_lock lock(_mutex);
        _multi = multi;
    }
    // Its transfers are destroyed as it returns, before the pool they belong to is cleaned up.
    Serve();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpCourier::Serve() {
    std::vector<Delivery> underWay;
    while (true) {
        std::unique_lock lock(_mutex);
        if (_ending) return;
        std::vector<Order> orders = std::exchange(_orders, {});
        lock.unlock();

        for (Order& order : orders) {
            underWay.push_back(
                {std::make_unique<HttpTransfer>(std::move(order.request), _multi), std::move(order.answer)});
        }
        MoveOn(_multi, underWay);
        // A wake-up sent since the queue was taken ends this sleep at once, so no order waits out
        // the minute.
        curl_multi_poll(_multi, nullptr, 0, LongestSleepMilliseconds, nullptr);
    }
}

}  // namespace Engine
