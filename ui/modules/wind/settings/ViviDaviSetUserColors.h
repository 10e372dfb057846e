#pragma once
// "Colors" of the wind window: the general editor colours with the pages
// "Wind" (the building's parts) and "Results" (the positive and negative
// pressures). Picked colours stay in the grids until OK.
#include "VeskSetUserColors.h"

class TFormViviDaviSetUserColors : public TFormVeskSetUserColors {
  Q_OBJECT
 public:
  explicit TFormViviDaviSetUserColors(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void SetGridRows() override;
  void SizeGrid() override;
  void StoreColors() override;

  QWidget* tsWind = nullptr;
  QWidget* tsResultsColors = nullptr;
  QTableWidget* StringGridW = nullptr;
  QTableWidget* StringGridR = nullptr;
};
