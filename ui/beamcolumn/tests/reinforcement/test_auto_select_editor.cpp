// The automatic size selection dialog driven as a user does: its settings
// grid and limits, OK running the search, what the mark and the module
// window's undo stack keep, the message when nothing passes, and Cancel in
// the middle of a search.
#include <QDir>
#include <QFile>
#include <QTest>

#include "AutoSizeSearchTestSupport.h"
#include "FormVeskCompAutoSelectEditor.h"
#include "TimberWebbedBeamCode.h"
#include "VeskUndoRedo.h"

using namespace auto_size_test;

namespace {

class AutoSelectEditorTest : public AutoSizeFixture {
 protected:
  std::unique_ptr<TFormVeskCompAutoSelectEditor> Open() {
    auto form = std::make_unique<TFormVeskCompAutoSelectEditor>();
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    QApplication::processEvents();
    return form;
  }
  QString LibraryFile() const {
    return QDir(Settings()->dataBaseSystemPath()).filePath(model->GetCommonDataFileName());
  }
  QByteArray LibraryBytes() const {
    // A file that cannot be opened reads as empty bytes, so a library not yet on disk can be
    // compared too.
    QFile file(LibraryFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static QStringList Shown() { return VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog); }
  // The bytes of the mark's own material and of every span's.
  QByteArray SpanMaterials() {
    VeskCompMemberClass* m = Mark(QStringLiteral("B1"));
    QByteArray bytes = Bytes(m->materialData());
    // The spans hold material data of their own next to the mark's, and a search that restored
    // only one of the two would go unnoticed without this loop.
    for (int i = 1; i <= m->numberOfMemberSpans(); ++i) bytes += Bytes(m->GetMemberSpan(i)->materialData());
    return bytes;
  }
};

}  // namespace

TEST_F(AutoSelectEditorTest, ShowsTheSettingsOfTheKindAndEditsThemInPlace) {
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), "Auto select editor");
  EXPECT_EQ(form->kind(), ast_Timber);
  ASSERT_EQ(form->Frame->StringGrid->DataRowCount(), 4);
  EXPECT_EQ(form->Frame->StringGrid->CellText(0, 1), "Depth");
  EXPECT_EQ(form->Frame->StringGrid->CellText(3, 1), "Number of");
  EXPECT_TRUE(form->btnOK->isEnabled());
  EXPECT_FALSE(form->Frame->gbNumberOf->isHidden());
  EXPECT_EQ(form->Frame->seMaxNumberOf->maximum(), 6) << "sawn timber of up to 6 pieces";
  EXPECT_FALSE(form->Frame->seMinDepth->isEnabled()) << "\"Apply all\" is set by default";
  // Clearing "all" is what opens the limits for editing; the value set next must arrive in the
  // setup at once, without OK.
  form->Frame->cbAllDepth->click();
  EXPECT_FALSE(form->autoSelect()->allDepth());
  EXPECT_TRUE(form->Frame->seMinDepth->isEnabled());
  form->Frame->seMinDepth->setValue(90);
  EXPECT_EQ(form->autoSelect()->minDepth(), 90);
  // "Width" moves above "Depth".
  form->Frame->StringGrid->SelectCell(1, 2);
  form->Frame->btnMoveUp->click();
  EXPECT_EQ(form->Frame->StringGrid->CellText(0, 1), "Width");
  EXPECT_EQ(form->autoSelect()->GetAutoSelectItem(1)->selectType(), asit_TimberWidth);
  form->Frame->btnSelectAll->click();
  EXPECT_TRUE(form->Frame->StringGrid->CellChecked(2, 2));
  SaveReviewShot(form.get(), "comp_auto_select_editor");
  // Cancel puts the settings back.
  form->btnCancel->click();
  // Read from the library and not from the dialog: limits, order and ticks must all be back at the
  // defaults the fixture set.
  const VeskCompAutoSelectClass* setup = compLibrary->GetAutoSelectByType(ast_Timber);
  EXPECT_TRUE(setup->allDepth());
  EXPECT_EQ(setup->minDepth(), 20);
  EXPECT_EQ(setup->GetAutoSelectItem(1)->selectType(), asit_TimberDepth);
  EXPECT_FALSE(setup->GetAutoSelectItem(2)->apply());
}

