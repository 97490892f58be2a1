/*
 * Gives HTTP tests a live server on a port picked by the system, and a port number that refuses
 * connections. LocalServer listens on its own thread from construction to destruction.
 */
#pragma once
// A stand-in web service on 127.0.0.1 for HTTP tests, and a port on which nothing listens.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace engine::testing {

class LocalServer {
public:
    LocalServer() {
        port = server.bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so it is known here. The wait below ensures
        // that a stop from the destructor finds the server running.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // Stopping makes the listen call return; only then can join finish.
        server.stop();
        thread.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Binding to port 0 lets the system choose a free one, which getsockname reads back. The socket
// never listens and is closed before returning.
inline int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace engine::testing
