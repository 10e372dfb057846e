// The floor data editor: a copy on its source's level refused on OK, the
// numbers read in their ranges (the stored value back on a refusal), the
// name and CAD file name checks, the print tab's printer states, and
// Cancel after Add leaving the floors byte for byte.
#include <gtest/gtest.h>

#include <QTest>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingFloorDataEditor.h"
#include "VeskBracingModel.h"
#include "VeskBracingPrintSettingsFrame.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPrinterSettings.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "WidgetTestApp.h"

namespace {

using FloorEditor = TFormVeskBracingFloorDataEditor;

// "Ground" at 0 (CAD file name "G"); the settings' printers hold "Office"
// with A4, connected.
struct FloorPlan : bracing_test::PlanJob {
  // The application object comes before any widget. The floor gets the CAD file name "G",
  // different from its name "Ground", so a clash with one can be told from a clash with the other.
  FloorPlan() {
    WidgetTestApp();
    plan->GetFloorData(1)->setCADFileName(QStringLiteral("G"));
    settings = collection.CreateAndAddSystemData();
    collection.setCurrentSystemData(settings);
    VeskPrinterClass* office = collection.CreateAndAddPrinter();
    office->setName(QStringLiteral("Office"));
    office->setIsConnected(true);
    office->CreateAndAddPaperSize()->setName(QStringLiteral("A4"));
    // Starts the tests with an empty log, as they compare the complete list of errors.
    VeskHeadlessMessages().clear();
  }
  // Opens the editor on Ground in the given mode. For cet_Copy and cet_Add the floor being edited
  // is a new one, which the tests reach through d.floorData() or as floor 2.
  void Open(FloorEditor& d, VeskEditingTypeSet type) {
    d.setBracingModel(plan);
    d.setFloorData(plan->GetFloorData(1));
    d.setEditingType(type);
    d.setCurrentPrinterName(QStringLiteral("Office"));
    d.InitialiseData(&job, &job, settings);
    d.show();
    QCoreApplication::processEvents();
  }
  // The floors as the undo stream writes them, copied out of the local stream so that two states
  // can be compared.
  QByteArray FloorBytes() {
    VeskMemoryStream s;
    plan->SaveItUndoRedoFloors(s);
    return QByteArray(s.BytesAt(0, s.size()), s.size());
  }
  VeskSystemDataCollectionClass collection{nullptr};
  VeskSystemDataClass* settings = nullptr;
};

// Types a text and leaves the edit. setText alone does not emit editingFinished, and the checks
// under test hang on that signal.
void EnterAndLeave(QLineEdit* e, const QString& text) {
  e->setText(text);
  emit e->editingFinished();
}

TEST(FloorDataEditorTest, ACopyOnItsSourcesLevelAndTheNumbersInTheirRanges) {
  FloorPlan p;
  FloorEditor d;
  p.Open(d, cet_Copy);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Bracing floor data editor"));
  ASSERT_EQ(p.plan->numberOfFloorData(), 2);
  EXPECT_EQ(d.ebFloorName->text(), QStringLiteral("Floor 1"));
  EXPECT_TRUE(d.ebFloorLevel->isEnabled());
  // The copy still has Ground's level 0, so OK is refused although nothing was typed.
  d.btnOK->click();
  EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("The Floor data on this Level already exists.")});
  EXPECT_TRUE(d.isVisible()) << "it stays open";

  // The rows run in order on one open editor and build on each other: the last is refused back to
  // "2700" only because the row before it stored that level. A null shown means the edit must
  // return to the text it had before the row, a null message that no error may come.
  struct {
    QLineEdit* edit;
    const char* text;
    const char* shown;  // the edit afterwards
    const char* message;
  } const cases[] = {
      {d.ebWallHeight, "5001", nullptr, "The value for Wall height must be between 10 and 5000."},
      {d.ebFloorDepth, "9", nullptr, "The value for Floor depth must be between 10 and 1000."},
      {d.ebFloorLevel, "-10001", nullptr, "The value for Floor level must be between -10000 and 100000."},
      {d.ebWallHeight, "nan", nullptr, "The value for Wall height must be between 10 and 5000."},
      {d.ebWallHeight, "inf", nullptr, "The value for Wall height must be between 10 and 5000."},
      {d.ebFloorDepth, "1e308", nullptr, "The value for Floor depth must be between 10 and 1000."},
      {d.ebFloorDepth, "", nullptr, "The value for Floor depth must be between 10 and 1000."},
      {d.ebBracingRequiredEW, "0", "0.00", nullptr},
      {d.ebWallHeight, "2700", "2700", nullptr},
      {d.ebFloorLevel, "2700", "2700", nullptr},
      // Back onto Ground's level: refused, the level stays.
      {d.ebFloorLevel, "0", "2700", "The Floor data on this Level already exists."},
  };
  // The copy is already a floor of the plan while the editor is open, so its stored values can be
  // checked before OK.
  VeskBracingFloorDataClass* copy = d.floorData();
  for (const auto& c : cases) {
    VeskHeadlessMessages().clear();
    // Read before typing, as this is the text a refusal has to bring back.
    const QString before = c.edit->text();
    EnterAndLeave(c.edit, QLatin1String(c.text));
    if (c.message) EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QLatin1String(c.message)}) << c.text;
    else EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty()) << c.text;
    EXPECT_EQ(c.edit->text(), c.shown ? QLatin1String(c.shown) : before) << c.text;
  }
  // The refused rows left no trace: the model holds the values of the accepted ones, 2700 for both
  // wall height and level.
  EXPECT_EQ(copy->wallHeight(), 2700);
  EXPECT_EQ(copy->floorLevel(), 2700);
  EXPECT_EQ(copy->bracingRequiredEW(), 0);
  SaveReviewShot(&d, "bracing_floor_editor");

  // Names and CAD file names.
  VeskHeadlessMessages().clear();
  // Differs from "Ground" only in case and is still taken; the edit goes back to the stored "Floor
  // 1".
  EnterAndLeave(d.ebFloorName, QStringLiteral("ground"));
  EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("The floor name 'ground' already exists in the list.")});
  EXPECT_EQ(d.ebFloorName->text(), QStringLiteral("Floor 1"));
  for (const auto& [cad, message] : {std::pair{"", "No CAD file name has been entered"},
                                     std::pair{"G", "The CAD file name 'G' already exists.\r\nEnter a new CAD file name "
                                                    "before continuing."}}) {
    VeskHeadlessMessages().clear();
    EnterAndLeave(d.FramePrint->ebCADFileName, QLatin1String(cad));
    // One message is expected for leaving the edit and pressing OK together, so the same mistake
    // is not reported twice.
    d.btnOK->click();
    EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QLatin1String(message)}) << cad;
    EXPECT_TRUE(d.isVisible());
  }
  VeskHeadlessMessages().clear();
  EnterAndLeave(d.FramePrint->ebCADFileName, QStringLiteral("a/b"));
  d.btnOK->click();
  // Only the number of messages is checked here, not the wording of the file name check.
  EXPECT_EQ(VeskHeadlessMessages().errors().size(), 1) << "not a file name";
  EXPECT_TRUE(d.isVisible());
  EnterAndLeave(d.FramePrint->ebCADFileName, QStringLiteral("First"));
  // Accepted now: the level 2700, the name "Floor 1" and the CAD file name "First" are each free.
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(p.plan->GetFloorData(2)->CADFileName(), QStringLiteral("First"));
}

