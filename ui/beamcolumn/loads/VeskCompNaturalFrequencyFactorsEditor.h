#pragma once
// The floor vibration settings of the current beam/column mark: the
// natural frequency and static point load switches and the ten
// coefficients of the floor vibration formulas AS 1684 proposes, each a
// finite number above 0. The dialog base keeps the snapshot Cancel puts
// back and the one mark command OK leaves on the window's stack.
#include <QCheckBox>
#include <QPushButton>

#include "VeskCompSectionDataEditor.h"

class VeskCompNaturalFrequencyFactorsClass;

class TFormVeskCompNaturalFrequencyFactorsEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompNaturalFrequencyFactorsEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCompNaturalFrequencyFactorsClass* factors() const { return p_Factors; }
  // The edit of dyna07 .. dyna16.
  QLineEdit* DynaEdit(int k) const;

  QCheckBox *chbCheckNaturalFrequency = nullptr, *chbCheckStaticPointLoad = nullptr,
            *chbUseToCheckImpactVelocity = nullptr;
  QPushButton* btnDefault = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void ShowControls();
  VeskCompNaturalFrequencyFactorsClass* p_Factors = nullptr;
  bool p_Filling = false;
};

struct VeskCompDialogHost;
bool RunCompNaturalFrequencyFactorsEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
