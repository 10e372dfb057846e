#pragma once
// The user's brushes: the base has no rows of its own (its "General" page
// stays hidden); each module window's subclass shows its own pages and
// stores its brushes on OK.
#include "VeskSetUserColors.h"

class TFormVeskSetUserBrushes : public TFormVeskSetUserColors {
  Q_OBJECT
 public:
  explicit TFormVeskSetUserBrushes(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void SetGridRows() override;
  void SizeGrid() override;
  void StoreColors() override {}

  QWidget* tsGeneral = nullptr;
  QTableWidget* StringGrid = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};
