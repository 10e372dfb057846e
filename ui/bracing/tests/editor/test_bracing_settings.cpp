// The plan windows' settings dialogs: the bracing design entries and their
// limits, the default wall definition, Cancel, and the "Bracing" colours.
#include <QLineEdit>
#include <QTest>

#include "BracingWindowTestSupport.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingSetUserColors.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingSystemDataEditor.h"
#include "VeskBracingWallData.h"
#include "VeskPen.h"
#include "VeskPenEditor.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_window_test;

// Runs the real settings dialogs on the fixture's job and compares what their widgets show with
// the bracing data stored in the shared settings. A test seeds that data before it opens a dialog,
// since the entries are filled from it on opening, then types or picks as a user would and ends
// with OK or Cancel. What was stored is then read straight from the same settings.
class BracingSettingsTest : public PlanWindowFixture {
 protected:
  std::unique_ptr<TFormVeskBracingSystemDataEditor> Open() {
    auto form = std::make_unique<TFormVeskBracingSystemDataEditor>();
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    QCoreApplication::processEvents();
    // Cleared last, so a test counts only the messages its own typing raises.
    VeskHeadlessMessages().clear();
    return form;
  }
  // Select all and Backspace empty the entry first, so an empty text is still an edit: no keys
  // follow and Return enters the blank.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // A reference to the live record: writes before Open() seed the dialog, reads after OK see what
  // it stored.
  VeskBracingSystemDataSaveDataType& Data() const { return Settings()->bracingSystemData()->bracingData; }
};

TEST_F(BracingSettingsTest, TheMillimetreEntriesTakeFiftyToThreeHundredAndRefuseTheRest) {
  using E = TFormVeskBracingSystemDataEditor;
  // Member pointers pair each entry with its stored field, so one loop serves both although every
  // value gets a new form.
  const struct {
    QLineEdit* E::*edit;
    const char* caption;
    std::int32_t VeskBracingSystemDataSaveDataType::*field;
  } entries[] = {{&E::sebEndFastenerOffset, "End fastener offset distance", &VeskBracingSystemDataSaveDataType::EndFastenerOffset},
                 {&E::sebMinimumItemLength, "Minimum item length to delete", &VeskBracingSystemDataSaveDataType::MinimumItemLength}};
  for (const auto& e : entries) {
    const QString message = QStringLiteral("The value for ") + QLatin1String(e.caption) +
                            QStringLiteral(" must be between 50 and 300.");
    // Both limits are themselves allowed. The seed of 100 differs from either, so an early store
    // would show.
    for (const char* typed : {"50", "300"}) {
      SCOPED_TRACE(std::string(e.caption) + " " + typed);
      Data().*e.field = 100;
      auto form = Open();
      Type((*form).*e.edit, QLatin1String(typed));
      EXPECT_EQ(VeskHeadlessMessages().count(), 0);
      EXPECT_EQ(Data().*e.field, 100) << "nothing is stored before OK";
      form->btnOK->click();
      EXPECT_EQ(Data().*e.field, QString::fromLatin1(typed).toInt());
    }
    // 49 and 301 lie just outside the limits; 75.5 lies within them but is refused too, as the
    // field holds whole numbers.
    for (const char* typed : {"49", "301", "nan", "inf", "", "75.5"}) {
      SCOPED_TRACE(std::string(e.caption) + " '" + typed + "'");
      Data().*e.field = 120;
      auto form = Open();
      QLineEdit* edit = (*form).*e.edit;
      Type(edit, QLatin1String(typed));
      ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
      EXPECT_EQ(VeskHeadlessMessages().dialogs().first(), message);
      EXPECT_EQ(edit->text(), QStringLiteral("120")) << "the stored value comes back";
      // OK after a refusal stores the 120 that came back, with no trace of the typed text.
      form->btnOK->click();
      EXPECT_EQ(Data().*e.field, 120);
    }
  }
}

