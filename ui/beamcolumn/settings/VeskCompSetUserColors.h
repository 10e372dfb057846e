#pragma once
// The beam/column window's colours: the general editor colours with the two
// timber-size colours, then the drawing colours of member parts, restraints,
// materials and imported frames. The concrete page is filled and stored
// like the others but not offered.
#include "VeskSetUserColors.h"

class TFormVeskCompSetUserColors : public TFormVeskSetUserColors {
  Q_OBJECT
 public:
  explicit TFormVeskCompSetUserColors(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void SetGridRows() override;
  void SizeGrid() override;
  void StoreColors() override;

  QWidget *tsGeneral = nullptr, *tsRestraint = nullptr, *tsTimber = nullptr, *tsSteel = nullptr,
          *tsConcrete = nullptr, *tsFrame = nullptr;
  QTableWidget *StringGridG = nullptr, *StringGridR = nullptr, *StringGridT = nullptr, *StringGridS = nullptr,
               *StringGridC = nullptr, *StringGridF = nullptr;

 private:
  QTableWidget* AddColourPage(QWidget*& page, const QString& caption, const QString& gridName);
};
