// The variables pages of the detailed screen on B4 of the example job: a
// dimension variable that lays out B4's span, its refusals, its Undo and
// Redo with the span following, and the code rules of both lists.
#include <QTabWidget>

#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "CompVariablesRules.h"
#include "Variable.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskCompVariablesEditor.h"
#include "VeskMessages.h"

namespace {

using namespace comp_mark_forms_test;

// Ties B4's span to a dimension variable and checks that the span, the restraints and the undo
// stack agree after each change. B4WithLS1() must run first, as it sets editor and makes the span
// text name the variable. Changes then go in either through the grid, with TypeValue(), or
// straight through the page's rules. VariableBytes() saves the variables alone, so the span laid
// out from them is checked apart from it, with XSpan().
class CompVariablesEditorTest : public CompMarkFormsFixture {
 protected:
  // B4 with LS1 = 4200 mm and the span text "LS1", the dimension page shown.
  VeskCompMemberClass* B4WithLS1() {
    editor = OpenWindow();
    if (!editor) return nullptr;
    VeskCompMemberClass* b4 = MakeB4(editor);
    if (!b4) return nullptr;
    DimensionVariableClass* ls1 = b4->variables()->CreateAndAddDimensionVariable();
    ls1->setCode(LS1);
    ls1->setUnits(TDimensionUnits::mm_);
    ls1->setValue(4200);
    b4->setBM_lengthXAxis(QStringLiteral("LS1"));
    // The order matters: LS1 has its value before the span text names it, the spans are then
    // worked out from that text, and the restraints come last because they stand at the supports
    // the spans have placed.
    b4->RecalculateSpans(lat_XAxis);
    b4->RecalculateRestraints();
    // The variable was added to the model directly, so the screen is shown anew before its grid is
    // read or typed into.
    editor->ShowCurrentMember(0);
    editor->pcMain->setCurrentWidget(editor->Page(QStringLiteral("Dimension &Variables ")));
    QCoreApplication::processEvents();
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
    return Mark(QStringLiteral("B4"));
  }
  TFrameVeskCompVariablesEditor& Dimensions() { return *editor->dimensionVariablesEditor; }
  static double XSpan(const VeskCompMemberClass& m) {
    // Answers -1 unless there is exactly one span, a length no test expects, so a span list that
    // came out empty or split fails the comparison.
    return m.GetNumberOfMemberXYSpans(true) == 1 ? m.GetMemberXYSpan(true, 1)->baseLength() : -1;
  }
  // A restraint of the top flange list stands at B4's far support.
  static bool RestrainedAtEnd(const VeskCompMemberClass& m) {
    // Supports count from 1, so number n is the last one. With no supports, n > 0 stops the lookup
    // and the answer is false.
    const int n = m.GetNumberOfMemberXYSupports(true);
    return n > 0 && m.FindRestraint(1, m.GetMemberXYSupport(true, n)->node()->point(), 1.0) != nullptr;
  }
  QByteArray VariableBytes() {
    VeskMemoryStream stream;
    Mark(QStringLiteral("B4"))->variables()->SaveIt(stream);
    return stream.data();
  }
  void TypeValue(const QString& text) {
    comp_loads_test::TypeIntoCell(Dimensions().StringGrid, 1, vgc_Value, text);
    // Lets events posted by the edit run before the caller looks at the result.
    QCoreApplication::processEvents();
  }
  TFrameVeskCompComplexInputEditor* editor = nullptr;
};

TEST_F(CompVariablesEditorTest, AValueLaysTheSpanOutAgainAndUndoRedoTakeTheSpanWithIt) {
  VeskCompMemberClass* b4 = B4WithLS1();
  ASSERT_TRUE(b4);
  ASSERT_EQ(XSpan(*b4), 4200);
  ASSERT_TRUE(editor->pcMain->isTabEnabled(editor->pcMain->indexOf(editor->Page(QStringLiteral("Load Variables")))));
  EXPECT_EQ(Dimensions().StringGrid->CellText(0, vgc_Code), QStringLiteral("LS1"));
  EXPECT_EQ(Dimensions().StringGrid->CellText(0, vgc_Value), QStringLiteral("4200.00"));
  TypeValue(QStringLiteral("3600"));
  // Fetched again after the edit, and after each Undo and Redo below, so that no check reads
  // through a pointer from before the change.
  b4 = Mark(QStringLiteral("B4"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1) << "one variables command";
  EXPECT_EQ(XSpan(*b4), 3600);
  EXPECT_TRUE(RestrainedAtEnd(*b4)) << "the restraints follow the 3,600 mm span";
  SaveReviewShot(&Dimensions(), "comp_b4_dimension_variables");

  UndoRedo(true);
  b4 = Mark(QStringLiteral("B4"));
  EXPECT_DOUBLE_EQ(b4->variables()->GetDimensionVariable(1)->value(), 4200);
  // Undo has to do more than restore the variable's 4200: the span laid out from it must go from
  // 3600 back to 4200 as well.
  EXPECT_EQ(XSpan(*b4), 4200) << "the span follows the variable back";
  EXPECT_TRUE(RestrainedAtEnd(*b4));
  UndoRedo(false);
  b4 = Mark(QStringLiteral("B4"));
  EXPECT_DOUBLE_EQ(b4->variables()->GetDimensionVariable(1)->value(), 3600);
  EXPECT_EQ(XSpan(*b4), 3600);
}

TEST_F(CompVariablesEditorTest, RefusedValuesAndUnitsChangeNothing) {
  VeskCompMemberClass* b4 = B4WithLS1();
  ASSERT_TRUE(b4);
  const QByteArray before = VariableBytes();
  const QString invalid = CompVariablesRules::InvalidValueMessage();
  // 250000 mm is one span past the longest of 200000 mm; 4200 m is 4,200,000 mm.
  const QString limit = QStringLiteral("One of the spans is greater then the maximum allowable span of 200000.");
  struct Case {
    const char* value;
    // A reference, bound to the two strings declared above, which outlive the table.
    const QString& message;
  } cases[] = {{"abc", invalid}, {"nan", invalid}, {"inf", invalid}, {"250000", limit}};
  for (const Case& c : cases) {
    VeskHeadlessMessages().clear();
    EXPECT_FALSE(Dimensions().rules.SetValueText(1, QLatin1String(c.value))) << c.value;
    const QStringList shown = VeskHeadlessMessages().dialogs();
    // An ASSERT, because first() below must not be called on an empty list.
    ASSERT_EQ(shown.size(), 1) << c.value;
    // Only the opening of the message is compared, so further text may follow it.
    EXPECT_TRUE(shown.first().startsWith(c.message)) << c.value << ": " << shown.first().toStdString();
    EXPECT_EQ(VariableBytes(), before) << c.value;
  }
  // Typed into the cell as a user does: refused, the cell shows 4200.00.
  VeskHeadlessMessages().clear();
  TypeValue(QStringLiteral("250000"));
  EXPECT_EQ(VariableBytes(), before);
  EXPECT_EQ(Dimensions().StringGrid->CellText(0, vgc_Value), QStringLiteral("4200.00"));

  // Units: "kPa" would empty the span list, "m" makes 4200 a 4,200,000 mm span.
  const QStringList units = CompVariablesRules::UnitNames(b4->variables()->GetDimensionVariable(1));
  // SetUnit takes a position in this list. Pinning the names first makes sure that indexOf below
  // finds each unit and does not return -1.
  ASSERT_EQ(units, (QStringList{"degrees", "mm", "m", "kPa", "kN/m³", "none"}));
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(Dimensions().rules.SetUnit(1, units.indexOf(QStringLiteral("kPa"))));
  EXPECT_EQ(Dimensions().rules.message(), CompVariablesRules::UsedNotChangedMessage());
  EXPECT_FALSE(Dimensions().rules.SetUnit(1, units.indexOf(QStringLiteral("m"))));
  EXPECT_TRUE(Dimensions().rules.message().startsWith(limit));
  // The messages were cleared before the two refusals, so two dialogs means one for each.
  EXPECT_EQ(VeskHeadlessMessages().dialogs().size(), 2);
  EXPECT_EQ(VariableBytes(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "nothing pushed";
  EXPECT_EQ(XSpan(*Mark(QStringLiteral("B4"))), 4200);

  // 4.2 m is the same 4,200 mm span.
  EXPECT_TRUE(Dimensions().rules.SetValueText(1, QStringLiteral("4.2")));
  EXPECT_TRUE(Dimensions().rules.SetUnit(1, units.indexOf(QStringLiteral("m"))));
  EXPECT_EQ(XSpan(*Mark(QStringLiteral("B4"))), 4200);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 2);
}

TEST_F(CompVariablesEditorTest, AUsedVariableStaysAndNewCodesFollowTheList) {
  // Turns the delete question off, so that Delete is decided by the rules alone.
  Settings()->systemData.ConfirmToDelete = false;
  VeskCompMemberClass* b4 = B4WithLS1();
  ASSERT_TRUE(b4);
  CompVariablesRules& dims = Dimensions().rules;
  EXPECT_FALSE(dims.Delete(1));
  EXPECT_EQ(dims.message(), QStringLiteral("Selected variable has been used by the member and can not be deleted."));
  // SetCode takes a position in Codes(), not the code itself, hence the indexOf here and below.
  EXPECT_FALSE(dims.SetCode(1, CompVariablesRules::Codes(false).indexOf(LS2)));
  EXPECT_EQ(dims.message(), CompVariablesRules::UsedNotChangedMessage());

  // LW0 to LS3 used (LS1 already): the next is LS4 in mm.
  b4 = Mark(QStringLiteral("B4"));
  for (int c = LW0; c <= LS3; ++c) {
    // B4WithLS1() has already added LS1, and a second one would be a duplicate code.
    if (c == LS1) continue;
    DimensionVariableClass* v = b4->variables()->CreateAndAddDimensionVariable();
    v->setCode(Variables(c));
  }
  int row = dims.Add();
  // Row 14 follows from the 13 variables before it: LS1 from the setup and the 12 added in the
  // loop.
  ASSERT_EQ(row, 14);
  EXPECT_EQ(dims.CellText(row, vgc_Code), QStringLiteral("LS4"));
  EXPECT_EQ(dims.CellText(row, vgc_Unit), QStringLiteral("mm"));
  EXPECT_FALSE(dims.validEntry()) << "until the new variable has a value";
  EXPECT_FALSE(dims.CanAdd());
  EXPECT_TRUE(dims.SetValueText(row, QStringLiteral("0.5")));
  EXPECT_TRUE(dims.validEntry());
  // Add leaves an entry that is not valid until it has a value. setValidEntry(true) takes the
  // place of typing one, so that the loop can use up the LS codes.
  for (int c = LS5; c <= LS8; ++c) dims.Add(), dims.setValidEntry(true);
  row = dims.Add();
  EXPECT_EQ(dims.CellText(row, vgc_Code), QStringLiteral("AREA"));
  EXPECT_EQ(dims.CellText(row, vgc_Unit), QStringLiteral("mm^2"));
  // A width variable recoded to an area takes "mm^2".
  EXPECT_TRUE(dims.Delete(row));
  EXPECT_TRUE(dims.SetCode(14, CompVariablesRules::Codes(false).indexOf(LAREA)));
  EXPECT_EQ(dims.CellText(14, vgc_Unit), QStringLiteral("mm^2"));
  EXPECT_FALSE(dims.SetCode(14, CompVariablesRules::Codes(false).indexOf(LS3)));
  EXPECT_EQ(dims.message(), CompVariablesRules::CodeUsedMessage());

  // Load variables: the 14th code brings the message and Add goes off.
  editor->pcMain->setCurrentWidget(editor->Page(QStringLiteral("Load Variables")));
  TFrameVeskCompVariablesEditor& loads = *editor->loadVariablesEditor;
  for (int i = 1; i <= 13; ++i) {
    loads.btnAdd->click();
    QCoreApplication::processEvents();
    // The value makes the new row valid, which Add waits for. It is set through the rules and not
    // typed into the grid, so UpdateActions() is called to bring the button up to date for the
    // next pass.
    loads.rules.SetValueText(i, QString::number(i));
    loads.UpdateActions();
  }
  EXPECT_EQ(loads.rules.CellText(13, vgc_Code), QStringLiteral("SL2"));
  EXPECT_EQ(loads.rules.CellText(1, vgc_Unit), QStringLiteral("kPa"));
  VeskHeadlessMessages().clear();
  ASSERT_TRUE(loads.btnAdd->isEnabled());
  loads.btnAdd->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{CompVariablesRules::AllUsedMessage()});
  // The message does not stop the click: the last code, SL3, is still added as row 14.
  EXPECT_EQ(loads.rules.CellText(14, vgc_Code), QStringLiteral("SL3"));
  loads.rules.SetValueText(14, QStringLiteral("1"));
  loads.UpdateActions();
  // Row 14 has its value by now, so an unfinished entry cannot be what turns Add off; there is no
  // code left to give.
  EXPECT_FALSE(loads.btnAdd->isEnabled());
  SaveReviewShot(&loads, "comp_b4_load_variables");
}

}  // namespace
