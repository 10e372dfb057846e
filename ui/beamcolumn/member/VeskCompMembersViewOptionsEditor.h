#pragma once
// The beam/column form of the printing and schedule options of many marks:
// four more schedule options, each with its change box, which start from
// the beam/column schedule defaults of the settings.
#include "VeskMembersViewOptionsEditor.h"

class TFormVeskCompMembersViewOptionsEditor : public TFormVeskMembersViewOptionsEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMembersViewOptionsEditor(QWidget* parent = nullptr);

  // Takes the beam/column settings as the module settings.
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void EnableOptionControls() override;
  void ApplyToMember(VeskMemberClass* member) override;
  void SetChangeChecks(bool checked) override;

  QCheckBox* chbShowFFInSchedule = nullptr;
  QCheckBox* chbShowFFInScheduleC = nullptr;
  QCheckBox* chbShowBaseSpans = nullptr;
  QCheckBox* chbShowBaseSpansC = nullptr;
  QCheckBox* chbShowDesignSpans = nullptr;
  QCheckBox* chbShowDesignSpansC = nullptr;
  QCheckBox* chbShowSpacing = nullptr;
  QCheckBox* chbShowSpacingC = nullptr;
};
