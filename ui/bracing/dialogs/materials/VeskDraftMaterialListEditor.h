#pragma once
// The span material or flooring material list of the bracing library, a
// row each: add, copy, delete, rename in the grid, sort, and Edit on the
// details editor of the kind. Every change goes into the library at once;
// OK writes the library when it changed, any other close puts the whole
// list back, with what its details editors changed.
#include <QPushButton>

#include <functional>

#include "VeskBaseEditor.h"
#include "VeskDraftGroupRules.h"

class TVeskCellGrid;
class VeskBracingCommonDataCollectionClass;
class VeskCompMaterialDataClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFormVeskDraftMaterialListEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void done(int result) override;

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnSortAsc = nullptr;
  QPushButton* btnSortDes = nullptr;

  void Add();
  void Copy();
  void Delete();
  void Edit();
  void Sort(int order);
  // The material of the selected row; none on the empty row.
  VeskCompMaterialDataClass* selected() const;

  // The details editor of a kind, made current in the library first; its
  // modal result. Until one is plugged in Edit stays disabled.
  using DetailsEditor = std::function<int(TFormVeskDraftMaterialListEditor& list, VeskCompMaterialDataClass* item)>;
  static DetailsEditor& Details(draft_group_rules::DraftList list);

 protected:
  TFormVeskDraftMaterialListEditor(draft_group_rules::DraftList list, QWidget* parent);
  void ActionOKExecute() override;

 private:
  bool floorings() const { return p_List == draft_group_rules::DraftList::FlooringMaterial; }
  int count() const;
  VeskCompMaterialDataClass* item(int row) const;  // row from 0
  VeskCompMaterialDataClass* CreateItem(const QString& base);
  void FillGrid();
  void Append(VeskCompMaterialDataClass* made);
  void EnableButtons();
  int currentRow() const;
  TVeskCellVerdict CellEdited(const TVeskCellEdit& edit);

  draft_group_rules::DraftList p_List;
  VeskBracingCommonDataCollectionClass* p_Library = nullptr;
  bool p_WasModified = false;
};

// "Draft span material data editor".
class TFormVeskDraftSpanMaterialDataEditor : public TFormVeskDraftMaterialListEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftSpanMaterialDataEditor(QWidget* parent = nullptr);
};

// "Flooring material data editor".
class TFormVeskDraftFlooringMaterialDataEditor : public TFormVeskDraftMaterialListEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftFlooringMaterialDataEditor(QWidget* parent = nullptr);
};
