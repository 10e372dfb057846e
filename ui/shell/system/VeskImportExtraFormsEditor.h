#pragma once
// The extra forms of a module (its own front pages): shows them beside those
// of another module, copies single or all forms across and renames or
// deletes forms of the module. Works on the page collections through
// IVeskPageCollection; Cancel puts the module's forms back as they were.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

#include "VeskBaseEditor.h"
#include "VeskStream.h"
#include "VeskReportTypes.h"

class IVeskPage;
class IVeskPageCollection;

// "VIVIdavi" for rt_Wind ... "ZUVIveduv" for rt_STD; empty for other types.
QString ExtraFormsModuleName(ReportTypeSet type);
// The module names the source list offers for a destination: every module in
// the fixed order except the destination's own.
QList<ReportTypeSet> ExtraFormsSources(ReportTypeSet destination);
// The form name check: empty when the name may be used, else the refusal.
QString ExtraFormNameError(const IVeskPageCollection& destination, const QString& name, const IVeskPage* except);

class TFormVeskImportExtraFormsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskImportExtraFormsEditor(QWidget* parent = nullptr);

  ReportTypeSet reportType = rt_STD;
  // The forms of a report type; by default those of the job model's module
  // models (the front-page library for rt_STD). Tests bring their own.
  std::function<IVeskPageCollection*(ReportTypeSet)> collectionOf;

  void InitialiseControls() override;

  void ActionCopyFormExecute();
  void ActionCopyAllFormsExecute();
  void ActionDeleteFormExecute();
  void ActionRenameFormExecute();

  IVeskPageCollection* destination() const;
  IVeskPageCollection* source() const;

  QComboBox* cbSourceApplication = nullptr;
  QLineEdit* ebDestinationApplication = nullptr;
  QTableWidget* StringGridDest = nullptr;
  QTableWidget* StringGridSour = nullptr;
  QPushButton *btnCopyForm = nullptr, *btnCopyAllForms = nullptr, *btnDeleteForm = nullptr,
              *btnRenameForm = nullptr;

 protected:
  void UndoUnconfirmedChanges() override;

 private:
  void FillGrid(QTableWidget* grid, IVeskPageCollection* pages);
  IVeskPage* RowPage(QTableWidget* grid, IVeskPageCollection* pages) const;
  void CopyPage(IVeskPage* page);
  void UpdateActions();
  // The destination as it was when the dialog opened.
  VeskMemoryStream p_Snapshot;
  bool p_HasSnapshot = false;
};
