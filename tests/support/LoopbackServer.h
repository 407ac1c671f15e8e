#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace Tests {

struct ServedRequest {
    std::string method;
    /// The path and the query, as they were sent.
    std::string target;
    /// By name in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body;
    Engine::NamedValues headers;
    /// Promises this many bytes beyond the body, and hangs up without them.
    std::size_t missingBytes = 0;
    /// Keeps the client waiting until `Release`, or the server's end.
    bool held = false;
};

/// A real HTTP server on a free port of this computer. It records what it is asked and answers as it was told to,
/// at first with 404.
class LoopbackServer {
public:
    /// Runs on a thread of the server, one call at a time.
    using Responder = std::function<Reply(const ServedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port", then `target`.
    std::string Url(std::string_view target = {}) const;
    /// An address at which nobody listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }

    /// How to answer the targets that begin with `prefix`. Of several that fit, the latest holds.
    void On(std::string prefix, Reply reply);
    void On(std::string prefix, Responder responder);

    /// Lets the replies go that are held now.
    void Release();

    /// Those that have arrived whole, oldest first.
    std::vector<ServedRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Tests
