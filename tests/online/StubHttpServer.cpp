/*
 * Serves scripted HTTP replies over non-blocking loopback sockets, driven by the caller's thread.
 * Poll takes in new connections and gathers their bytes until Complete can cut a whole request
 * out. It then answers through Reply and closes the socket, or, with hold on, parks the connection
 * under its request's index until Release. A connection carries one request at most.
 */
#include "StubHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace Vantor::testing {
namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts keep negative char values away from tolower, which is undefined for them.
bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void NonBlocking(int socket) { ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL, 0) | O_NONBLOCK); }

}  // namespace

std::string StubHttpServer::Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameNoCase(key, name)) return value;
  return {};
}

StubHttpServer::StubHttpServer() {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  // On this and the later failure listener_ stays -1, so running() is false and Poll does nothing.
  if (listener < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back below, so test runs side
  // by side do not collide.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener, 8) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listener);
    return;
  }
  NonBlocking(listener);
  listener_ = listener;
  port_ = ntohs(address.sin_port);
}

StubHttpServer::~StubHttpServer() {
  // Includes held connections that were never released; their clients see the connection close.
  for (auto& connection : connections_) ::close(connection.socket);
  if (listener_ >= 0) ::close(listener_);
}

std::string StubHttpServer::HostAndPort() const { return "127.0.0.1:" + std::to_string(port_); }

void StubHttpServer::Answer(const std::string& path, int32_t status, std::string body) {
  answers_[path] = {status, std::move(body)};
}

// Parses from the start of the buffer on each call and leaves out untouched until the request is
// whole, so it can be retried as bytes arrive.
bool StubHttpServer::Complete(const std::string& received, Request& out) const {
  const size_t headerEnd = received.find("\r\n\r\n");
  if (headerEnd == std::string::npos) return false;
  Request request;
  size_t lineStart = 0;
  bool first = true;
  while (lineStart < headerEnd) {
    // Always finds a line end, as the blank line's own "\r\n" sits at headerEnd. After the last
    // header lineStart is headerEnd + 2, which ends the loop.
    size_t lineEnd = received.find("\r\n", lineStart);
    const std::string line = received.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 2;
    if (first) {
      first = false;
      const size_t space = line.find(' ');
      const size_t second = line.find(' ', space + 1);
      request.method = line.substr(0, space);
      // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
      // from 4: "/a?x=1".
      request.target = line.substr(space + 1, second - space - 1);
      continue;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    request.headers.emplace_back(line.substr(0, colon), value);
  }
  const std::string lengthText = request.Header("Content-Length");
  const size_t length = lengthText.empty() ? 0 : size_t(std::strtoull(lengthText.c_str(), nullptr, 10));
  // The 4 is the blank line's "\r\n\r\n". With headerEnd at 100 and a length of 5, 109 bytes are
  // needed; without a length header the head alone is enough.
  if (received.size() < headerEnd + 4 + length) return false;
  request.body = received.substr(headerEnd + 4, length);
  out = std::move(request);
  return true;
}

void StubHttpServer::Reply(int socket, const Request& request) {
  auto found = answers_.find(request.Path());
  const int32_t status = found == answers_.end() ? 404 : found->second.first;
  const std::string body = found == answers_.end() ? "not found" : found->second.second;
  const std::string reply = "HTTP/1.1 " + std::to_string(status) + " Stub\r\nContent-Type: application/json\r\n" +
                            "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  size_t sent = 0;
  // A non-blocking send may take only part of the reply or none. The limit on tries keeps a client
  // that does not read from hanging the test.
  for (int tries = 0; sent < reply.size() && tries < 1000; ++tries) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test process.
    const ssize_t n = ::send(socket, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (n > 0)
      sent += size_t(n);
    else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
      break;
  }
}

// The index refers to requests_, which only grows, so it stays valid when other connections are
// erased. An index with no held connection does nothing.
void StubHttpServer::Release(size_t index) {
  for (auto it = connections_.begin(); it != connections_.end(); ++it) {
    if (!it->held || it->request != index) continue;
    Reply(it->socket, requests_[index]);
    ::close(it->socket);
    connections_.erase(it);
    return;
  }
}

void StubHttpServer::Poll() {
  if (listener_ < 0) return;
  for (;;) {
    const int socket = ::accept(listener_, nullptr, nullptr);
    if (socket < 0) break;
    NonBlocking(socket);
    connections_.push_back({socket, {}, false});
  }
  // No increment here: erase already returns the next element, and the other branches advance
  // themselves.
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (it->held) {
      ++it;
      continue;
    }
    char buffer[8192];
    bool closed = false;
    for (;;) {
      const ssize_t n = ::recv(it->socket, buffer, sizeof(buffer), 0);
      if (n > 0) {
        it->received.append(buffer, size_t(n));
        continue;
      }
      // Zero means the client has finished sending. EAGAIN only means no more bytes for now, so
      // the connection stays for the next Poll.
      if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) closed = true;
      break;
    }
    // A client that waits for leave to send its body gets it once the head is in.
    if (!it->continued && it->received.find("\r\n\r\n") != std::string::npos &&
        it->received.find("100-continue") != std::string::npos) {
      // Remembered so that later polls, which still find the header in the buffer, do not send the
      // line again.
      it->continued = true;
      static constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
      (void)::send(it->socket, kContinue, sizeof(kContinue) - 1, MSG_NOSIGNAL);
    }
    Request request;
    // Tried even when the client has closed its sending side, as a whole request may have come in
    // just before.
    if (Complete(it->received, request)) {
      if (hold_) {
        it->held = true;
        // Taken before the push, when the size is still the index the request is about to get.
        it->request = requests_.size();
        requests_.push_back(std::move(request));
        ++it;
        continue;
      }
      Reply(it->socket, request);
      requests_.push_back(std::move(request));
      closed = true;
    }
    if (closed) {
      ::close(it->socket);
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Vantor::testing
