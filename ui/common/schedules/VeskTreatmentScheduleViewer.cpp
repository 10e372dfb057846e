/*
 * Shows a job's treatments of one material as a printable table and gives the job schedule base
 * what differs by material. The materialType field selects the window title, the rows, the CAD
 * file and layer names and the report type. Column widths are not kept here: reads, writes and
 * resets go through scheduleSettings() to the shared view data. RunTreatmentScheduleViewer counts
 * the treatments, sets materialType on a new viewer and then hands over to RunJobScheduleViewer.
 */
#include "VeskTreatmentScheduleViewer.h"

#include "PrintTreatmentSchedule.h"
#include "VeskModel.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskViewData.h"

namespace {
// Timber, steel, concrete.
const char* const kTreatmentMaterialWords[3] = {"timber", "steel", "concrete"};
// A type outside 0 to 2 takes entry 0, so 7 gives "timber" and the array is never read past its
// end.
const char* TreatmentMaterialWord(int type) { return kTreatmentMaterialWords[type >= 0 && type <= 2 ? type : 0]; }
}  // namespace

TFormVeskTreatmentScheduleViewer::TFormVeskTreatmentScheduleViewer(QWidget* parent)
    : TFormVeskJobScheduleViewer(parent, {QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("Width")}) {
  setObjectName(QStringLiteral("FormVeskTreatmentScheduleViewer"));
  helpKeyword = QStringLiteral("CC_Treatment_Schedule");
  setMinimumSize(1000, 800);
  SetPrintEntry(QStringLiteral("All treatments"));
  resize(1000, 800);
}

void TFormVeskTreatmentScheduleViewer::InitialiseControls() {
  // Built here, not in the constructor, where materialType still holds its initial 0. Type 1 gives
  // "Vesk steel treatments schedule".
  setWindowTitle(QStringLiteral("Vesk %1 treatments schedule").arg(QString::fromLatin1(TreatmentMaterialWord(materialType))));
  TFormVeskJobScheduleViewer::InitialiseControls();
}

// Null while there are no system settings, so the width methods below test it before use.
VeskScheduleSystemDataClass* TFormVeskTreatmentScheduleViewer::scheduleSettings() const {
  return veskSystemData() ? veskSystemData()->treatmentSystemData() : nullptr;
}

TJobScheduleResult TFormVeskTreatmentScheduleViewer::DrawTable(const TJobScheduleCall& call, TVeskRect& cursor) {
  return PrintTreatmentSchedule(call, cursor, materialType);
}

// The column number is ignored because there is a single fraction, the first column's; without
// view data the answer is 0.
double TFormVeskTreatmentScheduleViewer::fraction(int) const {
  const VeskScheduleSystemDataClass* s = scheduleSettings();
  return s && s->scheduleViewData() ? s->scheduleViewData()->firstColWidth() : 0;
}

// Columns count from 1, and a value for any other column is dropped.
void TFormVeskTreatmentScheduleViewer::setFraction(int column, double value) {
  VeskScheduleSystemDataClass* s = scheduleSettings();
  if (column == 1 && s && s->scheduleViewData()) s->scheduleViewData()->setFirstColWidth(value);
}

void TFormVeskTreatmentScheduleViewer::ResetFractions() {
  VeskScheduleSystemDataClass* s = scheduleSettings();
  if (!s || !s->scheduleViewData()) return;
  s->scheduleViewData()->setFirstColWidth(0.1);
  s->scheduleViewData()->setTotalWidth(0.9);
}

QString TFormVeskTreatmentScheduleViewer::CADFileWord() const {
  QString word = QString::fromLatin1(TreatmentMaterialWord(materialType));
  // The word is one of the three in the table, so it has a first letter to raise: "steel" becomes
  // "Steel_Treatments".
  word[0] = word[0].toUpper();
  return word + QStringLiteral("_Treatments");
}

QString TFormVeskTreatmentScheduleViewer::CADLayerName() const {
  return QString::fromLatin1(TreatmentMaterialWord(materialType)) + QStringLiteral("_treatment");
}

ReportTypeSet TFormVeskTreatmentScheduleViewer::reportType() const {
  // Concrete has no report row of its own: its pages are laid out as steel's.
  return materialType == 0 ? rt_TimberTreatmentSchedule : rt_SteelTreatmentSchedule;
}

void RunTreatmentScheduleViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                VeskSystemDataClass* settings, int materialType, bool fromReport) {
  const bool none = NumberOfTreatments(dynamic_cast<const VeskModelClass*>(model), materialType) == 0;
  TFormVeskTreatmentScheduleViewer viewer(owner);
  // Must come before the run below, since the title and the table are made from it.
  viewer.materialType = materialType;
  // The message is built whenever the count is 0, whatever fromReport says; an empty string tells
  // that there are treatments to show.
  RunJobScheduleViewer(viewer, job, model, settings, fromReport,
                       none ? QStringLiteral("There are no %1 treatments to print.")
                                  .arg(QString::fromLatin1(TreatmentMaterialWord(materialType)))
                            : QString());
}
