// The support material and base-plate dialogs on B4 of the example job (one
// 4,200 mm span pinned at both ends): what their lists offer, the choices
// written at once, OK as one step of the module's stack and Cancel leaving
// the mark byte for byte, opened from the table and from the supports editor.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include "CompMarkFormsTestSupport.h"
#include "CompSupportDialogsTestSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "SteelSupportGrade.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompAxialSupportMaterialDataEditor.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompMemberSupportEditor.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportDialogs.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSupportMaterialEditor.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskXMLWriter.h"

namespace {

using namespace comp_mark_forms_test;
using namespace comp_support_dialogs_test;

// The two Open helpers show a dialog without running it modally, so a test can work its controls
// and read the model between clicks. Tests that need a modal run, OK with its undo step or a
// dialog opened from an action, set a script with WhenDialogAppears first.
class SupportDialogsTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    b4 = Add(QStringLiteral("B4"));
    b4->compData.BM_lengthXAxis = QStringLiteral("4200");
    // The length was written straight into the mark's field as text, so the spans are rebuilt here
    // by hand. One entry of 4200 gives one span, and with it the X supports 1 and 2 that the tests
    // address.
    b4->RecalculateSpans(lat_XAxis);
    model->setCurrentMember(b4);
    VeskHeadlessMessages().clear();
    // Clearing comes last, after the setup has touched the mark, so that tests can compare
    // undoCount() with plain numbers such as 0 or 1.
    VeskModuleUndoController().Clear();
  }
  VeskMaterialCollectionClass* Libraries() const {
    // Precondition: the job's model is a VeskModelClass, since the material collections are
    // reached through that type.
    return dynamic_cast<VeskModelClass*>(road->model())->materialLibraries();
  }
  // Supports are numbered from 1 on each axis; x chooses the X supports, and false the Y supports.
  VeskCompMemberSupportClass* Support(int i, bool x = true) const { return b4->GetMemberXYSupport(x, i); }
  // B4's supports and their materials as a job file holds them.
  QString SupportsXml() const {
    // Narrower than FileText: it holds the supports alone, for comparisons where the rest of the
    // mark may rightly have changed, as after an Undo that lays out results again.
    VeskXMLWriter w;
    // The order is fixed, X supports, then Y, then the axial one, so two texts are equal when the
    // number of supports and their saved contents agree.
    for (bool x : {true, false})
      for (int i = 1; i <= b4->GetNumberOfMemberXYSupports(x); ++i) b4->GetMemberXYSupport(x, i)->SaveToXML(w);
    b4->axialMemberSupport()->SaveToXML(w);
    return w.text();
  }
  // The job file's text of the model.
  QString FileText() const {
    VeskXMLWriter w;
    model->SaveToXML(w);
    return w.text();
  }
  // The material dialog on a support of B4, shown, not run.
  std::unique_ptr<TFormVeskCompSupportMaterialEditor> OpenMaterial(VeskCompSupportClass* s) {
    // The dialog is not handed the support. It is made current here first, before InitialiseData,
    // and the axis flag is taken from the same support so that the two agree.
    CompCurrentParts().setCurrentMemberSupport(*b4, s);
    auto d = std::make_unique<TFormVeskCompSupportMaterialEditor>();
    d->xSet = s->onXAxis();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    // Lets the pending show and layout events run before a test reads the controls.
    QCoreApplication::processEvents();
    return d;
  }
  std::unique_ptr<TFormVeskCompAxialSupportMaterialDataEditor> OpenBasePlate() {
    auto d = std::make_unique<TFormVeskCompAxialSupportMaterialDataEditor>();
    // Unlike the material dialog, this one is given its data object directly, and before
    // InitialiseData. The pointer belongs to the mark's axial support, so a test that reads the
    // plate back sees what the dialog wrote.
    d->axialSupportMaterialData = b4->axialMemberSupport()->basePlateMaterialData();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  // A timber material the support list offers with a grade of name that
  // another offered material also has (in the same in-grade line).
  bool TwoTimbersSharingAGrade(TimberMaterialClass*& a, TimberMaterialClass*& b, QString& grade) const {
    // Tries the offered materials in ordered pairs and stops at the first match. The three output
    // arguments are written together on success and stay as the caller passed them when the result
    // is false.
    const QList<TimberMaterialClass*> list = TFormVeskCompSupportMaterialEditor::TimberMaterials(Libraries());
    for (TimberMaterialClass* x : list)
      for (TimberMaterialClass* y : list) {
        if (x == y) continue;
        // The shared grade must be the default of neither material. Otherwise a dialog that simply
        // fell back to the new material's default grade on a change would show the right name by
        // luck, and the test could not tell the difference.
        for (TimberGradeClass* g : TFormVeskCompSupportMaterialEditor::TimberGrades(x))
          for (TimberGradeClass* h : TFormVeskCompSupportMaterialEditor::TimberGrades(y))
            if (g->name() == h->name() && x->defaultGrade() != g && y->defaultGrade() != h) {
              a = x;
              b = y;
              grade = g->name();
              return true;
            }
      }
    return false;
  }

  VeskCompMemberClass* b4 = nullptr;
};

