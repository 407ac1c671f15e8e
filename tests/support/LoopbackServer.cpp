/*
 * Runs an HTTP server on its own threads and lets the test script its answers. Each request is
 * turned into a ServedRequest, recorded, matched against the routes and answered by Write. The
 * test's thread and the server's threads share the routes, the requests and the release count
 * under one mutex. A held reply sleeps on a condition variable until Release or the destructor
 * wakes it.
 */
#include "tests/support/LoopbackServer.h"

#include <condition_variable>
#include <thread>

#include <httplib.h>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace Tests {
namespace {

ServedRequest Record(const httplib::Request& request) {
    ServedRequest served{.method = request.method, .target = request.target, .body = request.body};
    // HTTP header names ignore case, so lower case gives tests one spelling to look up. Of a
    // header that is sent twice, the last value stays.
    for (const auto& [name, value] : request.headers) served.headers[Engine::ToLower(name)] = value;
    return served;
}

void Write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.missingBytes == 0) return response.set_content(reply.body, "application/json");

    // A body of 10 bytes with 5 missing is announced as 15. The provider writes the 10 and returns
    // false, which makes the library drop the connection. It runs after Write has returned, hence
    // its own copy of the body.
    response.set_content_provider(reply.body.size() + reply.missingBytes, "application/json",
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

}  // namespace

struct LoopbackServer::State {
    Reply Answer(const ServedRequest& request) {
        // The lock is held while the responder runs, which keeps responders to one at a time. A
        // responder must not call On, Release or Requests on this server, because the mutex is not
        // recursive and it would deadlock.
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // The search runs from the newest route back, and the length of a prefix does not count:
        // "/a" added after "/a/b" also takes "/a/b".
        const auto route = std::find_if(routes.rbegin(), routes.rend(),
                                        [&](const auto& entry) { return request.target.starts_with(entry.first); });
        const Reply reply = route == routes.rend() ? Reply{.status = 404} : route->second(request);
        // Waiting gives up the mutex, so other requests are served meanwhile. The count is
        // remembered at the start: a reply held at 2 goes when it turns 3, and one held after that
        // waits for the next Release.
        if (reply.held) released.wait(lock, [this, before = releases] { return isEnding || releases != before; });
        return reply;
    }

    std::mutex mutex;
    std::vector<std::pair<std::string, Responder>> routes;
    std::vector<ServedRequest> requests;
    std::condition_variable released;
    int releases = 0;
    bool isEnding = false;

    httplib::Server server;
    int port = 0;
    std::thread listener;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    httplib::Server& server = _state->server;
    const httplib::Server::Handler serve = [this](const httplib::Request& request, httplib::Response& response) {
        Write(_state->Answer(Record(request)), response);
    };
    const std::string any = "[^]*";
    server.Get(any, serve).Post(any, serve).Put(any, serve).Patch(any, serve).Delete(any, serve);
    // A connection that is kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);
    // Without the library's SO_REUSEPORT, so that tests that run side by side never share a port.
    server.set_socket_options([](socket_t) {});

    // The port is bound before the thread starts, so it is known by the time that Url can be
    // called.
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw Engine::IoError("Cannot listen on loopback");
    _state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(_state->mutex);
        // This must come before the server stops: held replies would otherwise keep its threads
        // waiting, and the join would not end. Replies that turn up later see the flag and do not
        // wait at all. The block ends before Release, which locks the same mutex.
        _state->isEnding = true;
    }
    Release();
    _state->server.stop();
    _state->listener.join();
}

std::string LoopbackServer::Url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(_state->port).append(target);
}

void LoopbackServer::On(std::string prefix, Reply reply) {
    On(std::move(prefix), [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void LoopbackServer::On(std::string prefix, Responder responder) {
    const std::scoped_lock lock(_state->mutex);
    _state->routes.emplace_back(std::move(prefix), std::move(responder));
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(_state->mutex);
    ++_state->releases;
    _state->released.notify_all();
}

std::vector<ServedRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    // The caller gets a copy, since the server's threads may add to the list at any time.
    return _state->requests;
}

}  // namespace Tests
