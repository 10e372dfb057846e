#pragma once
// The report selection tree: what the job report prints and in which order,
// one node per module with its reports below it, the appendix, the forms and
// the report summaries. The report window ticks and moves nodes and then
// flattens the tree into the list of items the report dispatcher prints.
//
// Standard-form selections (the pages printed with a report kind) are also
// kept by members, schedules, floors, drawing planes and frame models for
// their own reports.
#include "VeskObject.h"
#include "VeskReportTypes.h"

#pragma pack(push, 4)
struct VeskReportSTDSelectionSaveDataType {
  std::int32_t recordSize = 0;
  ReportTypeSet ReportType = rt_Wind;      // the report kind the form goes with
  ReportTypeSet FormReportType = rt_Wind;  // the kind of the page itself
  bool ExtraForm = false;  // a page of a module's own forms, not of the front-page library
  bool PrintBefore = true;  // false: after the report
  bool PrintToReport = true;
  str80 STDFormName{};
  bool Expanded = false;  // run-time only
};

struct VeskReportSelectItemSaveDataType {
  std::int32_t recordSize = 0;
  ReportTypeSet ReportType = rt_WindCalculation;  // rt_None: a grouping node, never printed
  bool ActiveItem = false;  // the current job can print this kind; run-time only
  str80 ApplicationName{};  // caption of the module node above; empty on module nodes
  std::int32_t BlankPagesBefore = 0;
  std::int32_t BlankPagesAfter = 0;
  bool PrintToReport = true;
  bool Expanded = true;  // run-time only
};
#pragma pack(pop)

// One chosen standard form.
class VeskReportSTDSelectionClass : public VeskObjectClass {
  VESK_CLASS(VeskReportSTDSelectionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  ReportTypeSet reportType() const { return stdData.ReportType; }
  void setReportType(ReportTypeSet value);
  ReportTypeSet formReportType() const { return stdData.FormReportType; }
  void setFormReportType(ReportTypeSet value);
  bool extraForm() const { return stdData.ExtraForm; }
  void setExtraForm(bool value);
  bool printBefore() const { return stdData.PrintBefore; }
  void setPrintBefore(bool value);
  bool printToReport() const { return stdData.PrintToReport; }
  void setPrintToReport(bool value);
  QString STDFormName() const { return stdData.STDFormName.ToString(); }
  void setSTDFormName(const QString& value);
  bool expanded() const { return stdData.Expanded; }
  void setExpanded(bool value) { stdData.Expanded = value; }

  bool hasChanged() const override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskReportSTDSelectionSaveDataType stdData;
};

// The standard forms chosen per report kind; no record of its own.
class VeskReportSTDSelectionCollectionClass : public VeskObjectClass {
  VESK_CLASS(VeskReportSTDSelectionCollectionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  int numberOfReportSTDSelections() const { return p_Selections.count(); }
  // 1-based; none outside 1..count.
  VeskReportSTDSelectionClass* GetReportSTDSelection(int i) const;
  VeskReportSTDSelectionClass* CreateAndAddReportSTDSelection(const QString& formName,
                                                              ReportTypeSet reportType, bool extraForm,
                                                              ReportTypeSet formReportType);
  // The form name compares exactly, letter case included.
  bool ReportSTDSelectionAlreadyExists(const QString& formName, ReportTypeSet reportType,
                                       bool extraForm) const;
  int GetNumberOfReportSTDSelectionsRT(ReportTypeSet reportType) const;
  int GetNumberOfReportSTDSelectionsRTToPrint(ReportTypeSet reportType) const;
  int GetNumberOfReportToPrintBefore(ReportTypeSet reportType) const;
  int GetNumberOfReportToPrintAfter(ReportTypeSet reportType) const;
  // Each of these changes nothing for a selection not in the list.
  void RemoveReportSTDSelection(VeskReportSTDSelectionClass* selection);
  void RemoveAllReportSTDSelection(ReportTypeSet reportType);
  void ClearReportSTDSelections() { p_Selections.Clear(); }
  void SwapReportSTDSelections(VeskReportSTDSelectionClass* a, VeskReportSTDSelectionClass* b);
  void SelectReportSTDSelections(ReportTypeSet reportType, bool state);
  void SelectAllReportSTDSelections(bool state);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  bool hasChanged() const override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // Empties the target and refills it with copies of these selections.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  VeskOwningList<VeskReportSTDSelectionClass> p_Selections;
};

// One node of the tree; its caption is its name and its tick the Selected flag.
class VeskReportSelectItemClass : public VeskObjectClass {
  VESK_CLASS(VeskReportSelectItemClass)
 public:
  explicit VeskReportSelectItemClass(VeskObjectClass* parent);

