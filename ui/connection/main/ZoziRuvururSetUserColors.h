#pragma once
// "Colors" of the connection window: the general editor colours with a
// page "Joints" for the six colours of the joint drawings. Picked colours
// stay in the grid until OK.
#include "VeskSetUserColors.h"

class TFormZoziRuvururSetUserColors : public TFormVeskSetUserColors {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururSetUserColors(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void SetGridRows() override;
  void SizeGrid() override;
  void StoreColors() override;

  QWidget* tsJoints = nullptr;
  QTableWidget* StringGridJ = nullptr;
};
