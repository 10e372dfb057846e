#pragma once
// The plan editor of the bracing window: the plan editor with the bracing
// calculation of its floors; their results and printing stand in its
// bottom panel.
#include "VeskBracingCADBatch.h"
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

  // The drawing of the current floor or plane, or of every one marked, to
  // the printer or to PDF; then the plan is redrawn.
  bool PrintDrawing(BracingCadLayout drawing, bool toPrinter, bool printAll);
  // The entry's drawings as CAD files into the job's folder under the
  // module's name part; the questions go to cadPrompts where set.
  BracingCADOutcome SaveDrawingsToCAD(const BracingCadEntry& entry, const QString& module);
  BracingCADPrompts cadPrompts;
  // The current floor's or plane's layout previewed on its page, modally.
  void PrintFloorPreview();
  void PrintPlanePreview();
  void PrintPreviewItem(VeskBracingFloorDataClass* floor, VeskDrawingPlaneClass* plane);

  TFrameVeskBracingWallDataresults* FrameVeskBracingWallDataResults = nullptr;

 private:
  // The current floor, and with everyStale every floor not calculated.
  void CalculateFloors(bool everyStale);
};
