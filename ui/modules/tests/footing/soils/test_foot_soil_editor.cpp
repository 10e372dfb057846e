// The soil editor on the current soil of a footing model: entries typed
// into the depth tables as a user types them, Add, Copy, Delete and Sort on
// both tabs, OK keeping the dialog's one snapshot and Cancel putting the soil
// back byte for byte.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilEditor.h"
#include "DodeDizuSoilStrataData.h"
#include "EventWaits.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace foot_soil_editor_test {

using Page = TFormDodeDizuSoilEditor::TPage;

// Each test gets a fresh object, so the job, the footing model and the soil Sand start anew. A
// test sets Sand's rows first and opens the editor afterwards, then works the widgets with key and
// mouse events and checks both the grid's text and the soil itself. Grid rows count from 0, the
// soil's rows from 1: grid row 0 is GetBearingPressure(1).
class FootSoilEditorTest : public ::testing::Test {
 protected:
  // The application and the class registration come first, before a model or a widget is built.
  // The headless message service goes in early too, so that messages are recorded and questions
  // take queued answers instead of waiting for a user.
  void SetUp() override {
    WidgetTestApp();
    RegisterFootingClasses();
    messagesBefore = InstallVeskMessageService(&messages);
    auto owned = std::make_unique<DodeDizuModelClass>(&job);
    // The plain pointer must be taken before the move, which leaves owned empty. From then on the
    // job owns the model and foot just points to it.
    foot = owned.get();
    job.setModuleModel(jm_Foot, std::move(owned));
    job.setCurrentModel(foot);
    // The default data supplies Sand and its one skin-friction row at 10000 mm, which several
    // tests count on without setting it up themselves.
    foot->soilStrataData()->CreateDefaultData();
    footing = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    footing->setMarkName(QStringLiteral("F1"));
    sand = foot->soilStrataData()->GetFootSoilByName(QStringLiteral("Sand"));
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use sand without
    // checking it again.
    ASSERT_NE(sand, nullptr);
    // Set openly so that the delete test meets the question. Tests that want no question switch it
    // off themselves.
    settings.systemData.ConfirmToDelete = true;
    settings.systemData.DoSpellCheck = false;
  }
  // The editor goes first, while the job, the settings and the message service it was opened with
  // still exist. The former service must then be put back, because messages dies with the fixture
  // and would leave a dangling pointer installed.
  void TearDown() override {
    editor.reset();
    InstallVeskMessageService(messagesBefore);
  }
  // Sand's bearing pressures become these rows (depth, kPa).
  void SetBearing(std::initializer_list<std::pair<double, double>> rows) {
    while (sand->numberOfBearingPressures() > 0) sand->RemoveFootBearingPressure(sand->GetBearingPressure(1));
    // Rows are added in the order given, not by depth, so a test can start from an unsorted table.
    // This touches the model alone: with the editor open, FillGrid must follow.
    for (auto [depth, kPa] : rows) {
      DodeDizuBearingPressureClass* row = sand->CreateAndAddBearingPressure();
      row->setFoundingDepth(depth);
      row->setBearingPressure(kPa);
    }
  }
  // The current soil is set before InitialiseData because the editor takes its soil from there.
  // The fixture keeps ownership, so the returned reference ends at TearDown or at a second Open.
  // The wait is checked with EXPECT since a gtest ASSERT can't be used in a function that returns
  // a value.
  TFormDodeDizuSoilEditor& Open() {
    foot->soilStrataData()->setCurrentSoil(sand);
    editor = std::make_unique<TFormDodeDizuSoilEditor>();
    editor->InitialiseData(nullptr, &job, &settings);
    editor->show();
    EXPECT_TRUE(WaitExposed(editor.get()));
    return *editor;
  }
  // The text holds what the whole footing model saves, not just the soil, so a comparison also
  // notices a change outside the edited tables.
  QString Xml() const {
    VeskXMLWriter w;
    foot->SaveToXML(w);
    return w.text();
  }
  // Types text over a cell and leaves it with Return, as a user does.
  static void Type(TVeskCellGrid* grid, int row, int column, const QString& text) {
    grid->SelectCell(row, column);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    // While a cell is being edited, Qt returns its open editor as the index widget. A null result
    // means that F2 opened no line edit in this cell.
    auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, column)));
    // This ends the helper but not the calling test, which goes on to its own checks.
    ASSERT_NE(edit, nullptr);
    // With the old text selected the typing replaces it; otherwise the new digits would join those
    // already in the cell.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // Queued events must run before the next lookup, so that an editor reopened after a refusal
    // can be found.
    QCoreApplication::processEvents();
    if (QWidget* open = grid->indexWidget(grid->model()->index(row, column))) {
      // A refused entry reopens its editor: leave it as Escape does.
      QTest::keyClick(open, Qt::Key_Escape);
      QCoreApplication::processEvents();
    }
  }
  // Reads what the user sees, over the data rows alone, so an empty table gives an empty list.
  // Column 0 holds the row numbers.
  static QStringList Column(const TVeskCellGrid* grid, int column) {
    QStringList texts;
    for (int r = 0; r < grid->DataRowCount(); ++r) texts << grid->CellText(r, column);
    return texts;
  }
  // A real press and release on the widget, so a disabled button does not react, unlike a direct
  // call of the editor's method.
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Members are destroyed in reverse order, so the job and the settings, whose addresses the
  // editor was given, outlive it even without TearDown.
  VeskModelClass job{nullptr};
  VeskSystemDataClass settings{nullptr};
  DodeDizuModelClass* foot = nullptr;
  DodeDizuMemberClass* footing = nullptr;
  // Belongs to the model's soil library. Tests go on using this pointer after Cancel, which works
  // because this editor restores the same soil object.
  DodeDizuSoilClass* sand = nullptr;
  std::unique_ptr<TFormDodeDizuSoilEditor> editor;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

