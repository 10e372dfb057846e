#pragma once
// The list of the plan's span groups or floorings, a row each: add, copy,
// delete, rename and sort them, and open one in its details editor. Cancel
// puts the whole list back as it was opened, with what the details editors
// changed; the plan's recalculation switch is as before however it closes.
#include <QPushButton>

#include <memory>
#include <optional>

#include "VeskBaseEditor.h"
#include "VeskDraftGroupRules.h"

class TVeskCellGrid;
class VeskBracingCommonGroupClass;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFormVeskDraftGroupListEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  TFormVeskDraftGroupListEditor(draft_group_rules::DraftList list, QWidget* parent = nullptr);
  ~TFormVeskDraftGroupListEditor() override;

  VeskDrawingPlaneClass* drawingPlane() const { return p_Plane; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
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
  // The details editor of the selected item, on the item's own plane.
  void Edit();
  void Sort(int order);

 private:
  bool floorings() const { return p_List == draft_group_rules::DraftList::Flooring; }
  VeskBracingModelClass* plan() const;
  int count() const;
  VeskBracingCommonGroupClass* item(int row) const;  // row from 0
  VeskBracingCommonGroupClass* CreateItem(const QString& name);
  void FillGrid();
  void FillRow(int row);
  void Append(VeskBracingCommonGroupClass* item);
  void EnableButtons();
  int currentRow() const;
  TVeskCellVerdict CellEdited(const TVeskCellEdit& edit);

  draft_group_rules::DraftList p_List;
  VeskDrawingPlaneClass* p_Plane = nullptr;
  std::optional<draft_group_rules::CalculateSelfPaused> p_Paused;
  std::int32_t p_SpanGroupCounter = 0;
};

// "Span group editor".
class TFormVeskDraftSpanGroupEditor : public TFormVeskDraftGroupListEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftSpanGroupEditor(QWidget* parent = nullptr);
};

// "Flooring editor", with the "Show" and "Transparent" columns.
class TFormVeskDraftFlooringEditor : public TFormVeskDraftGroupListEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftFlooringEditor(QWidget* parent = nullptr);
};

// The plan editor's "Edit Span Group Data..." and "Edit Flooring Data...":
// after OK the spans of every group changed meanwhile are laid again, and
// floorings take their materials again by name, within the one command the
// editor records; "Span group properties..." on the current span's group
// and "Create polygon of" with the kind laid along the edges.
void RegisterVeskDraftGroupDialogs();
