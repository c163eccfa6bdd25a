/*
 * Serves scripted HTTP replies over loopback sockets from inside the caller's own loop, on
 * non-blocking descriptors. Step accepts waiting clients and then runs Serve on each connection,
 * which gathers bytes until ParseRequest sees a whole request, records it, renders the handler's
 * reply and sends it over as many steps as the socket needs. Each connection carries its own
 * progress in input, output, written and answered. PumpUntil alternates the server with the
 * request polling on one thread, so neither side may block.
 */
#include "TestHttpServer.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/WebRequest.h"

namespace Vantor::platform::test {
namespace {

constexpr size_t kMaxConnections = 16;
constexpr size_t kMaxRequestBytes = 4 * 1024 * 1024;
// With Serve's 16 KiB buffer, 64 reads take at most 1 MiB from one connection in a step, so a
// large upload cannot starve the others.
constexpr int kMaxReadsPerStep = 64;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The length test comes first because std::equal reads as many characters from b as a holds; the
  // casts keep bytes above 127 from reaching tolower as negative values, which is undefined.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Parses a whole request from `input`; false while it is incomplete.
bool ParseRequest(const std::string& input, HttpExchange& out) {
  const size_t headerEnd = input.find("\r\n\r\n");
  if (headerEnd == std::string::npos) return false;
  const std::string_view head(input.data(), headerEnd);
  size_t lineEnd = head.find("\r\n");
  const std::string_view requestLine = head.substr(0, lineEnd);
  const size_t firstSpace = requestLine.find(' ');
  const size_t secondSpace = requestLine.find(' ', firstSpace + 1);
  out = {};
  out.method = std::string(requestLine.substr(0, firstSpace));
  if (firstSpace != std::string_view::npos) {
    out.path = std::string(requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1));
  }
  size_t contentLength = 0;
  while (lineEnd != std::string_view::npos) {
    const size_t start = lineEnd + 2;
    // The last header has no line break inside head, so lineEnd becomes npos there, the rest of
    // head is taken and the loop ends.
    lineEnd = head.find("\r\n", start);
    const std::string_view line = head.substr(start, lineEnd == std::string_view::npos ? head.npos : lineEnd - start);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    out.headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    if (SameIgnoringCase(out.headers.back().first, "Content-Length")) {
      contentLength = std::strtoull(out.headers.back().second.c_str(), nullptr, 10);
    }
  }
  const size_t bodyStart = headerEnd + 4;
  // Without a Content-Length the body counts as empty. With headers ending at offset 50 and a
  // length of 10, the body starts at 54 and 64 bytes must have arrived.
  if (input.size() < bodyStart + contentLength) return false;
  out.body = input.substr(bodyStart, contentLength);
  return true;
}

std::string Render(const HttpReply& reply) {
  std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
  for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
  // The length comes from the bytes actually sent, so for a gzip body it is the compressed size.
  out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
  out += reply.body;
  return out;
}

}  // namespace

std::string HttpExchange::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameIgnoringCase(key, name)) return value;
  }
  return {};
}

TestHttpServer::TestHttpServer(Mode mode, Handler handler, std::chrono::milliseconds lifetime)
    : mode_(mode), handler_(std::move(handler)), deadline_(std::chrono::steady_clock::now() + lifetime) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return;
  const int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below reads back which one, and Url needs
  // it.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listenFd_, static_cast<int>(kMaxConnections)) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    Stop();
    return;
  }
  port_ = ntohs(address.sin_port);
}

TestHttpServer::~TestHttpServer() { Stop(); }

std::string TestHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Runs on a failed setup, at the deadline and again from the destructor, so it must be repeatable:
// the emptied list and the -1 keep a descriptor from being closed twice. Recorded exchanges stay
// readable.
void TestHttpServer::Stop() {
  for (auto& connection : connections_) ::close(connection.fd);
  connections_.clear();
  if (listenFd_ >= 0) ::close(listenFd_);
  listenFd_ = -1;
}

void TestHttpServer::Step() {
  if (listenFd_ < 0) return;
  if (std::chrono::steady_clock::now() >= deadline_) {
    Stop();
    return;
  }
  Accept();
  for (size_t i = 0; i < connections_.size();) {
    if (Serve(connections_[i])) {
      ++i;
    } else {
      ::close(connections_[i].fd);
      // Erasing moves the next connection into slot i, so i is advanced only for connections that
      // stay.
      connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void TestHttpServer::Accept() {
  while (connections_.size() < kMaxConnections) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    Connection connection;
    connection.fd = fd;
    connections_.push_back(std::move(connection));
  }
}

bool TestHttpServer::Serve(Connection& connection) {
  char buffer[16 * 1024];
  for (int reads = 0; reads < kMaxReadsPerStep && !connection.answered; ++reads) {
    const ssize_t got = ::recv(connection.fd, buffer, sizeof(buffer), 0);
    if (got == 0) return false;  // the client hung up
    if (got < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) break;
      return false;
    }
    connection.input.append(buffer, static_cast<size_t>(got));
    if (connection.input.size() > kMaxRequestBytes) return false;
  }
  if (!connection.answered) {
    HttpExchange exchange;
    if (!ParseRequest(connection.input, exchange)) return true;
    // Set before the mode check so that a request is recorded once and the read loop is skipped in
    // later steps.
    connection.answered = true;
    exchanges_.push_back(exchange);
    if (mode_ == Mode::Silent) return true;
    connection.output = Render(handler_ ? handler_(exchange) : HttpReply{});
  }
  if (mode_ == Mode::Silent) {
    // Keep draining so that the client never blocks on a full socket; never answer.
    while (::recv(connection.fd, buffer, sizeof(buffer), 0) > 0) {
    }
    return true;
  }
  // written survives between steps, so a full socket buffer returns true and the next step resumes
  // at the first unsent byte. MSG_NOSIGNAL turns a vanished client into an error return instead of
  // a SIGPIPE that would end the test process.
  while (connection.written < connection.output.size()) {
    const ssize_t sent = ::send(connection.fd, connection.output.data() + connection.written,
                                connection.output.size() - connection.written, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
      return false;
    }
    connection.written += static_cast<size_t>(sent);
  }
  return false;  // all written: close, as the answer said
}

bool PumpUntil(const std::function<bool()>& done, TestHttpServer* server, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (server) server->Step();
    WebRequest::PollAll();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One last check, since done may have become true during the final sleep, or the limit may leave
  // no time for a pass.
  return done();
}

uint16_t UnusedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace Vantor::platform::test
