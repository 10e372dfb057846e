/*
 * Supplies the revision list's own parts of the job schedule viewer: the header captions, the
 * settings object, the call that draws the table and the three adjustable column widths. The
 * widths are kept in the view data of the revision settings, so reading, changing and resetting
 * them all go through scheduleSettings(). RunRevisionScheduleViewer builds the dialog and hands it
 * to the shared run function.
 */
#include "VeskRevisionScheduleViewer.h"

#include "PrintRevisionSchedule.h"
#include "VeskModel.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskViewData.h"

TFormVeskRevisionScheduleViewer::TFormVeskRevisionScheduleViewer(QWidget* parent)
    : TFormVeskJobScheduleViewer(parent, {QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("Date"),
                                          QStringLiteral("User Initials"), QStringLiteral("Width")}) {
  setObjectName(QStringLiteral("FormVeskRevisionScheduleViewer"));
  setWindowTitle(QStringLiteral("Vesk revisions schedule"));
  helpKeyword = QStringLiteral("CS_Revision_Chart_Viewer");
  setMinimumSize(1100, 680);
  SetPrintEntry(QStringLiteral("All revisions"));
  resize(1100, 680);
}

VeskScheduleSystemDataClass* TFormVeskRevisionScheduleViewer::scheduleSettings() const {
  return veskSystemData() ? veskSystemData()->revisionSystemData() : nullptr;
}

TJobScheduleResult TFormVeskRevisionScheduleViewer::DrawTable(const TJobScheduleCall& call, TVeskRect& cursor) {
  return PrintRevisionSchedule(call, cursor);
}

// Gives 0 without view data. Columns count from 1, and a number other than 1 or 2 reads the third
// width, while setFraction ignores numbers outside 1 to 3.
double TFormVeskRevisionScheduleViewer::fraction(int column) const {
  const VeskScheduleSystemDataClass* s = scheduleSettings();
  const VeskViewDataClass* v = s ? s->scheduleViewData() : nullptr;
  if (!v) return 0;
  return column == 1 ? v->firstColWidth() : column == 2 ? v->secondColWidth() : v->thirdColWidth();
}

void TFormVeskRevisionScheduleViewer::setFraction(int column, double value) {
  VeskScheduleSystemDataClass* s = scheduleSettings();
  VeskViewDataClass* v = s ? s->scheduleViewData() : nullptr;
  if (!v) return;
  if (column == 1) v->setFirstColWidth(value);
  else if (column == 2) v->setSecondColWidth(value);
  else if (column == 3) v->setThirdColWidth(value);
}

void TFormVeskRevisionScheduleViewer::ResetFractions() {
  VeskScheduleSystemDataClass* s = scheduleSettings();
  VeskViewDataClass* v = s ? s->scheduleViewData() : nullptr;
  if (!v) return;
  // The three fractions add up to 0.8; the User Initials column has none of its own.
  v->setFirstColWidth(0.1);
  v->setSecondColWidth(0.6);
  v->setThirdColWidth(0.1);
  v->setTotalWidth(0.9);
}

void RunRevisionScheduleViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                               VeskSystemDataClass* settings, bool fromReport) {
  // The cast gives null for a null model or another kind of model, and both count as a job without
  // revisions.
  const auto* jobModel = dynamic_cast<const VeskModelClass*>(model);
  const bool none = !jobModel || jobModel->numberOfRevisions() == 0;
  TFormVeskRevisionScheduleViewer viewer(owner);
  RunJobScheduleViewer(viewer, job, model, settings, fromReport,
                       none ? QStringLiteral("There are no revisions to print.") : QString());
}
