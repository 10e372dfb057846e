#pragma once
// "Member span concrete data editor": the minimum cover and the minimum
// clear spacing of the bars of a concrete span.
#include "VeskCompSectionDataEditor.h"

class MemberSpanConcreteDataClass;

class TFormVeskCompMemberSpanConcreteDataEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberSpanConcreteDataEditor(QWidget* parent = nullptr);
  void InitialiseControls() override;
  void ActionOKExecute() override;
  MemberSpanConcreteDataClass* concreteData() const { return p_Data; }

  QLineEdit* ebMinimumCover = nullptr;
  QLineEdit* ebMinimumSpacing = nullptr;

 private:
  MemberSpanConcreteDataClass* p_Data = nullptr;
};

struct VeskCompDialogHost;
bool RunCompMemberSpanConcreteDataEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