// A new floor's CAD file name is its name; renamed, the drawing goes
// under the new name, unless the user gave the drawing a name of its own.
TEST(FloorDataEditorTest, TheCADFileNameFollowsARenameUntilTheUserGivesItAnother) {
  FloorPlan p;
  FloorEditor d;
  p.Open(d, cet_Add);
  VeskBracingFloorDataClass* added = d.floorData();
  ASSERT_EQ(added->name(), QStringLiteral("Floor 1"));
  ASSERT_EQ(added->CADFileName(), QStringLiteral("Floor 1"));
  // Moved to a level no other floor has, so that the OK at the end cannot be refused for the
  // level.
  d.ebFloorLevel->setText(QStringLiteral("2700"));
  emit d.ebFloorLevel->editingFinished();
  // Name and CAD file name are still the same here, so the rename carries both along, in the floor
  // and on the print tab.
  EnterAndLeave(d.ebFloorName, QStringLiteral("First"));
  EXPECT_EQ(added->CADFileName(), QStringLiteral("First"));
  EXPECT_EQ(d.FramePrint->ebCADFileName->text(), QStringLiteral("First"));
  EnterAndLeave(d.FramePrint->ebCADFileName, QStringLiteral("L1"));
  // The CAD file name "L1" no longer matches the floor's name, so this second rename leaves it
  // alone.
  EnterAndLeave(d.ebFloorName, QStringLiteral("Upper"));
  EXPECT_EQ(added->name(), QStringLiteral("Upper"));
  EXPECT_EQ(added->CADFileName(), QStringLiteral("L1")) << "a name of its own stays";
  d.btnOK->click();
  // On a refusal the logged errors are printed, which tells which check stopped OK.
  EXPECT_EQ(d.result(), QDialog::Accepted) << VeskHeadlessMessages().errors().join(u'|').toStdString();
}

