#pragma once
// The grid of a manufactured material's codes for one design method, with
// Add, Copy, Delete and the two sorts. Every accepted cell goes to the code
// at once; the host dialog's snapshot undoes it all. The ZorIred and
// webbed-beam frames are this grid with their own columns.
#include <QHBoxLayout>
#include <QPushButton>
#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskManufacturedCodeRules.h"
#include "VeskMaterialTypes.h"
#include "VeskMessages.h"

class ManufacturedCodeClass;
class TFormVeskLibraryDialog;
class TVeskCellGrid;
class TimberMaterialClass;
class VeskMaterialCollectionClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFrameVeskTimberManufacturedCodeEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskTimberManufacturedCodeEditor(QWidget* parent = nullptr,
                                                  VeskCodeGridKind kind = VeskCodeGridKind::cgk_IBeam);

  VeskMaterialCollectionClass* materialCollection = nullptr;
  TimberMaterialClass* material = nullptr;
  ManufacturedCodeClass* materialCode = nullptr;
  DesignMethodTypeSet markDesignMethod = dmt_PermissibleStress;
  // Runs a dialog of one code (the host's, which takes the codes again
  // after its Cancel); without a host the dialog runs on its own.
  std::function<int(TFormVeskLibraryDialog&)> runCodeDialog;
  // Told whenever the current code may have changed.
  std::function<void()> onCodeSelected;
  // Told after codes were added, deleted or sorted.
  std::function<void()> onCodesChanged;

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnSortAsc = nullptr;
  QPushButton* btnSortDes = nullptr;

  VeskCodeGridKind gridKind() const { return p_Kind; }
  void RefreshControls() override;
  void ShowFrame() override;
  void FillGrid();
  void AddCode(bool copy);
  void DeleteCode();
  void SortCodes(int index);
  // The grid column of a column of the code table.
  static int GridColumn(int column) { return column + 1; }
  ManufacturedCodeClass* CodeOfRow(int row) const;
  int RowOfCode(const ManufacturedCodeClass* code) const;

 protected:
  virtual ManufacturedCodeClass* CreateCode();
  // A new code, before it is named: an added one (copy off) or one that
  // took the current code's properties.
  virtual void CodeMade(ManufacturedCodeClass* /*code*/, bool /*copy*/) {}
  // After a value went to the code (geometry: a value the results depend on).
  virtual void CodeChanged(ManufacturedCodeClass* /*code*/, bool /*geometry*/) {}
  // Before a row is written (the computed codes work their results out).
  virtual void BeforeFillRow(ManufacturedCodeClass* /*code*/) {}
  virtual void ButtonClicked(int /*row*/) {}
  void FillCodeRow(int row, ManufacturedCodeClass* code);
  virtual void UpdateActions();
  int RunCodeDialog(TFormVeskLibraryDialog& dialog);
  QHBoxLayout* ButtonRow = nullptr;

 private:
  bool p_Filling = false;
  VeskDimmerSettings p_Dimmer;  // the grid's messages
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
  VeskCodeGridKind p_Kind;
};
