#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace Vantor::platform {

/// Opens web addresses in the system's browser. Only http:// and https:// addresses are taken (any case of
/// the scheme, no blanks or control characters, at most 2048 bytes); anything else is refused with a warning
/// and opens nothing, so that a text from a server or a script can never start a program or name a file.
/// The system's opener ("xdg-open") is started directly with the address as its one argument, never
/// through a shell. Without launching (headless runs, tests) an accepted address is only recorded.
class UrlOpener {
 public:
  static constexpr size_t kMaxLength = 2048;

  UrlOpener() = default;
  ~UrlOpener();
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  /// Whether the address passes the rule above.
  static bool IsOpenable(std::string_view url);

  /// True when the address was accepted (opened or recorded).
  bool Open(const std::string& url);

  /// Off by default: the desktop program turns it on when it has a window.
  bool launch = false;
  /// Accepted addresses, in order.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  void ReapOpeners();

  std::vector<std::string> opened_;
  std::vector<pid_t> children_;  // started openers not yet reaped
};

}  // namespace Vantor::platform
