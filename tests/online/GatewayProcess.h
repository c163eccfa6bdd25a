#pragma once

// The test gateway (tools/gateway.py) as a child process: started on 127.0.0.1 with port 0 and a key of the
// test's own, it tells its port on its first line, then writes one JSON line per request it gets. The child
// is stopped when the object goes, and ends by itself after its lifetime anyway.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor::testing {

class GatewayProcess {
 public:
  /// `scenario`: message id to outcomes ("ok", "404", "500", "silence", "token:T", "1015", "notjson", "nolist").
  /// `player`: members the login data of the answers holds besides the defaults (level, items, ...).
  GatewayProcess(const std::string& key, const nlohmann::json& scenario,
                 const nlohmann::json& player = nlohmann::json::object());
  ~GatewayProcess();
  GatewayProcess(const GatewayProcess&) = delete;
  GatewayProcess& operator=(const GatewayProcess&) = delete;

  bool running() const { return port_ > 0; }
  /// "http://127.0.0.1:<port>/", the gateway address the client appends "login" and "req" to.
  std::string Address() const;
  /// The log collector's address.
  std::string LogAddress() const { return Address() + "log"; }

  /// Every line written so far, parsed (reads what has arrived without waiting).
  const std::vector<nlohmann::json>& Lines();
  /// The "/req" and "/login" requests so far, and the records posted to "/log".
  std::vector<nlohmann::json> Requests();
  std::vector<nlohmann::json> Records();

 private:
  void ReadAvailable(int waitMs);

  pid_t pid_ = -1;
  int out_ = -1;
  int port_ = 0;
  std::string pending_;
  std::vector<nlohmann::json> lines_;
};

/// A fresh 16-character key, so that no key is written into the tests.
std::string RandomGatewayKey();

}  // namespace Vantor::testing
