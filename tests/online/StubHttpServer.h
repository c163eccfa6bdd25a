#pragma once

// A one-thread HTTP stub on 127.0.0.1 for the tests of services outside the game gateway: it answers each
// path with a scripted status and body and keeps every request it got. Nothing runs in the background:
// Poll() accepts, reads and answers what has arrived, so a test calls it between the frames it steps.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor::testing {

class StubHttpServer {
 public:
  struct Request {
    std::string method;
    /// The path with its query, as sent.
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The first header of that name (any case), "" when absent.
    std::string Header(std::string_view name) const;
    /// The target without its query.
    std::string Path() const { return target.substr(0, target.find('?')); }
  };

  StubHttpServer();
  ~StubHttpServer();
  StubHttpServer(const StubHttpServer&) = delete;
  StubHttpServer& operator=(const StubHttpServer&) = delete;

  bool running() const { return listener_ >= 0; }
  /// "127.0.0.1:<port>".
  std::string HostAndPort() const;
  /// What a path (without query) is answered with; an unscripted path gets 404.
  void Answer(const std::string& path, int32_t status, std::string body);
  /// While on, requests are read and kept but not answered (the client waits) until Release.
  void set_hold(bool hold) { hold_ = hold; }
  /// Answers the held request of that index in requests() now.
  void Release(size_t index);
  /// Accepts, reads and answers whatever has arrived; never waits.
  void Poll();
  const std::vector<Request>& requests() const { return requests_; }

 private:
  struct Connection {
    int socket = -1;
    std::string received;
    bool continued = false;
    bool held = false;
    size_t request = 0;  // with `held`: its index in requests_
  };
  bool Complete(const std::string& received, Request& out) const;
  void Reply(int socket, const Request& request);

  bool hold_ = false;
  int listener_ = -1;
  int32_t port_ = 0;
  std::map<std::string, std::pair<int32_t, std::string>> answers_;
  std::vector<Connection> connections_;
  std::vector<Request> requests_;
};

}  // namespace Vantor::testing
