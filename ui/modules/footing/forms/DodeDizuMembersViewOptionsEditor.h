#pragma once
// The footing form of the printing and schedule options of many marks: the
// five footing schedule columns, each with its change box, which start from
// the footing schedule defaults of the settings.
#include "VeskMembersViewOptionsEditor.h"

class TFormDodeDizuMembersViewOptionsEditor : public TFormVeskMembersViewOptionsEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuMembersViewOptionsEditor(QWidget* parent = nullptr);

  // Takes the footing settings as the module settings.
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void EnableOptionControls() override;
  void ApplyToMember(VeskMemberClass* member) override;
  void SetChangeChecks(bool checked) override;

  QCheckBox* chbShowVolumeOfConcrete = nullptr;
  QCheckBox* chbShowVolumeOfConcreteC = nullptr;
  QCheckBox* chbShowFootingDepth = nullptr;
  QCheckBox* chbShowFootingDepthC = nullptr;
  QCheckBox* chbShowFoundingDepth = nullptr;
  QCheckBox* chbShowFoundingDepthC = nullptr;
  QCheckBox* chbShowFootingSoilType = nullptr;
  QCheckBox* chbShowFootingSoilTypeC = nullptr;
  QCheckBox* chbShowBearingCapacity = nullptr;
  QCheckBox* chbShowBearingCapacityC = nullptr;

 private:
  QList<QCheckBox*> changeBoxes() const;
};
