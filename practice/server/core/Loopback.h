// Loopback ports that listen before their server starts, so that its address is known at once: what connects waits
// in the queue until the server takes the socket.
#pragma once

#include <string>

namespace practice::loopback {

constexpr const char* kHost = "127.0.0.1";

/// A socket that listens on the port (0: any free one). Throws std::runtime_error, with one sentence for the user,
/// when the port is taken.
int listen(int port);
/// The port of such a socket. Throws std::runtime_error when it is none.
int portOf(int socket);
/// "http://127.0.0.1:PORT".
std::string address(int port);

} // namespace practice::loopback
