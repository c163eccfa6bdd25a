/*
 * Turns the running thread's call stack into text for logging. CurrentStackTrace gathers the
 * return addresses, has them described as strings, and passes each one through ReadableFrame,
 * which gives the raw text back whenever it finds no name to demangle.
 */
#include "platform/core/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace Vantor::platform {
namespace {

// One frame of backtrace_symbols ("module(mangled+0x1f) [0x...]") with its function name demangled when the
// module exports one.
std::string ReadableFrame(const char* frame) {
  std::string text(frame);
  const size_t open = text.find('(');
  const size_t plus = text.find('+', open);
  // A frame without an exported name reads "module(+0x1f)", so nothing lies between the bracket
  // and the plus.
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
  const std::string mangled = text.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                   &std::free);
  if (status != 0 || !name) return text;
  return text.substr(0, open + 1) + name.get() + text.substr(plus);
}

}  // namespace

std::string CurrentStackTrace() {
  constexpr int kMaxFrames = 48;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  // backtrace_symbols allocates one block for the array and its strings, so only the array is
  // freed.
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  if (!symbols) return {};
  std::string stack;
  for (int i = 1; i < count; ++i) {  // frame 0 is this function
    if (!stack.empty()) stack += '\n';
    stack += ReadableFrame(symbols.get()[i]);
  }
  return stack;
}

}  // namespace Vantor::platform
