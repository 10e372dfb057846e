/*
 * Adds the critical-members box to the shared schedule view options: SetData fills it from the
 * view data, and chbClick writes a click back and then reports the change.
 */
#include "VeskCompScheduleViewOptionsEditor.h"

#include "VeskViewData.h"

TFormVeskCompScheduleViewOptionsEditor::TFormVeskCompScheduleViewOptionsEditor(QWidget* parent)
    : TFormVeskScheduleViewOptionsEditor(parent) {
  chbShowCriticalOnly = AddBox(QStringLiteral("Show critical members only"));
  chbShowCriticalOnly->setToolTip(
      QStringLiteral("Shows only the critical member if option geometry options are assigned"));
  chbPrintBorder->setToolTip(QStringLiteral("Shows the schedule on computation page with assigned border"));
  chbShowCrossSections->setToolTip(QStringLiteral("Shows the cross-section shape or assigned DXF "));
  chbShowRevisions->setToolTip(QStringLiteral("Shows the revision label for all members in current schedule"));
  chbShowScheduleNote->setToolTip(QStringLiteral("Includes schedule notes below the schedule"));
}

void TFormVeskCompScheduleViewOptionsEditor::SetData() {
  TFormVeskScheduleViewOptionsEditor::SetData();
  // Without view data the box shows unticked.
  SetSilently(chbShowCriticalOnly, scheduleViewData && scheduleViewData->showCriticalOnly());
}

void TFormVeskCompScheduleViewOptionsEditor::chbClick(QCheckBox* box) {
  // Other boxes are handled by the base class, and the return keeps their state from being written
  // as the critical-only setting. For this box onDataChanged runs even when there is no view data
  // to write to.
  if (box != chbShowCriticalOnly) {
    TFormVeskScheduleViewOptionsEditor::chbClick(box);
    return;
  }
  if (scheduleViewData) scheduleViewData->setShowCriticalOnly(box->isChecked());
  if (onDataChanged) onDataChanged();
}
