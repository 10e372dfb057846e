#pragma once
// The size format of one material: which of its size-text parts are used,
// in which order, and the text written after each. Edits go to the material
// at once; any close but OK puts the material back.
#include <QToolButton>

#include "VeskLibraryDialog.h"

class TVeskCellGrid;
class VeskMaterialClass;

class TFormVeskMaterialSizeFormatEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskMaterialSizeFormatEditor(QWidget* parent = nullptr);

  // The material whose format is edited; the current material of its library.
  VeskMaterialClass* veskMaterial = nullptr;

  TVeskCellGrid* StringGrid = nullptr;
  QToolButton* btnMoveUp = nullptr;
  QToolButton* btnMoveDown = nullptr;

  void InitialiseControls() override;
  void MoveEntry(bool up);
  void UpdateActions();

 protected:
  void DisableEdits() override;
  void RetakeItems() override;

 private:
  void FillGrid();
};