// ---- support material

TEST_F(SupportDialogsTest, TheTimberListOffersOnlyGlulamLvlRoundAndSawnTimber) {
  VeskTimberMaterialCollectionClass* timber = Libraries()->timberCollection();
  ASSERT_NE(timber, nullptr);
  // Kinds a support never bears on, among those it may.
  const TimberType others[] = {CST, MIB, MCL, PWB};
  // One material is added of each of four kinds, named by the number of its kind so that the names
  // differ, which gives the filter something to leave out.
  for (TimberType k : others) {
    TimberMaterialClass* m = timber->CreateAndAddMaterial();
    m->setName(QStringLiteral("Other ") + QString::number(int(k)));
    m->setTypeOfTimber(k);
  }
  const QList<TimberMaterialClass*> offered = TFormVeskCompSupportMaterialEditor::TimberMaterials(Libraries());
  ASSERT_FALSE(offered.isEmpty());
  int left = 0;
  // Walks the whole library, not just the added materials, and checks both directions: a listed
  // kind must be offered and another kind must not.
  for (int i = 1; i <= timber->numberOfMaterials(); ++i) {
    TimberMaterialClass* m = timber->GetMaterial(i);
    const TimberType k = m->typeOfTimber();
    const bool kind = k == GLB || k == LVL || k == RT || k == SST;
    EXPECT_EQ(offered.contains(m), kind) << m->name().toStdString();
    left += kind ? 0 : 1;
  }
  // Exactly the four materials added above are left out, so the example library itself brings none
  // of an unlisted kind.
  EXPECT_EQ(left, 4);
  // These two kinds have no material made for them here, so the filter is asked directly.
  for (TimberType k : {MIBCST, MTB}) EXPECT_FALSE(TFormVeskCompSupportMaterialEditor::TimberListed(k));
  // By name, whatever the library's order.
  for (int i = 1; i < offered.size(); ++i)
    EXPECT_LE(QString::compare(offered[i - 1]->name(), offered[i]->name(), Qt::CaseInsensitive), 0);
}

