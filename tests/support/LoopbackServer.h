/*
 * Opens a listening socket on the loopback address and lets a worker thread answer the first
 * client with a fixed response. Request and the destructor both go through Stop, which joins that
 * thread, so the recorded request is read only after the writing has ended.
 */
#pragma once

#include <string>
#include <thread>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantorq {

/// Answers one HTTP request on a free port of this machine.
class LoopbackServer {
public:
    LoopbackServer(int status, std::string_view body) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is still zero, which lets the system pick a free one; getsockname then tells
        // which.
        bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        listen(listener_, 1);
        port_ = ntohs(address.sin_port);
        worker_ = std::thread(&LoopbackServer::Answer, this,
                              fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    }

    ~LoopbackServer() {
        Stop();
        close(listener_);
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", port_); }

    /// What was asked; empty if nothing was. The server stops listening.
    const std::string& Request() {
        Stop();
        return request_;
    }

private:
    void Answer(const std::string& response) {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        // Reads up to the blank line that ends the headers; a body is not recorded.
        for (char byte = 0; !request_.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) request_ += byte;
        // If the client has already gone, the flag turns the fatal SIGPIPE into a plain error.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    }

    void Stop() {
        // Wakes a worker still waiting in accept, which then fails and leaves the request empty.
        shutdown(listener_, SHUT_RDWR);
        // A second Stop, from the destructor after Request, finds nothing to join.
        if (worker_.joinable()) worker_.join();
    }

    int listener_;
    int port_ = 0;
    std::string request_;
    std::thread worker_;
};

}  // namespace vantorq
