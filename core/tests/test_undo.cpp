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

}  // namespace
