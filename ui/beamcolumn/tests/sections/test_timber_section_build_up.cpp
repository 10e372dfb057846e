// The timber build-up dialog on the 130 x 400 glulam span: sawn timber
// pieces only, rectangular pieces named and sized as the steel flats.
#include <QLabel>
#include <QPushButton>

#include "HoleEditorTestSupport.h"
#include "MemberSpanCompositeTimberData.h"
#include "MemberSpanSolidTimberData.h"
#include "ModalCloser.h"
#include "VeskCompBuildUpRules.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskCompTimberSectionBuildUpEditor.h"
#include "WidgetTestApp.h"

namespace {

using namespace hole_editor_test;
using BR = VeskCompBuildUpRules;
using TimberDialog = TFormVeskCompTimberSectionBuildUpEditor;

// Drives the timber build-up dialog on the fixture's span, first opened directly and then through
// the span section dialogs. SetUp registers the dialog's launcher before each test, and Timber()
// gives the span's own timber data, so the effect of a click is read from the model and not only
// from the grids. One test works through the buttons, cell editors and messages. The other
// compares the job's XML before and after Cancel.
class TimberBuildUpTest : public HoleFixture {
 protected:
  void SetUp() override {
    HoleFixture::SetUp();
    row = std::make_unique<VeskCompDialogRegistration>(VeskCompDialogSet::TimberSectionBuildUp,
                                                       &RunCompTimberSectionBuildUpEditor);
  }
  MemberSpanTimberDataClass* Timber() const { return span->materialData()->timberData(); }
  std::unique_ptr<VeskCompDialogRegistration> row;
};

TEST_F(TimberBuildUpTest, PiecesAreSawnTimberAndRectanglesNamedFromTheirBase) {
  TimberDialog d;
  Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Timber section build up editor"));
  // The dialog must hold the span's own object: the counts and pieces below are read through
  // Timber() after clicks in the dialog.
  ASSERT_EQ(d.timberData, Timber());
  // Both labels: the stored 130 x 400^3 / 12 = 693.33 x 10^6 mm^4, and
  // the composite value the timber data does not work out.
  EXPECT_TRUE(d.LabelIxx->text().endsWith(QStringLiteral("x10^6 mm^4")));
  EXPECT_TRUE(d.LabelIxxc->isVisibleTo(&d));
  EXPECT_EQ(d.LabelIxxc->text(), QStringLiteral("Ixxc: not checked"));
  d.btnAddSection->click();
  ASSERT_EQ(Timber()->numberOfCompositeTimberData(), 1);
  // Pieces count from 1 but grid rows from 0, so piece 1 here is row 0 of the grid below.
  MemberSpanCompositeTimberDataClass* piece = Timber()->GetCompositeTimberData(1);
  EXPECT_EQ(piece->name(), QStringLiteral("Composite section 1"));
  ASSERT_TRUE(piece->material());
  EXPECT_EQ(piece->material()->typeOfTimber(), SST);
  auto* combo = qobject_cast<QComboBox*>(OpenCell(d.StringGridTimberSections, 0, TimberDialog::ColMaterial));
  ASSERT_NE(combo, nullptr);
  VeskTimberMaterialCollectionClass* timbers = Libraries().timberCollection();
  // The expected count comes from the library itself, each SST material adding one, so the test
  // holds when the library grows.
  int sawn = 0;
  for (int i = 1; i <= timbers->numberOfMaterials(); ++i) sawn += timbers->GetMaterial(i)->typeOfTimber() == SST;
  EXPECT_EQ(combo->count(), sawn);
  EXPECT_EQ(combo->findText(QStringLiteral("Glulam")), -1);
  d.StringGridTimberSections->CancelEditing();

  d.btnAddSolid->click();
  TVeskCellGrid* g = d.StringGridSolidTimberSections;
  EXPECT_EQ(g->CellText(0, BR::FlatName), QStringLiteral("ST flat section 1"));
  // A lone blank counts as no name.
  TypeCell(g, 0, BR::FlatName, QStringLiteral(" "));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("No name has been entered")});
  g->CancelEditing();
  // Told() is compared as a whole list, so the name message must be gone before the next refusal
  // is checked.
  VeskHeadlessMessages().clear();
  // 500 is one above the upper limit of 499 that the message gives.
  TypeCell(g, 0, BR::FlatB, QStringLiteral("500"));
  EXPECT_EQ(Told(), QStringList{QStringLiteral("The value for B must be between 1 and 499.")});
  g->CancelEditing();
  d.reject();
}

TEST_F(TimberBuildUpTest, CancelThroughThePreviewMenuEntryLeavesTheMark) {
  const std::string before = Xml();
  // The handler has to be in place before Run, which does not return until the dialog is closed.
  WhenDialogAppears<TimberDialog>([&](TimberDialog* d) {
    d->btnAddSection->click();
    d->btnAddSolid->click();
    d->btnCancel->click();
  });
  VeskCompSpanSectionDialogs dialogs;
  dialogs.editor = &Editor();
  dialogs.jobModel = road->model();
  dialogs.settings = Settings();
  ASSERT_TRUE(dialogs.Enabled(CompSectionButton::BuildUpSection));
  EXPECT_FALSE(dialogs.Run(CompSectionButton::BuildUpSection));
  EXPECT_EQ(Xml(), before);
  // Equal XML alone would not show an undo step left behind by the cancelled edit.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

}  // namespace
