/*
 * Turns SIGINT and SIGTERM into a quit request through a flag that is never cleared, so after a
 * signal every QuitRequested call asks for the quit again, even once the application's request was
 * reset.
 */
#include "QuitSignals.h"

#include <csignal>

#include "platform/runtime/Application.h"

namespace Vantor {
namespace {

volatile std::sig_atomic_t signalled = 0;

void NoteQuitSignal(int) { signalled = 1; }

}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  // Restartable system calls resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitRequested() {
  if (signalled != 0) platform::Application::Quit();
  return platform::Application::isQuitRequested();
}

platform::ScopedHook QuitCheckHook() {
  return platform::ScopedHook(platform::FramePhase::Input, [] { QuitRequested(); });
}

}  // namespace Vantor
