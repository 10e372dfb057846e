// The label selection data editor on a plan of the job road: overlapping
// ranges of one type refused at OK and painted, the buttons a user finds,
// ".3BLD" export and import, and Cancel leaving the plan byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VeskBracingVoidLabel.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskBracingVoidLabelSelectionDataCollectionEditor.h"
#include "VeskBracingWallBracing.h"
#include "VeskCellGrid.h"
#include "VeskMessages.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::TypeInCell;
using wall_editor_test::WallEditorFixture;

namespace {

class LabelSelectionEditorTest : public WallEditorFixture {
 protected:
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
  }
  // Puts a type into the library and a panel of that type on wall 1. Both are needed: the tests
  // expect the editor to offer the type, and its Add button stays disabled while the plan has no
  // panel.
  void PanelOfType(const QString& name) {
    VeskBracingCommonWallBracingClass* type = plan->bracingLibrary()->CreateAndAddWallBracing();
    type->setName(name);
    VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
    panel->setCommonVoid(type);
    panel->SetInitialData();
  }
  std::unique_ptr<TFormVeskBracingVoidLabelSelectionDataCollectionEditor> Open() {
    auto d = std::make_unique<TFormVeskBracingVoidLabelSelectionDataCollectionEditor>();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  // The editor works on this collection of the plan itself: labels added in the dialog are counted
  // here before OK, and Cancel has to undo them.
  VeskBracingVoidLabelSelectionDataCollectionClass& Selection() { return *plan->labelSelection(); }
};

}  // namespace

TEST_F(LabelSelectionEditorTest, OverlappingRangesOfOneTypeArePaintedAndRefusedAtOk) {
  PanelOfType(QStringLiteral("Sheet A"));
  auto d = Open();
  ASSERT_EQ(d->bracingTypes(), QStringList{QStringLiteral("Sheet A")});
  d->btnAdd->click();
  d->btnAdd->click();
  ASSERT_EQ(Selection().numberOfBracingVoidLabels(), 2);
  TVeskCellGrid* grid = d->StringGrid;
  // Column 2 holds the minimum length and column 3 the maximum. A new label starts at 0, so this
  // first one covers 0 to 1200.
  TypeInCell(grid, 0, 3, QStringLiteral("1200"));
  TypeInCell(grid, 1, 2, QStringLiteral("1200"));
  TypeInCell(grid, 1, 3, QStringLiteral("2400"));
  // 0-1200 and 1200-2400 only touch.
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(Messages(), QString());

  auto again = Open();
  // The second range is now 1000 to 2400 and shares 1000 to 1200 with the first. The cell takes
  // the value; only OK refuses the pair, and the dialog then stays open.
  TypeInCell(again->StringGrid, 1, 2, QStringLiteral("1000"));
  VeskHeadlessMessages().clear();
  again->btnOK->click();
  EXPECT_TRUE(again->isVisible());
  EXPECT_NE(again->result(), QDialog::Accepted);
  EXPECT_EQ(Messages(), QStringLiteral("Some of the selected ranges are overlaping."));
  // Both labels of the pair are painted, not just the one edited last.
  for (int r = 0; r < 2; ++r) EXPECT_EQ(again->StringGrid->CellBackground(r, 2), QColor(Qt::yellow)) << r;
  // Lengths take finite numbers only.
  VeskHeadlessMessages().clear();
  // "nan" is text that QString converts to a double without an error, so a check for a failed
  // conversion would let it through. The refused entry leaves the stored 1200 as it was.
  TypeInCell(again->StringGrid, 0, 3, QStringLiteral("nan"));
  EXPECT_EQ(Selection().GetBracingVoidLabel(1)->maximumLength(), 1200.0);
  EXPECT_EQ(Messages(), QStringLiteral("The value for max Length must be a number."));
  again->reject();
}

