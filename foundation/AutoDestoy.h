#pragma once

#include "foundation/AutoDestoyBase.h"

namespace Vantor {

/// The auto-destroy component that templates name; all its behaviour is its base's.
class AutoDestoy : public AutoDestoyBase {
 public:
  /// Registers the component under its name for templates and scene documents.
  static void Register();
};

}  // namespace Vantor
