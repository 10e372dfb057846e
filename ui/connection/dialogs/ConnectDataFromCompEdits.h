#pragma once
// The list of joint steel data taken from beam/column members, as the
// dialog edits it, without its window: the beam/column members a link may
// name, adding, copying, deleting and moving entries, the marks, spans and
// reactions of each entry's column and of its rafter for the chosen joint,
// and which entry supplies the column's and each joint's rafter section.
// The beam/column model is read only through its read interface.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "VeskNumberEntry.h"
#include "VeskUndoRedo.h"

class IVeskCompReadModel;
class JointSteelDataFromCompClass;
class SteelDataFromCompClass;
class VeskModelClass;
class VeskSystemDataClass;
class ZoziRuvururEditorsCommand;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

class TConnectDataFromCompEdits {
 public:
  TConnectDataFromCompEdits();
  ~TConnectDataFromCompEdits();

  // The connection model's current member is the one edited. Its list is
  // kept on the dialog's own controller, and the whole member aside for
  // the one command that OK leaves on the window's controller.
  void Open(VeskModelClass* job, VeskSystemDataClass* settings, TController& dialogUndo, int undoLimit);
  // The list back as it was at opening, in its old order, and the member
  // with it as it was.
  void Cancel();
  // One snapshot of the member on the window's controller: its undo puts
  // back the member as it was at opening.
  void Accept(TController& windowUndo, int undoLimit);

  ZoziRuvururMemberClass* member() const { return p_Member; }
  // The joint whose rafter links the rafter columns show (1-based).
  void setJointIndex(int index);
  ZoziRuvururJointClass* joint() const;
  // A simple joint has no rafter to take from a beam/column member.
  bool rafterEditable() const;

  // The beam/column members a link may name: those with a steel span, in
  // model order.
  QStringList SteelMembers() const;
  int numberOfEntries() const;
  JointSteelDataFromCompClass* Entry(int i) const;  // 1-based
  // The column link, or the rafter link of the chosen joint.
  enum class Side { Column, Rafter };
  SteelDataFromCompClass* Link(JointSteelDataFromCompClass* entry, Side side) const;

  // ---- the list ----
  // A member, and beam/column members to take from.
  bool canAdd() const;
  // None, with the message, without a beam/column member with steel.
  JointSteelDataFromCompClass* Add();
  // A copy never takes the entry's "Apply" flags.
  JointSteelDataFromCompClass* Copy(JointSteelDataFromCompClass* entry);
  void Delete(JointSteelDataFromCompClass* entry);
  void Move(JointSteelDataFromCompClass* entry, bool up);

  // ---- one link ----
  // A new mark clears span and reaction.
  void SetMark(JointSteelDataFromCompClass* entry, Side side, const QString& mark);
  // The calculation state (the mark-status image) of the beam/column member
  // of that mark; -1 when the model has none.
  int MarkStateIndex(const QString& mark) const;
  // The spans of the link's member; the reactions at the ends of its span.
  QList<int> Spans(JointSteelDataFromCompClass* entry, Side side) const;
  QList<int> Reactions(JointSteelDataFromCompClass* entry, Side side) const;
  // Refused with its message when column and rafter would be the same span
  // of one member, or when the span fails the steel checks (the old span
  // back). A span taken clears the reaction: one of the old span is no
  // reaction of the new.
  bool SetSpan(JointSteelDataFromCompClass* entry, Side side, int span);
  void SetReaction(JointSteelDataFromCompClass* entry, Side side, int reaction);
  // A span and the reaction counted among its member's supports, as the
  // member viewer hands them back.
  bool SelectSpanAndReaction(JointSteelDataFromCompClass* entry, Side side, int span, int reaction);
  // The column's or the chosen joint's rafter section from this entry
  // alone; refused with the checks' messages.
  bool SetApplyMaterial(JointSteelDataFromCompClass* entry, Side side, bool on);
  // The entry is a design case of the chosen joint.
  void SetToApply(JointSteelDataFromCompClass* entry, bool on);

  // ---- from a frame model ----
  // A member and a beam/column model holding a frame model.
  bool canAddFromFrame() const;
  // The frame-model dialog starts on an empty list of node data.
  void ClearFromFrame();
  // Each ticked node datum becomes a design case of the chosen joint: an
  // entry of the same column mark, span and reaction takes its rafter, else
  // a new entry takes its column too. The number of node data taken.
  int AddFromFrame();

  TVeskEntryTeller teller;

 private:
  std::unique_ptr<IVeskCompReadModel> Reader() const;
  void Update(JointSteelDataFromCompClass* entry) const;
  bool SameSpanAsOther(JointSteelDataFromCompClass* entry, Side side, int span) const;
  VeskModelClass* p_Job = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  ZoziRuvururMemberClass* p_Member = nullptr;
  TController* p_DialogUndo = nullptr;
  int p_JointIndex = 1;
  std::unique_ptr<ZoziRuvururEditorsCommand> p_MemberBefore;
};