TEST_F(LabelSelectionEditorTest, ButtonsFollowThePanelsAndTheLabels) {
  {
    // This dialog is closed and destroyed before the panel is added; the enabled Add button is
    // then checked on a new one.
    auto d = Open();
    EXPECT_FALSE(d->btnAdd->isEnabled()) << "no panel in the plan";
    EXPECT_TRUE(d->btnImport->isEnabled());
    d->reject();
  }
  PanelOfType(QStringLiteral("Sheet A"));
  auto d = Open();
  EXPECT_TRUE(d->btnAdd->isEnabled());
  d->btnAdd->click();
  EXPECT_TRUE(d->btnDelete->isEnabled());
  d->btnDelete->click();
  // The grid keeps one row when the last label is deleted, so its row count does not tell how many
  // labels there are. The buttons that need a label are therefore checked one by one.
  EXPECT_EQ(d->StringGrid->rowCount(), 1);
  for (QPushButton* b : {d->btnDelete, d->btnCopy, d->btnExport, d->btnSort})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  d->reject();
}

TEST_F(LabelSelectionEditorTest, ExportWritesOneFileAndImportAppendsEachTimeOrNothing) {
  PanelOfType(QStringLiteral("Sheet A"));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto d = Open();
  d->btnAdd->click();
  TypeInCell(d->StringGrid, 0, 3, QStringLiteral("1200"));
  // "lab" is completed to "lab.3BLD", while a name that already ends so gets no second ending. The
  // second export replaces the first, so one file is left after either round.
  for (const char* chosen : {"lab", "lab.3BLD"}) {
    d->chooseExportFile = [&] { return dir.filePath(QString::fromLatin1(chosen)); };
    d->btnExport->click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lab.3BLD")}) << chosen;
  }
  const QString file = dir.filePath(QStringLiteral("lab.3BLD"));
  d->chooseImportFile = [&] { return file; };
  // The file holds one label and each import appends it again: 1 + 1 + 1 = 3. Importing the same
  // file twice is not treated as a repeat.
  d->btnImport->click();
  d->btnImport->click();
  EXPECT_EQ(Selection().numberOfBracingVoidLabels(), 3);
  EXPECT_EQ(d->StringGrid->DataRowCount(), 3);
  const QString damaged = dir.filePath(QStringLiteral("damaged.3BLD"));
  {
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The text starts as proper XML and breaks off inside a tag, so the error comes up only while
    // it is being parsed. The three labels must survive it.
    out.write("<?xml version=\"1.0\"?><Vesk");
  }
  d->chooseImportFile = [&] { return damaged; };
  VeskHeadlessMessages().clear();
  d->btnImport->click();
  EXPECT_EQ(Selection().numberOfBracingVoidLabels(), 3);
  // Only the start of the message is compared; the reason given after the colon is left open.
  EXPECT_TRUE(Messages().startsWith(QStringLiteral("The file \"") + damaged + QStringLiteral("\" could not be read: ")))
      << Messages().toStdString();
  d->reject();
}

TEST_F(LabelSelectionEditorTest, CancelLeavesThePlanByteForByte) {
  PanelOfType(QStringLiteral("Sheet A"));
  // A label that exists before the dialog opens makes Cancel restore an old entry as well as drop
  // the new ones.
  VeskBracingVoidLabelClass* kept = Selection().CreateAndAddBracingVoidLabel();
  kept->setName(QStringLiteral("Sheet A"));
  kept->setMaximumLength(900);
  // FixUp runs before the XML is taken, so whatever it changes in the plan is already part of the
  // state to be compared.
  plan->FixUp();
  const QString before = Xml();
  auto d = Open();
  // The steps cover an added label, a copied one, a changed length and a deletion, all undone by a
  // single Cancel.
  d->btnAdd->click();
  d->btnCopy->click();
  TypeInCell(d->StringGrid, 0, 3, QStringLiteral("2000"));
  d->StringGrid->SelectCell(1, 1);
  d->btnDelete->click();
  d->reject();
  const QString after = Xml();
  EXPECT_EQ(before, after) << wall_editor_test::FirstDifference(before, after);
}