TEST_F(FootSoilEditorTest, ShowsBothTablesOfTheCurrentSoil) {
  // 250.4 is there to show the rounding: the cell must read 250.
  SetBearing({{1000, 100}, {2600, 250.4}});
  TFormDodeDizuSoilEditor& e = Open();
  SaveReviewShot(&e, "foot_soil_editor");
  EXPECT_EQ(e.windowTitle(), QStringLiteral("Soil editor"));
  EXPECT_EQ(e.helpKeyword, QStringLiteral("Footing_Models"));
  EXPECT_EQ(e.PageControl->tabText(0), QStringLiteral("Bearing pressure "));
  EXPECT_EQ(e.PageControl->tabText(1), QStringLiteral("Skin friction "));
  EXPECT_EQ(e.PageControl->currentIndex(), 0);
  TVeskCellGrid* g = e.BearingPressure.grid;
  EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("Founding depth"));
  EXPECT_EQ(g->horizontalHeaderItem(2)->text(), QStringLiteral("Bearing pressure"));
  EXPECT_EQ(e.SkinFriction.grid->horizontalHeaderItem(2)->text(), QStringLiteral("Skin friction"));
  EXPECT_EQ(Column(g, 0), (QStringList{"1", "2"}));
  EXPECT_EQ(Column(g, 1), (QStringList{"1000", "2600"}));
  EXPECT_EQ(Column(g, 2), (QStringList{"100", "250"})) << "shown whole";
  EXPECT_EQ(Column(e.SkinFriction.grid, 1), (QStringList{"10000"}));
  EXPECT_EQ(e.BearingPressure.btnAdd->text(), QStringLiteral("&Add"));
  EXPECT_EQ(e.BearingPressure.btnCopy->text(), QStringLiteral("Co&py"));
  EXPECT_EQ(e.BearingPressure.btnSortUp->text(), QStringLiteral("Sort"));
  // One row left: no Delete, no Sort.
  EXPECT_FALSE(e.SkinFriction.btnDelete->isEnabled());
  EXPECT_FALSE(e.SkinFriction.btnSortUp->isEnabled());
  // Two rows here against one on the other tab: the buttons follow the row count of their own
  // table.
  EXPECT_TRUE(e.BearingPressure.btnDelete->isEnabled());
  EXPECT_EQ(e.undoController().undoCount(), 1) << "the snapshot is taken on opening";
}

