#pragma once
// "Vesk revisions schedule": the job's revision list as it prints.
#include "VeskJobScheduleViewer.h"

class TFormVeskRevisionScheduleViewer : public TFormVeskJobScheduleViewer {
  Q_OBJECT
 public:
  explicit TFormVeskRevisionScheduleViewer(QWidget* parent = nullptr);

  VeskScheduleSystemDataClass* scheduleSettings() const override;
  TJobScheduleResult DrawTable(const TJobScheduleCall& call, TVeskRect& cursor) override;
  int numberOfFractions() const override { return 3; }
  double fraction(int column) const override;
  void setFraction(int column, double value) override;
  // Name 0.1, Description 0.6, Date 0.1 and the table 0.9.
  void ResetFractions() override;
  QString CADFileWord() const override { return QStringLiteral("Revisions"); }
  QString CADLayerName() const override { return QStringLiteral("revision"); }
  QString scheduleWord() const override { return QStringLiteral("Revisions"); }
  ReportTypeSet reportType() const override { return rt_RevisionsSchedule; }
  int pageMargin() const override { return 100; }
};

// The viewer on the job; from the report not without revisions ("There are
// no revisions to print.").
void RunRevisionScheduleViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                               VeskSystemDataClass* settings, bool fromReport);
