#pragma once
// Marks the members of the running module with one of the job's revisions,
// or takes the revision off them. The ticks are the members' own
// CurrPrintToComps flags and outlive the dialog; Cancel gives every member
// the revision it had when the dialog opened.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "VeskBaseEditor.h"
#include "VeskCommonTypes.h"
#include "VeskTextUtils.h"  // TDateTime

class VeskCommonBaseModelClass;
class VeskMemberClass;
class VeskModelClass;
class VeskRevisionClass;

// Which members the tree lists and how a tick spreads.
namespace VeskMemberRevisionMarks {
// The kinds that form entries of their own.
bool IsPrimaryKind(MemberTypeSet kind);
// The alternatives listed under a primary, in member order.
QList<VeskMemberClass*> AlternativesOf(const VeskCommonBaseModelClass& model, const VeskMemberClass* primary);
// A member ticked or unticked; a primary takes its alternatives along.
void Tick(const VeskCommonBaseModelClass& model, VeskMemberClass* member, bool ticked);
}  // namespace VeskMemberRevisionMarks

class TFormVeskMemberRevisionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMemberRevisionEditor(QWidget* parent = nullptr);

  QComboBox* cbRevisionName = nullptr;
  QTextEdit* rebNotes = nullptr;
  QLineEdit* ebUserName = nullptr;
  QPushButton* btnApply = nullptr;
  QPushButton* btnClear = nullptr;
  QPushButton* btnSelect = nullptr;
  QTreeWidget* tvItemsToPrint = nullptr;
  QToolButton* btnShowSchedule = nullptr;
  QToolButton* btnFullCollapse = nullptr;
  QToolButton* btnFullExpand = nullptr;
  QToolButton* btnSelectByDate1 = nullptr;
  QToolButton* btnSelectAllCritical = nullptr;
  QToolButton* btnSelectAll = nullptr;
  QToolButton* btnUnselectAll = nullptr;

  void InitialiseControls() override;
  void FillMemberTree();
  void UpdateNodeStates();
  VeskRevisionClass* selectedRevision() const;
  // The node of the member toggled, as a click on its box does.
  void ToggleNode(QTreeWidgetItem* node);
  QTreeWidgetItem* NodeOf(const VeskMemberClass* member) const;
  void ActionApplyExecute();
  void ActionClearExecute();
  void ActionSelectExecute();
  void SelectAll(bool state, bool criticalOnly);
  // "Select all modified after date" with the date chosen.
  void SelectModifiedAfter(TDateTime date);
  TDateTime checkDate() const { return p_CheckDate; }
  // Any close but OK: every member gets back the revision it had, linked
  // again by name.
  void UndoUnconfirmedChanges() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowRevisionDetails();
  void AddMemberNode(QTreeWidgetItem* parent, VeskMemberClass* member);
  void SetRevisionOfTicked(VeskRevisionClass* revision);
  void SelectByDate();
  VeskModelClass* jobModel() const;

  VeskCommonBaseModelClass* p_VeskCommonModel = nullptr;
  TDateTime p_CheckDate = 0;
};
