// A request and its answer, free of the HTTP library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace practice {

struct HttpRequest {
    std::string host; // as the client named it, without the port
    std::string path;
    std::string form; // the body of a POST, the query of a GET
    bool oversized = false;
};

struct HttpAnswer {
    std::string body;
    int status = 200;
    std::string contentType = "application/json";
    bool lost = false;                // the connection breaks instead
    std::optional<std::int64_t> date; // the server's time as it answers, in seconds since 1970
};

} // namespace practice