TEST_F(SupportDialogsTest, ASteelSupportOpensOnTheSteelPageAndTimberSwitchesItAtOnce) {
  VeskCompSupportMaterialClass* m = Support(1)->material();
  // The type is set before the dialog is made, because the opening page and the filled lists
  // follow from it.
  m->setMaterialType(smt_Steel);
  auto d = OpenMaterial(Support(1));
  EXPECT_EQ(d->windowTitle(), "Support material editor");
  EXPECT_EQ(d->pcMaterial->currentWidget(), d->tsSteel);
  EXPECT_TRUE(d->rbSteel->isChecked());
  EXPECT_EQ(d->cbMaterial->count(), 0) << "the timber list is filled only for a timber support";
  VeskSteelMaterialCollectionClass* steel = Libraries()->steelCollection();
  // A library without a steel collection is allowed for: the grade list is then expected to be
  // empty.
  EXPECT_EQ(d->cbSteelGrade->count(), steel ? steel->numberOfSupportGrades() : 0);

  // click() sends the button's clicked signal as a user's press does. The model is read while the
  // dialog is still open, which shows that the choice does not wait for OK; the timber list goes
  // from 0 entries to the full list at the same moment.
  d->rbTimber->click();
  EXPECT_EQ(m->materialType(), smt_Timber) << "switched at once";
  EXPECT_EQ(d->pcMaterial->currentWidget(), d->tsTimber);
  EXPECT_EQ(d->cbMaterial->count(), TFormVeskCompSupportMaterialEditor::TimberMaterials(Libraries()).size());
  d->rbSteel->click();
  EXPECT_EQ(m->materialType(), smt_Steel);
  d->rbConcrete->click();
  EXPECT_EQ(m->materialType(), smt_Concrete);
  EXPECT_EQ(d->pcMaterial->currentWidget(), d->tsConcrete);
  d->reject();
}

TEST_F(SupportDialogsTest, AMaterialChangeKeepsAGradeOfTheSameNameAndLine) {
  TimberMaterialClass *a = nullptr, *b = nullptr;
  QString grade;
  // Whether such a pair exists depends on the example library, so its absence skips the test
  // rather than failing it.
  if (!TwoTimbersSharingAGrade(a, b, grade)) GTEST_SKIP() << "no two offered materials share a grade";
  VeskCompSupportMaterialClass* m = Support(1)->material();
  m->setMaterialType(smt_Timber);
  m->setTimberMaterial(a);
  // The grade object comes from a's own list. Material b has a different object of the same name,
  // which is why the checks below compare name and in-grade line and not pointers.
  m->setTimberGrade(a->GetGradeByName(grade));
  auto d = OpenMaterial(Support(1));
  EXPECT_EQ(d->cbMaterial->currentText(), a->name());
  EXPECT_EQ(d->cbTimberGrade->currentText(), grade);
  Pick(d->cbMaterial, b->name());
  EXPECT_EQ(m->timberMaterial(), b);
  ASSERT_NE(m->timberGrade(), nullptr);
  EXPECT_EQ(m->timberGrade()->name(), grade);
  // The name alone would not settle it: a material may hold grades outside its current in-grade
  // line, and the kept grade must be from the line b uses.
  EXPECT_EQ(m->timberGrade()->useInGrade(), b->useInGrade());
  EXPECT_EQ(d->cbTimberGrade->currentText(), grade);
  // Every grade listed is of the material's own in-grade line.
  for (TimberGradeClass* g : TFormVeskCompSupportMaterialEditor::TimberGrades(b))
    EXPECT_EQ(g->useInGrade(), b->useInGrade());
  EXPECT_EQ(d->cbTimberGrade->count(), TFormVeskCompSupportMaterialEditor::TimberGrades(b).size());
  d->reject();
}