TEST_F(BracingSettingsTest, CancelStoresNothingAndPutsThePensBack) {
  Data().EndFastenerOffset = 100;
  Data().BracingCapacityOneSide = 0.45;
  VeskPenClass* pipe = Settings()->bracingSystemData()->pipePen();
  ASSERT_TRUE(pipe);
  // The pen's whole saved form is kept, so any property left changed shows up, not just the width.
  VeskMemoryStream before;
  pipe->SaveIt(before);
  auto form = Open();
  Type(form->sebEndFastenerOffset, QStringLiteral("250"));
  Type(form->ebBracingCapacityOneSide, QStringLiteral("1,25"));
  // The decimal comma is read as 1.25, so the entry did take the new value and the 0.45 found
  // after Cancel is not due to a refusal.
  EXPECT_DOUBLE_EQ(form->EntryValue(form->ebBracingCapacityOneSide), 1.25);
  // The pen frame writes the pen at once.
  form->FrameVeskPipePenEditor->sebThickness->setValue(pipe->width() + 3);
  ASSERT_NE(pipe->width(), 0);
  // Cancel has two jobs here: the typed entries must not be stored, while the pen, already
  // changed, must be put back.
  form->btnCancel->click();
  EXPECT_EQ(Data().EndFastenerOffset, 100);
  EXPECT_DOUBLE_EQ(Data().BracingCapacityOneSide, 0.45);
  VeskMemoryStream after;
  pipe->SaveIt(after);
  EXPECT_EQ(QByteArray(after.BytesAt(0, after.size()), after.size()),
            QByteArray(before.BytesAt(0, before.size()), before.size()));
}

TEST_F(BracingSettingsTest, ADefaultWallDefinitionTheLibraryLacksShowsNoneAndOKStoresEmpty) {
  VeskBracingCommonDataCollectionClass* library = plan->bracingLibrary();
  // Added as 90, then 70, so a list sorted by name would put "70 stud" first and fail the order
  // check.
  library->CreateAndAddWallDefinition()->setName(QStringLiteral("90 stud"));
  library->CreateAndAddWallDefinition()->setName(QStringLiteral("70 stud"));
  VeskStoreText(Data().WallDefinitionName, QStringLiteral("Gone"));
  auto form = Open();
  EXPECT_EQ(form->cbWallDefinitions->count(), 2);
  EXPECT_EQ(form->cbWallDefinitions->itemText(0), QStringLiteral("90 stud")) << "in library order";
  // Index -1 is a combo box with nothing selected; OK then replaces "Gone" with an empty name.
  EXPECT_EQ(form->cbWallDefinitions->currentIndex(), -1);
  SaveReviewShot(form.get(), "bracing_system_data_editor");
  form->btnOK->click();
  EXPECT_EQ(Data().WallDefinitionName.ToString(), QString());
  // A name the library holds is shown and kept.
  VeskStoreText(Data().WallDefinitionName, QStringLiteral("70 stud"));
  // A second form is needed because the selection is made from the stored name on opening.
  auto again = Open();
  EXPECT_EQ(again->cbWallDefinitions->currentText(), QStringLiteral("70 stud"));
  again->btnOK->click();
  EXPECT_EQ(Data().WallDefinitionName.ToString(), QStringLiteral("70 stud"));
}

TEST_F(BracingSettingsTest, TheBracingColourPageListsItsFifteenRowsInOrder) {
  TFormVeskBracingSetUserColors form;
  form.InitialiseData(road->job(), road->model(), Settings());
  form.show();
  QCoreApplication::processEvents();
  const QStringList expected = {"Floor above color", "Floor below color", "Bracing color", "Door color",
                                "Inside wall color", "Inside wall fill color", "Stud color", "Tie down color",
                                "Wall color", "Wall fill color", "Window color", "Design span color",
                                "Node color", "Span group color", "End condition color"};
  // Stops here on a wrong count, since item() gives null for a row that does not exist.
  ASSERT_EQ(form.StringGridB->rowCount(), 15);
  for (int r = 0; r < 15; ++r) EXPECT_EQ(form.StringGridB->item(r, 0)->text(), expected[r]);
  // Rows count from 0, so row 8 is "Wall color" and row 12, set below, is "Node color".
  EXPECT_EQ(TFormVeskSetUserColors::CellColour(form.StringGridB, 8), Data().WallColor);
  // A colour picked for "Node color" is written on OK only into its own setting.
  const TColor node = Data().NodeColor, wall = Data().WallColor;
  TFormVeskSetUserColors::SetCellColour(form.StringGridB, 12, 0x123456);
  form.pcMain->setCurrentWidget(form.TabSheetBracing);
  SaveReviewShot(&form, "bracing_colours");
  form.btnOK->click();
  EXPECT_EQ(Data().NodeColor, TColor(0x123456));
  // The old colour must differ from the picked one, or the check above would pass without any
  // write.
  EXPECT_NE(node, TColor(0x123456));
  EXPECT_EQ(Data().WallColor, wall);
}

}  // namespace
