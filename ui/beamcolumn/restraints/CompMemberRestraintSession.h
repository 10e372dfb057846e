#pragma once
// The rules behind the member restraint editor dialog, without a window:
// the snapshot of the member taken on opening and put back on Cancel, one
// undo step for every edit made inside, the member-wide batten and print
// settings, the apply-to-all-spans box, the tabs and the check on OK. A
// confirmed session leaves one step on the module window's undo stack: the
// member on opening and as it closed.
#include <QString>
#include <QStringList>

#include <memory>

#include "VeskPendingEditCommand.h"
#include "VeskUndoRedo.h"

class VeskCompMemberClass;
class VeskEditorsCommand;
class VeskModelClass;
class VeskSystemDataClass;

class CompMemberRestraintSession {
 public:
  CompMemberRestraintSession();
  ~CompMemberRestraintSession();

  // The current mark of the job's beam/column model; none without one.
  // Takes the opening snapshot and hides the loads of the drawings.
  void Open(VeskModelClass* job, VeskSystemDataClass* settings);
  VeskCompMemberClass* member() const { return p_Member; }
  VeskSystemDataClass* settings() const { return p_Settings; }

  // One undo step: the member as it is before the edit about to be made.
  void BeforeEdit();
  bool canUndo() const { return p_Edits.CanUndo(); }
  // Takes the last edit back; the axis and the current spans stay.
  void Undo();
  // The member back as it was on opening.
  void Cancel();
  // The first empty list's message, or empty when OK may close; on
  // success the axis of the opening comes back and the restraints count as
  // defined.
  QString Confirm();
  // Deselects the restraints and draws the loads again; after Confirm the
  // member's step goes onto the module window's undo stack.
  void Close();

  // Tabs: 0 Bending X, 1 Bending Y, 2 Column X, 3 Column Y.
  static int StartTab(const VeskCompMemberClass& member);
  static int ListOfTab(int tab) { return tab + 1; }
  void ChangeTab(int tab);

  // Member-wide settings; false with the message when refused.
  bool SetBattenDepth(double value, QString& message);
  bool SetBattenWidth(double value, QString& message);
  void SetOptimalDesign(bool on);
  void SetRestraintsAtPointsOfCF(bool on);
  void SetPrintToComps(bool on);
  void SetPrintToSched(bool on);
  // Checks the current spans' spacing texts against every span first; the
  // messages of the failures (the box stays clear) or empty.
  QStringList SetApplyToAllSpans(bool on);

 private:
  QStringList SpacingFailures() const;
  VeskModelClass* p_Job = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  VeskCompMemberClass* p_Member = nullptr;
  int p_Axis = 0;
  bool p_DrawLoads = true;
  std::unique_ptr<VeskEditorsCommand> p_Opening;
  TController p_Edits;
  VeskPendingEditCommand p_MemberEdit;
  bool p_Confirmed = false;
};
