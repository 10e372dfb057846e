#pragma once
#include <memory>
// The print report window: the tree of every report the job can produce,
// grouped by module, with a tick per printable report, their order, the
// hard-copy and PDF printers, and the two print buttons that run the report
// printing over the selection (twice when the contents come first).
#include <QString>
#include <functional>

#include "VeskBaseEditor.h"
#include "VeskReportPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class TFrameVeskReportItemEditor;
class ZuviVeduvFormPageSource;
class TPrinter;
class VeskModelClass;
class VeskReportSelectItemClass;

class TFormVeskPrintReports : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskPrintReports(QWidget* parent = nullptr, TPrinter* printer = nullptr);
  ~TFormVeskPrintReports() override;

  void InitialiseControls() override;
  // Marks which reports this job can print and rebuilds the tree.
  void UpdateActiveReportItems();
  void RebuildReportTree();
  void ToggleNodeState(QTreeWidgetItem* node);
  void RefreshStateIcons();
  // The selection may be printed; else the user is told why.
  bool ValidateReportItems();
  // The work of both print buttons: whether the pages were printed, with
  // the marks printed as not designed and what was left out; the status
  // bar tells it, and it is kept as the window's last print.
  TReportPrintOutcome PrintReports(bool toHardCopy);
  const TReportPrintOutcome& lastOutcome() const { return p_LastOutcome; }
  void MoveSelected(bool up);
  // The options of a node's report; an inactive report hides them.
  void ShowReportItemEditor(QTreeWidgetItem* node);

  QTreeWidgetItem* NodeOf(const VeskReportSelectItemClass* item) const;
  VeskReportSelectItemClass* ItemOf(const QTreeWidgetItem* node) const;

  QTreeWidget* tvItemsToPrint = nullptr;
  QCheckBox* chbShowFullPrintReportsTree = nullptr;
  QPushButton* btnFullCollapse = nullptr;
  QPushButton* btnFullExpand = nullptr;
  QPushButton* btnMoveUp = nullptr;
  QPushButton* btnMoveDown = nullptr;
  QPushButton* btnSelectAllReports = nullptr;
  QPushButton* btnUnselectAllReports = nullptr;
  QComboBox* cbSelectedPrinter = nullptr;
  QComboBox* cbSelectedPDFPrinter = nullptr;
  QPushButton* btnPrintOptions = nullptr;
  QPushButton* btnPrintToPrinter = nullptr;
  QPushButton* btnPrintToPDF = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  TFrameVeskReportItemEditor* FrameReportItemEditor = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  TReportPrintOutcome p_LastOutcome;
  VeskModelClass* jobModel() const;
  void AddReportTreeNodes(QTreeWidgetItem* parent, VeskReportSelectItemClass* item);
  void SaveTreeState();
  void RestoreTreeState();
  void FillPrinterLists();
  void PrinterChosen(QComboBox* box, bool pdf);
  void UpdateActions();
  void ShowJobInStatusBar();

  TPrinter* p_Printer = nullptr;
  // The job's border and standard forms, for the forms dialog and the runs.
  std::unique_ptr<ZuviVeduvFormPageSource> p_Forms;
  VeskReportSelectItemClass* p_CurrentItem = nullptr;
  bool p_Filling = false;
};

// Opens the window on the job modally: what its last print did (nothing
// printed when closed without printing).
TReportPrintOutcome RunPrintReportsDialog(QWidget* owner, VeskObjectClass* job, VeskModelClass* model,
                                          VeskSystemDataClass* settings);
// Makes the suite's print command open this window.
void RegisterPrintReportsDialog();
