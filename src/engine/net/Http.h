#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// Names with their values, in order: headers, a query, a form.
using NamedValues = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    /// Only http and https are spoken, and certificates are checked.
    std::string url;
    NamedValues headers;
    std::string body;
    /// For the whole request, in real time. With 0 it gives up only after a minute of silence.
    int timeoutSeconds = 0;
    /// "Authorization" never follows to another server. Any other header does, and so may the body.
    bool followRedirects = true;
    /// The answer is held in memory, so a longer one is an error.
    std::size_t maxAnswerBytes = 1 << 30;
};

struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    /// Of an error status too; empty when the transfer broke off.
    std::string body;
    /// Why the transfer failed, or the status line of an error status; otherwise empty.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

}  // namespace Engine
