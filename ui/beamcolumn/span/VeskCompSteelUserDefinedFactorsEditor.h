#pragma once
// "User defined factors editor": the five factors of a span's steel check
// the engineer may fix (twist, load height and lateral rotation restraint,
// the end moment ratio and the moment application factor), each a value
// and an "Apply" flag. 0 for kt, kl or kr means "let the check determine
// it", as the hints say.
#include <QCheckBox>

#include <array>

#include "VeskCompSectionDataEditor.h"

class MemberSpanCommonSteelDataClass;

class TFormVeskCompSteelUserDefinedFactorsEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompSteelUserDefinedFactorsEditor(QWidget* parent = nullptr);

  void InitialiseControls() override;
  MemberSpanCommonSteelDataClass* steelData() const { return p_Data; }
  // The rules of the five boxes, in the dialog's order (kt, kl, kr, betam,
  // alpham).
  static TVeskNumberRule RuleOf(int factor);
  void chbClick(QCheckBox* box);

  QLineEdit* ebOverRideKt = nullptr;
  QLineEdit* ebOverRideKl = nullptr;
  QLineEdit* ebOverRideKr = nullptr;
  QLineEdit* ebOverRideBm = nullptr;
  QLineEdit* ebOverRideAm = nullptr;
  std::array<QCheckBox*, 5> chbApply{};

 private:
  MemberSpanCommonSteelDataClass* p_Data = nullptr;
};

struct VeskCompDialogHost;
bool RunCompSteelUserDefinedFactorsEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
