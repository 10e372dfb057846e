// The soil strata editor on a footing model with "Sand" and "Stiff clays"
// and the footing F1: names and values typed into the grid as a user types
// them, Add, Copy, Delete (with its question, and never of a soil in use),
// Sort, the soil editor opened from "...", OK keeping one snapshot and Cancel
// putting the library back byte for byte with every footing on its soil.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilEditor.h"
#include "DodeDizuSoilStrataData.h"
#include "DodeDizuSoilStrataDataEditor.h"
#include "EventWaits.h"
#include "ModalCloser.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace foot_soil_strata_test {

using Editor = TFormDodeDizuSoilStrataDataEditor;

// The tests work the grid with key and mouse events and check the result in the soil library.
// Soils are looked up by name again after Cancel, because the library put back holds new soil
// objects and older pointers no longer lead to them.
class FootSoilStrataEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterFootingClasses();
    messagesBefore = InstallVeskMessageService(&messages);
    auto owned = std::make_unique<DodeDizuModelClass>(&job);
    foot = owned.get();
    job.setModuleModel(jm_Foot, std::move(owned));
    job.setCurrentModel(foot);
    foot->soilStrataData()->CreateDefaultData();
    footing = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    footing->setMarkName(QStringLiteral("F1"));
    // F1 uses Stiff clays and leaves Sand free, which gives the delete test one soil that must be
    // refused and one that may go.
    footing->setFootSoil(Soil("Stiff clays"));
    settings.systemData.ConfirmToDelete = true;
    settings.systemData.DoSpellCheck = false;
  }
  void TearDown() override {
    // Closed while the job, the settings and the message service are still there; only then may
    // the former service return.
    editor.reset();
    InstallVeskMessageService(messagesBefore);
  }
  DodeDizuSoilStrataDataClass* library() const { return foot->soilStrataData(); }
  // Searches the library afresh at each call, with letter case. Comparing its result with a
  // footing's soil is thus a check of the link as it stands now.
  DodeDizuSoilClass* Soil(const char* name) const {
    return library()->GetFootSoilByName(QString::fromUtf8(name));
  }
  // Needs no current soil, unlike the soil editor's tests: this editor works on the whole library.
  Editor& Open() {
    editor = std::make_unique<Editor>();
    editor->InitialiseData(nullptr, &job, &settings);
    editor->show();
    EXPECT_TRUE(WaitExposed(editor.get()));
    return *editor;
  }
  // Covers the footings as well as the soils, so the Cancel tests compare the whole saved model.
  QString Xml() const {
    VeskXMLWriter w;
    foot->SaveToXML(w);
    return w.text();
  }
  // Works on the editor held by the fixture, so Open must have run. Row counts from 0. An accepted
  // entry leaves the cell closed; a refused one is left with Escape, so the next call starts from
  // a cell that is not being edited.
  void Type(int row, int column, const QString& text) {
    TVeskCellGrid* grid = editor->sgSoils;
    grid->SelectCell(row, column);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(row, column)));
    // Leaves just this helper when it fails; the calling test continues.
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    // An empty string would send no key at all and keep the old text, so the selected text is
    // removed with Backspace instead.
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Backspace);
    else
      QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    if (QWidget* open = grid->indexWidget(grid->model()->index(row, column))) {
      QTest::keyClick(open, Qt::Key_Escape);  // a refusal reopened the editor
      QCoreApplication::processEvents();
    }
  }
  // The grid's side of a check, over the rows that hold a soil. An empty placeholder row is not
  // counted.
  QStringList Column(int column) const {
    QStringList texts;
    for (int r = 0; r < editor->sgSoils->DataRowCount(); ++r) texts << editor->sgSoils->CellText(r, column);
    return texts;
  }
  // The library's side of a check. It walks the soils in their stored order, numbered from 1, so
  // it shows whether a sort or a delete reached the model.
  QStringList Names() const {
    QStringList names;
    for (int i = 1; i <= library()->numberOfSoils(); ++i) names << library()->GetSoil(i)->name();
    return names;
  }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  void ClickSoilButton(int row) {
    TVeskCellGrid* grid = editor->sgSoils;
    // visualRect gives viewport coordinates, so the click must go to the viewport and not to the
    // grid, whose headers would shift the point.
    const QPoint at = grid->visualRect(grid->model()->index(row, Editor::colSoil)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  }

  // Declared ahead of the editor and therefore destroyed after it, as the editor was given the
  // addresses of both the job and the settings.
  VeskModelClass job{nullptr};
  VeskSystemDataClass settings{nullptr};
  DodeDizuModelClass* foot = nullptr;
  DodeDizuMemberClass* footing = nullptr;
  std::unique_ptr<Editor> editor;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

TEST_F(FootSoilStrataEditorTest, ListsTheSoilsWithTheirThreeValues) {
  Editor& e = Open();
  SaveReviewShot(&e, "foot_soil_strata_editor");
  EXPECT_EQ(e.windowTitle(), QStringLiteral("Soil strata data editor"));
  EXPECT_EQ(e.helpKeyword, QStringLiteral("Footing_Models"));
  const QStringList headers{"Soil type", "Soil mass", "Friction angle", "Soil cohesion"};
  // Column 0 holds the row numbers, so grid column c has the heading at c - 1.
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(e.sgSoils->horizontalHeaderItem(c)->text(), headers.at(c - 1));
  EXPECT_EQ(Column(0), (QStringList{"1", "2"}));
  EXPECT_EQ(Column(1), (QStringList{"Sand", "Stiff clays"}));
  // The three values are shown with two decimals, even when they are whole.
  EXPECT_EQ(Column(2), (QStringList{"20.00", "18.00"}));
  EXPECT_EQ(Column(3), (QStringList{"15.00", "26.00"}));
  EXPECT_EQ(Column(4), (QStringList{"5.00", "20.00"}));
  EXPECT_EQ(e.sgSoils->CellKind(0, Editor::colSoil), VeskCellKind::ck_Button);
  EXPECT_EQ(e.btnAdd->text(), QStringLiteral("&Add"));
  EXPECT_EQ(e.btnDelete->text(), QStringLiteral("&Delete"));
  // Enabled although DoSpellCheck is off. What turns it off in these tests is having a single
  // soil.
  EXPECT_TRUE(e.btnSpellCheck->isEnabled());
  EXPECT_EQ(e.undoController().undoCount(), 1) << "the snapshot is taken on opening";
}

// A name is checked as the soil keeps it (80 characters), with letter case.
TEST_F(FootSoilStrataEditorTest, ANameMustBeGivenAndBeTheSoilsOwn) {
  // 79 letters x and one A make exactly the 80 characters a name can keep. The soil is added
  // before opening so that it is in the list the typed names are checked against.
  const QString long80 = QString(79, u'x') + u'A';
  library()->CreateAndAddFootSoil()->setName(long80);
  Editor& e = Open();
  // The expected name is that of Sand's row, in the library and in the cell alike. An empty
  // refusal stands for an accepted name.
  struct Case {
    QString typed;
    QString name;  // of Sand's row afterwards
    QString refusal;
  };
  // Three blanks count as no name, yet the blank at the end of "Dense sand " is kept. The
  // 81-character entry ends in B, but cut to 80 it equals the existing name and is refused, while
  // the message quotes it in full. The accepted names come last because each of them changes the
  // row.
  const Case cases[] = {
      {"   ", "Sand", "No soil type has been entered."},
      {"Stiff clays", "Sand", "The soil type 'Stiff clays' already exists in the list."},
      {long80 + u'B', "Sand", "The soil type '" + long80 + "B' already exists in the list."},
      {"stiff clays", "stiff clays", QString()},  // letter case counts
      {"Dense sand ", "Dense sand ", QString()},  // kept as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    messages.clear();
    Type(0, Editor::colName, c.typed);
    EXPECT_EQ(library()->GetSoil(1)->name(), c.name);
    EXPECT_EQ(e.sgSoils->CellText(0, Editor::colName), c.name);
    if (c.refusal.isEmpty())
      EXPECT_EQ(messages.count(), 0);
    else
      EXPECT_EQ(messages.dialogs(), QStringList{c.refusal});
  }
}

// Soil mass above 0; cohesion 0 or more, since a soil without cohesion is
// the usual sand and every new soil starts so; the friction angle 0 (an
// undrained clay) up to below 90 degrees, where tan phi of the sliding
// check has no value.
TEST_F(FootSoilStrataEditorTest, ValuesAreReadByTheSharedReaderAndChecked) {
  // One text for all refused angles, whether negative, 90 and above, empty or not a finite number.
  static constexpr const char* kAngle = "Value entered must be 0 or more and less than 90.";
  Editor& e = Open();
  DodeDizuSoilClass* sand = Soil("Sand");
  // All three values are checked after each entry, so a number stored in the wrong field is
  // noticed.
  struct Case {
    int column;
    const char* typed;
    double mass, angle, cohesion;  // afterwards
    const char* refusal;
  };
  // Each case starts from what the one before left: mass 20 becomes 19.5, the angle 15 becomes 32,
  // the cohesion 5 becomes 12.25 and then 0. "19,5" is read as 19.5, but "1,500.5" with both marks
  // is refused rather than taken as 1500.5. 89.9 is the highest angle accepted here, with 90
  // refused next to it. An empty angle is refused too, not read as the allowed 0.
  const Case cases[] = {
      {Editor::colSoilMass, "19,5", 19.5, 15, 5, nullptr},
      {Editor::colSoilMass, "0", 19.5, 15, 5, "Value entered must be greater than 0."},
      {Editor::colSoilMass, "1,500.5", 19.5, 15, 5, "Value entered must be greater than 0."},
      {Editor::colFrictionAngle, "32", 19.5, 32, 5, nullptr},
      {Editor::colFrictionAngle, "-3", 19.5, 32, 5, kAngle},
      {Editor::colFrictionAngle, "inf", 19.5, 32, 5, kAngle},
      {Editor::colCohesion, "12.25", 19.5, 32, 12.25, nullptr},
      {Editor::colCohesion, "0", 19.5, 32, 0, nullptr},
      {Editor::colCohesion, "-1", 19.5, 32, 0, "Value entered must be 0 or greater."},
      {Editor::colCohesion, "nan", 19.5, 32, 0, "Value entered must be 0 or greater."},
      // An undrained clay: no friction angle and no cohesion.
      {Editor::colFrictionAngle, "0", 19.5, 0, 0, nullptr},
      {Editor::colFrictionAngle, "89.9", 19.5, 89.9, 0, nullptr},
      {Editor::colFrictionAngle, "90", 19.5, 89.9, 0, kAngle},
      {Editor::colFrictionAngle, "120", 19.5, 89.9, 0, kAngle},
      {Editor::colFrictionAngle, "-1", 19.5, 89.9, 0, kAngle},
      {Editor::colFrictionAngle, "nan", 19.5, 89.9, 0, kAngle},
      {Editor::colFrictionAngle, "", 19.5, 89.9, 0, kAngle},
      {Editor::colSoilMass, "0", 19.5, 89.9, 0, "Value entered must be greater than 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Clears the last refusal, so the exact comparison below sees this entry's message alone.
    messages.clear();
    Type(0, c.column, QString::fromLatin1(c.typed));
    EXPECT_DOUBLE_EQ(sand->soilMass(), c.mass);
    EXPECT_DOUBLE_EQ(sand->frictionAngle(), c.angle);
    EXPECT_DOUBLE_EQ(sand->soilCohesion(), c.cohesion);
    if (c.refusal)
      EXPECT_EQ(messages.dialogs(), QStringList{QString::fromLatin1(c.refusal)});
    else
      EXPECT_EQ(messages.count(), 0);
  }
  // The cells show the stored values again after the refusals, with 19.5 filled up to two
  // decimals.
  EXPECT_EQ(e.sgSoils->CellText(0, Editor::colSoilMass), QStringLiteral("19.50"));
  EXPECT_EQ(e.sgSoils->CellText(0, Editor::colCohesion), QStringLiteral("0.00"));
}

TEST_F(FootSoilStrataEditorTest, AddAndCopyMakeTheNextFreeSoilName) {
  Editor& e = Open();
  Click(e.btnAdd);
  ASSERT_EQ(Names(), (QStringList{"Sand", "Stiff clays", "Soil 1"}));
  // This pointer is still used after Copy has added another soil, so the test also relies on soils
  // staying where they are when the library grows.
  DodeDizuSoilClass* soil1 = Soil("Soil 1");
  EXPECT_DOUBLE_EQ(soil1->soilMass(), 20);
  EXPECT_DOUBLE_EQ(soil1->frictionAngle(), 30);
  EXPECT_DOUBLE_EQ(soil1->soilCohesion(), 0);
  // A new soil starts with one row in each table, at 1000 mm and 10000 mm, so both tables of the
  // soil editor have something to show.
  ASSERT_EQ(soil1->numberOfBearingPressures(), 1);
  EXPECT_DOUBLE_EQ(soil1->GetBearingPressure(1)->foundingDepth(), 1000);
  EXPECT_DOUBLE_EQ(soil1->GetBearingPressure(1)->bearingPressure(), 100);
  ASSERT_EQ(soil1->numberOfSkinFrictions(), 1);
  EXPECT_DOUBLE_EQ(soil1->GetSkinFriction(1)->foundingDepth(), 10000);
  EXPECT_EQ(e.sgSoils->currentRow(), 2) << "the new row is selected";
  EXPECT_TRUE(e.sgSoils->hasFocus());

  // Soil 1 with three bearing pressures, copied: Soil 2 with the same rows.
  soil1->setSoilMass(17);
  // With the starting row at 1000 mm this makes three. The model is changed directly, without the
  // grid, so Copy must read the soil and not the cells.
  for (double depth : {2000.0, 3000.0}) soil1->CreateAndAddBearingPressure()->setFoundingDepth(depth);
  soil1->GetBearingPressure(3)->setBearingPressure(400);
  soil1->GetSkinFriction(1)->setBearingPressure(35);
  // Row 2 is Soil 1, the third soil; Copy takes the selected row.
  e.sgSoils->SelectCell(2, Editor::colName);
  Click(e.btnCopy);
  ASSERT_EQ(Names(), (QStringList{"Sand", "Stiff clays", "Soil 1", "Soil 2"}));
  DodeDizuSoilClass* soil2 = Soil("Soil 2");
  EXPECT_DOUBLE_EQ(soil2->soilMass(), 17);
  ASSERT_EQ(soil2->numberOfBearingPressures(), 3);
  // Compared pair by pair because order matters: the 400 kPa set on row 3 must arrive in row 3.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_DOUBLE_EQ(soil2->GetBearingPressure(i)->foundingDepth(), soil1->GetBearingPressure(i)->foundingDepth());
    EXPECT_DOUBLE_EQ(soil2->GetBearingPressure(i)->bearingPressure(), soil1->GetBearingPressure(i)->bearingPressure());
  }
  ASSERT_EQ(soil2->numberOfSkinFrictions(), 1);
  EXPECT_DOUBLE_EQ(soil2->GetSkinFriction(1)->bearingPressure(), 35);
  EXPECT_EQ(Column(1).last(), QStringLiteral("Soil 2"));

  // Names compare with letter case: "soil 2" leaves "Soil 2" free.
  Type(3, Editor::colName, QStringLiteral("soil 2"));
  // Soil 1 is taken and "soil 2" does not count as Soil 2, so 2 is the first free number.
  Click(e.btnAdd);
  EXPECT_EQ(Names(), (QStringList{"Sand", "Stiff clays", "Soil 1", "soil 2", "Soil 2"}));
}

TEST_F(FootSoilStrataEditorTest, DeleteRefusesASoilInUseAndAsksForAnyOther) {
  Editor& e = Open();
  e.sgSoils->SelectCell(1, Editor::colName);  // Stiff clays, F1's soil
  Click(e.btnDelete);
  // The in-use message is the only dialog: a soil that can't go is refused before the user is
  // asked, even with the question switched on.
  EXPECT_EQ(messages.dialogs(),
            QStringList{QStringLiteral("Selected soil type is used by some member(s) and can not be deleted.")});
  EXPECT_EQ(Names(), (QStringList{"Sand", "Stiff clays"}));

  messages.clear();
  e.sgSoils->SelectCell(0, Editor::colName);
  // Queued ahead of the click, which does not return until the question has been answered.
  messages.queueAnswer(false);
  Click(e.btnDelete);
  EXPECT_EQ(messages.count(), 1);
  EXPECT_TRUE(messages.records().first().Text.contains(
      QStringLiteral("Are you sure you wish to delete the selected soil type?\n\n"
                     "(See Set>System>Preferences>General to remove this prompt)")));
  EXPECT_EQ(Names(), (QStringList{"Sand", "Stiff clays"})) << "No keeps it";
  messages.queueAnswer(true);
  // The selection is still on Sand after the No, so no new SelectCell is needed.
  Click(e.btnDelete);
  EXPECT_EQ(Names(), QStringList{"Stiff clays"});
  EXPECT_FALSE(e.btnSpellCheck->isEnabled()) << "one soil: nothing to spell-check";
  // Sorting needs at least two soils, just as spell-checking does here.
  EXPECT_FALSE(e.btnSortUp->isEnabled());

  // The only soil, once no footing uses it: one empty row without its
  // button, which Add fills again.
  footing->setFootSoil(nullptr);
  settings.systemData.ConfirmToDelete = false;
  messages.clear();
  // Stiff clays moved up to row 0 when Sand went, so it is selected there before the last delete.
  e.sgSoils->SelectCell(0, Editor::colName);
  Click(e.btnDelete);
  EXPECT_EQ(messages.count(), 0);
  EXPECT_EQ(library()->numberOfSoils(), 0);
  // The grid keeps a row to show while the library is empty. That row stands for no soil, so it
  // has no button to open an editor from and Delete stays off.
  EXPECT_TRUE(e.sgSoils->IsPlaceholderRow(0));
  EXPECT_NE(e.sgSoils->CellKind(0, Editor::colSoil), VeskCellKind::ck_Button);
  EXPECT_FALSE(e.btnDelete->isEnabled());
  Click(e.btnAdd);
  // The new soil takes the place of the placeholder instead of standing below it.
  EXPECT_EQ(e.sgSoils->DataRowCount(), 1);
  // With no names in use the numbering starts at 1 again.
  EXPECT_EQ(Column(1), QStringList{"Soil 1"});
}

TEST_F(FootSoilStrataEditorTest, SortOrdersTheSoilsByName) {
  // Chosen to tell number order from letter order: as plain text "Clay 10" would come before "Clay
  // 9", since 1 sorts before 9.
  library()->CreateAndAddFootSoil()->setName(QStringLiteral("Clay 10"));
  library()->CreateAndAddFootSoil()->setName(QStringLiteral("Clay 9"));
  Editor& e = Open();
  Click(e.btnSortUp);
  EXPECT_EQ(Column(1), (QStringList{"Clay 9", "Clay 10", "Sand", "Stiff clays"}));
  Click(e.btnSortDown);
  // The first sort is read from the grid, this one from the library, so between them both sides
  // are seen to change.
  EXPECT_EQ(Names(), (QStringList{"Stiff clays", "Sand", "Clay 10", "Clay 9"}));
  // F1 points to a soil and not to a position, so moving Stiff clays to the front leaves the link
  // alone.
  EXPECT_EQ(footing->footSoil(), Soil("Stiff clays")) << "footings keep their soils";
}

// "..." opens the soil editor on its row's soil; what it keeps on OK is
// still taken back by the strata editor's Cancel.
TEST_F(FootSoilStrataEditorTest, TheSoilButtonOpensTheSoilEditorOnThatSoil) {
  const QString before = Xml();
  Editor& e = Open();
  DodeDizuSoilClass* clays = Soil("Stiff clays");
  // Proves that the block below ran. If no dialog came up, its checks would be skipped without a
  // failure.
  bool opened = false;
  // Must be arranged before the click, since the click does not return while the soil editor is
  // open. The block then edits and closes the dialog from inside that call.
  WhenDialogAppears<TFormDodeDizuSoilEditor>([&](TFormDodeDizuSoilEditor* soilEditor) {
    opened = true;
    EXPECT_EQ(soilEditor->soil(), clays);
    SaveReviewShot(soilEditor, "foot_soil_editor_from_strata");
    soilEditor->BearingPressure.btnAdd->click();
    soilEditor->btnOK->click();
  });
  ClickSoilButton(1);  // returns when the soil editor has closed
  ASSERT_TRUE(opened);
  EXPECT_FALSE(e.hasDimmer());
  // The button makes its row's soil the current one, which is how the soil editor knows what to
  // edit.
  EXPECT_EQ(library()->currentSoil(), clays);
  EXPECT_EQ(e.sgSoils->currentRow(), 1);
  // The default row plus the one added in the soil editor and kept by its OK.
  EXPECT_EQ(clays->numberOfBearingPressures(), 2);
  Click(e.btnCancel);
  EXPECT_EQ(Xml(), before);
  // Looked up again rather than through clays, as Cancel has replaced the soils and that pointer
  // may no longer be used.
  EXPECT_EQ(Soil("Stiff clays")->numberOfBearingPressures(), 1);
}

TEST_F(FootSoilStrataEditorTest, OkKeepsTheEditsOnOneSnapshot) {
  Editor& e = Open();
  Click(e.btnAdd);
  // Row 0 is Sand; Add put Soil 1 at the end and left the other rows in place.
  Type(0, Editor::colSoilMass, QStringLiteral("21"));
  Click(e.btnOK);
  EXPECT_EQ(e.result(), QDialog::Accepted);
  // An added soil and a changed mass, yet still the one snapshot from opening.
  EXPECT_EQ(e.undoController().undoCount(), 1);
  EXPECT_EQ(Names(), (QStringList{"Sand", "Stiff clays", "Soil 1"}));
  EXPECT_DOUBLE_EQ(Soil("Sand")->soilMass(), 21);
  EXPECT_EQ(footing->footSoil(), Soil("Stiff clays"));
}

// The library put back holds new soils: each footing is linked again to the
// soil it had, also when the library was reordered since the footing's soil
// number was last written, and the opener's relinking by number agrees.
TEST_F(FootSoilStrataEditorTest, CancelPutsTheLibraryBackWithEveryFootingOnItsSoil) {
  // A second footing on another soil: with F1 alone, relinking all footings to the same soil could
  // go unnoticed.
  auto* f2 = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
  f2->setMarkName(QStringLiteral("F2"));
  f2->setFootSoil(Soil("Sand"));
  // Done after the footings were linked, so Sand moves from number 1 to 2 and Stiff clays from 2
  // to 1 under them.
  library()->SortFootSoils(1);  // Stiff clays, Sand: the soil numbers are stale
  const QString before = Xml();
  Editor& e = Open();
  settings.systemData.ConfirmToDelete = false;
  Click(e.btnAdd);
  // Row 2 is the soil just added. Row 1, edited next, is Sand after the sort above, and its
  // cohesion goes from 5 to 2.
  Type(2, Editor::colName, QStringLiteral("Firm clays"));
  Type(1, Editor::colCohesion, QStringLiteral("2"));
  // Gives Firm clays, Sand, Stiff clays, which brings the unused soil to row 0 for the delete.
  Click(e.btnSortUp);
  e.sgSoils->SelectCell(0, Editor::colName);  // Firm clays, which no footing uses
  Click(e.btnDelete);
  // Confirms that the library now differs from the saved state in order and in a value, so Cancel
  // has real work to do.
  ASSERT_EQ(Names(), (QStringList{"Sand", "Stiff clays"}));
  ASSERT_DOUBLE_EQ(Soil("Sand")->soilCohesion(), 2);
  Click(e.btnCancel);
  EXPECT_EQ(e.result(), QDialog::Rejected);
  EXPECT_EQ(Names(), (QStringList{"Stiff clays", "Sand"}));
  // Soil finds the object now in the library, so these two checks fail if a footing still points
  // to a soil from before Cancel.
  EXPECT_EQ(footing->footSoil(), Soil("Stiff clays"));
  EXPECT_EQ(f2->footSoil(), Soil("Sand"));
  EXPECT_EQ(Xml(), before);
  // Links the footings again by soil number. If Cancel had left old numbers behind, F1 and F2
  // would swap soils here.
  foot->FixUpFootSoil();
  EXPECT_EQ(footing->footSoil(), Soil("Stiff clays"));
  EXPECT_EQ(f2->footSoil(), Soil("Sand"));
  EXPECT_EQ(Xml(), before);
}

}  // namespace foot_soil_strata_test
