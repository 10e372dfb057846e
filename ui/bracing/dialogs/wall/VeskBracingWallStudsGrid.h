#pragma once
// The "Studs" page of the wall data editor: the framing members of the
// wall's current face in a grid (their description edited in place), and
// the buttons that open the face's stud rules, make the studs again from
// the rules and make the junction studs again.
#include <QPushButton>
#include <QWidget>

#include <functional>

class TVeskCellGrid;
class VeskBracingModelClass;
class VeskBracingWallDataClass;
class VeskDraftWallSpanClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFrameVeskBracingWallStudsGrid : public QWidget {
  Q_OBJECT
 public:
  explicit TFrameVeskBracingWallStudsGrid(QWidget* parent = nullptr);

  void Initialise(VeskBracingModelClass* plan, VeskBracingWallDataClass* wall);
  // Refills the grid with the spans of the wall's current face, the row
  // kept where it still is one.
  void FillGrid();
  int count() const;
  // The span of a row; none on the empty row.
  VeskDraftWallSpanClass* GetStudSpanAtRow(int row) const;
  // The current row's span becomes the current span of the page and of the plan.
  void SelectRowObject();

  // The face's stud rules editor; true after OK with the studs made again.
  std::function<bool()> editStudRules;
  // After the members or their selection changed: redraw (the editor).
  std::function<void()> onChanged;

  void AddStudSpan();
  void RefreshStudSpans();
  void RefreshJunction();

  TVeskCellGrid* grid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnRefresh = nullptr;
  QPushButton* btnJunction = nullptr;

 private:
  void SetGridHeader();
  void EnableButtons();
  void Changed();
  TVeskCellVerdict CellChanged(const TVeskCellEdit& edit);
  VeskBracingModelClass* p_Plan = nullptr;
  VeskBracingWallDataClass* p_Wall = nullptr;
  int p_Row = 0;
};
