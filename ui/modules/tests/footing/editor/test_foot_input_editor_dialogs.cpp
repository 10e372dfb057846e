// The dialogs the footing editor opens: the soil strata data editor from
// "Soil strata data" (Cancel leaves the footing model as it was, OK gives
// the soil list the soils the dialog left), and the mark forms of the
// footing for a new mark and a copy.
#include <QComboBox>
#include <QPushButton>

#include "DodeDizuCopyCurrentMember.h"
#include "DodeDizuCreateNewMember.h"
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuLoadCollectionEditor.h"
#include "DodeDizuLoadEditor.h"
#include "DodeDizuResultsViewer.h"
#include <QTableWidget>
#include "DodeDizuSoilStrataDataEditor.h"
#include "FootWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskXMLWriter.h"

namespace {

using namespace foot_window_test;

// The tests compare the model's saved XML from before and after a dialog, which catches a change
// anywhere in what is saved without naming the fields. Each dialog is modal, so its handler is set
// up before the click or call that opens it.
class FootEditorDialogsTest : public FootWindowFixture {
 protected:
  QString Xml() const {
    VeskXMLWriter w;
    foot->SaveToXML(w);
    return w.text();
  }
};

TEST_F(FootEditorDialogsTest, SoilStrataDataCancelledLeavesTheFootingModelAsItWas) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  ASSERT_TRUE(e.btnSetModelData->isEnabled());
  // Taken once the editor is open, so that nothing done on opening counts as a change made by the
  // dialog.
  const QString before = Xml();
  const int soils = e.cbSoilType->count();
  int shown = 0;
  WhenDialogAppears<TFormDodeDizuSoilStrataDataEditor>([&](TFormDodeDizuSoilStrataDataEditor* d) {
    ++shown;
    // A soil is added first, so that Cancel has something to throw away; cancelling an untouched
    // dialog would prove little.
    d->btnAdd->click();
    d->btnCancel->click();
  });
  e.btnSetModelData->click();
  // The handler must have run: had no dialog opened, the comparisons below would hold without
  // testing anything.
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Xml(), before);
  EXPECT_EQ(e.cbSoilType->count(), soils);
  // This compares pointers, not names: the footing must refer to the very soil the model now
  // holds, even if the list was rebuilt.
  EXPECT_EQ(f1->footSoil(), foot->soilStrataData()->GetSoil(1)) << "linked again";
}

TEST_F(FootEditorDialogsTest, SoilStrataDataAcceptedRefillsTheSoilListAndRecalculates) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  Load(f1, 50);
  TFrameDodeDizuInputEditor& e = Editor();
  const int soils = e.cbSoilType->count();
  WhenDialogAppears<TFormDodeDizuSoilStrataDataEditor>([&](TFormDodeDizuSoilStrataDataEditor* d) {
    d->btnAdd->click();
    SaveReviewShot(d, "foot_soil_strata_from_editor");
    d->btnOK->click();
  });
  e.btnSetModelData->click();
  // One soil was added in the dialog, so the list grows by one, while the footing's own choice
  // must survive the refilling.
  EXPECT_EQ(e.cbSoilType->count(), soils + 1);
  EXPECT_EQ(e.cbSoilType->currentText(), f1->footSoilName()) << "the footing's soil stays chosen";
  EXPECT_TRUE(f1->calculated());
}

TEST_F(FootEditorDialogsTest, NewMarkAndCopyOpenTheFootingForms) {
  Add(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  EXPECT_TRUE(e.hasNewMemberForm());
  EXPECT_TRUE(e.hasCopyMemberForm());
  int opened = 0;
  WhenDialogAppears<TFormDodeDizuCreateNewMember>([&](TFormDodeDizuCreateNewMember* d) {
    ++opened;
    d->btnCancel->click();
  });
  EXPECT_EQ(e.RunNewMemberForm(e.currentMember()), nullptr);
  // A second handler is set up for the second form. Both are cancelled, so each call gives a null
  // member and the model keeps its single mark.
  WhenDialogAppears<TFormDodeDizuCopyCurrentMember>([&](TFormDodeDizuCopyCurrentMember* d) {
    ++opened;
    d->btnCancel->click();
  });
  bool alternatives = true;
  EXPECT_EQ(e.RunCopyMemberForm(e.currentMember(), alternatives), nullptr);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(foot->numberOfMembers(), 1);
}

// Two applied load sets of 150 and 100 kN: the grid lists both.
TEST_F(FootEditorDialogsTest, LoadGroupsCancelledLeavesTheFootingAndRecalculatesIt) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  f1->setAutoSelect(true);
  for (double force : {150.0, 100.0}) {
    // Each force gets a load collection of its own, making two sets of one load and not one set of
    // two.
    DodeDizuAdditionalLoadClass* load = f1->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
    load->setForce(force);
    load->setUseGravityForce(true);
  }
  TFrameDodeDizuInputEditor& e = Editor();
  ASSERT_TRUE(e.btnAddLoadGroup->isEnabled());
  const QString before = Xml();
  int shown = 0;
  WhenDialogAppears<TFormDodeDizuLoadCollectionEditor>([&](TFormDodeDizuLoadCollectionEditor* d) {
    ++shown;
    SaveReviewShot(d, "foot_load_groups_from_editor");
    d->btnCancel->click();
  });
  e.btnAddLoadGroup->click();
  EXPECT_EQ(shown, 1);
  // The recalculation after Cancel must leave no trace in the saved model.
  EXPECT_EQ(Xml(), before);
  EXPECT_TRUE(f1->calculated()) << "recalculated however it closed";

  // "Edit load group..." of the grid opens the load editor on the row's set.
  ASSERT_TRUE(e.PanelMultiResult->isVisible());
  // Grid rows count from 0 and load collections from 1, so row 1 is collection 2, the 100 kN set.
  e.StringGrid->setCurrentCell(1, 1);
  // Called directly, so the test need not wait for the timer to act on the newly chosen row.
  e.Timer2Timer();
  // Both values start as the opposite of what is expected, so a load editor that never appears
  // fails the test.
  bool secondSet = false;
  LoadEditorTypeSet type = let_Additional;
  WhenDialogAppears<TFormDodeDizuLoadEditor>([&](TFormDodeDizuLoadEditor* d) {
    // The first half rules out a null current collection, which would equal a null second one and
    // pass by mistake.
    secondSet = f1->currentLoadCollection() && f1->currentLoadCollection() == f1->GetLoadCollection(2);
    type = d->editorType;
    d->btnCancel->click();
  });
  e.MenuItemEditLoadGroup->trigger();
  EXPECT_TRUE(secondSet) << "the row's load set is the one edited";
  EXPECT_EQ(type, let_Member);
  EXPECT_TRUE(f1->calculated());

  // "View detailed calcs" shows the calculation pages; Close redraws.
  int viewers = 0;
  WhenDialogAppears<TFormDodeDizuResultsViewer>([&](TFormDodeDizuResultsViewer* d) {
    ++viewers;
    SaveReviewShot(d, "foot_results_viewer_from_editor");
    d->btnClose->click();
  });
  ASSERT_TRUE(e.btnViewDetailedCalcs->isEnabled());
  e.btnViewDetailedCalcs->click();
  EXPECT_EQ(viewers, 1);
}

}  // namespace
