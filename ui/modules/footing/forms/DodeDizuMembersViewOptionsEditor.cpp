/*
 * Adds the footing schedule columns to the shared options form, each as a pair: an option box with
 * the value and a change box that says whether the value is to be applied. InitialiseControls
 * loads the values, EnableOptionControls ties each option box to its change box, and ApplyToMember
 * writes the enabled ones to a footing. A further column has to be added to each of these steps,
 * to the constructor and to changeBoxes.
 */
#include "DodeDizuMembersViewOptionsEditor.h"

#include "DodeDizuMember.h"
#include "DodeDizuSystemData.h"
#include "VeskSystemData.h"

TFormDodeDizuMembersViewOptionsEditor::TFormDodeDizuMembersViewOptionsEditor(QWidget* parent)
    : TFormVeskMembersViewOptionsEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuMembersViewOptionsEditor"));
  // AddOption returns the option box and gives the change box through its last argument.
  chbShowVolumeOfConcrete =
      AddOption(gbSchedule, QStringLiteral("Show volume of concrete"), QString(), chbShowVolumeOfConcreteC);
  chbShowFootingDepth = AddOption(gbSchedule, QStringLiteral("Show footing depth"), QString(), chbShowFootingDepthC);
  chbShowFoundingDepth =
      AddOption(gbSchedule, QStringLiteral("Show founding depth"), QString(), chbShowFoundingDepthC);
  chbShowFootingSoilType =
      AddOption(gbSchedule, QStringLiteral("Show footing soil type"), QString(), chbShowFootingSoilTypeC);
  chbShowBearingCapacity =
      AddOption(gbSchedule, QStringLiteral("Show bearing capacity"), QString(), chbShowBearingCapacityC);
}

QList<QCheckBox*> TFormDodeDizuMembersViewOptionsEditor::changeBoxes() const {
  return {chbShowVolumeOfConcreteC, chbShowFootingDepthC, chbShowFoundingDepthC, chbShowFootingSoilTypeC,
          chbShowBearingCapacityC};
}

void TFormDodeDizuMembersViewOptionsEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskMembersViewOptionsEditor::setVeskSystemData(settings);
  // Must be set before InitialiseControls, which reads the schedule defaults from here. Without
  // settings it is null.
  p_SystemCommonData = settings ? settings->footSystemData() : nullptr;
}

void TFormDodeDizuMembersViewOptionsEditor::InitialiseControls() {
  TFormVeskMembersViewOptionsEditor::InitialiseControls();
  auto* foot = dynamic_cast<DodeDizuSystemDataClass*>(p_SystemCommonData);
  // Without footing settings or their schedule data the boxes keep the state they have.
  if (const DodeDizuScheduleViewDataClass* view = foot ? foot->footScheduleViewData() : nullptr) {
    SetCheckSilently(chbShowVolumeOfConcrete, view->showVolumeOfConcrete());
    SetCheckSilently(chbShowFootingDepth, view->showFootingDepth());
    SetCheckSilently(chbShowFoundingDepth, view->showFoundingDepth());
    SetCheckSilently(chbShowFootingSoilType, view->showFootingSoilType());
    SetCheckSilently(chbShowBearingCapacity, view->showBearingCapacity());
  }
  // Comes last, so the boxes are enabled or disabled by the state the form starts with.
  EnableOptionControls();
}

void TFormDodeDizuMembersViewOptionsEditor::EnableOptionControls() {
  TFormVeskMembersViewOptionsEditor::EnableOptionControls();
  EnableByChange(chbShowVolumeOfConcrete, chbShowVolumeOfConcreteC);
  EnableByChange(chbShowFootingDepth, chbShowFootingDepthC);
  EnableByChange(chbShowFoundingDepth, chbShowFoundingDepthC);
  EnableByChange(chbShowFootingSoilType, chbShowFootingSoilTypeC);
  EnableByChange(chbShowBearingCapacity, chbShowBearingCapacityC);
}

void TFormDodeDizuMembersViewOptionsEditor::ApplyToMember(VeskMemberClass* member) {
  TFormVeskMembersViewOptionsEditor::ApplyToMember(member);
  auto* footing = dynamic_cast<DodeDizuMemberClass*>(member);
  if (!footing) return;
  // A disabled option is skipped and each footing keeps its own value: with the change box for
  // volume off, a ticked volume box changes nothing. In Qt a widget is also disabled while its
  // parent is, so the form has to be enabled when this runs.
  if (chbShowVolumeOfConcrete->isEnabled()) footing->setShowVolumeOfConcrete(chbShowVolumeOfConcrete->isChecked());
  if (chbShowFootingDepth->isEnabled()) footing->setShowFootingDepth(chbShowFootingDepth->isChecked());
  if (chbShowFoundingDepth->isEnabled()) footing->setShowFoundingDepth(chbShowFoundingDepth->isChecked());
  if (chbShowFootingSoilType->isEnabled()) footing->setShowFootingSoilType(chbShowFootingSoilType->isChecked());
  if (chbShowBearingCapacity->isEnabled()) footing->setShowBearingCapacity(chbShowBearingCapacity->isChecked());
}

void TFormDodeDizuMembersViewOptionsEditor::SetChangeChecks(bool checked) {
  TFormVeskMembersViewOptionsEditor::SetChangeChecks(checked);
  // Set silently, so the option boxes follow at the next EnableOptionControls and not through
  // signals.
  for (QCheckBox* box : changeBoxes()) SetCheckSilently(box, checked);
}
