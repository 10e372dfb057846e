#pragma once
// "Colors" of the load window: the general editor colours with a page
// "Load type " for the font colours of uniform, point and moment marks in
// the mark lists. Picked colours stay in the grid until OK.
#include "VeskSetUserColors.h"

class TFormVeskLoadSetUserColors : public TFormVeskSetUserColors {
  Q_OBJECT
 public:
  explicit TFormVeskLoadSetUserColors(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void SetGridRows() override;
  void SizeGrid() override;
  void StoreColors() override;

  QWidget* tsLoadType = nullptr;
  QTableWidget* StringGridLT = nullptr;
};
