#pragma once
// The fill patterns of the footing drawings: one page "Footing" whose grid
// shows each pattern; a double click on a pattern drops down the eight
// styles. The chosen styles stay in the form until OK.
#include <QComboBox>

#include <array>

#include "VeskSetUserBrushes.h"
#include "VeskSettingsEnums.h"

class TFormDodeDizuSetUserBrushes : public TFormVeskSetUserBrushes {
  Q_OBJECT
 public:
  explicit TFormDodeDizuSetUserBrushes(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void SetGridRows() override;
  void SizeGrid() override;
  void StoreColors() override { StoreBrushes(); }
  // The four settings := the styles being edited.
  void StoreBrushes();

  // Column 1 of rows 0 to 3: the selector over the cell, on the row's style, dropped down.
  void StringGridFDblClickCell(int row, int column);
  // The style of the grid's current row := the selector's.
  void brushStyleSelectorFSelect();
  static bool StringGridFCanEditCell(int, int) { return false; }

  QWidget* tsFooting = nullptr;
  QTableWidget* StringGridF = nullptr;
  QComboBox* brushStyleSelectorF = nullptr;
  // Back fill, footing, pier and up-stand: the grid's row order.
  std::array<TBrushStyle, 4> pBrushStyles{};

 protected:
  void showEvent(QShowEvent* event) override;
};
