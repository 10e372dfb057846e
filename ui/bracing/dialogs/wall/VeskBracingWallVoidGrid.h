#pragma once
// The "Bracings" or "Openings" page of the wall data editor: the wall's
// panels or openings in a grid, their type, placement and size edited in
// place, and the buttons and fastener menu that add, copy and delete them
// and take off or share their fasteners.
#include <QPushButton>
#include <QWidget>

#include <functional>

class TVeskCellGrid;
class VeskBracingFastenerClass;
class VeskBracingFastenerGroupClass;
class VeskBracingModelClass;
class VeskBracingCommonDataCollectionClass;
class VeskBracingCommonVoidClass;
class VeskBracingVoidClass;
class VeskBracingWallDataClass;
class VeskSystemDataClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFrameVeskBracingWallVoidGrid : public QWidget {
  Q_OBJECT
 public:
  // Panels with bracings, else openings.
  TFrameVeskBracingWallVoidGrid(bool bracings, QWidget* parent = nullptr);

  void Initialise(VeskBracingModelClass* plan, VeskBracingWallDataClass* wall,
                  VeskBracingCommonDataCollectionClass* library, const VeskSystemDataClass* settings);
  bool bracings() const { return p_Bracings; }
  // Refills the grid with the wall's elements of the kind.
  void FillGrid();
  // The element of the current row; none on an empty row.
  VeskBracingVoidClass* GetSelectedElement() const;
  int count() const;
  VeskBracingVoidClass* element(int i) const;  // 1-based

  // The library type Add places; none cancels (the type list in select
  // mode; tests answer in its place).
  std::function<VeskBracingCommonVoidClass*()> chooseType;
  // Edits the type of the current row in the library; true after OK.
  std::function<bool(VeskBracingCommonVoidClass*)> editType;
  // Picks the element's fastener in the fasteners editor's select mode;
  // true after OK with the chosen group and fastener (tests answer in its
  // place).
  std::function<bool(VeskBracingVoidClass*, VeskBracingFastenerGroupClass*&, VeskBracingFastenerClass*&)>
      chooseFastener;
  // The fastener label editor; true after OK.
  std::function<bool()> editFastenerLabels;
  // The openings page: the stud rules editor of the current row's opening
  // on the wall's face; true after OK with its studs made again.
  std::function<bool(VeskBracingVoidClass* opening)> editOpeningStudRules;
  // After a change of the elements: recalculate, validate and redraw
  // (the editor).
  std::function<void(bool recalculate)> onChanged;

  void Add();
  void EditType();
  void Copy();
  void Delete();
  void EditFastener();
  void EditFastenerLabels();
  void DeleteFastener();
  void ApplyFastenerToAll();
  void AddOpeningStudSpan();

  TVeskCellGrid* grid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnFastener = nullptr;
  QPushButton* btnFastLabels = nullptr;
  // "Add studs": the openings page only.
  QPushButton* btnAddStuds = nullptr;

  // Columns of the two grids.
  int columnX() const { return p_Bracings ? 6 : 3; }
  int columnL() const { return p_Bracings ? 7 : 4; }
  int columnY() const { return p_Bracings ? 8 : 5; }
  int columnH() const { return p_Bracings ? 9 : 6; }
  int columnTDf() const { return p_Bracings ? 11 : 7; }
  int columnLabel() const { return p_Bracings ? 12 : 8; }
  static constexpr int columnCapacity = 5;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetGridHeader();
  // The names column takes what the others leave, but never less than its
  // longest name and the drop-down's arrow: the grid scrolls instead.
  void FitNameColumn();
  void FillRow(int row, VeskBracingVoidClass* e);
  void UpdateCapacityTitle();
  void EnableButtons();
  void Changed(bool recalculate);
  void SelectRow(int row);
  TVeskCellVerdict CellChanged(const TVeskCellEdit& edit);
  QStringList TypeNames() const;
  int typeCount() const;
  VeskBracingVoidClass* CreateElement();
  void ShowFastenerMenu(const QPoint& at);

  bool p_Bracings = true;
  VeskBracingModelClass* p_Plan = nullptr;
  VeskBracingWallDataClass* p_Wall = nullptr;
  VeskBracingCommonDataCollectionClass* p_Library = nullptr;
  const VeskSystemDataClass* p_Settings = nullptr;
};
