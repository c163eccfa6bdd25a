#pragma once

#include <string>

namespace Vantor {

/// The automatic player's window over a level played in the city: it opens with a first text, shows each
/// state text the player reports to the board service (each also logged as a "GameAutoRunWindow: …" line)
/// and goes with the level's other windows when the player's runs end.
///
/// A text that arrives while the window still loads is kept and set once it is shown. Main thread only.
class AutoRunWindow {
 public:
  static constexpr const char* kName = "GameAutoRunWindow";
  static constexpr const char* kAsset = "Assets/ArtRes/UI/Prefab/GameAutoRunWindow";
  static constexpr const char* kTextPath = "Panel/StateText";

  AutoRunWindow() = delete;

  /// Takes the board service's state texts and opens the window with `firstText`. Without the board
  /// service the texts are not heard; the window still opens.
  static void Open(const std::string& firstText);
  /// Shows `text`: on the window when it is open, else it opens with it.
  static void Show(const std::string& text);
  /// The last text shown or waiting to be shown.
  static const std::string& Text();
};

}  // namespace Vantor