  ReportTypeSet reportType() const { return itemData.ReportType; }
  void setReportType(ReportTypeSet value);
  // Only a printable kind counts as active.
  bool activeItem() const { return itemData.ActiveItem && itemData.ReportType != rt_None; }
  void setActiveItem(bool value) { itemData.ActiveItem = value; }
  QString applicationName() const { return itemData.ApplicationName.ToString(); }
  void setApplicationName(const QString& value);
  std::int32_t blankPagesBefore() const { return itemData.BlankPagesBefore; }
  void setBlankPagesBefore(std::int32_t value);
  std::int32_t blankPagesAfter() const { return itemData.BlankPagesAfter; }
  void setBlankPagesAfter(std::int32_t value);
  bool printToReport() const { return itemData.PrintToReport; }
  void setPrintToReport(bool value);
  bool expanded() const { return itemData.Expanded; }
  void setExpanded(bool value) { itemData.Expanded = value; }
  VeskReportSTDSelectionCollectionClass* STDSelection() const { return p_STDSelection.get(); }

  int numberOfSelectItems() const { return p_SelectItems.count(); }
  // 1-based; none outside 1..count.
  VeskReportSelectItemClass* GetSelectItem(int i) const;
  VeskReportSelectItemClass* CreateAndAddSelectItem(const QString& applicationName, const QString& name,
                                                    ReportTypeSet reportType);
  // The first node of the kind below this one, depth first in tree order.
  VeskReportSelectItemClass* FindItemByType(ReportTypeSet reportType) const;
  // At any depth below this node.
  void SetActiveItems(ReportTypeSet reportType, bool state);
  void SelectAll(bool state);
  // The print flag of each direct child and of that child's forms.
  void SelectAllItemsSelections(bool state);

  bool canMoveUp() const;
  bool canMoveDown() const;
  bool hasActiveItem() const;
  // Moves this node one place among its siblings when the move rules allow.
  void MoveSelectItem(bool moveUp);
  // Moves a child one place towards the start or the end when there is one.
  void MoveItem(VeskReportSelectItemClass* child, bool moveUp);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // Copies the node's values, its forms and child i onto the target's child
  // i for every i both have; never adds or removes children.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskReportSelectItemSaveDataType itemData;

 protected:
  VeskReportSelectItemClass* parentNode() const;
  // Place among the parent's children and their number; false for a node
  // that never moves.
  bool PlaceAmongSiblings(int& place, int& count) const;
  VeskOwningList<VeskReportSelectItemClass> p_SelectItems;

 private:
  std::unique_ptr<VeskReportSTDSelectionCollectionClass> p_STDSelection;
};

// The root of the tree, owned by the settings. Its name "3052" marks the
// tree's format; a root without it gets the default tree at FixUp.
class VeskReportSelectClass : public VeskReportSelectItemClass {
  VESK_CLASS(VeskReportSelectClass)
 public:
  static constexpr const char* FormatMark = "3052";

  using VeskReportSelectItemClass::VeskReportSelectItemClass;

  // Frees every node and builds the default tree.
  void SetDefaults();
  // Fills the list of items to print, in printing order, and the list of
  // every node below the root in tree order.
  void UpdateReportItemList();
  int numberOfReportItems() const { return p_ReportItems.count(); }
  int numberOfReportSummaryItems() const { return p_ReportSummaryItems.count(); }
  // 1-based; none outside 1..count.
  VeskReportSelectItemClass* GetReportItem(int i) const;
  VeskReportSelectItemClass* GetReportSummaryItem(int i) const;
  bool ReportItemSelected(ReportTypeSet reportType) const;
  // Older trees lack the bracing plane layout and the stud details.
  void UpdateModelVersion47();
  void UpdateModelVersion48();
  // The wind bay report's row when the tree has none.
  void AddWindBayReportRow();

  void CreateLists() override;
  void FixUp() override;

 private:
  void AddToReportItemLists(VeskReportSelectItemClass* node);
  // Run-time only; they never own their entries.
  VeskReferenceList<VeskReportSelectItemClass> p_ReportItems;
  VeskReferenceList<VeskReportSelectItemClass> p_ReportSummaryItems;
};

// Registers the classes of the settings file and of the report selections,
// after those of core.
void RegisterSettingsSelectionClasses();
