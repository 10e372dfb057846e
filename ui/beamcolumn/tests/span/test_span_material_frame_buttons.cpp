// The span material frame's page buttons and menu entries with test
// dialogs in the launcher table: enabled by their rows, and opening them.
#include "ModalCloser.h"
#include "SpanMaterialFrameTestSupport.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMaterialDataTreatmentEditor.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMaterialTreatment.h"
#include "VeskTimberMaterialCollection.h"
#include "WidgetTestApp.h"

namespace span_material_test {
namespace {

using comp_window_test::TestDialog;

class SpanMaterialFrameButtonsTest : public SpanMaterialFrameFixture {
 protected:
  TFrameVeskCompMemberSpanMaterialEditor& PluggedFrame() {
    TFrameVeskCompMemberSpanMaterialEditor& f = Frame();
    f.sectionDialogs.editor = &Editor();
    f.RefreshData();
    // The user's timber.
    const int pine = f.cbMaterialList->findText(QStringLiteral("MGP Pine"));
    EXPECT_GE(pine, 0);
    f.cbMaterialList->setCurrentIndex(pine);
    emit f.cbMaterialList->activated(pine);
    Settle();
    validations = 0;
    return f;
  }
  static QPushButton* Button(TFrameVeskCompMemberSpanMaterialEditor& f, QWidget* page, const char* caption) {
    for (QPushButton* b : f.PageButtons(QString::fromLatin1(caption)))
      if (page->isAncestorOf(b)) return b;
    return nullptr;
  }
};

TEST_F(SpanMaterialFrameButtonsTest, AButtonOpensItsRegisteredDialogAndTheOthersStayDisabled) {
  Add(QStringLiteral("B4"));
  TestDialog holes(VeskCompDialogSet::MemberHoles, true);
  TFrameVeskCompMemberSpanMaterialEditor& f = PluggedFrame();
  ASSERT_EQ(f.pcMain->currentWidget(), f.tsTimber);
  QPushButton* button = Button(f, f.tsTimber, "Holes");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(Button(f, f.tsTimber, "Taper")->isEnabled());
  EXPECT_FALSE(Button(f, f.tsTimber, "Lamination")->isEnabled());
  button->click();
  EXPECT_EQ(holes.opened, 1);
  // OK without code 5 recorded: the host validates and recalculates.
  EXPECT_EQ(validations, 1);
  EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
}

// On the default libraries read from disk a timber mark's "Treatment" opens
// the hazard classes its library offers (AS 1604.1 H1 to H6), none ticked;
// H3 ticked stays. A treatment added to the list after is offered as well.
TEST_F(SpanMaterialFrameButtonsTest, ATimberMarkTakesAnyTreatmentItsLibraryHolds) {
  // The window's own dialog and list editor.
  VeskCompDialogRegistration dialog(VeskCompDialogSet::MaterialTreatment, &RunCompMaterialDataTreatmentEditor);
  RegisterLibraryEditor(VeskLibraryEditorSet::TimberTreatments, [this](QWidget* owner) {
    auto list = std::make_unique<QDialog>(owner);
    QTimer::singleShot(0, list.get(), [this, list = list.get()] {
      VeskTimberMaterialCollectionClass* timber = Libraries().timberCollection();
      timber->CreateAndAddTreatment()->setName(QStringLiteral("Termite shield"));
      timber->UpdateMaterialsTreatmentList();
      list->accept();
    });
    return list;
  });
  struct Unplug {
    ~Unplug() { RegisterLibraryEditor(VeskLibraryEditorSet::TimberTreatments, {}); }
  } unplug;
  VeskCompMemberClass* b4 = Add(QStringLiteral("B4"));
  TFrameVeskCompMemberSpanMaterialEditor& f = PluggedFrame();
  MemberSpanTimberDataClass* t = b4->GetMemberSpan(1)->materialData()->timberData();
  ASSERT_TRUE(t && t->material());
  QPushButton* treatment = Button(f, f.tsTimber, "Treatment");
  ASSERT_TRUE(treatment);
  EXPECT_TRUE(treatment->isEnabled());
  EXPECT_EQ(t->numberOfTreatments(), 0) << "none applied by default: nothing written for it";
  // The dialog's rows, "+" for a ticked one; the row given is ticked and OK.
  const auto open = [&](int tick) {
    QStringList rows;
    WhenDialogAppears<TFormVeskCompMaterialDataTreatmentEditor>([&rows, tick](TFormVeskCompMaterialDataTreatmentEditor* d) {
      for (int r = 0; r < d->StringGrid->rowCount(); ++r) {
        const QTableWidgetItem* name = d->StringGrid->item(r, 1);
        const QTableWidgetItem* apply = d->StringGrid->item(r, 2);
        rows << (name ? name->text() : QString()) + (apply && apply->checkState() == Qt::Checked ? "+" : "-");
      }
      if (tick >= 0) d->StringGrid->item(tick, 2)->setCheckState(Qt::Checked);
      SaveReviewShot(d, "timber-treatment-hazard-classes");
      d->btnOK->click();
    });
    treatment->click();
    return rows;
  };
  EXPECT_EQ(open(2), QStringList({"H1-", "H2-", "H3-", "H4-", "H5-", "H6-"}));
  EXPECT_TRUE(t->FindMaterialDataTreatmentByName(QStringLiteral("H3"))->toApply());
  EXPECT_FALSE(t->FindMaterialDataTreatmentByName(QStringLiteral("H2"))->toApply());

  // A library of an older database holds no treatment: the button is
  // greyed. Materials > Timber treatment list... then adds one: the list as
  // its OK leaves it (the list editor's own tests are in ui/common), then
  // what the window does after every library editor.
  VeskTimberMaterialCollectionClass* timber = Libraries().timberCollection();
  while (timber->numberOfTreatments() > 0) timber->RemoveTreatment(timber->GetTreatment(1));
  timber->UpdateMaterialsTreatmentList();
  b4->UpdateTreatmentList();
  f.RefreshData();
  ASSERT_EQ(t->numberOfTreatments(), 0);
  EXPECT_FALSE(treatment->isEnabled());
  EXPECT_EQ(RunLibraryEditor(VeskLibraryEditorSet::TimberTreatments, Editor(), nullptr), QDialog::Accepted);
  ASSERT_EQ(timber->numberOfTreatments(), 1);
  // The detailed screen's own material frame, refreshed by the edit.
  ASSERT_TRUE(Editor().materialEditor);
  QPushButton* onScreen = Button(*Editor().materialEditor, Editor().materialEditor->tsTimber, "Treatment");
  ASSERT_TRUE(onScreen);
  EXPECT_TRUE(onScreen->isEnabled());
  f.RefreshData();
  ASSERT_TRUE(treatment->isEnabled());
  EXPECT_EQ(open(0), QStringList({"Termite shield-"}));
  ASSERT_EQ(t->numberOfTreatments(), 1);
  EXPECT_TRUE(t->GetTreatment(1)->toApply());
}

TEST_F(SpanMaterialFrameButtonsTest, CurvedBeamOnOneSpanOnlyAndDynamicsWithApplyToAllSpans) {
  VeskCompMemberClass* m = Add(QStringLiteral("B4"));
  TestDialog curved(VeskCompDialogSet::CurvedBeam, true), dynamics(VeskCompDialogSet::NaturalFrequency, true);
  TFrameVeskCompMemberSpanMaterialEditor& f = PluggedFrame();
  EXPECT_TRUE(Button(f, f.tsTimber, "Curved beam")->isEnabled());
  EXPECT_TRUE(Button(f, f.tsTimber, "Dynamics")->isEnabled());
  m->compData.BM_lengthXAxis = QStringLiteral("2000 2000");
  m->RecalculateSpans(lat_XAxis);
  m->setApplyMaterialToAllSpans(false);
  f.RefreshData();
  EXPECT_FALSE(Button(f, f.tsTimber, "Curved beam")->isEnabled());
  EXPECT_FALSE(Button(f, f.tsTimber, "Dynamics")->isEnabled());
  f.chbApplyMaterialToAllSpans->click();
  ASSERT_TRUE(m->applyMaterialToAllSpans());
  EXPECT_TRUE(Button(f, f.tsTimber, "Dynamics")->isEnabled());
}

TEST_F(SpanMaterialFrameButtonsTest, AutomaticSelectionOffersItsRegisteredEntries) {
  Add(QStringLiteral("B4"));
  TestDialog single(VeskCompDialogSet::AutoSelect, true);
  TFrameVeskCompMemberSpanMaterialEditor& f = PluggedFrame();
  EXPECT_TRUE(f.btnAutoSelect->isEnabled());
  const QList<QAction*> entries = f.ppmAutoSelect->actions();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0]->text(), QStringLiteral("single..."));
  EXPECT_TRUE(entries[0]->isEnabled());
  EXPECT_FALSE(entries[1]->isEnabled());
  entries[0]->trigger();
  EXPECT_EQ(single.opened, 1);
  EXPECT_FALSE(f.MenuItemBuildUplSection->isEnabled());
}

}  // namespace
}  // namespace span_material_test

namespace span_material_test {
namespace {

TEST_F(SpanMaterialFrameButtonsTest, AFailedCalculationOnTheDetailedScreenOpensTheDialogOfTheFirstCode) {
  VeskCompMemberClass* m = Add(QStringLiteral("B4"));
  TestDialog crossing(VeskCompDialogSet::CrossingData, true), steelEditor(VeskCompDialogSet::SteelMaterialEditor, true);
  comp_window_test::TestCompEditor& editor = Editor();
  ASSERT_NE(editor.materialEditor, nullptr);
  // The crossing member data and the steel size fail their checks.
  m->validateInput = [](VeskCompMemberClass&) {
    RegisterInputWarning(6);
    RegisterInputWarning(23);
    return false;
  };
  editor.CalculateMember();
  EXPECT_EQ(crossing.opened, 1);
  EXPECT_EQ(steelEditor.opened, 0);
  EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);

  // Switched off, the next failure opens nothing.
  Settings()->systemData.AutoPopUpEditor = false;
  editor.CalculateMember();
  EXPECT_EQ(crossing.opened, 1);
  Settings()->systemData.AutoPopUpEditor = true;
}

}  // namespace
}  // namespace span_material_test
