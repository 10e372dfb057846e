#pragma once
// The layers of one cross-laminated panel: their order, name, solid timber
// (material, grade, depth, width), laying and colour, and the panel's two
// calculation methods. Every change goes to the panel at once; any close
// but OK puts the material back from the dialog's own snapshot.
#include <QComboBox>
#include <QPushButton>

#include "VeskLibraryDialog.h"

class TVeskCellGrid;
class TimberCrossLamCodeClass;
class TimberCrossLamCodeLayerClass;
class TimberMaterialClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFormVeskTimberCrossLamCodeLayerEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskTimberCrossLamCodeLayerEditor(QWidget* parent = nullptr);

  TimberCrossLamCodeClass* crossLamCode = nullptr;

  QComboBox* cbCrossLamPNMethod = nullptr;
  QComboBox* cbCrossLamPAMethod = nullptr;
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnMoveUp = nullptr;
  QPushButton* btnMoveDown = nullptr;
  QPushButton* btnSpellCheck = nullptr;

  void InitialiseControls() override;
  void ActionAddExecute(bool copy);
  void ActionDeleteExecute();
  void ActionMoveExecute(bool up);
  void ActionSpellCheckExecute();
  void FillLayerGrid();
  TimberCrossLamCodeLayerClass* LayerOfRow(int row) const;

 protected:
  void ActionOKExecute() override;

 private:
  void FillLayerRow(int row, TimberCrossLamCodeLayerClass* layer);
  // The solid timbers a layer may be made of, in library order.
  QList<TimberMaterialClass*> LayerMaterials() const;
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
  void UpdateActions();
  void SelectRow(int row);
};
