/*
 * Runs WebRequest end to end against the in-process TestHttpServer, or against files on disk, and
 * checks what a caller can observe. The usual path is to build a request, set its options, Send,
 * then let PumpUntil alternate server and polling until isDone, and only then read result, error,
 * status and body. A finished request ends as Success, as ProtocolError for an HTTP error status
 * that still has a body, or as ConnectionError when no usable answer came. ActiveCount is shared
 * by all requests, so the tests that check it rely on none being left over from elsewhere.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "TestHttpServer.h"
#include "platform/net/WebRequest.h"

namespace Vantor::platform {
namespace {

using test::HttpExchange;
using test::HttpReply;
using test::PumpUntil;
using test::TestHttpServer;

// Multiplying by 131, an odd number, makes each run of 256 positions hold every byte value once
// (17, 148, 23, ...), so a body cut at a zero byte or converted as text does not compare equal.
std::string BinaryBody(size_t size) {
  std::string body(size, '\0');
  for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 131 + 17) & 0xFF);
  return body;
}

TEST(WebRequestTest, GetDeliversStatusHeadersAndBodyAfterPolling) {
  TestHttpServer server(TestHttpServer::Mode::Answer, [](const HttpExchange&) {
    return HttpReply{200, "OK", {{"X-Reply", "yes"}}, "hello gems"};
  });
  ASSERT_TRUE(server.listening());
  auto request = WebRequest::Get(server.Url("/config/data_config.json?v=3"));
  request->SetRequestHeader("X-Token", "abc");
  request->set_timeout(5);
  request->Send();
  // Nothing moves before the first poll.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::InProgress);
  EXPECT_EQ(WebRequest::ActiveCount(), 1);

  ASSERT_TRUE(PumpUntil([&] { return request->isDone(); }, &server));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->downloadedText(), "hello gems");
  EXPECT_EQ(request->downloadedBytes().size(), 10u);
  EXPECT_EQ(request->downloadProgress(), 1.0f);
  // The server sent X-Reply; the lower-case name shows that the lookup ignores case, and a header
  // that never came reads as an empty string.
  EXPECT_EQ(request->GetResponseHeader("x-reply"), "yes");
  EXPECT_EQ(request->GetResponseHeader("X-Missing"), "");
  EXPECT_EQ(WebRequest::ActiveCount(), 0);

  ASSERT_EQ(server.exchanges().size(), 1u);
  EXPECT_EQ(server.exchanges()[0].method, "GET");
  EXPECT_EQ(server.exchanges()[0].path, "/config/data_config.json?v=3");
  EXPECT_EQ(server.exchanges()[0].Header("X-Token"), "abc");
}

TEST(WebRequestTest, PostSendsBodyAndContentTypeAndGetsLargeBinaryAnswersWhole) {
  const std::string upload = BinaryBody(200 * 1024);  // large enough that libcurl would ask for 100-continue
  // Both bodies exceed the server's 16 KiB buffer, so they arrive and leave in pieces. The handler
  // refers to download, which therefore has to outlive the server.
  const std::string download = BinaryBody(700 * 1024);
  TestHttpServer server(TestHttpServer::Mode::Answer, [&](const HttpExchange&) {
    return HttpReply{201, "Created", {}, download};
  });
  auto request = WebRequest::Post(server.Url("/msg"), upload, "application/octet-stream");
  request->SetRequestHeader("X-Batch", "7");
  request->Send();
  ASSERT_TRUE(PumpUntil([&] { return request->isDone(); }, &server));

  EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
  EXPECT_EQ(request->responseCode(), 201);
  EXPECT_EQ(request->downloadedText(), download);
  ASSERT_EQ(server.exchanges().size(), 1u);
  const auto& seen = server.exchanges()[0];
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.Header("Content-Type"), "application/octet-stream");
  EXPECT_EQ(seen.Header("X-Batch"), "7");
  // The server never sends an interim 100 answer, so a client that asked for one would hold its
  // body back and wait for nothing.
  EXPECT_EQ(seen.Header("Expect"), "");
  EXPECT_EQ(seen.body, upload);
}

// The bytes gzip makes of `plain`, as a server that compresses its answers sends them.
std::string Gzip(const std::string& plain) {
  z_stream stream{};
  // 15 is the largest window, and adding 16 asks zlib for a gzip header and trailer instead of its
  // own format.
  EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound gives the worst-case size, so one deflate call with Z_FINISH can consume
  // everything and report Z_STREAM_END; total_out then trims the slack.
  std::string out(deflateBound(&stream, plain.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  stream.avail_in = static_cast<uInt>(plain.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// The cap counts unpacked bytes and is inclusive. The first case sends under 16 KiB, as its
// Content-Length says, but unpacks to 4194304 bytes against a cap of 1048576, so the length header
// alone cannot catch it. The second announces 307200 against 102400. The third, 102400 against
// 102400, still succeeds.
TEST(WebRequestTest, AnAnswerLargerThanTheCapIsCutOffAsAnError) {
  const std::string unpacked(4 << 20, '\0');  // 4 MiB of zeros: a few kilobytes once compressed
  const std::string packed = Gzip(unpacked);
  ASSERT_LT(packed.size(), 16u * 1024);
  struct Case {
    const char* what;
    HttpReply reply;
    uint64_t cap;
    bool fits;
  };
  const std::vector<Case> cases = {
      {"a compressed answer that unpacks past the cap", {200, "OK", {{"Content-Encoding", "gzip"}}, packed}, 1 << 20,
       false},
      {"an answer that announces more than the cap", {200, "OK", {}, BinaryBody(300 * 1024)}, 100 * 1024, false},
      {"an answer of exactly the cap", {200, "OK", {}, BinaryBody(100 * 1024)}, 100 * 1024, true},
      {"a compressed answer within the cap", {200, "OK", {{"Content-Encoding", "gzip"}}, packed}, 4 << 20, true},
  };
  for (const Case& c : cases) {
    TestHttpServer server(TestHttpServer::Mode::Answer, [&](const HttpExchange&) { return c.reply; });
    auto request = WebRequest::Get(server.Url("/bundle"));
    request->set_maxBodyBytes(c.cap);
    request->Send();
    ASSERT_TRUE(PumpUntil([&] { return request->isDone(); }, &server)) << c.what;
    if (c.fits) {
      EXPECT_EQ(request->result(), WebRequestResult::Success) << c.what << ": " << request->error();
      // Fitting cases compare with the cap itself, so a new one must unpack to exactly its cap.
      EXPECT_EQ(request->downloadedBytes().size(), c.cap) << c.what;
    } else {
      EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << c.what;
      EXPECT_EQ(request->error(), "The answer is larger than the " + std::to_string(c.cap) + " bytes allowed")
          << c.what;
      EXPECT_TRUE(request->downloadedBytes().empty()) << c.what;
    }
  }
}

TEST(WebRequestTest, ErrorStatusIsAProtocolErrorWithItsBody) {
  TestHttpServer server(TestHttpServer::Mode::Answer, [](const HttpExchange&) {
    return HttpReply{404, "Not Found", {}, "no such bundle"};
  });
  auto request = WebRequest::Get(server.Url("/missing"));
  request->Send();
  ASSERT_TRUE(PumpUntil([&] { return request->isDone(); }, &server));
  EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(request->responseCode(), 404);
  // For an HTTP error the message is the status line as the server rendered it, reason included.
  EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(request->downloadedText(), "no such bundle");
}

TEST(WebRequestTest, TimesOutAgainstAServerThatNeverAnswers) {
  TestHttpServer server(TestHttpServer::Mode::Silent);
  auto request = WebRequest::Get(server.Url("/slow"));
  // The timeout has to fire inside PumpUntil's default limit of 5000 ms, while the server's 15000
  // ms lifetime keeps the connection open so that the timeout, not a hang-up, ends the request.
  request->set_timeout(1);
  request->Send();
  ASSERT_TRUE(PumpUntil([&] { return request->isDone(); }, &server));
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_EQ(server.exchanges().size(), 1u);  // it did arrive, it just got no answer
}

TEST(WebRequestTest, AbortAndDestroyStopRequestsInFlight) {
  TestHttpServer server(TestHttpServer::Mode::Silent);
  auto aborted = WebRequest::Get(server.Url("/a"));
  auto dropped = WebRequest::Get(server.Url("/b"));
  auto unsent = WebRequest::Get(server.Url("/c"));
  aborted->Send();
  dropped->Send();
  // Waits until both requests have reached the server, so that Abort and reset hit live transfers;
  // the unsent third one does not count as active.
  PumpUntil([&] { return server.exchanges().size() == 2; }, &server);
  EXPECT_EQ(WebRequest::ActiveCount(), 2);

  aborted->Abort();
  EXPECT_TRUE(aborted->isDone());
  EXPECT_EQ(aborted->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(aborted->error(), "Request aborted");
  dropped.reset();
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
  WebRequest::PollAll();
  aborted->Abort();  // once done, nothing changes
  EXPECT_EQ(aborted->error(), "Request aborted");

  unsent->Abort();
  EXPECT_TRUE(unsent->isDone());
  unsent->Send();  // a done request does not start again
  EXPECT_EQ(WebRequest::ActiveCount(), 0);
}

TEST(WebRequestTest, ConnectionFailuresAndRefusedProtocols) {
  // The redirect target exists on every Linux machine; following it would leak a local file.
  TestHttpServer redirecting(TestHttpServer::Mode::Answer, [](const HttpExchange&) {
    return HttpReply{302, "Found", {{"Location", "file:///etc/hostname"}}, ""};
  });
  const std::string urls[] = {
      "http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/x",
      "ftp://127.0.0.1/file",
      "not a url",
      redirecting.Url("/go"),
  };
  // The redirect has to fail with ConnectionError too, not end as a 302 result, and the empty body
  // shows that nothing of the target was delivered.
  for (const auto& url : urls) {
    auto request = WebRequest::Get(url);
    request->set_timeout(3);
    request->Send();
    ASSERT_TRUE(PumpUntil([&] { return request->isDone(); }, &redirecting)) << url;
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << url;
    EXPECT_FALSE(request->error().empty()) << url;
    EXPECT_TRUE(request->downloadedBytes().empty()) << url;
  }
}

TEST(WebRequestTest, ReadsLocalFilesThroughFileUrls) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("vantor_web_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string content = BinaryBody(5000);
  std::ofstream(dir / "bundle.bin", std::ios::binary) << content;

  auto present = WebRequest::Get("file://" + (dir / "bundle.bin").string());
  auto missing = WebRequest::Get("file://" + (dir / "missing.bin").string());
  present->Send();
  missing->Send();
  ASSERT_TRUE(PumpUntil([&] { return present->isDone() && missing->isDone(); }, nullptr));
  EXPECT_EQ(present->result(), WebRequestResult::Success) << present->error();
  // A file has no HTTP status, so even a success reports 0 and callers must judge by result.
  EXPECT_EQ(present->responseCode(), 0);
  EXPECT_EQ(present->downloadedText(), content);
  EXPECT_EQ(missing->result(), WebRequestResult::ConnectionError);
  EXPECT_FALSE(missing->error().empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Vantor::platform
