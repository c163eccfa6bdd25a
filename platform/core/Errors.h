#pragma once

#include <stdexcept>
#include <string>

namespace Vantor::platform {

/// Thrown when an empty or destroyed Ref is dereferenced.
class NullReferenceError : public std::runtime_error {
 public:
  explicit NullReferenceError(const std::string& what = "Object reference not set to an instance of an object.")
      : std::runtime_error(what) {}
};

/// Thrown by framework code when a caller passes a bad argument.
class ArgumentError : public std::invalid_argument {
 public:
  explicit ArgumentError(const std::string& what) : std::invalid_argument(what) {}
};

/// Thrown when a boxed value cannot become the type asked for.
class CastError : public std::runtime_error {
 public:
  explicit CastError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Vantor::platform
