// The steel build-up editor and its node editor on a 310UB40.4 span,
// driven as a user drives them, and the composite Ixx they show.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "HoleEditorTestSupport.h"
#include "MemberSpanCompositeSteelData.h"
#include "MemberSpanMSFlatSteelData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "ModalCloser.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskCompBuildUpRules.h"
#include "VeskCompSectionBuildUpEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskCompSteelSectionBuildUpEditor.h"
#include "VeskCompSteelSectionBuildUpNodeEditor.h"
#include "VeskCompTimberSectionBuildUpEditor.h"
#include "BracingRegistration.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskMaterialNode.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace {

using namespace hole_editor_test;
using BR = VeskCompBuildUpRules;
using SteelDialog = TFormVeskCompSteelSectionBuildUpEditor;

// Gives the tests a 6000 long steel span, mark B1, in 310UB40.4 with the published properties
// forced onto its size, so that the hand-worked Ixx figures hold.
class SteelBuildUpTest : public SpanEndsFixture {
 protected:
  void SetUp() override {
    SpanEndsFixture::SetUp();
    // The first test clicks the delete button without arranging an answer to a confirmation, so
    // confirming is switched off for the fixture.
    Settings()->systemData.ConfirmToDelete = false;
    // Ties the build-up dialog to its launcher for as long as the fixture lives; the tests that go
    // through RunCompDialog or the frame's entry depend on it.
    row = std::make_unique<VeskCompDialogRegistration>(VeskCompDialogSet::SteelSectionBuildUp,
                                                       &RunCompSteelSectionBuildUpEditor);
    MakeB1(QStringLiteral("6000"), smt_Steel);
    UseSteelSize(QStringLiteral("310UB40.4"));
    // The published properties (the library works its own out from the
    // section's dimensions: Ixx 86.42 x 10^6 there).
    SteelMaterialSizeClass* s = Steel()->materialSize();
    s->setCsa(5210);
    s->setIxx(86.4);
    s->setZxx(568);
    // Depth is checked, not set: the centroid used in the hand figures takes d - I/Z, so another
    // depth would shift the expected Ixx.
    ASSERT_EQ(s->depth(), 304);
    Steel()->SetToRedraw();
    Settled();
  }
  // Looked up through the span on every call, so a test reads the span's present steel data and
  // not a pointer kept from earlier.
  MemberSpanSteelDataClass* Steel() const { return span->materialData()->steelData(); }
  std::unique_ptr<VeskCompDialogRegistration> row;
};

