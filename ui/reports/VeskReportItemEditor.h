#pragma once
// The options of the report under the cursor of the print window: the
// objects the report prints (members with their alternatives and the
// forms around them, the wind marks' bays under the bay report, the
// reaction report's variants, or the front pages of
// the library or of each module) with a tick each,
// the blank pages and the page numbering. Every change goes straight into
// the objects and settings.
#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskReportTypes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class IVeskFormPageSource;
class TPrinter;
class VeskCommonBaseModelClass;
class VeskMemberClass;
class VeskObjectClass;
class VeskReportSelectItemClass;

// The kind a report item's options are edited under: the three beam/column
// and the three footing calculation kinds share their member selection.
ReportTypeSet ReportItemEditorKind(ReportTypeSet type);

// "Configure schedule ...": a schedule report's viewer, which the module's
// window library supplies; an empty runner takes the button out.
using VeskScheduleConfigureRunner =
    std::function<void(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings)>;
void SetReportScheduleConfigure(ReportTypeSet kind, VeskScheduleConfigureRunner runner);

// "Select by revision": the revision selector, which the window library
// supplies; true when it closed with OK. An empty runner takes the button
// out.
using VeskRevisionSelectRunner =
    std::function<bool(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings)>;
void SetReportRevisionSelector(VeskRevisionSelectRunner runner);

class TFrameVeskReportItemEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskReportItemEditor(QWidget* parent = nullptr);

  void setReportSelectItem(VeskReportSelectItemClass* item);
  VeskReportSelectItemClass* reportSelectItem() const { return p_Item; }
  ReportTypeSet reportKind() const { return p_Kind; }
  void RefreshControls() override;
  void BuildItemTree();
  void FitTreeToRows();
  // A tick changed on a node: the object and what follows it.
  void ApplyNodeState(QTreeWidgetItem* node);
  void RefreshCheckStates();
  void SetAllToPrint(bool state);
  // After the selector's OK the marks to print are exactly those whose
  // revision is ticked.
  void ActionSelectByRevisionExecute();
  // The page editor previewing, one at a time, the pages to print of the
  // current node's module.
  void ActionFormPrintPreviewExecute();
  VeskObjectClass* ObjectOf(const QTreeWidgetItem* node) const;
  QTreeWidgetItem* NodeOf(const VeskObjectClass* object) const;

  QLabel* lblTitle = nullptr;
  QTreeWidget* tvItemsToPrint = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;
  QPushButton* btnSelectForms = nullptr;
  QPushButton* btnConfigureSchedule = nullptr;
  // Shown for the front-page kinds; enabled on a node of a module whose
  // pages marked to print it previews.
  QPushButton* btnFormPrintPreview = nullptr;
  QPushButton* btnSelectByRevision = nullptr;
  // Where the forms dialog finds its pages; none: no pages to offer.
  IVeskFormPageSource* formSource = nullptr;
  // The print window's printer, which the form preview's pages use; the
  // global one when none is given.
  TPrinter* printer = nullptr;
  QCheckBox* chbPrintBlankPages = nullptr;
  QCheckBox* chbResetPageNumber = nullptr;
  QLabel* lblBefore = nullptr;
  QLabel* lblAfter = nullptr;
  QLabel* lblStart = nullptr;
  QLineEdit* edBefore = nullptr;
  QLineEdit* edAfter = nullptr;
  QSpinBox* seStartPageNumber = nullptr;
  QSpinBox* seBlankBefore = nullptr;
  QSpinBox* seBlankAfter = nullptr;

 private:
  VeskCommonBaseModelClass* ModuleModel() const;
  bool CalculationKind() const;
  void AddFormNodes(QTreeWidgetItem* parent, VeskObjectClass* owner, bool before);
  void AddFormPageNodes();
  // The module model whose pages the node lists when they have some to
  // print; none otherwise.
  VeskCommonBaseModelClass* PreviewModelOf(const QTreeWidgetItem* node) const;
  void UpdateFormPrintPreview();
  // The mark, its standard forms and the alternatives that follow it.
  void SetMarkToPrint(VeskMemberClass* mark, bool on);
  void RefreshPageNumberFields();
  VeskReportSelectItemClass* p_Item = nullptr;
  ReportTypeSet p_Kind = rt_None;
  bool p_Filling = false;
};
