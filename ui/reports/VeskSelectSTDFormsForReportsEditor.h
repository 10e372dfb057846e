#pragma once
// Chooses the standard forms printed before or after the objects of one
// report item: per member (or report item) its list of form selections,
// filled from the front-page library ("Common") or the module's own pages
// ("Extra"). The selections are edited in place; the dialog saves nothing.
#include <QList>
#include <QString>

#include "VeskBaseEditor.h"
#include "VeskReportTypes.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class IVeskFormPageCollection;
class IVeskFormPageSource;
class VeskCommonBaseModelClass;
class VeskObjectClass;
class VeskReportSTDSelectionClass;
class VeskReportSTDSelectionCollectionClass;
class VeskReportSelectItemClass;

// The name of a report type as the App columns show it.
QString ReportTypeDisplayName(ReportTypeSet type);

class TFormVeskSelectSTDFormsForReportsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSelectSTDFormsForReportsEditor(QWidget* parent = nullptr);

  void setVeskCommonModel(VeskCommonBaseModelClass* model) { p_Model = model; }
  void setReportSelectItem(VeskReportSelectItemClass* item);
  void setFormSource(IVeskFormPageSource* source) { p_Source = source; }
  ReportTypeSet reportType() const { return p_Type; }

  // Builds the three grids (the window does it when shown).
  void FillGrids();
  int numberOfRows() const { return int(p_Rows.size()); }
  void SelectRow(int row);
  // The selections shown for the current row, in list order.
  QList<VeskReportSTDSelectionClass*> ShownSelections() const;
  // Adds the page of the active tab (Extra with extra); false when the row's
  // list already has that page for the report with the same extra flag.
  bool AddPage(int page, bool extra);
  void AddAll(bool extra);
  void RemoveSelected(int shownRow);
  void RemoveAll();
  void Move(int shownRow, bool up);

  QLabel* lblMembers = nullptr;
  QTableWidget* StringGridMembers = nullptr;
  QTableWidget* StringGridSTDSelection = nullptr;
  QTabWidget* pcSTDForms = nullptr;
  QTableWidget* StringGridSTDForm = nullptr;
  QTableWidget* StringGridSTDFormExt = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Row {
    VeskObjectClass* object = nullptr;
    QString name;
    VeskReportSTDSelectionCollectionClass* list = nullptr;
    bool printDefault = true;
    ReportTypeSet type = rt_None;  // the report the row's selections belong to
  };
  IVeskFormPageCollection* Pages(bool extra) const;
  void FillSelectionGrid();
  const Row* CurrentRow() const;

  VeskCommonBaseModelClass* p_Model = nullptr;
  VeskReportSelectItemClass* p_Item = nullptr;
  IVeskFormPageSource* p_Source = nullptr;
  ReportTypeSet p_Type = rt_None;
  QList<Row> p_Rows;
  int p_Row = 0;
};