TEST_F(SupportDialogsTest, TheApplyBoxesFollowTheAxesAndOkCopiesToEverySupportAsOneUndo) {
  // With the same span on both axes a single box covers all supports, so the second box is hidden.
  // The labels naming an axis are tested further down, after this flag is cleared.
  ASSERT_TRUE(b4->applySameSpan());
  {
    auto d = OpenMaterial(Support(1));
    EXPECT_TRUE(d->chbApplyToAll1->isVisible());
    EXPECT_EQ(d->chbApplyToAll1->text(), "Apply to all supports");
    EXPECT_FALSE(d->chbApplyToAll2->isVisible());
    d->reject();
  }
  // The screen first: making it touches the marks.
  Editor();
  const QString before = SupportsXml();
  // RunCompDialog below is asked for a dialog set, not a function; this registration ties the real
  // material dialog to that set.
  VeskCompDialogRegistration table(VeskCompDialogSet::SupportMaterial, &RunCompSupportMaterialEditor);
  CompCurrentParts().setCurrentMemberSupport(*b4, Support(1));
  // The script has to be in place before RunCompDialog, which comes back once the dialog has been
  // closed.
  WhenDialogAppears<TFormVeskCompSupportMaterialEditor>([](TFormVeskCompSupportMaterialEditor* d) {
    d->rbSteel->click();
    d->chbApplyToAll1->setChecked(true);
    d->btnOK->click();
  });
  ASSERT_TRUE(RunCompDialog(VeskCompDialogSet::SupportMaterial, Editor(), b4));
  EXPECT_EQ(Support(1)->material()->materialType(), smt_Steel);
  EXPECT_EQ(Support(2)->material()->materialType(), smt_Steel) << "the box gave the other support the material";
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  // (The Undo lays the marks' results out again: the supports are compared.)
  EXPECT_EQ(SupportsXml(), before) << "one Undo takes the dialog and its copies back";

  // With separate spans the Y axis needs a length of its own, and its spans rebuilt, before
  // Support(1, false) has a support to give. From here the first box names the axis of the support
  // being edited and the second box the other axis.
  b4->compData.ApplySameSpan = false;
  b4->compData.BM_lengthYAxis = QStringLiteral("4200");
  b4->RecalculateSpans(lat_YAxis);
  auto y = OpenMaterial(Support(1, false));
  EXPECT_EQ(y->chbApplyToAll1->text(), "Apply to all Y supports");
  EXPECT_EQ(y->chbApplyToAll2->text(), "Apply to all X supports");
  y->reject();
  auto x = OpenMaterial(Support(1));
  EXPECT_EQ(x->chbApplyToAll1->text(), "Apply to all X supports");
  EXPECT_EQ(x->chbApplyToAll2->text(), "Apply to all Y supports");
  x->reject();
  // The second box reaches the other axis only; the first leaves it.
  Support(1)->material()->setMaterialType(smt_Concrete);
  // Traced: the source is X support 1, now concrete, with the first box clear and the second set.
  // The single 4,200 mm Y span has two supports, so 2 are written, and X support 2 keeps its
  // material.
  EXPECT_EQ(TFormVeskCompSupportMaterialEditor::ApplyToAll(*b4, *Support(1), true, false, true), 2);
  EXPECT_EQ(Support(1, false)->material()->materialType(), smt_Concrete);
  EXPECT_NE(Support(2)->material()->materialType(), smt_Concrete);
}

