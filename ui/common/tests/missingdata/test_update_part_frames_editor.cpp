// The part frames in a test host, and on the repair form: which controls a
// frame shows for its kind of part, and the form's tabs and icons as the
// part is repaired through the frame's own controls.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "FrameHostTestSupport.h"
#include "PartFramesTestSupport.h"
#include "VeskCompUpdateMaterialDataEditor.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskInputEditorCore.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"

namespace {

using namespace update_material_test;

// Builds members with chosen names missing from the library, opens either one update frame in a
// host or the whole repair form, and works it through its own buttons and lists. The checks read
// the widgets and, where it matters, the stored materials and the presenter behind them. The form
// tests go from the job's missing data to the tab it opens on, then to the icons after Update.
// Messages and undo steps live outside the fixture, so they are emptied before and after a test.
class PartFramesEditorTest : public FrameHostTest<PartFramesTest> {
 protected:
  void SetUp() override {
    FrameHostTest<PartFramesTest>::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }
  // The form goes first: it was handed plain pointers to the base fixture's job and settings and
  // must not outlive them. Messages and undo steps are cleared after it, so anything its
  // destruction leaves there goes too.
  void TearDown() override {
    form.reset();
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
    FrameHostTest<PartFramesTest>::TearDown();
  }
  std::unique_ptr<TFormVeskCompUpdateMissingData> form;
};

TEST_F(PartFramesEditorTest, BuildUpFrameShowsThePieceWithItsKindFixed) {
  VeskCompMemberClass* b1 = AddMember(QStringLiteral("B1"), 1, true);
  CompleteTimber(b1->GetMemberSpan(1)->materialData());
  MemberSpanTimberDataClass* t = b1->GetMemberSpan(1)->materialData()->timberData();
  // MGP Pine is in the library and Radiata Pine is not, so of the two pieces just the second is
  // faulty: hence a count of 1 and the item "ctm 2", counted from 1.
  NamePiece(t->CreateAndAddCompositeTimberData(), "MGP Pine", "MGP10", "90", "45");
  NamePiece(t->CreateAndAddCompositeTimberData(), "Radiata Pine", "MGP10", "90", "45");
  // False opens the frame for repair, listing parts whose names are missing. The facia test passes
  // true, for replacing complete data, and there the count text has no "faulty".
  TFrameVeskCompUpdateMaterialDataEditor& f = Frame(SpanBuildUpUpdateDescriptor(), false);
  EXPECT_EQ(f.labelNumMarks->text(), QStringLiteral("1 faulty composite material in current job"));
  ASSERT_EQ(f.lvAvaliableMarks->count(), 1);
  EXPECT_EQ(f.lvAvaliableMarks->item(0)->text(), QStringLiteral("B1 - (span 1 ctm 2)"));
  EXPECT_EQ(f.labelCurrentMark->text(), QStringLiteral("B1"));
  EXPECT_TRUE(f.rbTimber->isChecked());
  EXPECT_TRUE(f.rbTimber->isVisible());
  EXPECT_FALSE(f.rbTimber->isEnabled());
  EXPECT_FALSE(f.rbSteel->isEnabled());
  EXPECT_EQ(f.cbMaterialList->count(), 2) << "sawn softwood only";
  // Picking the material is enough for Update: the piece already asks for MGP10, 90 and 45, the
  // names the first piece finds under MGP Pine.
  Pick(f.cbMaterialList, "MGP Pine");
  EXPECT_TRUE(f.cbTimberDepth->isVisible());
  SaveReviewShot(&f, "missingdata_buildup_update");
  ASSERT_TRUE(f.btnUpdate->isEnabled());
  f.btnUpdate->click();
  // Zero takes the plural, one the singular. With nothing faulty left the caption and the name
  // still show the piece just repaired, and Update is off.
  EXPECT_EQ(f.labelNumMarks->text(), QStringLiteral("0 faulty composite materials in current job"));
  EXPECT_EQ(f.labelCurrentMark->text(), QStringLiteral("B1"));
  EXPECT_EQ(f.ebTimberMaterialName->text(), QStringLiteral("MGP Pine"));
  EXPECT_FALSE(f.btnUpdate->isEnabled());
}

TEST_F(PartFramesEditorTest, CopeFrameShowsTheKindsOnTimberSpansOnlyAndNoDimensions) {
  struct Case {
    const char* mark;
    void (*span)(VeskCompMaterialDataClass*);
    bool radios;
  };
  // Both spans get the same faulty steel cope, so a difference in the frame comes from the span's
  // own material. The order matters too: the rows of the list are matched to this array by index.
  const Case cases[] = {{"T1", &CompleteTimber, true}, {"S1", &CompleteSteel, false}};
  for (const Case& c : cases) {
    VeskCompMemberClass* m = AddMember(QString::fromLatin1(c.mark), 1, true);
    c.span(m->GetMemberSpan(1)->materialData());
    NameSet(Cope(m->GetMemberSpan(1), true, true), smt_Steel, "Angles Missing", "75x75x6", "300");
  }
  TFrameVeskCompUpdateMaterialDataEditor& f = Frame(CopeUpdateDescriptor(true), false);
  ASSERT_EQ(f.lvAvaliableMarks->count(), 2);
  for (int row = 0; row < 2; ++row) {
    const Case& c = cases[row];
    SCOPED_TRACE(c.mark);
    // Selecting a row in code does not raise itemClicked, so the signal is sent by hand to make
    // the frame load that span.
    emit f.lvAvaliableMarks->itemClicked(f.lvAvaliableMarks->item(row));
    EXPECT_EQ(f.labelCurrentMark->text(), QString::fromLatin1(c.mark) + QStringLiteral(" - (span 1)"));
    EXPECT_EQ(f.rbTimber->isVisible(), c.radios);
    EXPECT_EQ(f.rbSteel->isVisible(), c.radios);
    // Checked even on the steel span, where the button is hidden: its state follows the cope's
    // kind, whether or not the user may choose it.
    EXPECT_TRUE(f.rbSteel->isChecked());
    EXPECT_EQ(f.pcMissingMaterial->currentWidget(), f.tsMissingSteel);
    EXPECT_FALSE(f.ebTimberMaterialDepth->isVisible());
    EXPECT_FALSE(f.cbTimberDepth->isVisible());
    EXPECT_FALSE(f.chbReplaceDepth->isVisible());
  }
  // The icons of the listed spans are the copes': 3 while they lack names.
  EXPECT_EQ(f.presenter().itemMissing(), (std::vector<bool>{true, true}));
}

TEST_F(PartFramesEditorTest, MemberFaciaFrameHidesTheSteelGradeTick) {
  VeskCompMemberClass* w1 = AddMember(QStringLiteral("W1"), 1, false);
  CompleteTimber(w1->materialData());
  NameSet(Facia(w1->materialData()), smt_Steel, "Universal Beams", "310UB32.0", "300");
  Cantilever(w1);
  TFrameVeskCompUpdateMaterialDataEditor& f = Frame(MemberFaciaUpdateDescriptor(), true);
  EXPECT_EQ(f.labelNumMarks->text(), QStringLiteral("1 mark in current job"));
  EXPECT_TRUE(f.chbReplaceCode->isVisible());
  EXPECT_FALSE(f.chbReplaceGrade->isVisible());
  // Ticking the size replaces the grade as well: the record's ReplaceGrade is set and both lists
  // open, though the grade tick stays hidden. The record tells what will be replaced, not the
  // visible ticks.
  f.chbReplaceCode->click();
  EXPECT_TRUE(f.presenter().activeRecord().ReplaceGrade);
  EXPECT_FALSE(f.chbReplaceGrade->isVisible());
  EXPECT_TRUE(f.cbSteelSizes->isEnabled());
  EXPECT_TRUE(f.cbSteelGrade->isEnabled());
}

TEST_F(PartFramesEditorTest, AJobMissingOnlyCopeDataOpensOnItsEndAndTheIconsClearAfterTheUpdate) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("S1"), 1, true);
  VeskCompMemberSpanClass* s = m->GetMemberSpan(1);
  CompleteSteel(s->materialData());
  // The second argument picks the end: false here gives the cope of tab tsMemberSpanCopeTwo, while
  // true in the next test gives tsMemberSpanCopeOne. Just the material name is wrong; the size and
  // grade exist under Equal Angles.
  NameSet(Cope(s, false, true), smt_Steel, "Angles Missing", "75x75x6", "300");
  form = std::make_unique<TFormVeskCompUpdateMissingData>();
  form->InitialiseData(nullptr, job.get(), &settings);
  form->show();
  QApplication::processEvents();
  const int leaf = TFormVeskCompUpdateMissingData::leafIndex("tsMemberSpanCopeTwo");
  EXPECT_EQ(form->activeLeaf(), leaf);
  EXPECT_EQ(form->pcMain->tabText(form->pcMain->currentIndex()), QStringLiteral("Span"));
  // Icon 3 marks a tab with missing data and 1 a complete one, so the other end must show 1.
  EXPECT_EQ(form->imageIndexOf(form->leafSheet(leaf)), 3);
  EXPECT_EQ(form->imageIndexOf(form->leafSheet(TFormVeskCompUpdateMissingData::leafIndex("tsMemberSpanCopeOne"))), 1);
  TFrameVeskCompUpdateMaterialDataEditor* f = form->leafFrame(leaf);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->labelCurrentMark->text(), QStringLiteral("S1 - (span 1)"));
  Pick(f->cbMaterialList, "Equal Angles");
  EXPECT_EQ(f->cbSteelSizes->currentText(), QStringLiteral("75x75x6"));
  EXPECT_EQ(f->cbSteelGrade->currentText(), QStringLiteral("300"));
  SaveReviewShot(form.get(), "missingdata_form_cope_right");
  ASSERT_TRUE(f->btnUpdate->isEnabled());
  f->btnUpdate->click();
  QApplication::processEvents();
  // The cope was the job's one fault, so all leaves and groups must now be at 1, not just the tab
  // that was repaired.
  for (int i = 0; i < int(CompMissingDataLeaves().size()); ++i)
    EXPECT_EQ(form->imageIndexOf(form->leafSheet(i)), 1) << CompMissingDataLeaves()[size_t(i)].sheet;
  for (int g = 0; g < int(CompMissingDataGroups().size()); ++g)
    EXPECT_EQ(form->imageIndexOf(form->groupSheet(g)), 1) << CompMissingDataGroups()[size_t(g)].sheet;
  // Nothing left to show: no name reads as missing.
  EXPECT_EQ(f->labelCurrentMark->text(), QStringLiteral("No mark spans"));
  // A missing name shows in its label's text and style, so both have to return to plain.
  EXPECT_EQ(f->LabelOf(f->ebSteelMaterialName)->text(), QStringLiteral("Steel material name"));
  EXPECT_TRUE(f->LabelOf(f->ebSteelMaterialName)->styleSheet().isEmpty());
  SaveReviewShot(form.get(), "missingdata_form_cope_right_done");
}

