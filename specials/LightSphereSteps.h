#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "board/Gemstone.h"
#include "board/GemstoneRef.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemDamageProcesser;
class SpecialItemMgr;

/// The steps the light sphere and the super light sphere take alike: their set-up, the partner kinds whose
/// shape struck gems take on, the board's registry of light-target colours, the jelly spread, the list of
/// pieces a sphere made or struck (its `targetGemstone`), and the two endings they share. Each sphere keeps
/// its own timing and strike rules; what stands here is the same for both, to the letter.
namespace LightSphereSteps {

/// A rocket, bomb or plane: a partner whose kind the struck gems become.
bool IsCarrierKind(const Gemstone* piece);
platform::Vector2Int CellOf(const Gemstone* piece);
/// The board's registry of light-target colours; null without a board.
SpecialItemMgr* Registry();
/// The sphere colours (LightSphereItemModel::Candidates, in that order) that no sphere at work has taken.
std::vector<Const::GemstoneType> FreeColours(const SpecialItemMgr* registry);
void SendItemDispose(Gemstone* piece);
void PublishExpandJelly(platform::Vector2Int cell);

/// A sphere's common set-up (the piece's own, then its kind and tile, an item not in use, no targets, hit as
/// itself and losing a life to a hit, its view from the template under the gem assets when views are
/// shown); returns the sphere's damage, dealt as an item's from the sphere.
std::unique_ptr<GemDamageProcesser> Init(Gemstone& sphere, Const::GemstoneType type, int32_t tileId,
                                         std::string_view templateName);
/// Whether a sphere just set off spreads jelly: as its damage says when it was damaged, else once its own
/// cell (held by it) or its partner's has jelly, or when it already did. A spreading sphere spreads from its
/// own cell at once.
bool SpreadsJelly(Gemstone& sphere, const Gemstone* partner, bool already);
/// Two spheres swapped together: the pair effect on both, frozen for `freeze` seconds.
void StartPairEffect(Gemstone& sphere, Gemstone& partner, float freeze);

/// Adds the piece once.
void AddTarget(std::vector<GemstoneRef>& targets, Gemstone* piece);
/// The pieces still standing, in the order they were added.
std::vector<Gemstone*> LiveTargets(const std::vector<GemstoneRef>& targets);

/// A struck gem becomes a piece of the partner's tile (a rocket's turn alternates across and down with the
/// count already made), marked as the sphere's, added to its targets and hit. `reportRemoval` tells the
/// level manager of the gem's removal once the new piece stands. Returns the new piece, null when none was
/// made.
Gemstone* ReplaceByPartnerKind(Gemstone& sphere, Gemstone* target, int32_t partnerTile, bool reportRemoval);
/// The partner's tile made again at the sphere's own cell, marked as the sphere's and added to its targets;
/// the sphere leaves the grid without waiting.
void RemakePartnerAtSphere(Gemstone& sphere, int32_t partnerTile);
/// Seconds from the strikes' end to the last step: the made items need time to stand.
float ExplodeWait(Const::GemstoneType partnerKind);

/// The rocket or plane ending: the made items fire one by one in firing order through the board's queue,
/// the pair is counted, and the targets list is emptied.
void FireMadeItems(Gemstone& sphere, Const::GemstoneType partnerKind, int32_t partnerTile);
/// The plain ending: the struck gems (plain again) and, for a colour, a new gem of it at the sphere's cell
/// are damaged together; the red ones among the struck are counted.
void DamageStruckGems(Gemstone& sphere, int32_t normalTileId, GemDamageProcesser& damage);

}  // namespace LightSphereSteps
}  // namespace Vantor
