// The dialogs that edit the current mark in place, against the module
// window's undo stack, driven as a user would on the example job's B1: a
// span typed on the screen, then one edit in the dialog. OK leaves one step
// of its own, so the first Undo takes back the dialog's edit only and the
// second the span; Redo gives both back. Cancel leaves the mark's XML byte
// for byte and both stacks as they were. Without the dialog's step, Undo of
// the span would silently have put back the mark as it was before it, and
// the dialog's edit with it.
#include <QTest>

#include "CompCombinationDialogs.h"
#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "EventWaits.h"
#include "RestraintEditorTestSupport.h"
#include "SpanGeometryTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationEditor.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompMemberGridEditor.h"
#include "VeskCompMemberRestraintEditorForm.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskCompMemberSupportEditor.h"
#include "VeskCompSupport.h"
#include "VeskXMLWriter.h"

namespace {

using comp_mark_forms_test::CompMarkFormsFixture;
using span_geometry_test::FocusOn;
using comp_loads_test::TypeIntoCell;
using span_geometry_test::TypeInto;

class CompDialogUndoTest;

struct DialogCase {
  const char* name;
  // Opens the dialog on B1 as the window does, makes one edit in it and
  // closes it with OK or Cancel; true when it closed with OK.
  bool (*run)(CompDialogUndoTest& test, bool ok);
  // What the edit changes, as text.
  QString (*read)(const VeskCompMemberClass& b1);
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class CompDialogUndoTest : public CompMarkFormsFixture, public ::testing::WithParamInterface<DialogCase> {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    Settings()->systemData.NumberOfUndoRedoCopies = 10;
    Settings()->systemData.ConfirmToDelete = false;
    screen = OpenWindow();
    ASSERT_TRUE(screen);
    window->activateWindow();
    ASSERT_TRUE(WaitActive(window.get()));
    ASSERT_EQ(model->currentMember(), B1());
    VeskModuleUndoController().Clear();
  }
  VeskCompMemberClass* B1() const { return Mark(QStringLiteral("B1")); }
  // The span text typed over the screen's X-Axis box and left.
  void TypeSpan(const QString& text) {
    TypeInto(screen->spanGeometryEditor->ebXAxis, text);
    FocusOn(screen->spanGeometryEditor->ebPitch);
    ASSERT_EQ(B1()->BM_lengthXAxis(), text);
  }
  QString Xml() const {
    VeskXMLWriter w;
    B1()->SaveToXML(w);
    return w.text();
  }