TEST_F(AutoSelectEditorTest, OKKeepsThePassingSizeAsOneStepOnTheWindowsStack) {
  // Zxx of 190 x 45 = 45 x 190² / 6 = 270,750 mm³, the first depth the fake
  // passes.
  passes = [](const VeskCompMemberClass& m) { return Zxx(m) >= 270750 - 1e-6; };
  Apply(ast_Timber, {asit_TimberDepth});
  const QByteArray before = MarkBytes();
  const int undos = VeskModuleUndoController().undoCount();
  const QByteArray saved = LibraryBytes();
  auto form = Open();
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(form->outcome(), VeskCompAutoSizeSearch::aso_Passed);
  // The library also has 240 and 290, but the search ends at the first pass and never calculates
  // them.
  EXPECT_EQ(tried, QStringList({"70x45", "90x45", "120x45", "140x45", "190x45"}));
  EXPECT_EQ(SizeOf(*b1), "190x45");
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_NE(LibraryBytes(), saved) << "the modified library is saved on OK";
  ASSERT_EQ(VeskModuleUndoController().undoCount(), undos + 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(MarkBytes(), before) << "one Undo takes the search back";
}

TEST_F(AutoSelectEditorTest, NothingPassingTellsTheUserAndPutsTheSpanMaterialsBack) {
  // Called before the snapshot, because it puts the mark on another material.
  ThreeStepsOfThree();
  passes = [](const VeskCompMemberClass&) { return false; };
  const QByteArray before = SpanMaterials();
  const int undos = VeskModuleUndoController().undoCount();
  auto form = Open();
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(form->outcome(), VeskCompAutoSizeSearch::aso_NonePassed);
  EXPECT_EQ(tried.size(), 27) << "3 depths x 3 widths x 3 counts, each once";
  // The ends of the list show the limits at work: it starts at the smallest depth and width with
  // one piece and ends at 120 x 70 in three pieces. The material's 140 lies above the maximum
  // depth and is not tried.
  EXPECT_EQ(tried.first(), "70x35");
  EXPECT_EQ(tried.last(), "120x70/3");
  EXPECT_EQ(Shown(), QStringList({"No size passed the design checks; the member keeps its section."}));
  EXPECT_EQ(SpanMaterials(), before) << "byte for byte";
  EXPECT_EQ(SizeOf(*Mark(QStringLiteral("B1"))), "140x70");
  // The search wrote 27 combinations into the mark, yet after putting the materials back it must
  // not leave an empty undo step.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), undos) << "nothing kept, nothing to undo";
}

TEST_F(AutoSelectEditorTest, CancelInTheMiddleOfASearchPutsSettingsAndMarkBackAndSavesNothing) {
  passes = [](const VeskCompMemberClass&) { return false; };
  const QByteArray before = MarkBytes();
  const int undos = VeskModuleUndoController().undoCount();
  const QByteArray saved = LibraryBytes();
  auto form = Open();
  // The user's own settings for this search: depth alone.
  form->Frame->btnUnselectAll->click();
  form->Frame->StringGrid->SelectCell(0, 2);
  QTest::keyClick(form->Frame->StringGrid, Qt::Key_Space);
  ASSERT_TRUE(form->autoSelect()->GetAutoSelectItem(1)->apply());
  // Replaces the fixture's callback after the dialog is open, since the new one presses that
  // dialog's Cancel.
  engine.onCalculate = [&](VeskCompMemberClass& m) {
    tried << SizeOf(m);
    m.setCalculationStatus(cst_CalculationFailed);
    // Cancel arrives from inside a calculation, while OK's click is still running the search. The
    // equality makes it a single press, at the third combination.
    if (tried.size() == 3) form->btnCancel->click();
  };
  // The click returns only when the search has ended, so result and outcome can be read straight
  // away.
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(form->outcome(), VeskCompAutoSizeSearch::aso_Cancelled);
  EXPECT_EQ(tried, QStringList({"70x45", "90x45", "120x45"})) << "stops after the combination in hand";
  EXPECT_FALSE(compLibrary->GetAutoSelectByType(ast_Timber)->GetAutoSelectItem(1)->apply()) << "settings back";
  EXPECT_EQ(MarkBytes(), before);
  EXPECT_EQ(LibraryBytes(), saved) << "nothing saved";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), undos);
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(AutoSelectEditorTest, WithoutSettingsOfTheKindOKStaysDisabled) {
  // A library without setups: nothing to search.
  auto library = std::make_unique<VeskCompCommonDataCollectionClass>(model);
  // The pointer is taken before the library is moved into the model, which puts it in place of the
  // one from SetUp.
  compLibrary = library.get();
  model->setCommonDataCollection(std::move(library));
  auto form = Open();
  EXPECT_FALSE(form->autoSelect());
  EXPECT_FALSE(form->btnOK->isEnabled());
}

// A webbed beam searched by "Code" alone: the codes are tried in the
// library's order and the search stops at the third, the first the fake
// passes; the mark keeps that code.
TEST_F(AutoSelectEditorTest, AWebbedBeamSearchedByCodeStopsAtTheFirstPassingCode) {
  auto* libraries = dynamic_cast<VeskMaterialCollectionClass*>(road->model()->materialCollection());
  TimberMaterialClass* webbed = libraries->timberCollection()->CreateAndAddMaterial();
  webbed->setName(QStringLiteral("Webbed beams"));
  webbed->setTypeOfTimber(PWB);
  TimberWebbedBeamCodeClass* last = nullptr;
  for (const char* name : {"W200", "W300", "W400", "W500"}) {
    // The loop leaves the last code, W500, in "last". The mark starts there, so ending on W400
    // shows that the search moved it.
    last = webbed->CreateAndAddWebbedBeamCode();
    last->setName(QLatin1String(name));
  }
  MemberSpanTimberDataClass* t = b1->materialData()->timberData();
  t->setMaterial(webbed);
  t->setMaterialCode(last);
  // The search kind follows the mark's material; without this change the setup prepared below
  // would not be the one the dialog uses.
  ASSERT_EQ(b1->autoSelectType(), ast_ITimber);
  Apply(ast_ITimber, {asit_TimberICode});
  QStringList codes;
  engine.onCalculate = [&codes](VeskCompMemberClass& m) {
    const ManufacturedCodeClass* code = m.materialData()->timberData()->materialCode();
    codes << (code ? code->name() : QStringLiteral("<none>"));
    // W500 would pass as well. That it is missing from the list of tried codes shows that the
    // search stopped at the first pass.
    if (codes.last() != QLatin1String("W400") && codes.last() != QLatin1String("W500"))
      m.setCalculationStatus(cst_CalculationFailed);
  };
  auto form = Open();
  EXPECT_EQ(form->kind(), ast_ITimber);
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(form->outcome(), VeskCompAutoSizeSearch::aso_Passed);
  EXPECT_EQ(codes, QStringList({"W200", "W300", "W400"}));
  // Read from the mark found by name after the dialog has finished, so it checks what was kept and
  // not what was last tried.
  const ManufacturedCodeClass* kept = Mark(QStringLiteral("B1"))->materialData()->timberData()->materialCode();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->name(), "W400");
}
