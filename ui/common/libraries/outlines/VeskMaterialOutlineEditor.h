#pragma once
// The outline of a user-defined concrete section with its named holes: the
// outline editor with a page of holes, each hole an outline of its own
// placed by its origin point and edited in a plain outline editor.
#include "MaterialOutline.h"
#include "VeskCommonOutlineEditor.h"

class TFormVeskMaterialOutlineEditor : public TFormVeskCommonOutlineEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMaterialOutlineEditor(QWidget* parent = nullptr);

  MaterialOutlineClass* materialOutline() const { return p_MaterialOutline; }
  void SetOutline(CommonOutlineClass* value) override;
  void InitialiseControls() override;
  void RefreshGrids() override;

  void ActionAddHole();
  void ActionCopyHole();
  void ActionDeleteHole();
  void ActionEditHole();
  // The hole of the current row of the holes grid; none on an empty row.
  MaterialHoleOutlineClass* currentHole() const;

  QWidget* tsHoles = nullptr;
  TVeskCellGrid* StringGridHoles = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnEdit = nullptr;

 protected:
  void RetakeItems() override;
  void LeftPageChanged() override;

 private:
  void RefreshHolesGrid();
  void AddedHole(MaterialHoleOutlineClass* hole);
  void UpdateHoleActions();
  MaterialOutlineClass* p_MaterialOutline = nullptr;
};
