/*
 * Opens TCP sockets that listen on the loopback address, reads back the port that such a socket
 * got, and writes the matching URL.
 */
#include "practice/server/core/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace practice::loopback {

int listen(int port)
{
    // SOCK_CLOEXEC keeps the socket out of programs that this process executes, which would
    // otherwise hold the port open.
    const int opened = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, kHost, &address.sin_addr);
    // Not SO_REUSEPORT, which would let a second server share the port.
    const int yes = 1;
    // The first step that fails skips the rest. SO_REUSEADDR has to come before bind to have an
    // effect: it lets a restarted server take the port while old connections still linger in
    // TIME_WAIT.
    const bool listening = opened >= 0 && setsockopt(opened, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                           setsockopt(opened, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes) == 0 &&
                           bind(opened, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                           // The home screen alone opens more connections at once than a short queue takes.
                           ::listen(opened, SOMAXCONN) == 0;
    if (listening)
        return opened;
    // Negative when socket() itself failed, and then there is nothing to close.
    if (opened >= 0)
        close(opened);
    throw std::runtime_error("Port " + std::to_string(port) + " is in use or not allowed; choose another one.");
}

int portOf(int socket)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // Asking the system gives the real port even when the socket was bound to port 0. A socket of
    // another family, such as IPv6, is turned down.
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET)
        throw std::runtime_error("The practice server was given a socket that is not a loopback port.");
    return ntohs(address.sin_port);
}

std::string address(int port)
{
    return std::string("http://") + kHost + ":" + std::to_string(port);
}

} // namespace practice::loopback