 public:
  // Runs the dialog's edit and its close inside its modal loop; `accepted`
  // tells how it closed, `xmlAtClose` what it left of B1.
  template <class Form>
  void OnDialog(bool ok, void (*edit)(Form&)) {
    accepted = false;
    WhenDialogAppears<Form>([this, ok, edit](Form* form) {
      edit(*form);
      (ok ? form->btnOK : form->btnCancel)->click();
      accepted = form->result() == QDialog::Accepted;
      xmlAtClose = Xml();
    });
  }
  TFrameVeskCompComplexInputEditor* screen = nullptr;
  bool accepted = false;
  QString xmlAtClose;
};

// ---- the dialogs, each opened on the window's road

bool RunSupports(CompDialogUndoTest& t, bool ok) {
  VeskCompDialogRegistration row(VeskCompDialogSet::MemberSupports, CompMemberSupportsLauncher());
  t.OnDialog<TFormVeskCompMemberSupportEditor>(ok, [](TFormVeskCompMemberSupportEditor& d) {
    TypeIntoCell(d.FrameX->StringGrid, 2, sc_Distance, QStringLiteral("1500"));
    SaveReviewShot(&d, "comp_supports_editor_edited");
  });
  return RunCompDialog(VeskCompDialogSet::MemberSupports, *t.screen, t.screen->currentCompMember());
}
QString SupportDistances(const VeskCompMemberClass& m) {
  QStringList d;
  for (int i = 1; i <= m.GetNumberOfMemberXYSupports(true); ++i)
    d << QString::number(m.GetMemberXYSupport(true, i)->baseDistance());
  return d.join(u' ');
}

bool RunCombinations(CompDialogUndoTest& t, bool ok) {
  t.OnDialog<TFormVeskCompLoadCombinationEditor>(
      ok, [](TFormVeskCompLoadCombinationEditor& d) { d.btnAddCase->click(); });
  return RunCompLoadCombinationEditor(t.screen, t.screen->veskJob(), t.screen->jobModel(), t.screen->settings(),
                                      lat_XAxis, false, false);
}
QString BaseCases(const VeskCompMemberClass& m) { return QString::number(m.LCCollectionX()->numberOfLoadCases()); }

bool RunFactors(CompDialogUndoTest& t, bool ok) {
  VeskCompDialogRegistration row(VeskCompDialogSet::LoadCombinationFactors, CompLoadCombinationFactorsLauncher());
  t.OnDialog<TFormVeskCompLoadCombinationFactorsEditor>(
      ok, [](TFormVeskCompLoadCombinationFactorsEditor& d) {
        TypeIntoCell(d.StringGrid, 2, CompCombinationFactorsRules::fc_Ratio, QStringLiteral("250"));
      });
  return RunCompDialog(VeskCompDialogSet::LoadCombinationFactors, *t.screen, t.screen->currentCompMember());
}
QString SecondRatio(const VeskCompMemberClass& m) {
  return QString::number(m.LCFactorsCollection()->GetLoadCombinationFactors(2)->deflRatio());
}

bool RunGrid(CompDialogUndoTest& t, bool ok) {
  t.OnDialog<TFormVeskCompMemberGridEditor>(
      ok, [](TFormVeskCompMemberGridEditor& d) { d.ActionAddLeft->trigger(); });
  TFrameVeskCompMemberSpanGeometryEditor* frame = t.screen->spanGeometryEditor;
  frame->RefreshControls();
  EXPECT_TRUE(frame->ActionSetMemberGrid->isEnabled());
  frame->ActionSetMemberGrid->trigger();
  return t.accepted;
}
QString GridLines(const VeskCompMemberClass& m) { return QString::number(m.numberOfGridElements()); }

bool RunRestraints(CompDialogUndoTest& t, bool ok) {
  VeskCompDialogRegistration row(VeskCompDialogSet::MemberRestraints, RunCompMemberRestraintEditor);
  t.OnDialog<TFormVeskCompMemberRestraintEditor>(ok, [](TFormVeskCompMemberRestraintEditor& d) {
    restraint_editor_test::TypeSpacing(restraint_editor_test::TopFrame(&d, 0), QStringLiteral("1000"));
  });
  TFrameVeskCompMemberSpanGeometryEditor* frame = t.screen->spanGeometryEditor;
  t.screen->currentCompMember()->setValidToDraw(true);  // as its drawing leaves it
  frame->RefreshControls();
  EXPECT_TRUE(frame->ActionSetRestraints->isEnabled());
  frame->ActionSetRestraints->trigger();
  return t.accepted;
}
QString TopSpacing(const VeskCompMemberClass& m) {
  return m.GetMemberXYSpan(true, 1)->spanXRestraintData()->topData()->spacing();
}

const DialogCase kDialogs[] = {
    {"Supports", RunSupports, SupportDistances},
    {"LoadCombinations", RunCombinations, BaseCases},
    {"LoadCombinationFactors", RunFactors, SecondRatio},
    {"MemberGrid", RunGrid, GridLines},
    {"Restraints", RunRestraints, TopSpacing},
};

TEST_P(CompDialogUndoTest, OkIsOneUndoOfItsOwnAfterTheSpanEdit) {
  const DialogCase& c = GetParam();
  TypeSpan(QStringLiteral("2000 2000"));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  const QString before = c.read(*B1());

  ASSERT_TRUE(c.run(*this, true));
  const QString after = c.read(*B1());
  ASSERT_NE(after, before) << "the dialog's edit reached the mark";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 2) << "one step for the dialog";
  EXPECT_EQ(VeskModuleUndoController().redoCount(), 0);

  UndoRedo(true);
  EXPECT_EQ(c.read(*B1()), before) << "the dialog's edit taken back";
  EXPECT_EQ(B1()->BM_lengthXAxis(), QStringLiteral("2000 2000")) << "the span stays";
  UndoRedo(true);
  EXPECT_EQ(B1()->BM_lengthXAxis(), QStringLiteral("4000"));
  UndoRedo(false);
  EXPECT_EQ(B1()->BM_lengthXAxis(), QStringLiteral("2000 2000"));
  UndoRedo(false);
  EXPECT_EQ(c.read(*B1()), after) << "Redo gives the dialog's edit back";
}

TEST_P(CompDialogUndoTest, CancelLeavesTheMarkByteForByteAndBothStacks) {
  const DialogCase& c = GetParam();
  // History before the dialog: two spans typed and the second undone, so a
  // redo waits.
  TypeSpan(QStringLiteral("2000 2000"));
  TypeSpan(QStringLiteral("1000 3000"));
  UndoRedo(true);
  ASSERT_EQ(VeskModuleUndoController().redoCount(), 1);
  // New spans want their restraints confirmed; as once done, so that the
  // screen's refresh after a Cancel does not bring the restraint editor up.
  B1()->restraintData()->setIsDefined(true);
  const std::vector<const TCommand*> undo = span_geometry_test::UndoStack();
  const QString xml = Xml();
  const QString before = c.read(*B1());

  EXPECT_FALSE(c.run(*this, false));
  // As the dialog closed; the window then calculates the mark again.
  EXPECT_EQ(xmlAtClose, xml);
  EXPECT_EQ(c.read(*B1()), before);
  EXPECT_EQ(span_geometry_test::UndoStack(), undo);
  EXPECT_EQ(VeskModuleUndoController().redoCount(), 1);
  UndoRedo(false);
  EXPECT_EQ(B1()->BM_lengthXAxis(), QStringLiteral("1000 3000")) << "the waiting redo still runs";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CompDialogUndoTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
