#pragma once
// The user's screen colours. Picked colours live in the grid until OK, which
// writes them into the settings and saves the settings file; module windows
// derive to add rows and pages of their own.
#include <QTabWidget>
#include <QTableWidget>

#include "VeskBaseEditor.h"
#include "VeskObject.h"  // TColor

class TFormVeskSetUserColors : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSetUserColors(QWidget* parent = nullptr);

  void InitialiseControls() override;
  // The grid's rows: the eight general colours; subclasses add theirs.
  virtual void SetGridRows();
  // Column 0 is 250 pixels, column 1 the rest.
  virtual void SizeGrid();
  // Writes the rows back into the settings.
  virtual void StoreColors();

  // Column 1 of a grid: the colour dialog on that cell's colour.
  void EditCellColour(QTableWidget* grid, int row);
  static TColor CellColour(const QTableWidget* grid, int row);
  static void SetCellColour(QTableWidget* grid, int row, TColor colour);

  QTabWidget* pcMain = nullptr;
  QWidget* tsEditors = nullptr;
  QTableWidget* StringGridE = nullptr;

 protected:
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;
  // Double clicks on column 1 and the cell hints, for this grid and those
  // the subclasses add.
  void AttachColourGrid(QTableWidget* grid);
  void SizeColourGrid(QTableWidget* grid);
};