// A timber span's timber cope that names a material the library lacks
// lights its tab as a steel one does, and one Update with apply-to-all
// repairs the same cope of every span.
TEST_F(PartFramesEditorTest, ATimberCopeMissingItsMaterialLightsItsTabAndIsRepairedForAllSpans) {
  std::vector<VeskCompCopeClass*> copes;
  for (const char* mark : {"T1", "T2"}) {
    VeskCompMemberClass* m = AddMember(QString::fromLatin1(mark), 1, true);
    CompleteTimber(m->GetMemberSpan(1)->materialData());
    VeskCompCopeClass* c = Cope(m->GetMemberSpan(1), true, true);
    NameSet(c, smt_Timber, "Cedar", "", "F17");
    ASSERT_TRUE(c->hasMissingData()) << mark;
    copes.push_back(c);
  }
  ASSERT_TRUE(comp->hasMissingMemberSpanCopeOneData());
  EXPECT_FALSE(comp->hasMissingMemberSpanCopeTwoData());
  form = std::make_unique<TFormVeskCompUpdateMissingData>();
  form->InitialiseData(nullptr, job.get(), &settings);
  form->show();
  QApplication::processEvents();
  const int leaf = TFormVeskCompUpdateMissingData::leafIndex("tsMemberSpanCopeOne");
  EXPECT_EQ(form->activeLeaf(), leaf);
  EXPECT_EQ(form->imageIndexOf(form->leafSheet(leaf)), 3);
  EXPECT_EQ(form->imageIndexOf(form->leafSheet(TFormVeskCompUpdateMissingData::leafIndex("tsMemberSpanCopeTwo"))), 1);
  TFrameVeskCompUpdateMaterialDataEditor* f = form->leafFrame(leaf);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->labelNumMarks->text(), QStringLiteral("2 faulty mark spans in current job"));
  // Apply-to-all is on without being ticked: T1 and T2 lack the same names, so one Update covers 2
  // spans.
  EXPECT_EQ(f->labelNumMarksToUpdate->text(), QStringLiteral("2 mark spans to be updated"));
  EXPECT_EQ(f->pcMissingMaterial->currentWidget(), f->tsMissingTimber);
  EXPECT_EQ(f->ebTimberMaterialName->text(), QStringLiteral("Cedar"));
  Pick(f->cbMaterialList, "Seasoned Softwood");
  Pick(f->cbTimberGrade, "F17");
  SaveReviewShot(form.get(), "missingdata_form_timber_cope_left");
  ASSERT_TRUE(f->btnUpdate->isEnabled());
  f->btnUpdate->click();
  QApplication::processEvents();
  for (VeskCompCopeClass* c : copes) {
    // Asserted before use, so an unrepaired cope ends the test rather than dereferencing null.
    ASSERT_TRUE(c->timberMaterial());
    EXPECT_EQ(c->timberMaterial()->name(), QStringLiteral("Seasoned Softwood"));
    ASSERT_TRUE(c->timberGrade());
    EXPECT_EQ(c->timberGrade()->name(), QStringLiteral("F17"));
    EXPECT_FALSE(c->hasMissingData());
  }
  EXPECT_EQ(form->imageIndexOf(form->leafSheet(leaf)), 1);
  EXPECT_FALSE(comp->hasMissingData());
}

}  // namespace
