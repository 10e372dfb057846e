#pragma once
// Undo and redo. Every edit is recorded as a command that knows how to undo
// and redo itself; a controller keeps the undo and redo stacks.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "VeskCommonTypes.h"
#include "VeskModelInterfaces.h"
#include "VeskStream.h"
#include "VeskUndoRedoEditType.h"

class TCommand {
 public:
  virtual ~TCommand() = default;
  // Redo and undo the edit on the given job model; the base does nothing.
  virtual void Execute(IVeskJobModel* /*model*/) {}
  virtual void Reverse(IVeskJobModel* /*model*/) {}

  // The mark of the member current when the command was made. Commands find
  // their member again by it: snapshot restores may have replaced it.
  QString p_MarkName;

 protected:
  void TakeCurrentMark(IVeskJobModel* model);
};

// A command holding snapshots of the edited object before and after the edit.
class VeskCommand : public TCommand {
 public:
  VeskMemoryStream p_UndoStream;
  VeskMemoryStream p_RedoStream;
};

class VeskEditObjectCommand : public VeskCommand {
 public:
  VeskEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);

  QString p_NewMarkName;  // the mark to make current after the command runs
  VeskUndoRedoEditTypeSet p_EditType;
  MemberTypeSet p_MemberType = mt_None;
  QStringList p_List;
};

class VeskEditCommand : public TCommand {
 public:
  VeskEditCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);
  VeskUndoRedoEditTypeSet p_EditType;
};

// Commands holding the value of one field before (undo) and after (redo).
template <class T>
class VeskEditValueCommand : public VeskEditCommand {
 public:
  using VeskEditCommand::VeskEditCommand;
  void SetUndoValue(const T& value) { p_Undo = value; }
  void SetRedoValue(const T& value) { p_Redo = value; }
  T p_Undo{};
  T p_Redo{};
};

class VeskEditIntegerCommand : public VeskEditValueCommand<qint32> {
 public:
  using VeskEditValueCommand::VeskEditValueCommand;
};
class VeskEditDoubleCommand : public VeskEditValueCommand<double> {
 public:
  using VeskEditValueCommand::VeskEditValueCommand;
};
class VeskEditStringCommand : public VeskEditValueCommand<QString> {
 public:
  using VeskEditValueCommand::VeskEditValueCommand;
};
class VeskEditBooleanCommand : public VeskEditValueCommand<bool> {
 public:
  using VeskEditValueCommand::VeskEditValueCommand;
};

class TController {
 public:
  TController() = default;
  TController(const TController&) = delete;
  TController& operator=(const TController&) = delete;
  ~TController() { Clear(); }

  // Records a command whose edit has already been made, keeping at most
  // `limit` commands (the newest is always kept) and dropping every redo.
  // The caller may go on filling the command through the returned pointer.
  template <class C>
  C* DoCommand(std::unique_ptr<C> command, int limit) {
    C* raw = command.get();
    DoCommandImpl(std::unique_ptr<TCommand>(std::move(command)), limit);
    return raw;
  }
  void Undo(IVeskJobModel* model);
  void Redo(IVeskJobModel* model);
  bool CanUndo() const { return !FU.empty(); }
  bool CanRedo() const { return !FR.empty(); }
  void Clear();

  int undoCount() const { return int(FU.size()); }
  int redoCount() const { return int(FR.size()); }
  const TCommand* UndoTop() const { return FU.empty() ? nullptr : FU.back().get(); }
  const TCommand* UndoItem(int fromBottom) const { return FU[size_t(fromBottom)].get(); }

  // A mark holds the commands pushed after it apart from the rest, so that
  // they can be kept or taken off as a whole (a dialog hosting an editing
  // frame). SetMark sets the redo stack aside; while marked, Undo stops at
  // the mark and nothing below it is trimmed by the limit. Marks nest.
  void SetMark();
  // Keeps the commands pushed after the newest mark and trims the stack to
  // the newest limit they were pushed with. The redo stack set aside is
  // given back when nothing was pushed, else dropped as a push drops it.
  void ReleaseMark();
  // Takes off, without running them, the commands pushed after the newest
  // mark (and their redo), and gives back the redo stack as it was at it.
  void TruncateToMark();
  bool hasMark() const { return !FMarks.empty(); }

 private:
  struct Mark {
    size_t undoCount = 0;
    std::vector<std::unique_ptr<TCommand>> redo;
    int limit = 1;  // of the newest push after the mark
  };
  void DoCommandImpl(std::unique_ptr<TCommand> command, int limit);
  void Trim(int limit);
  std::vector<std::unique_ptr<TCommand>> FU;  // undo stack, top at the back
  std::vector<std::unique_ptr<TCommand>> FR;  // redo stack
  std::vector<Mark> FMarks;                   // newest at the back
};
