#pragma once
// "Member notch properties editor": a notch's modification factors for
// stiffness and for bending, compression and tension strength, and whether
// each strength factor applies to the net section. It changes the notch
// as the user leaves each box; Cancel (or the close button) puts the seven
// values back as they were at opening. Its OK only closes: the notch
// editor that opens it records the member.
#include <QCheckBox>
#include <QPushButton>

#include "VeskCompSectionDataEditor.h"

class VeskCompMemberNotchClass;

class TFormVeskCompMemberNotchPropertiesEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberNotchPropertiesEditor(QWidget* parent = nullptr);

  // Set before InitialiseData.
  VeskCompMemberNotchClass* notch = nullptr;
  void InitialiseControls() override;
  void btnDefaultClick();

  static constexpr double FactorMin = 0.5, FactorMax = 1;

  QLineEdit* ebEx = nullptr;
  QLineEdit* ebFbx = nullptr;
  QLineEdit* ebFcx = nullptr;
  QLineEdit* ebFtx = nullptr;
  QCheckBox* chbApplyFbx = nullptr;
  QCheckBox* chbApplyFcx = nullptr;
  QCheckBox* chbApplyFtx = nullptr;
  QPushButton* btnDefault = nullptr;

 protected:
  void done(int result) override;

 private:
  void ShowChecks();
  struct Factors {
    double Ex = 0, Fbx = 0, Fcx = 0, Ftx = 0;
    bool applyFbx = false, applyFcx = false, applyFtx = false;
  };
  static Factors Of(const VeskCompMemberNotchClass& n);
  static void Put(VeskCompMemberNotchClass& n, const Factors& f);
  Factors p_Opened;
};
