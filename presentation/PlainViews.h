#pragma once

#include <string>

namespace Vantor {

class Gemstone;

/// The template a piece is shown with while its kind binds no view of its own: the gem templates by colour
/// ("shield", "leaf", "book", "crown", "gem"), the special items' templates (rockets, bomb, light spheres,
/// planes by tile), and "UnbuiltItem" for every other kind. `node` is the name the view object gets under the
/// seat; both are empty for pieces that show nothing (empty cells, fill markers, colour placeholders).
struct PlainViewTemplate {
  std::string node;
  std::string templateName;
};

class PlainViews {
 public:
  /// The template a piece of that type and tile is shown with.
  static PlainViewTemplate TemplateFor(const Gemstone& piece);
  /// While on, every piece the factory makes with displays on and without a view gets a plain view bound to
  /// its template (the piece keeps it through its pool: a pooled piece comes back with it), and a piece whose
  /// kind has its own view (normal gems, rockets, bombs, planes) gets that one on the same view object.
  /// Idempotent.
  static void Enable(bool on);
  static bool enabled();
  /// Binds the piece's plain view now when it has none; false when it shows nothing or displays are off.
  static bool Bind(Gemstone& piece);
  /// Replaces the plain view of a piece whose kind has its own view by that view, bound to the same view
  /// object; false when the piece keeps what it has.
  static bool BindKindView(Gemstone& piece);
};

}  // namespace Vantor
