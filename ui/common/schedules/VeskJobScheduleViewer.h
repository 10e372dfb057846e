#pragma once
// The viewer of one of the job's own schedules (revisions, treatments): its
// first page as it prints, the column widths dragged in the header bar as
// shares of the drawing area's width, its headers and line options, the
// border around it, printing and saving it as one CAD file. The revision
// and treatment viewers give the table and its names.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "VeskJobScheduleTable.h"
#include "VeskReportTypes.h"
#include "VeskSchedulePageViewer.h"

class VeskScheduleSystemDataClass;
class VeskViewDataClass;
class VeskObjectClass;

class TFormVeskJobScheduleViewer : public TFormVeskSchedulePageViewer {
  Q_OBJECT
 public:
  // Captions of the header bar after its empty first section; the last
  // ("Width") stands for the table's width.
  TFormVeskJobScheduleViewer(QWidget* parent, const QStringList& headerCaptions);

  void InitialiseControls() override;
  void RefreshView() override;
  void hdMainSized(int section, int newWidth) override;
  VeskApplicationSettingsClass* GetScheduleWindowSettings() override;

  // ---- what a schedule gives ----
  virtual VeskScheduleSystemDataClass* scheduleSettings() const = 0;
  virtual TJobScheduleResult DrawTable(const TJobScheduleCall& call, TVeskRect& cursor) = 0;
  // The columns whose width has a fraction of its own, from the first; the
  // next column takes the rest of the table.
  virtual int numberOfFractions() const = 0;
  virtual double fraction(int column) const = 0;
  virtual void setFraction(int column, double value) = 0;
  virtual void ResetFractions() = 0;
  // "Revisions", "Timber_Treatments": the CAD file's name after the job's.
  virtual QString CADFileWord() const = 0;
  virtual QString CADLayerName() const = 0;
  // "Revisions", "Treatments": in the file name check and the messages.
  virtual QString scheduleWord() const = 0;
  virtual ReportTypeSet reportType() const = 0;
  // Pixels below the drawing area in the page picture.
  virtual int pageMargin() const { return 0; }

  // ---- actions ----
  void btnResetClick();
  void btnOptionsClick();
  void btnScheduleHeadersClick();
  void chbClick();
  // Prints the table on the hard-copy (toPrinter) or the PDF printer.
  void PrintTable(bool toPrinter);
  void SaveCurrentAs(CADExportTypeSet format);

  int BorderWidth = 0;
  int TableLeft = 0;

  QPushButton* btnClose = nullptr;
  QPushButton* btnPrint = nullptr;
  QPushButton* btnReset = nullptr;
  QPushButton* btnOptions = nullptr;
  QPushButton* btnScheduleHeaders = nullptr;
  QPushButton* btnHelp = nullptr;
  QCheckBox* chbPrintBorder = nullptr;
  QLineEdit* edSaveCADTo = nullptr;
  QPushButton* btnSaveAsCAD = nullptr;
  QMenu* PrintMenu = nullptr;
  QMenu* PrintAllMenu = nullptr;
  QMenu* SaveAsCADMenu = nullptr;
  QAction* ActionPrintAllToPrinter = nullptr;
  QAction* ActionPrintAllToPDF = nullptr;

 protected:
  // The print menu's entry: "All revisions", "All treatments".
  void SetPrintEntry(const QString& caption);

 private:
  void SetHeaderWidths();
};

// Runs the viewer modally on the job. From the report's "Configure
// schedule ..." (fromReport) it says notice instead when there is nothing
// to print, and the job summary counts as being printed meanwhile.
void RunJobScheduleViewer(TFormVeskJobScheduleViewer& viewer, VeskObjectClass* job, IVeskJobModel* model,
                          VeskSystemDataClass* settings, bool fromReport, const QString& nothingToPrint);
