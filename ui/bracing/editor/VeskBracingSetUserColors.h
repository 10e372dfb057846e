#pragma once
// "Colors" of both plan windows: the general editor colours with a page
// "Bracing" for the fifteen colours of the plan. Picked colours stay in the
// grid until OK.
#include "VeskSetUserColors.h"

class TFormVeskBracingSetUserColors : public TFormVeskSetUserColors {
  Q_OBJECT
 public:
  explicit TFormVeskBracingSetUserColors(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void SetGridRows() override;
  void SizeGrid() override;
  void StoreColors() override;

  QWidget* TabSheetBracing = nullptr;
  QTableWidget* StringGridB = nullptr;
};
