#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "assets/WebReuqestDecorator.h"
#include "platform/core/Clock.h"
#include "platform/net/WebRequest.h"

namespace Vantor::test {
namespace {

using platform::WebRequest;

// A loopback server that answers one GET with a large body, a few bytes at a time: each Step() sends the
// next `chunk` bytes. No thread; it only moves when stepped, and closes everything when it goes.
class TrickleServer {
 public:
  TrickleServer(size_t bodySize, size_t chunk) : bodySize_(bodySize), chunk_(chunk) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listen_, 4) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      Close();
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~TrickleServer() { Close(); }

  bool listening() const { return listen_ >= 0; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/slow.bin"; }
  /// Body bytes written so far.
  size_t sent() const { return sent_; }
  /// Whether the request came in and the answer's head went out.
  bool answering() const { return headed_; }

  /// Accepts, reads the request and answers its head without sending body bytes.
  void Answer() { Step(false); }
  void Step(bool sendChunk = true) {
    if (listen_ < 0) return;
    if (client_ < 0) client_ = ::accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client_ < 0) return;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::recv(client_, buffer, sizeof(buffer), 0)) > 0) request_.append(buffer, static_cast<size_t>(got));
    if (!headed_) {
      if (request_.empty()) return;  // wait for the request before answering
      const std::string head =
          "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bodySize_) + "\r\nConnection: close\r\n\r\n";
      if (!SendAll(head)) return;
      headed_ = true;
    }
    const size_t count = sendChunk ? std::min(chunk_, bodySize_ - sent_) : 0;
    if (count > 0 && SendAll(std::string(count, 'x'))) sent_ += count;
  }

 private:
  bool SendAll(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t wrote = ::send(client_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (wrote <= 0) return false;
      done += static_cast<size_t>(wrote);
    }
    return true;
  }
  void Close() {
    if (client_ >= 0) ::close(client_);
    if (listen_ >= 0) ::close(listen_);
    client_ = listen_ = -1;
  }

  size_t bodySize_;
  size_t chunk_;
  int listen_ = -1;
  int client_ = -1;
  uint16_t port_ = 0;
  std::string request_;
  bool headed_ = false;
  size_t sent_ = 0;
};

// Each tick: the server sends a chunk, the request takes in everything sent so far (real time), then the
// client clock moves on by `tickMs` and the decorator is asked. Gives the client time (ms since the start)
// at which it reported done, or -1.
int64_t RunUntilDone(TrickleServer& server, WebReuqestDecorator& decorator, platform::FakeClock& clock, int64_t tickMs,
                     int64_t limitMs) {
  // The connection comes up in real time, before the client clock starts to move.
  const auto connectLimit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server.answering() && std::chrono::steady_clock::now() < connectLimit) {
    server.Answer();
    WebRequest::PollAll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(server.answering());
  const int64_t start = clock.now();
  while (clock.now() - start < limitMs) {
    server.Step();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      WebRequest::PollAll();
      if (decorator.webRequest()->isDone() || decorator.downloadedBytes().size() >= server.sent()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    clock.Advance(tickMs);
    if (decorator.IsDone()) return clock.now() - start;
  }
  return -1;
}

TEST(WebReuqestDecoratorTest, ASlowDownloadTimesOutOnceItsTimeHasPassed) {
  platform::FakeClock clock;
  TrickleServer server(1 << 20, 200);  // 200 bytes per 100 ms: 2 kB/s, still arriving
  ASSERT_TRUE(server.listening());
  auto request = WebRequest::Get(server.Url());
  request->set_timeout(1);
  WebReuqestDecorator decorator(std::move(request), 3000);
  EXPECT_EQ(decorator.webRequest()->timeout(), 0) << "the request's own time-out is switched off";
  decorator.SendWebRequest();

  const int64_t doneAt = RunUntilDone(server, decorator, clock, 100, 10000);
  EXPECT_EQ(doneAt, 3000);
  EXPECT_TRUE(decorator.IsTimeout);
  EXPECT_FALSE(decorator.isDone()) << "the request itself still runs";
  EXPECT_GT(decorator.downloadedBytes().size(), 0u);
  decorator.Dispose();
  EXPECT_TRUE(decorator.isDone());
}

TEST(WebReuqestDecoratorTest, AFastDownloadKeepsGoingPastTheTimeOut) {
  platform::FakeClock clock;
  TrickleServer server(1 << 20, 4096);  // 4 kB per 100 ms: 40 kB/s
  ASSERT_TRUE(server.listening());
  WebReuqestDecorator decorator(WebRequest::Get(server.Url()), 1000);
  decorator.SendWebRequest();

  EXPECT_EQ(RunUntilDone(server, decorator, clock, 100, 4000), -1);
  EXPECT_FALSE(decorator.IsTimeout);
}

TEST(WebReuqestDecoratorTest, AFinishedDownloadIsDoneWithoutTimeOut) {
  platform::FakeClock clock;
  TrickleServer server(1000, 1000);
  ASSERT_TRUE(server.listening());
  WebReuqestDecorator decorator(WebRequest::Get(server.Url()), 1000);
  decorator.SendWebRequest();

  const int64_t doneAt = RunUntilDone(server, decorator, clock, 100, 4000);
  EXPECT_GE(doneAt, 100);
  EXPECT_LT(doneAt, 1000) << "done before the time-out came into play";
  EXPECT_FALSE(decorator.IsTimeout);
  EXPECT_EQ(decorator.downloadedBytes().size(), 1000u);
  EXPECT_FALSE(decorator.isNetworkError());
  EXPECT_FALSE(decorator.isHttpError());
}

}  // namespace
}  // namespace Vantor::test
