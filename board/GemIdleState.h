#pragma once

#include <any>

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemstoneDataModel;

/// The resting state: it starts the piece's falls and fires a light hit that waited for the piece to land.
/// A change that comes with a position (ChangeIdle with a position) puts the piece there on entry; without
/// one, the landing reaction snaps the piece to its cell.
class GemIdleState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemIdleState() : IBaseState(GemstoneState::Idle) {}

  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;
  void OnUpdate(GemstoneDataModel* model, float deltaTime) override;
  /// OnUpdate of a piece with no light hit waiting that RestsOnSolidGround just found off solid ground, with
  /// nothing written since (the grid's frame knows it from its own rest test).
  void PollOffGround(GemstoneDataModel* model) { FallTest(model, true); }

  /// A cheap answer for most resting pieces: true when the fall test would find no fall and no hover for the
  /// piece (it stands on its cell above real pieces); false leaves the question to the full test. The ground
  /// found is kept with the piece until a cell's main piece changes (BoardVersion::Ground). Defined
  /// in GemRest.h.
  static inline bool RestsOnSolidGround(GemstoneDataModel& model);

  /// Whether the last update's finding that the piece stays where it is (waiting beside a gap) still holds:
  /// nothing the fall test read has changed since. Only the idle state's own test reads are covered: the
  /// caller answers for the rest of the piece (its mark `sleep.stays`). A finding that no longer holds is
  /// dropped.
  bool StaysAsKept(const GemstoneDataModel& model) const;
#ifndef NDEBUG
  /// Test builds: whether the update's fall test as written leaves the piece where it is.
  static bool FindsNoFallAsWritten(GemstoneDataModel& model);
#endif

  bool localPositionFlag = false;
  platform::Vector3 localPosition;

 private:
  // The last update's finding that the piece stays where it is (waiting beside a gap that fills from above),
  // with what it was found at: the piece, its cell and height, the shape stamps of its column and both
  // neighbours, the stamp of every column and the fill stamp (held: false when none is kept). Whether those
  // stamps cover every read (the three columns' cells as ColumnsKeepable asks) is asked at the first look that
  // finds them as they were, and then known (checked): with the stamps held, the cells are as they were.
  struct KeptStay {
    bool held = false;
    bool checked = false;
    const GemstoneDataModel* model = nullptr;
    platform::Vector2Int cell;
    uint32_t height = 0;
    uint64_t left = 0;
    uint64_t own = 0;
    uint64_t right = 0;
    uint64_t any = 0;
    uint64_t fill = 0;
  };
  mutable KeptStay stay_;
  /// OnUpdate past the light hit: the fall test. `offGround`: RestsOnSolidGround is known to answer no.
  void FallTest(GemstoneDataModel* model, bool offGround);
  void KeepStay(const GemstoneDataModel& model);
  // Marks the piece as waiting by the kept answer, where nothing else of its frame changes anything.
  static void MarkStays(GemstoneDataModel& model);
};

}  // namespace Vantor
