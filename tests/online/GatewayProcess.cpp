/*
 * Runs a Python gateway script as a child process and collects what it prints. The child's
 * standard output arrives through a non-blocking pipe in one text buffer, which startup and all
 * later reads share. The constructor takes the port line off that buffer; from then on each query
 * first drains the pipe, cuts complete lines into JSON values and filters them. When the start
 * fails, the port stays 0, which is how the object reports that no gateway is there.
 */
#include "GatewayProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

extern char** environ;

namespace Vantor::testing {
namespace {

constexpr int kStartWaitMs = 10000;

}  // namespace

std::string RandomGatewayKey() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::string key;
  // sizeof counts the closing null byte of the literal, so one is taken off: 62 characters give
  // the indexes 0 to 61.
  for (int i = 0; i < 16; ++i) key += kAlphabet[device() % (sizeof(kAlphabet) - 1)];
  return key;
}

GatewayProcess::GatewayProcess(const std::string& key, const nlohmann::json& scenario, const nlohmann::json& player) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the write end; its two original pipe descriptors are
  // closed afterwards, as the duplicate is all it needs.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

  // The key goes by the environment, never on the command line.
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.push_back("VANTOR_GATEWAY_KEY=" + key);
  std::vector<char*> envp;
  // Pointers are taken once the vector is complete; a later push_back could move the strings and
  // leave them dangling. The same holds for argv below.
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::vector<std::string> args = {"python3",  VANTOR_GATEWAY_SCRIPT, "--scenario", scenario.dump(), "--silence", "5",
                                   "--player", player.dump()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const int spawned = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up its write end, otherwise the pipe would never report end of file after the
  // child exits.
  close(pipeFds[1]);
  if (spawned != 0) {
    pid_ = -1;
    close(pipeFds[0]);
    return;
  }
  out_ = pipeFds[0];
  // Non-blocking mode lets the read loop in ReadAvailable stop when the pipe is empty instead of
  // hanging there.
  fcntl(out_, F_SETFL, fcntl(out_, F_GETFL) | O_NONBLOCK);
  // The first line is "port N".
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartWaitMs);
  while (port_ == 0 && std::chrono::steady_clock::now() < deadline) {
    ReadAvailable(50);
    const size_t end = pending_.find('\n');
    // Half a line stays in the buffer until the rest has arrived or the deadline passes.
    if (end == std::string::npos) continue;
    const std::string first = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    // "port 4711" is read from offset 5 and gives 4711; a line of another form leaves 0 and ends
    // the wait.
    if (first.rfind("port ", 0) == 0) port_ = std::atoi(first.c_str() + 5);
    if (port_ == 0) break;
  }
}

GatewayProcess::~GatewayProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    // Waiting for the child reaps it, so no zombie process remains.
    waitpid(pid_, &status, 0);
  }
  if (out_ >= 0) close(out_);
}

std::string GatewayProcess::Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void GatewayProcess::ReadAvailable(int waitMs) {
  if (out_ < 0) return;
  pollfd fd{out_, POLLIN, 0};
  if (poll(&fd, 1, waitMs) <= 0) return;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(out_, buffer, sizeof buffer)) > 0) pending_.append(buffer, static_cast<size_t>(got));
}

const std::vector<nlohmann::json>& GatewayProcess::Lines() {
  ReadAvailable(0);
  size_t end = 0;
  while (port_ > 0 && (end = pending_.find('\n')) != std::string::npos) {
    // The last argument turns exceptions off: a line that is no JSON becomes a discarded value,
    // which the is_object() filters below pass over.
    lines_.push_back(nlohmann::json::parse(pending_.substr(0, end), nullptr, false));
    pending_.erase(0, end + 1);
  }
  return lines_;
}

std::vector<nlohmann::json> GatewayProcess::Requests() {
  std::vector<nlohmann::json> out;
  for (const auto& line : Lines())
    if (line.is_object() && line.contains("ids")) out.push_back(line);
  return out;
}

std::vector<nlohmann::json> GatewayProcess::Records() {
  std::vector<nlohmann::json> out;
  for (const auto& line : Lines())
    if (line.is_object() && line.contains("record")) out.push_back(line["record"]);
  return out;
}

}  // namespace Vantor::testing