TEST(FloorDataEditorTest, ThePrintersStateAndCancelAfterAdd) {
  FloorPlan p;
  VeskBracingFloorDataClass* ground = p.plan->GetFloorData(1);
  // No printer of the settings is called "Lost", so the paper size cannot be valid either, even
  // though "Office" has an A4.
  ground->setPrinterName(QStringLiteral("Lost"));
  ground->setPaperSize(QStringLiteral("A4"));
  {
    FloorEditor d;
    p.Open(d, cet_Edit);
    EXPECT_FALSE(d.ebFloorLevel->isEnabled()) << "an existing floor keeps its level";
    EXPECT_FALSE(d.FramePrint->chbPrintToDetails->isHidden()) << "a floor has wall panel details";
    EXPECT_EQ(d.FramePrint->lbPrinter->text(), QStringLiteral("Printer NOT found"));
    EXPECT_EQ(d.FramePrint->lbPaperSize->text(), QStringLiteral("Paper size NOT valid"));
    // The missing printer stays selected in the list, so the user can see what the floor asks for.
    EXPECT_EQ(d.FramePrint->cbPrinter->currentText(), QStringLiteral("Lost"));
    d.pcMain->setCurrentIndex(1);
    SaveReviewShot(&d, "bracing_floor_editor_print");
    // The system's current printer by "Default Printer": its state and papers.
    d.FramePrint->cbPrinter->setCurrentIndex(d.FramePrint->cbPrinter->findText(QStringLiteral("Default Printer")));
    // Sent by hand, since setCurrentIndex does not emit activated.
    emit d.FramePrint->cbPrinter->activated(d.FramePrint->cbPrinter->currentIndex());
    // The choice is written to the floor at once, before OK, which is why Cancel has something to
    // put back.
    EXPECT_EQ(ground->printerName(), QStringLiteral("Default Printer"));
    EXPECT_EQ(d.FramePrint->lbPrinter->text(), QStringLiteral("Printer"));
    EXPECT_EQ(d.FramePrint->lbPaperSize->text(), QStringLiteral("Paper size"));
    EXPECT_EQ(d.FramePrint->cbPaperSize->count(), 1);
    d.btnCancel->click();
  }
  // The floor is asked for again instead of read through ground, as Cancel may have replaced the
  // object.
  EXPECT_EQ(p.plan->GetFloorData(1)->printerName(), QStringLiteral("Lost")) << "Cancel puts the floor back";

  // Taken after the first Cancel, so it holds the floor as that Cancel restored it, printer "Lost"
  // included.
  const QByteArray before = p.FloorBytes();
  {
    FloorEditor d;
    p.Open(d, cet_Add);
    EXPECT_EQ(p.plan->numberOfFloorData(), 2);
    // An accepted edit on the new floor, so that Cancel has to drop a changed floor and not just
    // an untouched one.
    EnterAndLeave(d.ebWallHeight, QStringLiteral("2400"));
    d.btnCancel->click();
  }
  EXPECT_EQ(p.plan->numberOfFloorData(), 1);
  EXPECT_TRUE(p.FloorBytes() == before) << "byte for byte";
}

}  // namespace
