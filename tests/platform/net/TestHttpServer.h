#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor::platform::test {

using Headers = std::vector<std::pair<std::string, std::string>>;

/// One request as the server read it.
struct HttpExchange {
  std::string method;
  std::string path;
  Headers headers;
  std::string body;
  /// By case-insensitive name; "" when absent.
  std::string Header(std::string_view name) const;
};

struct HttpReply {
  int32_t status = 200;
  std::string reason = "OK";
  Headers headers;
  std::string body;
};

/// A tiny HTTP/1.1 server on 127.0.0.1 for the web request tests. No thread: it only moves when Step()
/// is called, and never waits inside it. Each answer closes its connection. It shuts itself down
/// after `lifetime` even if a test forgets to stop it, and bounds what it accepts and reads.
class TestHttpServer {
 public:
  enum class Mode : int32_t {
    Answer = 0,  // reads each request and answers it through the handler
    Silent = 1,  // accepts and reads, never answers
  };
  using Handler = std::function<HttpReply(const HttpExchange&)>;

  explicit TestHttpServer(Mode mode, Handler handler = {},
                          std::chrono::milliseconds lifetime = std::chrono::milliseconds(15000));
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  bool listening() const { return listenFd_ >= 0; }
  uint16_t port() const { return port_; }
  std::string Url(std::string_view path) const;

  /// Accepts, reads and writes whatever is ready right now.
  void Step();
  /// Closes the listening socket and every connection.
  void Stop();

  const std::vector<HttpExchange>& exchanges() const { return exchanges_; }

 private:
  struct Connection {
    int fd = -1;
    std::string input;
    std::string output;
    size_t written = 0;
    bool answered = false;
  };

  void Accept();
  bool Serve(Connection& connection);  // false when the connection is finished

  Mode mode_;
  Handler handler_;
  std::chrono::steady_clock::time_point deadline_;
  int listenFd_ = -1;
  uint16_t port_ = 0;
  std::vector<Connection> connections_;
  std::vector<HttpExchange> exchanges_;
};

/// Steps the server (when given) and the web requests until `done` holds or `limit` passes;
/// returns whether `done` held.
bool PumpUntil(const std::function<bool()>& done, TestHttpServer* server,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

/// A port on 127.0.0.1 that nothing listens on (bound and closed again).
uint16_t UnusedPort();

}  // namespace Vantor::platform::test
