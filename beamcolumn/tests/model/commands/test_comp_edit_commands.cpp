// The beam/column edit commands run on a job model without any window: each
// finds its mark again by name, sets what it recorded and makes that mark
// the current one.
#include <gtest/gtest.h>

#include <functional>

#include "CompCommandsTestSupport.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompEditBooleanCommand.h"
#include "VeskCompEditDoubleCommand.h"
#include "VeskCompEditIntegerCommand.h"
#include "VeskCompEditObjectCommand.h"
#include "VeskCompEditStringCommand.h"
#include "VeskCompFrameLoadCombination.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMFEditBooleanCommand.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompModel.h"
#include "VeskModel.h"

namespace {

using CompEditCommands = comp_commands_test::CompCommandsFixture;

// One row per edit kind: the command made while B1 is current with its
// two values, and what the member shows of the property.
struct EditRow {
  // Row label for SCOPED_TRACE, so a failed check inside the shared loop names the edit it belongs
  // to.
  const char* kind;
  // Called in the loop once B1 is current, not when the table is built, because the command takes
  // its mark from the member that is current at its construction.
  std::function<std::unique_ptr<TCommand>(IVeskJobModel*)> make;
  std::function<QString(const VeskCompMemberClass&)> read;
  // The read result as text after Reverse. QString::number drops trailing zeros, so an undo value
  // of 5.0 is expected as "5" and 22.5 stays "22.5".
  const char* undone;
  const char* redone;
};

using comp_commands_test::Make;

// Turns a boolean into text so that boolean rows fit the same QString comparison as the number and
// string rows.
QString Flag(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

TEST_F(CompEditCommands, EachKindSetsItsPropertyOnTheNamedMarkAndMakesItCurrent) {
  using I = VeskCompEditIntegerCommand;
  using D = VeskCompEditDoubleCommand;
  using S = VeskCompEditStringCommand;
  using B = VeskCompEditBooleanCommand;
  using M = const VeskCompMemberClass&;
  // In the design method row the redo value 0x0101 is 257. Its low byte is 1, so the member must
  // show "1"; a command that used the whole number would not pass through this row by accident of
  // a zero high byte.
  const EditRow rows[] = {
      {"spacing", Make<I, qint32>(uret_Spacing, 450, 600), [](M m) { return QString::number(m.spacing()); }, "450",
       "600"},
      // Only the low byte of the stored value is the method.
      {"design method", Make<I, qint32>(uret_MarkDesignMethod, 0, 0x0101),
       [](M m) { return QString::number(int(m.markDesignMethod())); }, "0", "1"},
      {"pitch", Make<D, double>(uret_Pitch, 5.0, 22.5), [](M m) { return QString::number(m.pitch()); }, "5", "22.5"},
      {"rotation", Make<D, double>(uret_MemberRotation, 0.0, 90.0),
       [](M m) { return QString::number(m.memberRotation()); }, "0", "90"},
      {"X spans", Make<S, QString>(uret_lengthXAxis, QStringLiteral("4000"), QStringLiteral("2*3000")),
       [](M m) { return m.BM_lengthXAxis(); }, "4000", "2*3000"},
      {"Y spans", Make<S, QString>(uret_lengthYAxis, QStringLiteral("1200"), QStringLiteral("2400")),
       [](M m) { return m.BM_lengthYAxis(); }, "1200", "2400"},
      {"load area", Make<S, QString>(uret_LoadAreaEquation, QStringLiteral("1.2"), QStringLiteral("spn/2")),
       [](M m) { return m.loadAreaEquation(); }, "1.2", "spn/2"},
      {"same span", Make<B, bool>(uret_ApplySameSpan, false, true), [](M m) { return Flag(m.applySameSpan()); }, "no",
       "yes"},
      {"column", Make<B, bool>(uret_IsColumn, false, true), [](M m) { return Flag(m.isColumn()); }, "no", "yes"},
      {"material to all spans", Make<B, bool>(uret_ApplyMaterialToAllSpans, true, false),
       [](M m) { return Flag(m.applyMaterialToAllSpans()); }, "yes", "no"},
      {"loads only", Make<B, bool>(uret_AnalyseLoadsOnly, false, true), [](M m) { return Flag(m.analyseLoadsOnly()); },
       "no", "yes"},
      {"transfer axial", Make<B, bool>(uret_TransferAxial, true, false), [](M m) { return Flag(m.transferAxial()); },
       "yes", "no"},
      {"load structure", Make<B, bool>(uret_UseVeskDLDLoadStructure, false, true),
       [](M m) { return Flag(m.useVeskDLDLoadStructure()); }, "no", "yes"},
      {"continuous", Make<B, bool>(uret_ContinuesBeam, true, false), [](M m) { return Flag(m.continuousBeam()); },
       "yes", "no"},
      {"factors in schedule", Make<B, bool>(uret_ShowFFInSchedule, false, true),
       [](M m) { return Flag(m.compData.ShowFFInSchedule); }, "no", "yes"},
  };
  // The rows share one B1 with no reset between them, so a property keeps its redo value while
  // later rows run. A new row must not depend on an earlier property having its initial value.
  for (const EditRow& row : rows) {
    SCOPED_TRACE(row.kind);
    comp->setCurrentMember(b1);
    std::unique_ptr<TCommand> command = row.make(job.get());
    // Read before either direction runs. If a command wrote to the current member instead of the
    // one it looks up by mark, the last check of the row would compare a changed B2 with this
    // value.
    const QString b2Before = row.read(*b2);
    // The edit was made on B1; B2 is current when it is undone.
    comp->setCurrentMember(b2);
    // Reverse comes first although nothing was executed: the undo value is written as recorded,
    // whatever B1 holds at that moment.
    command->Reverse(job.get());
    EXPECT_EQ(row.read(*b1), QLatin1String(row.undone));
    EXPECT_EQ(Current(), QStringLiteral("B1"));
    // Reverse has just made B1 current, so B2 must be selected again or the check after Execute
    // would hold even if Execute selected nothing.
    comp->setCurrentMember(b2);
    command->Execute(job.get());
    EXPECT_EQ(row.read(*b1), QLatin1String(row.redone));
    EXPECT_EQ(Current(), QStringLiteral("B1"));
    EXPECT_EQ(row.read(*b2), b2Before);
  }
}

TEST_F(CompEditCommands, AfterARenameTheEarlierEditChangesNothing) {
  // The fixture leaves B1 current, so the command belongs to mark B1. The member pointer is not
  // what ties them, as the rename below shows.
  VeskCompEditIntegerCommand command(job.get(), uret_Spacing);
  command.SetUndoValue(450);
  b1->setSpacing(600);
  command.SetRedoValue(600);
  b1->setMarkName(QStringLiteral("B9"));
  comp->setCurrentMember(b2);
  command.Reverse(job.get());
  // Still 600 and not the undo value 450: no member bears the mark B1 any more, so Reverse finds
  // nothing to set and leaves the current member alone.
  EXPECT_EQ(b1->spacing(), 600);
  EXPECT_EQ(Current(), QStringLiteral("B2"));
  command.Execute(job.get());
  EXPECT_EQ(Current(), QStringLiteral("B2"));
}

TEST_F(CompEditCommands, XLoadsComeBackInPlaceAndRepeatOnTheAlternatives) {
  VeskCompMemberClass* alternative = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
  b1->CreateDefaultLoad();
  // Carries the loads of B1 over to its alternatives. Without this call before the snapshot, the
  // one-row check on the alternative would have nothing to rest on.
  b1->UpdateAlternativeLoadData();
  comp->setCurrentMember(b1);
  // Kept for the later identity check: undo has to refill this collection, since pointers such as
  // this one are held across it.
  VeskCompMemberLoadCollectionClass* loads = b1->memberLoadsX();
  ASSERT_EQ(loads->numberOfMemberLoads(), 1);
  ASSERT_EQ(alternative->memberLoadsX()->numberOfMemberLoads(), 1);
  VeskCompEditObjectCommand command(job.get(), uret_MemberLoadsX);
  // Object edits are given the job and record the loads as they stand at the call. It therefore
  // has to run before the new row is added, and SetRedoValue after it, giving snapshots of one and
  // two rows.
  command.SetUndoValue(job.get());
  VeskCompMemberLoadClass* row = loads->CreateAndAddMemberLoad();
  row->setLoadType(QStringLiteral("U"));
  row->setMagnitude(QStringLiteral("2.5"));
  b1->UpdateAlternativeLoadData();
  command.SetRedoValue(job.get());

  comp->setCurrentMember(b2);
  command.Reverse(job.get());
  EXPECT_EQ(b1->memberLoadsX(), loads);  // the same collection, refilled
  ASSERT_EQ(loads->numberOfMemberLoads(), 1);
  EXPECT_EQ(loads->GetMemberLoad(1)->magnitude(), QStringLiteral("SW 'self weight"));
  // The alternative had two rows after the second update, so one row here shows that Reverse
  // passes the restored loads on without a separate update call.
  EXPECT_EQ(alternative->memberLoadsX()->numberOfMemberLoads(), 1);
  EXPECT_EQ(Current(), QStringLiteral("B1"));

  comp->setCurrentMember(b2);
  command.Execute(job.get());
  ASSERT_EQ(loads->numberOfMemberLoads(), 2);
  EXPECT_EQ(loads->GetMemberLoad(2)->magnitude(), QStringLiteral("2.5"));
  ASSERT_EQ(alternative->memberLoadsX()->numberOfMemberLoads(), 2);
  EXPECT_EQ(alternative->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("2.5"));
  EXPECT_EQ(Current(), QStringLiteral("B1"));

  // A mark that is gone restores nothing and leaves no mark current.
  b1->setMarkName(QStringLiteral("B7"));
  // The Execute above left B1 current with two rows. The lookup by the old mark now fails, so the
  // one-row snapshot is not applied. Unlike the spacing edit after a rename, this command clears
  // the current member.
  command.Reverse(job.get());
  EXPECT_EQ(loads->numberOfMemberLoads(), 2);
  EXPECT_EQ(comp->currentMember(), nullptr);
}

class CompFrameLoadCommands : public CompEditCommands {
 protected:
  // A fatal assertion here keeps the test body from running, so the tests may use the frame and
  // its first two combinations without checking them again.
  void SetUp() override {
    CompEditCommands::SetUp();
    frame = comp->CreateAndAddFrameModel(fmt_MultiFrame);
    ASSERT_TRUE(frame);
    // A new frame model has its default combinations; the first two get
    // two frame loads each.
    ASSERT_GE(frame->numberOfLoadCombinations(), 2);
    for (int i = 1; i <= 2; ++i)
      for (int j = 0; j < 2; ++j) frame->GetLoadCombination(i)->CreateAndAddFrameLoad();
    // F1 is tied to the frame model and made current last, because the frame load commands reach
    // the combinations through the current member.
    f1 = Add(QStringLiteral("F1"), mt_CompFrame);
    f1->setFrameModel(frame);
    comp->setCurrentMember(f1);
  }
  // Both numbers count from 1, combination first, in the same order as the entries of p_List.
  bool Applied(int i, int j) const { return frame->GetLoadCombination(i)->GetFrameLoad(j)->apply(); }
  VeskCompFrameModelClass* frame = nullptr;
  VeskCompMemberClass* f1 = nullptr;
};

TEST_F(CompFrameLoadCommands, ALoadHeldByItsNumbersIsSetAndAStoredZeroOnlyChangesTheCurrentMember) {
  // Combination 2, load 1 current when the command is made.
  frame->setCurrentLoadCombination(frame->GetLoadCombination(2));
  frame->GetLoadCombination(2)->setCurrentFrameLoad(frame->GetLoadCombination(2)->GetFrameLoad(1));
  // Construction records the current combination and load as numbers, 2 and 1 here, so both
  // selections have to be made beforehand.
  VeskCompMFEditBooleanCommand load(job.get(), uret_FrameLoadApply);
  EXPECT_EQ(load.p_FrameLoadCombination, 2);
  EXPECT_EQ(load.p_FrameLoad, 1);
  load.SetUndoValue(false);
  load.SetRedoValue(true);
  // Moves the selection away, so that Execute can reach load 1 of combination 2 only by its
  // recorded numbers. It also selects that combination again.
  frame->setCurrentLoadCombination(frame->GetLoadCombination(1));
  load.Execute(job.get());
  EXPECT_TRUE(Applied(2, 1));
  EXPECT_EQ(frame->currentLoadCombination(), frame->GetLoadCombination(2));
  load.Reverse(job.get());
  EXPECT_FALSE(Applied(2, 1));

  // Made while no frame member was current: the numbers are 0.
  comp->setCurrentMember(b1);
  VeskCompMFEditBooleanCommand none(job.get(), uret_FrameLoadApply);
  EXPECT_EQ(none.p_FrameLoadCombination, 0);
  EXPECT_EQ(none.p_FrameLoad, 0);
  comp->setCurrentMember(f1);
  none.SetUndoValue(false);
  none.SetRedoValue(true);
  none.Execute(job.get());
  // The redo value is true and the earlier Reverse cleared load 1 of combination 2, so a load
  // touched through the zeros would show up here as applied.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_FALSE(Applied(i, j));
  EXPECT_EQ(Current(), QStringLiteral("F1"));
}

TEST_F(CompFrameLoadCommands, UndoOfClearingAllSetsBackExactlyTheLoadsAppliedBefore) {
  frame->GetLoadCombination(1)->GetFrameLoad(2)->setApply(true);
  frame->GetLoadCombination(2)->GetFrameLoad(1)->setApply(true);
  VeskCompEditObjectCommand command(job.get(), uret_FrameModelApply);
  // Records which loads are applied at this moment, so it must precede Execute, which clears them.
  // No redo value is needed because clearing is the same for any starting state.
  command.SetUndoValue(job.get());
  // An entry is the combination number, a space and the load number: load 2 of combination 1 gives
  // "1 2".
  EXPECT_EQ(command.p_List, (QStringList{"1 2", "2 1"}));
  command.Execute(job.get());
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_FALSE(Applied(i, j));
  command.Reverse(job.get());
  // The two loads that were off before are checked as well, since an undo that applied every load
  // would pass the other two checks.
  EXPECT_FALSE(Applied(1, 1));
  EXPECT_TRUE(Applied(1, 2));
  EXPECT_TRUE(Applied(2, 1));
  EXPECT_FALSE(Applied(2, 2));
  EXPECT_EQ(Current(), QStringLiteral("F1"));
}

}  // namespace
