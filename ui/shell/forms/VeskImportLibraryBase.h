#pragma once
// The frame of the dialogs that copy items from the library of another
// database folder (the source list, read only) into the current library
// (the destination list): the two read-only grids, the source "Import"
// ticks and row colours, the folder choice, the sort and tick buttons and
// the two folder bars. The destination is snapshotted on opening and put
// back on any close but OK; a derived dialog supplies its items, its loader
// and its copies, and saves its destination at OK.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

#include "VeskBaseEditor.h"

class VeskObjectClass;

// A folder bar of the imports: the title in a panel of 120 pixels (or the
// title's width) and the folder in the rest.
QStatusBar* MakeImportFolderBar(QWidget* parent, const QString& title, QLabel*& folder);

class TFormVeskImportLibraryBase : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  // The heading of the name column in both grids, and of the columns
  // (120 pixels each) that follow it.
  TFormVeskImportLibraryBase(const QString& nameHeading, QWidget* parent = nullptr,
                             const QStringList& extraHeadings = {});
  ~TFormVeskImportLibraryBase() override;

  QString destinationFolder, sourceFolder;
  // The folder dialog; tests answer it. Empty means cancelled.
  std::function<QString(const QString& startFolder)> chooseFolder;

  void InitialiseControls() override;
  void btnOpenSourceClick();
  // Reads the folder's library as the source list; false when it could not
  // be read (the source list is then empty).
  bool OpenSource(const QString& folder);

  VeskObjectClass* GetSelectedDestinationItem() const;
  VeskObjectClass* GetSelectedSourceItem() const;
  VeskObjectClass* GetSourceItemAt(int row) const;
  void SetImport(int row, bool state);
  void SetAllImport(bool state);
  void SortDestinationList(bool ascending);
  void SortSourceList(bool ascending);
  virtual void UpdateActions();

  QTableWidget *StringGridDestination = nullptr, *StringGridSource = nullptr;
  QLabel *lbDestination = nullptr, *lbSource = nullptr;
  QPushButton *btnOpenSource = nullptr, *btnTickAll = nullptr, *btnUntickAll = nullptr;
  QPushButton *btnSortAscDestination = nullptr, *btnSortDesDestination = nullptr, *btnSortAscSource = nullptr,
              *btnSortDesSource = nullptr;
  QStatusBar *sbSource = nullptr, *sbDestination = nullptr;
  QLabel *lbSourceFolder = nullptr, *lbDestinationFolder = nullptr;

 protected:
  // ---- what a derived dialog supplies ----
  // The destination library, snapshotted on opening under the undo kind.
  virtual VeskObjectClass* DestinationLibrary() const = 0;
  virtual int UndoKind() const = 0;
  // What the undo kind snapshots: the library itself, or the job model for
  // a kind that finds its library there.
  virtual VeskObjectClass* UndoObject() const { return DestinationLibrary(); }
  virtual int DestinationCount() const = 0;
  virtual VeskObjectClass* DestinationItemAt(int i) const = 0;  // 1-based
  virtual bool HasSource() const = 0;
  virtual int SourceCount() const = 0;
  virtual VeskObjectClass* SourceItemAt(int i) const = 0;  // 1-based
  virtual bool IsTicked(const VeskObjectClass* item) const = 0;
  virtual void SetTicked(VeskObjectClass* item, bool state) = 0;
  // Whether the destination has an item of that name (the dialog's rule of
  // letter case).
  virtual bool DestinationHasName(const QString& name) const = 0;
  // Frees the earlier source and reads the folder's (ending with a
  // separator) without writing anything; false when it could not be read.
  virtual bool LoadSource(const QString& folder) = 0;
  virtual void TickAllSource() = 0;
  // The text an item is listed and matched by: its name, or the text that
  // stands for it.
  virtual QString ItemText(const VeskObjectClass* item) const;
  // The text of an extra column (0 the first after the name).
  virtual QString ExtraText(const VeskObjectClass* /*item*/, int /*column*/) const { return {}; }
  int TickColumn() const { return p_TickColumn; }
  // Sorting; a dialog without sort buttons keeps these.
  virtual void SortDestination(bool /*ascending*/) {}
  virtual void SortSource(bool /*ascending*/) {}
  void ShowSortButtons(bool shown);

  void FillDestinationGrid();
  void FillSourceGrid();
  void ColourSourceRows();
  // After a copy: the destination refilled, the source rows recoloured.
  void RefreshAfterCopy();
  void ShowFolders();
  bool AnySourceTicked() const;
  void showEvent(QShowEvent* event) override;

  // Places for a derived dialog's own controls.
  QVBoxLayout *MiddleLayout = nullptr, *LeftLayout = nullptr, *RightLayout = nullptr;
  QHBoxLayout *DestinationButtons = nullptr, *SourceButtons = nullptr;
  bool p_Filling = false;

 private:
  void FillItemGrid(QTableWidget* grid, int n, bool source);
  int p_TickColumn = 2;
};
