#pragma once
// The bearing-length limits, the two K12 factors, the limit-state capacity
// factors CHI (shown for limit state only) and the note of a manufactured
// material. Each accepted value goes to the material at once.
#include <QLabel>

#include "VeskBaseEmptyEditor.h"
#include "VeskMaterialTypes.h"

class TVeskAddictSpellRichEdit;
class TVeskCellGrid;
class TimberMaterialClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFrameVeskTimberManufacturedCodeK12Editor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskTimberManufacturedCodeK12Editor(QWidget* parent = nullptr);

  TimberMaterialClass* material = nullptr;
  DesignMethodTypeSet markDesignMethod = dmt_PermissibleStress;

  TVeskCellGrid* StringGridBearing = nullptr;
  TVeskCellGrid* StringGridK12 = nullptr;
  TVeskCellGrid* StringGridChi = nullptr;
  QLabel* lbChi = nullptr;
  TVeskAddictSpellRichEdit* rebNotes = nullptr;

  void RefreshControls() override;
  void ShowFrame() override;
  // The notes into the material's note, line breaks kept as "#13#10".
  void rebNotesExit();
  void SpellCheck();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillGrids();
  TVeskCellVerdict CheckBearing(const TVeskCellEdit& edit);
  TVeskCellVerdict CheckK12(const TVeskCellEdit& edit);
  TVeskCellVerdict CheckChi(const TVeskCellEdit& edit);
};

// The text of a notes edit as the material keeps it: trimmed, each line
// break written "#13#10".
QString EncodedNoteText(const QString& plainText);
