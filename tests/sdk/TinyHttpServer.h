// A one-thread HTTP server on 127.0.0.1 and an ephemeral port for tests: each path answers with a
// fixed status and body, or never answers at all (to exercise timeouts).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace sdktest {

// The constructor's thread and the server thread share little: `_routes` is not changed once
// serving begins, the two atomics cross between threads, and `_held` passes to the destructor
// after the join.
class TinyHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool silent = false;  // accept the request and never answer
  };

  explicit TinyHttpServer(std::map<std::string, Reply> routes) : _routes(std::move(routes)) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which `getsockname` then reads back for `Address`.
    addr.sin_port = 0;
    ::bind(_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(_listener, 8);
    socklen_t len = sizeof addr;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    // Started last, because `Serve` needs the listening socket.
    _thread = std::thread([this] { Serve(); });
  }
  ~TinyHttpServer() {
    _stop = true;
    // Joined before any close, since the thread still uses `_listener` and may still add to
    // `_held`.
    _thread.join();
    for (int fd : _held) ::close(fd);
    ::close(_listener);
  }

  std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  int requests() const { return _requests.load(); }

 private:
  void Serve() {
    while (!_stop) {
      pollfd p{_listener, POLLIN, 0};
      // The 20 ms timeout brings the loop back to `_stop`; a wait without limit would leave the
      // destructor's join hanging when no client connects.
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = ::accept(_listener, nullptr, nullptr);
      if (fd < 0) continue;
      Answer(fd);
    }
  }
  void Answer(int fd) {
    std::string request;
    char buf[1024];
    // Headers may arrive in several pieces, so it reads on to the blank line that ends them.
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<std::size_t>(n));
    }
    _requests++;
    // For "GET /a HTTP/1.1", `start` is 4 and the next space is at 6, giving "/a". A query string
    // stays part of the looked-up path.
    std::size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    auto it = _routes.find(path);
    Reply reply = it == _routes.end() ? Reply{404, "not found"} : it->second;
    if (reply.silent) {
      // Left open so that the client waits instead of seeing a closed connection.
      _held.push_back(fd);
      return;
    }
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Type: application/json\r\n" +
                       "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                       reply.body;
    ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    ::close(fd);
  }

  std::map<std::string, Reply> _routes;
  int _listener = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<int> _requests{0};
  std::vector<int> _held;
  std::thread _thread;
};

}  // namespace sdktest
