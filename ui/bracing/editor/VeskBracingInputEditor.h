#pragma once
// The plan editor of the bracing window: the plan editor with the bracing
// calculation of its floors; their results and printing stand in its
// bottom panel.
#include "VeskCommonDraftInputEditor.h"

class TFrameVeskBracingWallDataresults;

class TFrameVeskBracingInputEditor : public TFrameVeskCommonDraftInputEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskBracingInputEditor(QWidget* parent = nullptr);

  // After every edit: the plan validated, the current floor calculated
  // unless the settings hold calculation, the wall rows recoloured and the
  // results shown.
  void CalculateMember() override;
  // Undo and Redo give back new floors: each one not calculated is worked
  // out again, as an edit would, before the panel shows its answer.
  void DoOnUndoRedo() override;
  // The results panel shows a current floor once it is calculated.
  void RefreshResults() override;
  // A floor plane is current on a plan with floors.
  bool canPrintCurrentFloor() const;


  TFrameVeskBracingWallDataresults* FrameVeskBracingWallDataResults = nullptr;

 private:
  // The current floor, and with everyStale every floor not calculated.
  void CalculateFloors(bool everyStale);
};
