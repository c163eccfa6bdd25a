/*
 * Looks up what a window can show for a piece type: the key of its sprite or, where there is none,
 * a readable name. SpriteOf searches a fixed table and builds the key from the atlas and sprite
 * found there; NameOf splits the enumerator's name into words. Both depend on the type number
 * alone and keep no state, so they may be called in either order. An empty answer from SpriteOf
 * tells the caller to fall back on NameOf.
 */
#include "shell/TargetArt.h"

#include <cctype>
#include <string_view>

#include "assets/Const.h"

namespace Vantor {
namespace {

// One row of the table: the piece type's number, the atlas name without folder or extension, and
// the sprite's name inside that atlas. SpriteOf adds the folder, the extension and the brackets,
// so a row must hold bare names.
struct KnownArt {
  int32_t type;
  const char* atlas;
  const char* sprite;
};

// The sprite each piece type shows on the board (its view template's main picture); a piece that looks
// different with its lives shows its first look.
constexpr KnownArt kArt[] = {
    {1, "GemArt", "gem_blue"},
    {2, "GemArt", "gem_green"},
    {3, "GemArt", "gem_orange"},
    {4, "GemArt", "gem_red"},
    {5, "GemArt", "gem_pink"},
    {6, "GemArt", "gem_yellow"},
    {7, "GemArt", "rocket_h"},
    {8, "GemArt", "plane"},
    {9, "GemArt", "bomb"},
    {10, "GemArt", "light_sphere"},
    {11, "Normal_atlas", "Items-BoxItem-box_0"},
    {12, "Normal_atlas", "Items-VaseItem-vase_1"},
    {13, "Blueberry", "berry1_fillL"},
    {14, "Covers", "icecream_fillL"},
    {15, "TwoByTwo", "rusdoll"},
    {16, "BlockerArt", "egg"},
    {17, "Normal_atlas", "Items-OwlStatueItem-owl_statue_0"},
    {18, "Spawners", "mailbox"},
    {19, "TwoByTwo", "cellar_box"},
    {20, "TwoByTwo", "safedoor"},
    {21, "BlockerArt", "coin"},
    {22, "TwoByTwo", "jam_machine"},
    {23, "Spawners", "bird"},
    {25, "ColorBox", "Items-ColorBox_81"},
    {26, "RootedMachines", "shades_base"},
    {27, "BlockerArt", "wennie"},
    {28, "BlockerArt", "scallop"},
    {29, "BlockerArt", "flowerpot"},
    {30, "Blueberry", "purple_grass"},
    {31, "TwoByTwo", "explosive_box"},
    {32, "Covers", "holder_cup"},
    {33, "Spawners", "birdbox"},
    {34, "Normal_atlas", "Items-RockItem-rock_1"},
    {35, "Covers", "soil_fillL"},
    {36, "TwoByTwo", "drop_lamp"},
    {38, "RootedMachines", "refri_base"},
    {39, "Spawners", "candyjar"},
    {40, "BlockerArt", "package"},
    {41, "Caldron_atlas", "Items-basin-apple01"},
    {42, "Covers", "chain_life1"},
    {43, "BlockerArt", "giftchest"},
    {44, "BlockerArt", "snail"},
    {45, "TwoByTwo", "pillow"},
    {46, "Covers", "glass"},
    {48, "Spawners", "clawcrane"},
    {49, "Jelly", "jelly_fillL"},
    {50, "Soap", "duck_state_1"},
    {56, "WindupPaint", "curtain_fillL"},
    {57, "Spawners", "wizardhat"},
    {59, "Spawners", "bellbag"},
    {60, "Spawners", "seedbox"},
    {62, "GemArt", "super_light_sphere"},
    {63, "Spawners", "wheel"},
    {64, "Poker", "poker_back"},
    {65, "Poker", "poker_back"},
    {1000, "BlockerArt", "balloon"},
    {1001, "BlockerArt", "bucket"},
    {1002, "Machines", "crusher_base"},
    {1003, "CameraItems", "camera_body"},
    {1004, "CameraItems", "camera_focus"},
    {1005, "ComponentItems", "snail_shell"},
    {1006, "Machines", "boxing_base"},
    {1007, "OfficeGate", "OfficeGate_01"},
    {1008, "Machines", "cola_box"},
    {1009, "ComponentItems", "totem_top"},
    {1010, "Swallowers", "wizard_body"},
    {1011, "Swallowers", "wizard_lock"},
    {1012, "Machines", "trap_asleep"},
    {1013, "ComponentItems", "new_grass_2"},
    {1014, "Spawners", "energystone_0"},
    {1015, "ComponentItems", "mortar_body"},
    {1016, "Spawners", "diamond"},
    {1017, "Spawners", "fishtank"},
    {1018, "Spawners", "fishtank_medium_h"},
    {1019, "Machines", "cellar_frame"},
    {1020, "Spawners", "fish"},
    {1021, "Swallowers", "dinosaur_egg"},
    {1022, "OfficeGate", "green_diamond"},
    {1023, "OfficeGate", "battery"},
};

}  // namespace

std::string TargetArt::SpriteOf(int32_t gemstoneType) {
  // The rows are tried from the top and the first match is taken, so a second row for the same
  // type would never be reached. Types 24 and 37, for example, have no row and run through to the
  // empty string.
  for (const KnownArt& art : kArt)
    if (art.type == gemstoneType)
      return std::string("Assets/ArtRes/Gem/Texture/") + art.atlas + ".spriteatlas[" + art.sprite + "]";
  return {};
}

std::string TargetArt::NameOf(int32_t gemstoneType) {
  // The number may lie outside the enumeration; an empty name is then replaced by the digits.
  const std::string_view name = EnumName(static_cast<Const::GemstoneType>(gemstoneType));
  if (name.empty()) return std::to_string(gemstoneType);
  // "CrystalCrusher" -> "Crystal crusher": a space before each inner capital, the capital made small.
  std::string spelt;
  for (size_t i = 0; i < name.size(); ++i) {
    // isupper and tolower accept EOF and the values of an unsigned char; a plain char may be
    // negative.
    const auto c = static_cast<unsigned char>(name[i]);
    // The test on i keeps the first letter as it is, with no space before it. Capitals in a row
    // are split one by one: "ABTest" would become "A b test".
    if (i > 0 && std::isupper(c)) {
      spelt += ' ';
      spelt += static_cast<char>(std::tolower(c));
    } else {
      spelt += static_cast<char>(c);
    }
  }
  return spelt;
}

}  // namespace Vantor
