#pragma once
// "Colors" of the footing window: the general editor colours with a page
// "Footing" for the six colours of the footing drawings. Picked colours stay
// in the grid until OK.
#include "VeskSetUserColors.h"

class TFormDodeDizuSetUserColors : public TFormVeskSetUserColors {
  Q_OBJECT
 public:
  explicit TFormDodeDizuSetUserColors(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void SetGridRows() override;
  void SizeGrid() override;
  void StoreColors() override;

  QWidget* tsFooting = nullptr;
  QTableWidget* StringGridF = nullptr;
};
