#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "VeskUndoRedo.h"

namespace {

struct Member : IVeskMember {
  QString mark;
  QString markName() const override { return mark; }
  void setModelGroupName(const QString&) override {}
};
struct Module : IVeskModuleModel {
  IVeskMember* member = nullptr;
  IVeskMember* currentMember() const override { return member; }
};
struct Job : IVeskJobModel {
  IVeskModuleModel* module = nullptr;
  IVeskModuleModel* currentModel() const override { return module; }
};

// Sets a value on a plain field, as a concrete integer edit would.
struct SetValueCommand : VeskEditIntegerCommand {
  SetValueCommand(IVeskJobModel* m, int* field, int* freed)
      : VeskEditIntegerCommand(m, uret_Spacing), field(field), freed(freed) {}
  ~SetValueCommand() override { ++*freed; }
  void Execute(IVeskJobModel*) override { *field = p_Redo; }
  void Reverse(IVeskJobModel*) override { *field = p_Undo; }
  int* field;
  int* freed;
};

class UndoTest : public ::testing::Test {
 protected:
  SetValueCommand* Edit(int newValue, int limit = 6) {
    auto* c = controller.DoCommand(std::make_unique<SetValueCommand>(&job, &value, &freed), limit);
    c->SetUndoValue(value);
    value = newValue;
    c->SetRedoValue(value);
    return c;
  }
  // The stacks as the commands' redo values: undo bottom to top, "|", then
  // redo from the next to run; read through Redo and Undo, value kept.
  std::string Stacks() {
    std::string out;
    for (int i = 0; i < controller.undoCount(); ++i)
      out += std::to_string(static_cast<const SetValueCommand*>(controller.UndoItem(i))->p_Redo) + ' ';
    out += '|';
    const int kept = value;
    int n = 0;
    for (; controller.CanRedo(); ++n) {
      controller.Redo(&job);
      out += ' ' + std::to_string(static_cast<const SetValueCommand*>(controller.UndoTop())->p_Redo);
    }
    for (int i = 0; i < n; ++i) controller.Undo(&job);
    value = kept;
    return out;
  }
  Job job;
  TController controller;
  int value = 0;
  int freed = 0;
};

TEST_F(UndoTest, KeepsTheNewestSixOfSeven) {
  std::vector<SetValueCommand*> made;
  for (int i = 1; i <= 7; ++i) made.push_back(Edit(i));
  EXPECT_EQ(controller.undoCount(), 6);
  EXPECT_EQ(freed, 1);  // the first command
  EXPECT_EQ(controller.UndoItem(0), made[1]);
  EXPECT_EQ(controller.UndoTop(), made[6]);
  for (int i = 0; i < 6; ++i) controller.Undo(&job);
  EXPECT_EQ(value, 1);  // the first edit can no longer be undone
  controller.Undo(&job);
  EXPECT_EQ(value, 1);
}

TEST_F(UndoTest, UndoRedoAndANewCommandClearsRedo) {
  Edit(10);
  Edit(20);
  controller.Undo(&job);
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(controller.CanRedo());
  controller.Redo(&job);
  EXPECT_EQ(value, 20);
  controller.Undo(&job);
  EXPECT_EQ(value, 10);
  Edit(30);
  EXPECT_FALSE(controller.CanRedo());
  EXPECT_EQ(freed, 1);
  controller.Clear();
  EXPECT_FALSE(controller.CanUndo());
  EXPECT_EQ(freed, 3);
}

TEST_F(UndoTest, EmptyStacksDoNothing) {
  controller.Undo(&job);
  controller.Redo(&job);
  EXPECT_FALSE(controller.CanUndo());
  EXPECT_FALSE(controller.CanRedo());
}

TEST_F(UndoTest, LimitZeroStillKeepsTheCommandBeingFilled) {
  auto* c = Edit(5, 0);
  EXPECT_EQ(controller.undoCount(), 1);
  EXPECT_EQ(controller.UndoTop(), c);
  Edit(6, 0);
  EXPECT_EQ(controller.undoCount(), 1);
  EXPECT_EQ(freed, 1);
}

TEST_F(UndoTest, CommandTakesTheCurrentMark) {
  Member m;
  m.mark = QStringLiteral("B12");
  Module mod;
  EXPECT_EQ(VeskEditObjectCommand(&job, uret_VeskMember).p_MarkName, QString());
  job.module = &mod;
  EXPECT_EQ(VeskEditStringCommand(&job, uret_MarkName).p_MarkName, QString());
  mod.member = &m;
  VeskEditObjectCommand c(&job, uret_AddMember);
  EXPECT_EQ(c.p_MarkName, QStringLiteral("B12"));
  EXPECT_EQ(c.p_MemberType, mt_None);
  EXPECT_EQ(int(c.p_EditType), 53);
  EXPECT_EQ(VeskEditCommand(nullptr, uret_None).p_MarkName, QString());
}

TEST_F(UndoTest, TruncateToMarkLeavesBothStacksAsTheyWere) {
  Edit(1);
  Edit(2);
  Edit(3);
  controller.Undo(&job);  // redo holds 3
  ASSERT_EQ(value, 2);
  const std::string before = Stacks();
  controller.SetMark();
  EXPECT_TRUE(controller.hasMark());
  Edit(20);
  Edit(21);
  Edit(22);
  controller.Undo(&job);  // a redo of the held commands
  EXPECT_EQ(freed, 0);    // the pushes dropped nothing: 3 is held
  controller.TruncateToMark();
  EXPECT_FALSE(controller.hasMark());
  EXPECT_EQ(value, 21);  // nothing taken off was run
  EXPECT_EQ(Stacks(), before);
  EXPECT_EQ(freed, 3);
  value = 2;  // as the dialog's snapshot would put it back
  controller.Redo(&job);
  EXPECT_EQ(value, 3);
}

TEST_F(UndoTest, ReleaseMarkKeepsTheHeldCommandsOneUndoEach) {
  Edit(1);
  Edit(2);
  controller.Undo(&job);
  controller.SetMark();
  // Undo stops at the mark while held.
  controller.Undo(&job);
  EXPECT_EQ(value, 1);
  Edit(10);
  Edit(11);
  controller.ReleaseMark();
  EXPECT_EQ(Stacks(), "1 10 11 |");
  controller.Undo(&job);
  EXPECT_EQ(value, 10);
  controller.Undo(&job);
  EXPECT_EQ(value, 1);
}

TEST_F(UndoTest, ReleaseMarkWithNothingPushedGivesTheRedoBack) {
  Edit(1);
  Edit(2);
  controller.Undo(&job);
  const std::string before = Stacks();
  controller.SetMark();
  controller.ReleaseMark();
  EXPECT_EQ(Stacks(), before);
  // Pushed and undone inside: the old redo is stale and stays dropped.
  controller.SetMark();
  Edit(5);
  controller.Undo(&job);
  controller.ReleaseMark();
  EXPECT_EQ(Stacks(), "1 | 5");
}

TEST_F(UndoTest, HeldCommandsAreTrimmedOnlyWhenTheLastMarkIsReleased) {
  for (int i = 1; i <= 5; ++i) Edit(i, 6);
  controller.SetMark();
  Edit(6, 6);
  Edit(7, 6);
  controller.SetMark();
  Edit(8, 6);
  controller.TruncateToMark();  // the inner dialog cancelled
  EXPECT_EQ(controller.undoCount(), 7);
  controller.SetMark();
  Edit(9, 6);
  controller.ReleaseMark();  // the inner dialog confirmed
  EXPECT_EQ(controller.undoCount(), 8);
  controller.ReleaseMark();
  EXPECT_EQ(Stacks(), "3 4 5 6 7 9 |");
  // Clear forgets the marks too.
  controller.SetMark();
  controller.Clear();
  EXPECT_FALSE(controller.hasMark());
  controller.TruncateToMark();
  controller.ReleaseMark();
  EXPECT_FALSE(controller.CanUndo());
}

}  // namespace
