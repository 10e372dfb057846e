#pragma once
// "Wall edge points editor": the break points of one wall edge, a row each,
// their position along the wall and their height. Cancel puts the edge's
// points back as they were when it opened.
#include <QPushButton>

#include <memory>

#include "VeskBaseEditor.h"

class TVeskCellGrid;
class VeskBracingWallEdgeClass;
class VeskWallEdgeSnapshot;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFormVeskBracingWallEdgePointsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingWallEdgePointsEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingWallEdgePointsEditor() override;

  VeskBracingWallEdgeClass* wallEdge() const { return p_Edge; }
  void setWallEdge(VeskBracingWallEdgeClass* edge) { p_Edge = edge; }
  bool isTopEdge() const { return p_IsTopEdge; }
  void setIsTopEdge(bool value) { p_IsTopEdge = value; }
  // mm: the wall's length, the points' X lie strictly inside it.
  void setWallLength(int length) { p_WallLength = length; }

  void InitialiseControls() override;
  void done(int result) override;

  TVeskCellGrid* sgPoints = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnSort = nullptr;

  void Add();
  void Copy();
  void Delete();
  void Sort();

 protected:
  void ActionOKExecute() override;

 private:
  void FillGrid();
  void FillRow(int row);
  void EnableButtons();
  int currentRow() const;
  TVeskCellVerdict CellEdited(const TVeskCellEdit& edit);
  VeskBracingWallEdgeClass* p_Edge = nullptr;
  bool p_IsTopEdge = false;
  int p_WallLength = 0;
  std::unique_ptr<VeskWallEdgeSnapshot> p_Snapshot;
};
