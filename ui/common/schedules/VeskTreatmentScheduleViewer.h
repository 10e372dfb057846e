#pragma once
// The treatments of one material library of the job as they print:
// "Vesk timber treatments schedule", steel or concrete by materialType.
#include "VeskJobScheduleViewer.h"

class TFormVeskTreatmentScheduleViewer : public TFormVeskJobScheduleViewer {
  Q_OBJECT
 public:
  explicit TFormVeskTreatmentScheduleViewer(QWidget* parent = nullptr);

  // 0 timber, 1 steel, 2 concrete; set before InitialiseData.
  int materialType = 0;

  void InitialiseControls() override;
  VeskScheduleSystemDataClass* scheduleSettings() const override;
  TJobScheduleResult DrawTable(const TJobScheduleCall& call, TVeskRect& cursor) override;
  int numberOfFractions() const override { return 1; }
  double fraction(int column) const override;
  void setFraction(int column, double value) override;
  // Name 0.1 and the table 0.9; the other fractions stay.
  void ResetFractions() override;
  QString CADFileWord() const override;
  QString CADLayerName() const override;
  QString scheduleWord() const override { return QStringLiteral("Treatments"); }
  ReportTypeSet reportType() const override;
};

// The viewer of the material type's treatments; from the report not
// without treatments ("There are no timber treatments to print.").
void RunTreatmentScheduleViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                VeskSystemDataClass* settings, int materialType, bool fromReport);
