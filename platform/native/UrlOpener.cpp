/*
 * Checks web addresses and hands accepted ones to the system's opener as a child process. Open
 * records each accepted address before it looks at `launch`, and the children it starts are
 * collected later without waiting.
 */
#include "platform/native/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

extern char** environ;

namespace Vantor::platform {
namespace {

constexpr const char* kOpener = "xdg-open";

// The prefix must be lower case, since only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
  if (url.empty() || url.size() > kMaxLength) return false;
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;  // a host must follow
  for (char c : url) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and fail the test
    // below.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Warning(Format("OpenUrl refused an address that is not http(s) ({0} bytes)", url.size()));
    return false;
  }
  opened_.push_back(url);
  if (!launch) {
    Log::Info(Format("OpenUrl {0} (recorded)", url));
    return true;
  }
  // Collects openers that have ended since the last launch, so they do not pile up as zombies.
  ReapOpeners();
  std::string program = kOpener;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Returns the error code directly instead of setting errno.
  const int error = ::posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error(Format("OpenUrl could not start {0}: {1}", kOpener, std::strerror(error)));
    return true;
  }
  children_.push_back(pid);
  Log::Info(Format("OpenUrl {0}", url));
  return true;
}

UrlOpener::~UrlOpener() { ReapOpeners(); }

void UrlOpener::ReapOpeners() {
  // Only our own openers: another part of the program may wait for children of its own.
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    // Zero means still running, so the child stays listed; an ended child, or one that can no
    // longer be waited for, is dropped.
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace Vantor::platform