TEST_F(SupportDialogsTest, CancelAfterSwitchingTheTypeLeavesB4ByteForByte) {
  // The whole model's text is compared, because the dialog writes choices at once and Cancel must
  // put back the type switches, the grade and the orientation together.
  const QString file = FileText();
  auto d = OpenMaterial(Support(2));
  d->rbSteel->click();
  if (d->cbSteelGrade->count() > 1) Pick(d->cbSteelGrade, d->cbSteelGrade->itemText(1));
  d->rbConcrete->click();
  d->cbOrientation->setCurrentIndex(0);
  // setCurrentIndex does not send activated, which Qt keeps for a user's choice, so the signal is
  // sent by hand to make the dialog act on it.
  emit d->cbOrientation->activated(0);
  d->btnCancel->click();
  EXPECT_EQ(FileText(), file);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

// ---- base plate

TEST_F(SupportDialogsTest, TheBasePlateListsOfferSawnTimberAndFlatPlatesAndKeepEachChoice) {
  // This list is narrower than the support material's: sawn timber alone, where a support may also
  // take three other kinds.
  for (TimberMaterialClass* m : TFormVeskCompAxialSupportMaterialDataEditor::TimberMaterials(Libraries()))
    EXPECT_EQ(m->typeOfTimber(), SST);
  for (SteelMaterialClass* m : TFormVeskCompAxialSupportMaterialDataEditor::SteelMaterials(Libraries()))
    EXPECT_EQ(m->typeOfSteel(), MSF);
  VeskCompAxialSupportMaterialDataClass* plate = b4->axialMemberSupport()->basePlateMaterialData();
  plate->setMaterialType(smt_Timber);
  auto d = OpenBasePlate();
  EXPECT_EQ(d->windowTitle(), "Axial support base plate material data details editor");
  EXPECT_EQ(d->pcMain->currentWidget(), d->tsTimber);
  EXPECT_EQ(d->cbDepth->toolTip(), "Select a depth");
  EXPECT_EQ(d->cbSize->toolTip(), "Select steel size");
  const QList<TimberMaterialClass*> sawn = TFormVeskCompAxialSupportMaterialDataEditor::TimberMaterials(Libraries());
  if (sawn.size() < 1) GTEST_SKIP() << "no sawn timber";
  Pick(d->cbMaterialList, sawn.last()->name());
  EXPECT_EQ(plate->timber()->material(), sawn.last());
  const QString timberChoice = d->cbMaterialList->currentText();
  // The second depth is picked where there is one, so that getting it back later differs from a
  // list merely reset to its first entry.
  if (d->cbDepth->count() > 1) Pick(d->cbDepth, d->cbDepth->itemText(1));
  const QString depth = d->cbDepth->currentText();

  d->rbSteel->click();
  EXPECT_EQ(plate->materialType(), smt_Steel);
  EXPECT_EQ(d->pcMain->currentWidget(), d->tsSteel);
  // Going to steel and back makes the timber page show its choices again, so both lists must be
  // set from the stored plate.
  d->rbTimber->click();
  EXPECT_EQ(plate->materialType(), smt_Timber);
  EXPECT_EQ(d->cbMaterialList->currentText(), timberChoice) << "the earlier timber choice comes back";
  EXPECT_EQ(d->cbDepth->currentText(), depth);
  d->reject();
}

TEST_F(SupportDialogsTest, LengthTakesFinite10To600Only) {
  VeskCompAxialSupportMaterialDataClass* plate = b4->axialMemberSupport()->basePlateMaterialData();
  // 150 lies inside the range and matches no value typed below, so a refused entry that was stored
  // anyway would show.
  plate->setLength(150);
  auto d = OpenBasePlate();
  const QString message = QStringLiteral("The value for Length must be between 10 and 600.");
  // The first two lie just outside the limits. The others read as numbers in Qt, and nan is the
  // awkward one: nan < 10 and nan > 600 are both false, so a test written that way round would let
  // it pass.
  for (const char* bad : {"9.99", "600.01", "nan", "inf", "-inf"}) {
    VeskHeadlessMessages().clear();
    TypeAndLeave(d->ebLength, QLatin1String(bad));
    EXPECT_EQ(Messages(), QStringList{message}) << bad;
    EXPECT_EQ(plate->length(), 150) << bad;
    EXPECT_EQ(d->ebLength->text(), "150.00") << bad << ": the stored length is shown again";
  }
  // Both limits are themselves allowed: 10 and 600 are stored without a message.
  for (double good : {10.0, 600.0}) {
    VeskHeadlessMessages().clear();
    TypeAndLeave(d->ebLength, QString::number(good));
    EXPECT_TRUE(Messages().isEmpty()) << good;
    EXPECT_EQ(plate->length(), good);
  }
  EXPECT_TRUE(std::isfinite(plate->length()));
  d->reject();
}

TEST_F(SupportDialogsTest, WithoutSawnTimberTheTimberPageShowsDisabled) {
  VeskTimberMaterialCollectionClass* timber = Libraries()->timberCollection();
  // Counting down keeps the numbers still to be visited unchanged when a removal moves later
  // materials up. Counting up, removing number 3 would make number 4 the new 3, and the loop would
  // step over it.
  for (int i = timber->numberOfMaterials(); i >= 1; --i)
    if (timber->GetMaterial(i)->typeOfTimber() == SST) timber->RemoveMaterial(timber->GetMaterial(i));
  // The plate stays a timber one although no sawn timber is left, so the dialog must open on the
  // timber page with an empty list and its dependent boxes disabled.
  b4->axialMemberSupport()->basePlateMaterialData()->setMaterialType(smt_Timber);
  auto d = OpenBasePlate();
  EXPECT_EQ(d->cbMaterialList->count(), 0);
  EXPECT_EQ(d->pcMain->currentWidget(), d->tsTimber);
  EXPECT_FALSE(d->cbDepth->isEnabled());
  EXPECT_FALSE(d->cbWidth->isEnabled());
  EXPECT_FALSE(d->cbTimberGrade->isEnabled());
  d->reject();
}

TEST_F(SupportDialogsTest, BasePlateCancelFromTheSupportsEditorRestoresThePlateItOpenedOn) {
  VeskCompDialogRegistration keep(VeskCompDialogSet::AxialSupportBasePlate, &RunCompAxialSupportMaterialDataEditor);
  // There are two baselines: this one, taken before the supports editor exists, is for the
  // editor's own Cancel, and the file text taken once it is open is for the plate dialog's Cancel.
  const QString supports = SupportsXml();
  auto editor = std::make_unique<TFormVeskCompMemberSupportEditor>();
  editor->setInputEditor(&Editor());
  editor->InitialiseData(road->job(), road->model(), Settings());
  editor->show();
  QCoreApplication::processEvents();
  // (Reading a support back renumbers what only the undo stream holds: the
  // file's text is compared.)
  const QString before = FileText();
  // An X support is current: the plate's dialog must still snapshot the axial support.
  CompCurrentParts().setCurrentMemberSupport(*b4, Support(2));
  // Triggering a disabled action does nothing in Qt, so the script would not run and the checks on
  // Cancel would pass without testing it.
  ASSERT_TRUE(editor->FrameX->ActionAxialSupportBasePlate->isEnabled());
  VeskCompAxialSupportMaterialDataClass* plate = b4->axialMemberSupport()->basePlateMaterialData();
  const double length = plate->length();
  WhenDialogAppears<TFormVeskCompAxialSupportMaterialDataEditor>([](TFormVeskCompAxialSupportMaterialDataEditor* d) {
    // Clicks whichever type is not set, so the dialog makes a real change whatever the plate
    // started as.
    d->rbSteel->isChecked() ? d->rbTimber->click() : d->rbSteel->click();
    // 321 is within 10 to 600, so it is stored at once and Cancel has a written length to take
    // back.
    TypeAndLeave(d->ebLength, QStringLiteral("321"));
    d->btnCancel->click();
  });
  editor->FrameX->ActionAxialSupportBasePlate->trigger();
  // Cancel read the support back: its plate is a new object.
  plate = b4->axialMemberSupport()->basePlateMaterialData();
  EXPECT_EQ(plate->length(), length);
  EXPECT_EQ(FileText(), before) << "the plate's Cancel puts it back";
  // And a kept change inside the editor is the editor's one step only.
  WhenDialogAppears<TFormVeskCompAxialSupportMaterialDataEditor>([](TFormVeskCompAxialSupportMaterialDataEditor* d) {
    TypeAndLeave(d->ebLength, QStringLiteral("321"));
    d->btnOK->click();
  });
  editor->FrameX->ActionAxialSupportBasePlate->trigger();
  // The plate is fetched through the mark again, as pointers taken before a dialog may not outlive
  // it.
  EXPECT_EQ(b4->axialMemberSupport()->basePlateMaterialData()->length(), 321);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "nothing recorded before the editor's own OK";
  // The plate dialog's OK left 321 in the mark with no undo step, so the editor's Cancel must
  // restore it from what the editor itself kept on opening.
  editor->btnCancel->click();
  EXPECT_EQ(SupportsXml(), supports) << "the editor's Cancel takes the kept plate back too";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

}  // namespace
