#pragma once
// The snapshot a footing dialog takes before it changes anything: the soil
// list, the current soil, the current footing or its current load set, put
// back in place when the dialog is cancelled. Its redo does nothing.
// A dialog takes it in InitialiseControls, on its own controller:
//   auto* c = undoController().DoCommand(std::make_unique<DodeDizuEditorsCommand>(jobModel, urest_FootMember), limit);
//   c->SetUndoValue(jobModel);
#include <QString>
#include <vector>

#include "VeskEditorsCommand.h"

class DodeDizuEditorsCommand : public VeskEditorsCommand {
 public:
  // Records the mark of the footing model's current footing (none without).
  DodeDizuEditorsCommand(VeskObjectClass* jobModel, int editorsType);

  // The snapshot of what the kind names, taken now; nothing without a
  // footing model or without the object.
  void SetUndoValue(VeskObjectClass* jobModel);
  // Puts the snapshot back and makes the footing of the mark current (none
  // when it is gone).
  void Reverse(IVeskJobModel* model) override;
  bool hasFootSnapshot() const { return p_UndoStream.size() > 0; }

 private:
  // The soil list is read back as new soils: each footing takes again the
  // soil at the place it had in the list taken (0 none).
  struct SoilPlace {
    bool deleted;
    QString mark;
    int place;
  };
  std::vector<SoilPlace> p_SoilPlaces;
  // The footing's load sets are read back as new ones: the current one is
  // found again by its place (0 none).
  int p_LoadCollectionPlace = 0;
  // Putting a load set back leaves its footing's edit date of the edits
  // taken back; the date taken is restored with it.
  double p_DateEdited = 0;
};
