#pragma once
// "Copy current mark editor": the generic form in which a copy of the
// module's current mark is named and given a schedule, description and
// notes, filled from the mark copied. Each module derives its form and
// builds the copy in CreateMark.
#include <QCheckBox>

#include "VeskMarkFormBase.h"

class VeskMemberClass;

class TFormVeskCopyCurrentMember : public TFormVeskMarkFormBase {
  Q_OBJECT
 public:
  explicit TFormVeskCopyCurrentMember(QWidget* parent = nullptr);

  void InitialiseControls() override;

  // The mark copied; set before InitialiseData.
  VeskMemberClass* veskMember() const { return p_VeskMember; }
  void setVeskMember(VeskMemberClass* member) { p_VeskMember = member; }
  bool copyAlternative() const { return !chbCopyAlternatives->isHidden() && chbCopyAlternatives->isEnabled() && chbCopyAlternatives->isChecked(); }

  QCheckBox* chbCopyAlternatives = nullptr;

 protected:
  VeskMemberClass* p_VeskMember = nullptr;
};
