#pragma once
// The list dialog of one list of the bracing library (wall definitions,
// panel types or opening types): a grid of its items with Add, Copy,
// Delete, Edit and the two sorts, each acting on the library at once. OK
// writes the library when it changed; any other close puts the whole
// library back, every wall and void bound to it again by name.
#include <QPushButton>

#include <functional>

#include "VeskBaseEditor.h"

class QHBoxLayout;
class QLabel;
class TVeskCellGrid;
class VeskBracingCommonDataCollectionClass;
class VeskObjectClass;

class TFormVeskBracingLibraryListEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnSortAsc = nullptr;
  QPushButton* btnSortDes = nullptr;
  QHBoxLayout* buttonRow = nullptr;  // a list's own controls go in front
  // Why the library cannot be changed, when its file could not be read.
  QLabel* lbLibraryState = nullptr;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  // The item of the selected row, none on the empty row.
  VeskObjectClass* selectedItem() const;
  void AddItem(bool copy);
  void EditItem();
  void DeleteItem();
  void SortItems(int sortIndex);
  void UpdateActions();
  VeskBracingCommonDataCollectionClass* library() const { return p_CommonDataCollection; }
  // A library whose file could not be read is never saved: it is not
  // changed either.
  bool libraryEditable() const;

 protected:
  TFormVeskBracingLibraryListEditor(QWidget* parent, int columns);
  void ActionOKExecute() override;
  // A double click: Edit, or what select mode does instead.
  virtual void GridDoubleClicked();

  virtual int count() const = 0;
  virtual VeskObjectClass* item(int i) const = 0;  // 1-based
  virtual void FillGridHeader() = 0;
  virtual void FillGridRow(int row, VeskObjectClass* item) = 0;
  // A new item of the list with its defaults (none when it cannot be made).
  virtual VeskObjectClass* CreateItem() = 0;
  virtual void CopyItem(VeskObjectClass* source, VeskObjectClass* copy);
  // The details editor on the item; its modal result.
  virtual int RunDetails(VeskObjectClass* item) = 0;
  // Removed from the library, its users keeping its name as missing.
  virtual void RemoveItem(VeskObjectClass* item) = 0;
  virtual void Sort(int sortIndex) = 0;
  virtual QString DeleteQuestion() const = 0;
  virtual int lastCellColumn() const = 0;
  virtual bool mayAdd() const { return true; }

  void FillGrid();
  // The cells of an empty row in the button-face colour.
  void ClearRow(int row);

 private:
  void AppendItemRow(VeskObjectClass* item);
  VeskBracingCommonDataCollectionClass* p_CommonDataCollection = nullptr;
};
