#pragma once

// Child processes for tests that must see what survives a kill, a write refused by the system, or another
// program's exit status and messages.
//
//     pid_t writer = StartChild([&] { for (;;) Save(); });  // runs until killed
//     KillChild(writer);
//     std::string report = RunInChild([] { return Try(); });  // what the child's body returned
//     ProgramRun run = RunProgram({tool, "pack", "in.json", "out.bytes"});  // exit code, stdout, stderr

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Vantor::testing {

namespace detail {

inline std::string ReadAllFrom(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

/// Reads two pipes to their ends at once, so a child that fills one while the other is still open cannot
/// block on it.
inline void ReadBothFrom(int firstFd, std::string& first, int secondFd, std::string& second) {
  struct pollfd fds[2] = {{firstFd, POLLIN, 0}, {secondFd, POLLIN, 0}};
  std::string* texts[2] = {&first, &second};
  char buffer[4096];
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        fds[i].fd = -1;  // ended (or failed): poll passes over a negative descriptor
        continue;
      }
      texts[i]->append(buffer, static_cast<size_t>(n));
    }
  }
}

}  // namespace detail

/// Starts `body` in a forked child, which ends when the body returns (or when it is killed).
inline pid_t StartChild(const std::function<void()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    ::_exit(0);
  }
  EXPECT_GT(child, 0) << "fork failed";
  return child;
}

/// Kills the child at once (no clean-up of any kind runs in it) and waits for it.
inline void KillChild(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

/// Runs `body` in a forked child after `prepare` (which may drop rights or set limits there) and gives what
/// the body returned; a test fails when the child does not end normally.
inline std::string RunInChild(const std::function<std::string()>& body, const std::function<bool()>& prepare = {}) {
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    if (prepare && !prepare()) ::_exit(4);
    const std::string report = body();
    (void)!::write(pipeFds[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string report = detail::ReadAllFrom(pipeFds[0]);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return report;
}

/// Runs `body` in a child that cannot write into `folder`: the folder loses its write permission and, since
/// root writes anywhere, a root test first gives the folder's parent tree to the unprivileged user and
/// becomes that user in the child. The folder's permission is given back afterwards.
inline std::string RunWithoutWriteAccess(const std::filesystem::path& folder,
                                         const std::function<std::string()>& body) {
  namespace fs = std::filesystem;
  constexpr uid_t kNobody = 65534;
  if (::geteuid() == 0) {
    for (const auto& entry : fs::recursive_directory_iterator(folder.parent_path()))
      EXPECT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
    EXPECT_EQ(::chown(folder.parent_path().c_str(), kNobody, kNobody), 0);
  }
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string report = RunInChild(body, [] {
    return ::geteuid() != 0 || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
  });
  fs::permissions(folder, fs::perms::owner_all);
  return report;
}

/// What a program run said and how it ended.
struct ProgramRun {
  int exitCode = -1;  // -1 when it did not exit normally (killed by a signal, an abort)
  int signal = 0;
  std::string out, err;
};

/// Runs the program (argv[0] is its path) with no input and waits for it.
inline ProgramRun RunProgram(const std::vector<std::string>& argv) {
  int outFds[2], errFds[2];
  EXPECT_EQ(::pipe(outFds), 0);
  EXPECT_EQ(::pipe(errFds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(outFds[1], 1);
    ::dup2(errFds[1], 2);
    for (int fd : {outFds[0], outFds[1], errFds[0], errFds[1]}) ::close(fd);
    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) ::dup2(devNull, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(outFds[1]);
  ::close(errFds[1]);
  ProgramRun run;
  detail::ReadBothFrom(outFds[0], run.out, errFds[0], run.err);
  ::close(outFds[0]);
  ::close(errFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

}  // namespace Vantor::testing