// 310UB40.4 (A 5210 mm^2, Ixx 86.4 x 10^6 mm^4, Zx 568 x 10^3 mm^3, d 304);
// its centroid as the build-up takes it: min(I/Z, d - I/Z) = min(152.11,
// 151.89) = 151.89 mm. A flat B 200, D 20 with its bottom at Y -20 has its
// centroid at -10 and A = 4000:
//   NA = (5210 x 151.89 - 4000 x 10) / 9210 = 81.58 mm,
//   I = 86.4e6 + 5210 x 70.31^2 + 200 x 20^3 / 12 + 4000 x 91.58^2
//     = 86.4e6 + 25.76e6 + 0.13e6 + 33.55e6 = 145.83 x 10^6 mm^4.
TEST_F(SteelBuildUpTest, FlatsAreAddedNamedSizedAndCountedInTheComposite) {
  SteelDialog d;
  Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Steel section build up editor"));
  ASSERT_EQ(d.steelData, Steel());
  TVeskCellGrid* g = d.StringGridMSFlatSections;
  // With no flats the grid still shows one row, a placeholder, and there is nothing to copy.
  EXPECT_TRUE(g->IsPlaceholderRow(0));
  EXPECT_FALSE(d.btnCopyFlat->isEnabled());
  EXPECT_EQ(d.LabelIxx->text(), QStringLiteral("86.40x10^6 mm^4"));
  d.btnAddFlat->click();
  ASSERT_EQ(Steel()->numberOfMSFlatSteelData(), 1);
  EXPECT_EQ(g->CellText(0, BR::FlatName), QStringLiteral("MS flat section 1"));
  // 100 x 20: CSA 2000, Ixx 100 x 20^3 / 12 = 66,667 mm^4 = 0.067 x 10^6.
  EXPECT_EQ(g->CellText(0, BR::FlatCSA), QStringLiteral("2000"));
  EXPECT_EQ(g->CellText(0, BR::FlatIxx), QStringLiteral("0.067"));
  EXPECT_FALSE(g->IsCellEditable(0, BR::FlatCSA));

  // The three edits together make the worked example. With D 20 and its bottom at Y -20, the
  // flat's top lies at 0, against the underside of the section. The edits reach the span's data
  // while the dialog is still open, as the Steel()->Ixx() check shows.
  TypeCell(g, 0, BR::FlatB, QStringLiteral("200"));
  TypeCell(g, 0, BR::FlatD, QStringLiteral("20"));
  TypeCell(g, 0, BR::FlatY, QStringLiteral("-20"));
  EXPECT_TRUE(Told().isEmpty()) << Told().join('|').toStdString();
  EXPECT_EQ(d.LabelIxx->text(), QStringLiteral("145.83x10^6 mm^4"));
  EXPECT_NEAR(Steel()->Ixx(), 145.8346, 0.001);
  EXPECT_TRUE(std::isfinite(Steel()->Ixx()));
  SaveReviewShot(&d, "steel_build_up_2d");

  // A flat the section's Ixx would not count is not taken.
  TypeCell(g, 0, BR::FlatB, QStringLiteral("600"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for B must be between 1 and 499.")});
  // A refused value must leave the data as it was: B stays at the 200 typed before.
  EXPECT_EQ(Steel()->GetMSFlatSteelData(1)->b(), 200);
  // Drops the refused text and empties the message list. Told() is compared with a complete list
  // further down, so a message left over would fail the next check.
  g->CancelEditing();
  VeskHeadlessMessages().clear();
  TypeCell(g, 0, BR::FlatD, QStringLiteral("0"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for D must be between 1 and 499.")});
  g->CancelEditing();
  VeskHeadlessMessages().clear();
  // 12.5 is a small value, yet X refuses it. The test counts the messages and leaves the wording
  // open.
  TypeCell(g, 0, BR::FlatX, QStringLiteral("12.5"));
  EXPECT_EQ(Told().size(), 1);
  g->CancelEditing();
  VeskHeadlessMessages().clear();
  EXPECT_EQ(d.LabelIxx->text(), QStringLiteral("145.83x10^6 mm^4"));

  // Names 1 and 3: the next is 2; a copy takes the next free number.
  d.btnAddFlat->click();
  d.btnAddFlat->click();
  d.StringGridMSFlatSections->SelectCell(1, BR::FlatName);
  // Brings the buttons into line with the new selection first, because Qt's click() does nothing
  // on a disabled button.
  d.UpdateActions();
  d.btnDeleteFlat->click();
  ASSERT_EQ(Steel()->numberOfMSFlatSteelData(), 2);
  EXPECT_EQ(Steel()->GetMSFlatSteelData(2)->name(), QStringLiteral("MS flat section 3"));
  d.btnAddFlat->click();
  EXPECT_EQ(Steel()->GetMSFlatSteelData(3)->name(), QStringLiteral("MS flat section 2"));
  g->SelectCell(0, BR::FlatName);
  d.UpdateActions();
  // The names in use are now 1, 3 and 2, so the copy of row 0 becomes number 4 while keeping that
  // row's B, D, Y and E.
  d.btnCopyFlat->click();
  MemberSpanMSFlatSteelDataClass* copy = Steel()->GetMSFlatSteelData(4);
  EXPECT_EQ(copy->name(), QStringLiteral("MS flat section 4"));
  EXPECT_EQ(copy->b(), 200);
  EXPECT_EQ(copy->d(), 20);
  EXPECT_EQ(copy->y(), -20);
  EXPECT_EQ(copy->e(), 200000);

  // Names compare exactly.
  TypeCell(g, 3, BR::FlatName, QStringLiteral("MS flat section 1"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The name 'MS flat section 1' already exists in the list.")});
  g->CancelEditing();
  VeskHeadlessMessages().clear();
  TypeCell(g, 3, BR::FlatName, QStringLiteral("ms FLAT section 1"));
  EXPECT_TRUE(Told().isEmpty());
  EXPECT_EQ(copy->name(), QStringLiteral("ms FLAT section 1"));
  // A lone blank counts as no name at all.
  TypeCell(g, 3, BR::FlatName, QStringLiteral(" "));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("No name has been entered.")});
  g->CancelEditing();
  d.reject();
}

TEST_F(SteelBuildUpTest, ASectionPieceTakesItsMaterialsFirstSizeAndGrade) {
  // The name is chosen to sort ahead of the others, so this material is entry 0 of the drop-down
  // picked below.
  SteelMaterialClass* empty = Libraries().steelCollection()->CreateAndAddMaterial();
  empty->setName(QStringLiteral("Aaa no sizes"));
  empty->setTypeOfSteel(UB);
  SteelDialog d;
  Open(d);
  d.btnAddSection->click();
  ASSERT_EQ(Steel()->numberOfCompositeSteelData(), 1);
  MemberSpanCompositeSteelDataClass* piece = Steel()->GetCompositeSteelData(1);
  EXPECT_EQ(piece->name(), QStringLiteral("Composite section 1"));
  TVeskCellGrid* g = d.StringGridSteelSections;
  // A material without sizes empties the size and the grade.
  PickCell(g, 0, SteelDialog::ColMaterial, 0);
  EXPECT_EQ(piece->material(), empty);
  EXPECT_EQ(piece->materialSize(), nullptr);
  EXPECT_EQ(piece->materialGrade(), nullptr);
  EXPECT_EQ(g->CellText(0, SteelDialog::ColSize), QStringLiteral("missing"));
  EXPECT_EQ(g->CellText(0, SteelDialog::ColGrade), QStringLiteral("missing"));
  // Universal Beams: its first size and that size's first set grade.
  SteelMaterialClass* ub = Steel()->material();
  // The drop-down lists materials by name without regard to case, which need not be the library's
  // order. The lambda repeats that sort to find the entry to pick and is called on the spot.
  PickCell(g, 0, SteelDialog::ColMaterial, [&] {
    QStringList names;
    for (int i = 1; i <= Libraries().steelCollection()->numberOfMaterials(); ++i)
      names << Libraries().steelCollection()->GetMaterial(i)->name();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return int(names.indexOf(ub->name()));
  }());
  EXPECT_EQ(piece->material(), ub);
  EXPECT_EQ(piece->materialSize(), ub->GetSize(1));
  EXPECT_TRUE(piece->materialGrade() && piece->materialGrade()->isSet());
  // One past the upper limit. Section pieces have this narrower range for X, while a flat's X
  // takes far larger numbers, as the rules test at the end shows.
  TypeCell(g, 0, SteelDialog::ColX, QStringLiteral("1001"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for X must be between -1000 and 1000.")});
  g->CancelEditing();
  d.reject();
}

// The node editor: a flat's corner moved onto a corner of the UB, by
// exactly the blue point minus the red one.
TEST_F(SteelBuildUpTest, TheNodeEditorMovesAPieceOntoAnotherAndCancelPutsItBack) {
  const std::string before = Xml();
  // The handler has to be in place before the dialog is opened further down: RunCompDialog returns
  // once the dialog has closed, so the steps in here run during that call.
  WhenDialogAppears<SteelDialog>([&](SteelDialog* d) {
    d->btnAddFlat->click();
    MemberSpanMSFlatSteelDataClass* flat = Steel()->GetMSFlatSteelData(1);
    // One visit to the node editor: sets red and blue, translates, then leaves by OK or Cancel.
    // Its handler too is set up before the button that opens the editor is clicked.
    auto drive = [&](bool ok) {
      WhenDialogAppears<TFormVeskCompSteelSectionBuildUpNodeEditor>([&, ok](TFormVeskCompSteelSectionBuildUpNodeEditor* n) {
        MemberSpanSteelDataClass* s = Steel();
        s->RefreshData();
        ASSERT_GT(s->numberOfNodes(), 0);
        // Nodes are numbered from 1 through the whole build-up, the main section's first. The
        // first node of the flat is therefore mainNodes + 1, which the two NodeOwner checks
        // confirm before the test relies on it.
        const int mainNodes = s->materialSize()->numberOfNodes();
        ASSERT_GT(mainNodes, 0);
        ASSERT_EQ(BR::NodeOwner(*s, 1), s);
        ASSERT_EQ(BR::NodeOwner(*s, mainNodes + 1), flat);
        // Red on the main section: no translation.
        n->pbMainClicked(1);
        n->ActionSetRedNodeExecute();
        n->pbMainClicked(mainNodes + 1);
        n->ActionSetBlueNodeExecute();
        n->UpdateActions();
        EXPECT_FALSE(n->ActionTranslateRedToBlue->isEnabled());
        // Red on the flat, blue on the section's top left corner.
        int top = 1;
        // Finds the highest node and, among nodes within 1e-3 of that height, the leftmost. Of two
        // nodes at Y 304 with X -80 and 80, the one at -80 is taken.
        for (int i = 1; i <= mainNodes; ++i) {
          const VeskMaterialNodeClass* a = s->GetNode(i);
          const VeskMaterialNodeClass* t = s->GetNode(top);
          if (a->Y() > t->Y() + 1e-3 || (std::abs(a->Y() - t->Y()) <= 1e-3 && a->X() < t->X())) top = i;
        }
        n->pbMainClicked(mainNodes + 1);
        n->ActionSetRedNodeExecute();
        n->pbMainClicked(top);
        n->ActionSetBlueNodeExecute();
        EXPECT_EQ(n->redNode(), mainNodes + 1);
        EXPECT_EQ(n->blueNode(), top);
        ASSERT_TRUE(n->ActionTranslateRedToBlue->isEnabled());
        // The offset is worked out before the move, since afterwards the two nodes coincide. The
        // assertion below rules out a zero offset, with which the position checks would pass
        // without any move.
        const double dx = double(s->GetNode(top)->X()) - double(s->GetNode(mainNodes + 1)->X());
        const double dy = double(s->GetNode(top)->Y()) - double(s->GetNode(mainNodes + 1)->Y());
        ASSERT_TRUE(dx != 0 || dy != 0);
        const double x0 = flat->x(), y0 = flat->y();
        SaveReviewShot(n, "node_editor_red_blue");
        n->ActionTranslateRedToBlueExecute();
        EXPECT_DOUBLE_EQ(flat->x(), x0 + dx);
        EXPECT_DOUBLE_EQ(flat->y(), y0 + dy);
        // Nodes count from 1, so 0 means none chosen. A translation uses up both choices, and the
        // action is disabled again.
        EXPECT_EQ(n->redNode(), 0);
        EXPECT_EQ(n->blueNode(), 0);
        EXPECT_FALSE(n->ActionTranslateRedToBlue->isEnabled());
        // The moved flat's corner now lies on the section's node.
        s->RefreshData();
        EXPECT_NEAR(s->GetNode(mainNodes + 1)->X(), s->GetNode(top)->X(), 1e-3);
        EXPECT_NEAR(s->GetNode(mainNodes + 1)->Y(), s->GetNode(top)->Y(), 1e-3);
        ok ? n->btnOK->click() : n->btnCancel->click();
      });
      d->btnEditNode->click();
    };
    const double x0 = flat->x(), y0 = flat->y();
    // Cancel comes first, so that the second visit starts from the same position and makes the
    // same move for OK to keep.
    drive(false);
    EXPECT_EQ(flat->x(), x0) << "Cancel puts the flat back";
    EXPECT_EQ(flat->y(), y0);
    drive(true);
    EXPECT_NE(flat->x() == x0 && flat->y() == y0, true) << "OK keeps the move";
    // The cell shows the position rounded to a whole number, while the flat itself keeps the exact
    // sum.
    EXPECT_EQ(d->StringGridMSFlatSections->CellText(0, BR::FlatX), QString::number(qRound64(flat->x())));
    EXPECT_FALSE(Steel()->drawNodes());
    // Cancelling the outer dialog also discards the move accepted in the node editor: the XML
    // matches the start and nothing is added to the undo stack.
    d->btnCancel->click();
  });
  EXPECT_FALSE(RunCompDialog(VeskCompDialogSet::SteelSectionBuildUp, Editor(), b1));
  EXPECT_EQ(Xml(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(SteelBuildUpTest, OkIsOneStepOnTheWindowsStackThroughTheFramesEntry) {
  const std::string before = Xml();
  WhenDialogAppears<SteelDialog>([&](SteelDialog* d) {
    d->btnAddFlat->click();
    // D is left alone because a new flat is already 20 thick; B and Y are enough to reach the
    // 145.8346 worked out above.
    TypeCell(d->StringGridMSFlatSections, 0, BR::FlatB, QStringLiteral("200"));
    TypeCell(d->StringGridMSFlatSections, 0, BR::FlatY, QStringLiteral("-20"));
    d->btnOK->click();
  });
  VeskCompSpanSectionDialogs dialogs;
  dialogs.editor = &Editor();
  dialogs.jobModel = road->model();
  dialogs.settings = Settings();
  ASSERT_TRUE(dialogs.Enabled(CompSectionButton::BuildUpSection));
  ASSERT_TRUE(dialogs.Run(CompSectionButton::BuildUpSection));
  EXPECT_NEAR(Steel()->Ixx(), 145.8346, 0.001);
  // Adding the flat and typing two cells count as one undo step, and undoing it restores the XML
  // exactly.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Xml(), before);
}

// A framing plan's span material, no mark's, opened as the plan's material
// editor opens it: over a plain window, its own section edited and put
// back, the current mark B1 and the window's stack left alone. The built-up
// Ixx is the hand figure above (310UB40.4 with a 200 x 20 flat below it).
TEST_F(SteelBuildUpTest, AMaterialOfNoMarkIsPutBackOnCancelAndKeptOnOk) {
  RegisterBracingClasses();
  auto made = std::make_unique<VeskBracingModelClass>(road->model());
  // The pointer is taken before ownership passes to the job's model, which keeps the bracing model
  // alive from then on.
  VeskBracingModelClass* bracing = made.get();
  bracing->LoadCommonCollections(bracing, QString(), false, nullptr, nullptr);
  road->model()->setModuleModel(jm_Bracing, std::move(made));
  ASSERT_TRUE(bracing->bracingLibrary());
  // In the job's library, where the restored section finds its sizes again.
  VeskDraftSpanMaterialDataClass* plan = bracing->bracingLibrary()->CreateAndAddSpanMaterialData();
  plan->setName(QStringLiteral("Joists"));
  plan->setSpanMaterialType(smt_Steel);
  ASSERT_TRUE(plan->steelData());
  // The plan shares B1's material, size and grade objects, so the published properties set in the
  // fixture apply here and the same hand figure holds.
  plan->steelData()->setMaterial(Steel()->material());
  plan->steelData()->setMaterialSize(Steel()->materialSize());
  plan->steelData()->setMaterialGrade(Steel()->materialGrade());
  auto planXml = [&] {
    VeskXMLWriter w;
    plan->SaveToXML(w);
    return w.text().toStdString();
  };
  const std::string mark = Xml(), opened = planXml();
  QWidget owner;
  owner.show();
  // Cancel runs first and must leave no flat behind, otherwise the OK pass would not end with the
  // single flat asserted after the loop.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    // The checks inside the handler count for nothing if no dialog opens, so this flag proves that
    // one did.
    bool shown = false;
    WhenDialogAppears<SteelDialog>([&](SteelDialog* d) {
      shown = true;
      EXPECT_EQ(d->steelData, plan->steelData());
      EXPECT_EQ(d->parentWidget(), &owner);
      d->btnAddFlat->click();
      TypeCell(d->StringGridMSFlatSections, 0, BR::FlatB, QStringLiteral("200"));
      TypeCell(d->StringGridMSFlatSections, 0, BR::FlatY, QStringLiteral("-20"));
      if (const QByteArray dir = qgetenv("ZURI_SCREENSHOT_DIR"); ok && !dir.isEmpty())
        d->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/plan_material_steel_build_up.png"));
      ok ? d->btnOK->click() : d->btnCancel->click();
    });
    EXPECT_EQ(RunCompSectionBuildUpEditorOver(&owner, road->job(), road->model(), Settings(), plan), ok);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Xml(), mark) << "the current mark is not the one edited";
    // Holds after OK as well: a change to the plan's material is kept without a step on this undo
    // stack.
    EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
    EXPECT_EQ(plan->steelData()->materialSize(), Steel()->materialSize());
    if (!ok) EXPECT_EQ(planXml(), opened);
  }
  ASSERT_EQ(plan->steelData()->numberOfMSFlatSteelData(), 1);
  EXPECT_NEAR(plan->steelData()->Ixx(), 145.8346, 0.001);
  EXPECT_TRUE(plan->steelData()->isComposite());

  // Timber opens the timber dialog on the material's timber.
  plan->setSpanMaterialType(smt_Timber);
  ASSERT_TRUE(plan->timberData());
  // Taken after the switch to timber, so that the comparison below measures the dialog's effect
  // and not the change of type.
  const std::string timber = planXml();
  bool shown = false;
  WhenDialogAppears<TFormVeskCompTimberSectionBuildUpEditor>([&](TFormVeskCompTimberSectionBuildUpEditor* d) {
    shown = true;
    EXPECT_EQ(d->timberData, plan->timberData());
    d->btnAddSolid->click();
    EXPECT_EQ(plan->timberData()->numberOfSolidTimberData(), 1);
    d->btnCancel->click();
  });
  EXPECT_FALSE(RunCompSectionBuildUpEditorOver(&owner, road->job(), road->model(), Settings(), plan));
  EXPECT_TRUE(shown);
  EXPECT_EQ(planXml(), timber);

  // Concrete has no build-up: nothing opens.
  plan->setSpanMaterialType(smt_Concrete);
  EXPECT_FALSE(RunCompSectionBuildUpEditorOver(&owner, road->job(), road->model(), Settings(), plan));
  // A null material is accepted and answered with false, like concrete.
  EXPECT_FALSE(RunCompSectionBuildUpEditorOver(&owner, road->job(), road->model(), Settings(), nullptr));
}

TEST(BuildUpRules, FlatCellsOnlyTakeWhatTheSectionCounts) {
  MemberSpanSteelDataClass data(nullptr);
  MemberSpanMSFlatSteelDataClass* f = data.CreateAndAddMSFlatSteelData();
  f->setName(QStringLiteral("A"));
  // The cases run in order on one flat, so accepted values stay. B goes to 499, refuses 500, goes
  // to 1 and refuses 0.5, ending at 1; E refuses 0 and ends at 210000. X takes the lowest 32-bit
  // integer, while 3000000000 lies above the highest, 2147483647, and is refused for Y.
  const struct {
    int column;
    const char* text;
    bool taken;
  } cases[] = {{BR::FlatB, "499", true},        {BR::FlatB, "500", false}, {BR::FlatB, "1", true},
               {BR::FlatB, "0.5", false},       {BR::FlatD, "nan", false}, {BR::FlatD, "-3", false},
               {BR::FlatE, "0", false},         {BR::FlatE, "210000", true}, {BR::FlatX, "-2147483648", true},
               {BR::FlatY, "3000000000", false}, {BR::FlatY, "inf", false}};
  // SetFlatCell returns the message for the user, so an empty result means the text was taken.
  for (const auto& c : cases)
    EXPECT_EQ(BR::SetFlatCell(data, *f, c.column, QLatin1String(c.text)).isEmpty(), c.taken) << c.column << " " << c.text;
  EXPECT_EQ(f->b(), 1);
  EXPECT_EQ(f->e(), 210000);
  EXPECT_EQ(BR::IxxLabel(145.8346), QStringLiteral("145.83x10^6 mm^4"));
}

}  // namespace