// Typed entries go through the shared number reader: only a number above 0
// and within the column's range changes the row; a refusal tells why and
// leaves the stored value and the cell as they were.
TEST_F(FootSoilEditorTest, TypedEntriesAreCheckedBeforeTheyChangeTheRow) {
  // The second row exists for the last case, which types its depth of 2000 into row 1.
  SetBearing({{1000, 100}, {2000, 150}});
  TFormDodeDizuSoilEditor& e = Open();
  TVeskCellGrid* g = e.BearingPressure.grid;
  // Column 1 is the depth and column 2 the pressure. Both stored values are given for each case,
  // so an entry that spills into the other column is noticed. A null refusal means accepted
  // without a message.
  struct Case {
    int column;
    const char* typed;
    double depth, kPa;  // row 1 afterwards
    const char* refusal;
  };
  // The cases build on one another: 1500 becomes 1200.5, then the pressure becomes 300, and the
  // refused entries after that must leave 1200.5 and 300 standing. Zero and negative numbers get
  // the "greater than 0" text; 12000 and 1001, beyond the limits of 10000 and 1000, get the range
  // text, as do abc, nan and inf.
  const Case cases[] = {
      {1, "1500", 1500, 100, nullptr},
      {1, "1200,5", 1200.5, 100, nullptr},  // the one reading of a decimal comma
      {2, "300", 1200.5, 300, nullptr},
      {1, "0", 1200.5, 300, "Value entered must be greater than 0."},
      {2, "-10", 1200.5, 300, "Value entered must be greater than 0."},
      {1, "12000", 1200.5, 300, "The value for Founding depth must be between 0 and 10000."},
      {2, "1001", 1200.5, 300, "The value for Bearing pressure must be between 0 and 1000."},
      {1, "abc", 1200.5, 300, "The value for Founding depth must be between 0 and 10000."},
      {1, "nan", 1200.5, 300, "The value for Founding depth must be between 0 and 10000."},
      {2, "inf", 1200.5, 300, "The value for Bearing pressure must be between 0 and 1000."},
      {1, "2000", 2000, 300, nullptr},  // the depth of another row is taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Without this a refusal from an earlier case would be counted again.
    messages.clear();
    Type(g, 0, c.column, QString::fromLatin1(c.typed));
    EXPECT_DOUBLE_EQ(sand->GetBearingPressure(1)->foundingDepth(), c.depth);
    EXPECT_DOUBLE_EQ(sand->GetBearingPressure(1)->bearingPressure(), c.kPa);
    // The expected text comes from the stored number, not from the typed one. 1200.5 lies
    // half-way, so the cell has to round it just as this format does.
    EXPECT_EQ(g->CellText(0, 1), QString::asprintf("%.0f", c.depth));
    if (c.refusal)
      EXPECT_EQ(messages.dialogs(), QStringList{QString::fromLatin1(c.refusal)});
    else
      EXPECT_EQ(messages.count(), 0);
  }
  // While a refused entry is still open, no row can be added or copied;
  // leaving it with Escape puts the stored value back and frees them.
  g->SelectCell(0, 1);
  // Done by hand rather than with Type, which would press Escape on the reopened editor before the
  // buttons could be looked at.
  g->setFocus();
  QTest::keyClick(g, Qt::Key_F2);
  auto* open = qobject_cast<QLineEdit*>(g->indexWidget(g->model()->index(0, 1)));
  ASSERT_NE(open, nullptr);
  open->selectAll();
  QTest::keyClicks(open, "-5");
  QTest::keyClick(open, Qt::Key_Return);
  QCoreApplication::processEvents();
  // Looked up again, because the editor that took the Return need not be the widget that is open
  // now.
  QWidget* reopened = g->indexWidget(g->model()->index(0, 1));
  ASSERT_NE(reopened, nullptr);
  EXPECT_FALSE(e.BearingPressure.btnAdd->isEnabled());
  EXPECT_FALSE(e.BearingPressure.btnCopy->isEnabled());
  QTest::keyClick(reopened, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(e.BearingPressure.btnAdd->isEnabled());
  EXPECT_TRUE(e.BearingPressure.btnCopy->isEnabled());
  EXPECT_EQ(g->CellText(0, 1), QStringLiteral("2000"));

  // The skin-friction tab holds its friction in the same column.
  e.PageControl->setCurrentWidget(e.SkinFriction.tab);
  Type(e.SkinFriction.grid, 0, 2, QStringLiteral("45"));
  // Skin-friction rows give their friction through bearingPressure() too.
  EXPECT_DOUBLE_EQ(sand->GetSkinFriction(1)->bearingPressure(), 45);
  messages.clear();
  Type(e.SkinFriction.grid, 0, 2, QStringLiteral("0"));
  EXPECT_EQ(messages.dialogs(), QStringList{QStringLiteral("Value entered must be greater than 0.")});
  EXPECT_DOUBLE_EQ(sand->GetSkinFriction(1)->bearingPressure(), 45);
}

// Add and Copy put the new row one whole metre below the deepest row:
// deepest 2600 -> 2600 div 1000 = 2, (2 + 1) x 1000 = 3000 mm; deepest 1000
// -> 2000 mm. Add takes the model's 100 kPa, Copy the selected row's value.
TEST_F(FootSoilEditorTest, AddAndCopyGoOneMetreBelowTheDeepestRow) {
  // Neither row holds 100 kPa, so the 100 found after Add can't have been copied from one of them.
  SetBearing({{1000, 250}, {2600, 300}});
  TFormDodeDizuSoilEditor& e = Open();
  TVeskCellGrid* g = e.BearingPressure.grid;
  Click(e.BearingPressure.btnAdd);
  // Fatal, since the next lines reach for row 3.
  ASSERT_EQ(sand->numberOfBearingPressures(), 3);
  EXPECT_DOUBLE_EQ(sand->GetBearingPressure(3)->foundingDepth(), 3000);
  EXPECT_DOUBLE_EQ(sand->GetBearingPressure(3)->bearingPressure(), 100);
  EXPECT_EQ(g->currentRow(), 2) << "the new row is selected";
  EXPECT_TRUE(g->hasFocus());
  EXPECT_EQ(Column(g, 1), (QStringList{"1000", "2600", "3000"}));

  // The rows are replaced behind the open editor's back, so the grid is filled again and a row
  // selected before Copy uses it.
  SetBearing({{1000, 250}});
  e.FillGrid(e.BearingPressure);
  g->SelectCell(0, 1);
  Click(e.BearingPressure.btnCopy);
  ASSERT_EQ(sand->numberOfBearingPressures(), 2);
  EXPECT_DOUBLE_EQ(sand->GetBearingPressure(2)->foundingDepth(), 2000);
  EXPECT_DOUBLE_EQ(sand->GetBearingPressure(2)->bearingPressure(), 250);
  EXPECT_EQ(Column(g, 2), (QStringList{"250", "250"}));

  // Skin friction: the default row at 10000 mm gives 11000 mm.
  e.PageControl->setCurrentWidget(e.SkinFriction.tab);
  Click(e.SkinFriction.btnAdd);
  ASSERT_EQ(sand->numberOfSkinFrictions(), 2);
  EXPECT_DOUBLE_EQ(sand->GetSkinFriction(2)->foundingDepth(), 11000);
  EXPECT_DOUBLE_EQ(sand->GetSkinFriction(2)->bearingPressure(), 100);
  EXPECT_EQ(sand->numberOfBearingPressures(), 2) << "the other table is untouched";
}

TEST_F(FootSoilEditorTest, DeleteAsksFirstAndNeverTakesTheLastRow) {
  SetBearing({{1000, 100}, {2000, 200}});
  TFormDodeDizuSoilEditor& e = Open();
  TVeskCellGrid* g = e.BearingPressure.grid;
  g->SelectCell(0, 1);
  // The answer must be waiting before the click, because the question is asked and answered while
  // the click is handled.
  messages.queueAnswer(false);
  Click(e.BearingPressure.btnDelete);
  EXPECT_EQ(messages.questions().size() + messages.dialogs().size(), 1);
  EXPECT_TRUE(messages.dialogs().join(QString()).contains(
      QStringLiteral("Are you sure you wish to delete the selected bearing pressure?\n\n"
                     "(See Set>System>Preferences>General to remove this prompt)")));
  EXPECT_EQ(sand->numberOfBearingPressures(), 2) << "No keeps the row";

  messages.clear();
  messages.queueAnswer(true);
  // The No left the selection on the first row, so this takes the 1000 mm row and the 2000 mm row
  // moves up to number 1.
  Click(e.BearingPressure.btnDelete);
  ASSERT_EQ(sand->numberOfBearingPressures(), 1);
  EXPECT_DOUBLE_EQ(sand->GetBearingPressure(1)->foundingDepth(), 2000);
  EXPECT_EQ(Column(g, 1), QStringList{"2000"});
  EXPECT_FALSE(e.BearingPressure.btnDelete->isEnabled()) << "a soil keeps one row";
  // Called directly because the disabled button would swallow a click: the method itself has to
  // refuse the last row as well.
  e.DeleteEntry(e.BearingPressure);
  EXPECT_EQ(sand->numberOfBearingPressures(), 1);

  // Without the confirmation the row goes at once.
  settings.systemData.ConfirmToDelete = false;
  // Brings the table back to two rows and selects the new one, so Delete is enabled and has a row
  // to take.
  Click(e.BearingPressure.btnAdd);
  messages.clear();
  Click(e.BearingPressure.btnDelete);
  EXPECT_EQ(messages.count(), 0);
  EXPECT_EQ(sand->numberOfBearingPressures(), 1);
}

TEST_F(FootSoilEditorTest, SortingReordersTheRowsAndTheirNumbers) {
  // Pressures run in step with depths, so a sort that moved depths without their pressures would
  // show.
  SetBearing({{2000, 200}, {1000, 100}, {3000, 300}});
  TFormDodeDizuSoilEditor& e = Open();
  TVeskCellGrid* g = e.BearingPressure.grid;
  Click(e.BearingPressure.btnSortDown);
  EXPECT_EQ(Column(g, 1), (QStringList{"3000", "2000", "1000"}));
  // Read from the soil, which proves that the rows themselves were reordered and not just their
  // display.
  EXPECT_DOUBLE_EQ(sand->GetBearingPressure(1)->bearingPressure(), 300);
  Click(e.BearingPressure.btnSortUp);
  EXPECT_EQ(Column(g, 1), (QStringList{"1000", "2000", "3000"}));
  EXPECT_EQ(Column(g, 2), (QStringList{"100", "200", "300"}));
  // The numbers belong to the positions and don't travel with the rows.
  EXPECT_EQ(Column(g, 0), (QStringList{"1", "2", "3"}));
}

TEST_F(FootSoilEditorTest, OkKeepsTheEditsOnOneSnapshot) {
  SetBearing({{1000, 100}});
  TFormDodeDizuSoilEditor& e = Open();
  Click(e.BearingPressure.btnAdd);
  // Grid row 1 is the row just added, with 100 kPa until 180 is typed.
  Type(e.BearingPressure.grid, 1, 2, QStringLiteral("180"));
  Click(e.btnOK);
  EXPECT_EQ(e.result(), QDialog::Accepted);
  // Still the one snapshot from opening: neither Add nor the typed value took another.
  EXPECT_EQ(e.undoController().undoCount(), 1);
  ASSERT_EQ(sand->numberOfBearingPressures(), 2);
  EXPECT_DOUBLE_EQ(sand->GetBearingPressure(2)->bearingPressure(), 180);
}

TEST_F(FootSoilEditorTest, CancelPutsTheSoilBackByteForByte) {
  SetBearing({{1000, 100}, {2000, 200}});
  // Linked before the text is saved, so the test can see whether the footing still points to the
  // same soil after Cancel.
  footing->setFootSoil(sand);
  const QString before = Xml();
  TFormDodeDizuSoilEditor& e = Open();
  // Changed after opening and still obeyed, since the editor was given the address of the
  // settings.
  settings.systemData.ConfirmToDelete = false;
  e.BearingPressure.grid->SelectCell(0, 1);
  Click(e.BearingPressure.btnDelete);
  Type(e.BearingPressure.grid, 0, 1, QStringLiteral("2500"));
  e.PageControl->setCurrentWidget(e.SkinFriction.tab);
  Click(e.SkinFriction.btnAdd);
  // Proves that the edits reached the soil; otherwise the comparison after Cancel would pass
  // without anything to undo.
  ASSERT_EQ(sand->numberOfBearingPressures(), 1);
  Click(e.btnCancel);
  EXPECT_EQ(e.result(), QDialog::Rejected);
  EXPECT_EQ(Xml(), before);
  ASSERT_EQ(sand->numberOfBearingPressures(), 2) << "the deleted row is back";
  EXPECT_DOUBLE_EQ(sand->GetBearingPressure(1)->foundingDepth(), 1000);
  EXPECT_EQ(sand->numberOfSkinFrictions(), 1);
  EXPECT_EQ(footing->footSoil(), sand) << "the soil keeps its identity";
}

// Builds the editor itself, because Open would make Sand the current soil.
TEST_F(FootSoilEditorTest, WithoutACurrentSoilNothingCanBeEdited) {
  foot->soilStrataData()->setCurrentSoil(nullptr);
  editor = std::make_unique<TFormDodeDizuSoilEditor>();
  editor->InitialiseData(nullptr, &job, &settings);
  editor->show();
  for (const Page* page : {&editor->BearingPressure, &editor->SkinFriction}) {
    EXPECT_FALSE(page->btnAdd->isEnabled());
    EXPECT_FALSE(page->btnCopy->isEnabled());
    EXPECT_EQ(page->grid->DataRowCount(), 0);
  }
  // With no soil there is nothing to take a snapshot of, and Cancel has to cope without one.
  EXPECT_EQ(editor->undoController().undoCount(), 0);
  editor->btnCancel->click();
}

}  // namespace foot_soil_editor_test
