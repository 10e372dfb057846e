// The span material commands find their span again by mark, axis and span
// name, set the recorded value on that span's material and make the span
// and its mark current; a mark or span that is gone changes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "CompCommandsTestSupport.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberSpanEditBooleanCommand.h"
#include "VeskCompMemberSpanEditIntegerCommand.h"
#include "VeskCompMemberSpanEditStringCommand.h"
#include "VeskCompModel.h"
#include "VeskModel.h"

namespace comp_span_edit_test {

TPoint3D At(double x) { return TPoint3D{float(x), 0, 0}; }

class CompSpanEditCommands : public comp_commands_test::CompCommandsFixture {
 protected:
  // Two X spans 0-3,000-7,000 and one Y span, each with its own material.
  void AddShape(VeskCompMemberClass& mark) override {
    VeskCompMemberClass* m = &mark;
    // Both sharing flags go off before any span exists, because the tests edit one span and
    // compare it with a neighbour that has to keep its own value.
    m->compData.ApplySameSpan = false;
    m->compData.ApplyMaterialToAllSpans = false;
    m->CreateAndAddMemberSpan(true, At(0), At(3000))->setName(QStringLiteral("1"));
    m->CreateAndAddMemberSpan(true, At(3000), At(7000))->setName(QStringLiteral("2"));
    // The Y span shares the name "2" with the second X span on purpose: a command that searched by
    // name without the axis could land on the wrong one.
    m->CreateAndAddMemberSpan(false, At(0), At(7000))->setName(QStringLiteral("2"));
    // Positions count from 1 on each axis. The tests dereference Material() without a check, so
    // every span needs its material here.
    for (bool x : {true, false})
      for (int i = 1; i <= m->GetNumberOfMemberXYSpans(x); ++i) m->GetMemberXYSpan(x, i)->CreateMaterialData();
  }
  // The index i is a position, not a name: the Y span named "2" is at i = 1.
  VeskCompMaterialDataClass* Material(VeskCompMemberClass* m, bool x, int i) {
    return m->GetMemberXYSpan(x, i)->materialData();
  }
  // Makes span i of the axis of B1 current.
  void Choose(VeskCompMemberClass* m, LoadAxisTypeSet axis, int i) {
    // Mark, axis and span are set from the outside in, so that the span chosen last belongs to the
    // axis already current. A command made afterwards records this selection.
    comp->setCurrentMember(m);
    m->setCurrentAxis(axis);
    m->setCurrentMemberSpan(m->GetMemberXYSpan(axis == lat_XAxis, i));
  }
};

// One row per value kind: the command with its two values and what the
// edited span's material shows.
struct SpanRow {
  const char* kind;
  // A factory rather than a finished command, since the command records the current span when it
  // is made and so has to wait for Choose().
  std::function<std::unique_ptr<TCommand>(IVeskJobModel*)> make;
  std::function<QString(VeskCompMaterialDataClass&)> read;
  // Expected values are text, so that enums, numbers and flags fit one table.
  const char* undone;
  const char* redone;
};

using comp_commands_test::Make;

QString Flag(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

TEST_F(CompSpanEditCommands, EachKindSetsItsValueOnTheRecordedSpanAndMakesItCurrent) {
  using I = VeskCompMemberSpanEditIntegerCommand;
  using B = VeskCompMemberSpanEditBooleanCommand;
  using M = VeskCompMaterialDataClass&;
  auto timber = [](M m) { return m.timberData(); };
  // The first value given to Make is for undo, the second for redo: spacing with 0 and 450 reads
  // "0" after Reverse and "450" after Execute.
  const SpanRow rows[] = {
      {"type", Make<I, qint32>(uret_SpanMaterialType, smt_Timber, smt_Steel),
       [](M m) { return QString::number(int(m.spanMaterialType())); }, "0", "1"},
      {"timber number", Make<I, qint32>(uret_TimberNumberOf, 1, 2),
       [=](M m) { return QString::number(timber(m)->numberOf()); }, "1", "2"},
      {"timber spacing", Make<I, qint32>(uret_TimberSpacing, 0, 450),
       [=](M m) { return QString::number(timber(m)->spacing()); }, "0", "450"},
      {"application", Make<I, qint32>(uret_StructuralApplication, 1, 3),
       [=](M m) { return QString::number(timber(m)->structuralApplication()); }, "1", "3"},
      {"EMC", Make<I, qint32>(uret_EMC, 15, 20), [=](M m) { return QString::number(timber(m)->EMC()); }, "15", "20"},
      {"laminate", Make<B, bool>(uret_TimberLaminateHorizontally, false, true),
       [=](M m) { return Flag(timber(m)->laminateHorizontally()); }, "no", "yes"},
      {"green", Make<B, bool>(uret_TimberRemainGreen, false, true),
       [=](M m) { return Flag(timber(m)->timberRemainGreen()); }, "no", "yes"},
      {"shaved", Make<B, bool>(uret_PoleShaved, true, false), [=](M m) { return Flag(timber(m)->poleShaved()); },
       "yes", "no"},
  };
  for (const SpanRow& row : rows) {
    SCOPED_TRACE(row.kind);
    // Made on span 2 of the Y axis of B1.
    Choose(b1, lat_YAxis, 1);
    std::unique_ptr<TCommand> command = row.make(job.get());
    // Read before either command call, as the reference for the X span that shares the name "2".
    const QString otherSpan = row.read(*Material(b1, true, 2));
    // B2 current, B1 shown on its X axis, first span.
    Choose(b1, lat_XAxis, 1);
    comp->setCurrentMember(b2);
    // Reverse runs without an Execute before it: the undo value was given when the command was
    // made and does not depend on an earlier run.
    command->Reverse(job.get());
    EXPECT_EQ(row.read(*Material(b1, false, 1)), QLatin1String(row.undone));
    EXPECT_EQ(Current(), QStringLiteral("B1"));
    EXPECT_EQ(b1->currentAxis(), lat_YAxis);
    EXPECT_EQ(b1->currentMemberSpan(), b1->GetMemberXYSpan(false, 1));
    // Reverse has just made the Y span current, so the selection is moved away again; otherwise
    // the axis check after Execute would pass even if Execute selected nothing.
    Choose(b1, lat_XAxis, 1);
    comp->setCurrentMember(b2);
    command->Execute(job.get());
    EXPECT_EQ(row.read(*Material(b1, false, 1)), QLatin1String(row.redone));
    EXPECT_EQ(b1->currentAxis(), lat_YAxis);
    // The X span of the same name is another span.
    EXPECT_EQ(row.read(*Material(b1, true, 2)), otherSpan);
    // The first row ends with the span as steel, while the rows after it edit timber values.
    Material(b1, false, 1)->setSpanMaterialType(smt_Timber);
  }
}

TEST_F(CompSpanEditCommands, SteelAndConcreteValuesGoToTheirOwnData) {
  Choose(b1, lat_XAxis, 2);
  VeskCompMaterialDataClass* m = Material(b1, true, 2);
  // The span is set to steel and then concrete because the rows read both kinds of data. It ends
  // as concrete, yet the steel rows still expect their values to be written.
  m->setSpanMaterialType(smt_Steel);
  m->setSpanMaterialType(smt_Concrete);
  const struct {
    VeskUndoRedoEditTypeSet kind;
    std::function<int()> read;
  } rows[] = {
      {uret_SteelNumberOf, [&] { return m->steelData()->numberOf(); }},
      {uret_SteelSpacing, [&] { return m->steelData()->spacing(); }},
      {uret_ConcreteNumberOf, [&] { return m->concreteData()->numberOf(); }},
      {uret_ConcreteSpacing, [&] { return m->concreteData()->spacing(); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.kind));
    VeskCompMemberSpanEditIntegerCommand command(job.get(), row.kind);
    command.SetUndoValue(1);
    command.SetRedoValue(2);
    command.Execute(job.get());
    EXPECT_EQ(row.read(), 2);
    command.Reverse(job.get());
    EXPECT_EQ(row.read(), 1);
  }
  const bool timberLaminated = m->timberData()->laminateHorizontally();
  VeskCompMemberSpanEditBooleanCommand laminate(job.get(), uret_SteelLaminateHorizontally);
  // The opposite of the present flag, so Execute has to change something. No undo value is needed,
  // as this command is not reversed.
  laminate.SetRedoValue(!m->steelData()->laminateHorizontally());
  laminate.Execute(job.get());
  EXPECT_EQ(m->steelData()->laminateHorizontally(), laminate.p_Redo);
  EXPECT_EQ(m->timberData()->laminateHorizontally(), timberLaminated);
}

TEST_F(CompSpanEditCommands, AFrameAlternativeEditsItsSourceMaterial) {
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  VeskCompMemberClass* alt = Add(QStringLiteral("F1a"), mt_CompFrameAltGeo, frame);
  Choose(alt, lat_XAxis, 1);
  VeskCompMemberSpanEditIntegerCommand command(job.get(), uret_TimberNumberOf);
  command.SetUndoValue(1);
  command.SetRedoValue(3);
  command.Execute(job.get());
  // The value lands on the frame's own material, not on a span: 3 there, while the alternative's
  // first span still reads 1. The alternative nevertheless stays the current mark.
  EXPECT_EQ(frame->materialData()->timberData()->numberOf(), 3);
  EXPECT_EQ(Material(alt, true, 1)->timberData()->numberOf(), 1);
  command.Reverse(job.get());
  EXPECT_EQ(frame->materialData()->timberData()->numberOf(), 1);
  EXPECT_EQ(Current(), QStringLiteral("F1a"));
}

TEST_F(CompSpanEditCommands, AMissingMarkOrSpanOrAnUnknownKindChangesNoValue) {
  Choose(b1, lat_XAxis, 2);
  VeskCompMemberSpanEditIntegerCommand renamed(job.get(), uret_TimberNumberOf);
  // 4 differs from the 1 that the spans hold, so a write to a wrong span would show.
  renamed.SetUndoValue(4);
  VeskCompMemberSpanEditIntegerCommand spanGone(job.get(), uret_TimberNumberOf);
  spanGone.SetUndoValue(4);
  VeskCompMemberSpanEditStringCommand unknown(job.get(), uret_Pitch);
  unknown.SetUndoValue(QStringLiteral("x"));

  // Only the X span loses the name "2"; the Y span still has it. A search that ignored the axis
  // would find that one and make B1 current instead of leaving B2.
  b1->GetMemberXYSpan(true, 2)->setName(QStringLiteral("9"));
  comp->setCurrentMember(b2);
  spanGone.Reverse(job.get());
  EXPECT_EQ(Current(), QStringLiteral("B2"));
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(Material(b1, true, i)->timberData()->numberOf(), 1);

  // The span gets its name back first, so that the mark name is the only thing missing for the
  // next command.
  b1->GetMemberXYSpan(true, 2)->setName(QStringLiteral("2"));
  b1->setMarkName(QStringLiteral("B9"));
  renamed.Reverse(job.get());
  EXPECT_EQ(Current(), QStringLiteral("B2"));
  EXPECT_EQ(Material(b1, true, 2)->timberData()->numberOf(), 1);

  b1->setMarkName(QStringLiteral("B1"));
  // Span 1 is made current so that the move to the recorded span 2 can be seen. Unlike a missing
  // mark or span, an unknown kind still changes the selection.
  b1->setCurrentMemberSpan(b1->GetMemberXYSpan(true, 1));
  unknown.Reverse(job.get());
  EXPECT_EQ(Current(), QStringLiteral("B1"));
  EXPECT_EQ(b1->currentMemberSpan(), b1->GetMemberXYSpan(true, 2));
}

}  // namespace comp_span_edit_test
