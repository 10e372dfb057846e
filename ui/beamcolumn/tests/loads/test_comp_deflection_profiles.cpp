// The deflection profiles of the common library and the profile B4's
// timber profile uses: names, the refused limits and ratios, a profile in
// use, and the values the factors editor then shows for a heading.
#include <QLabel>
#include <QTextEdit>
#include <QTimer>

#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDeflection.h"
#include "VeskCompDeflectionProfilesEditor.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataModule.h"
#include "VeskMessages.h"

namespace {

using namespace comp_mark_forms_test;

using comp_loads_test::BeemToBeam;

// Runs two dialogs over one library: the profiles editor, which changes the profiles, and the
// alternative deflection editor, which assigns one to a timber profile or sets "nil", held as a
// null pointer. Open shows either, and both change the model before OK, so a test can check the
// library or the mark while a dialog is still up. Data row 3, K1 0.94, carries the test values: it
// is GetDeflectionData(3) and row 3 for TypeIntoCell, but row 2 for CellText.
class CompDeflectionProfilesTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    // Replaces the library after the base SetUp has provided the model, so a test's first profile
    // is number 1.
    model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  }
  VeskCompCommonDataCollectionClass& Library() { return *model->compCommonDataCollection(); }
  // D must have a default constructor and InitialiseData. Data is set before show, and the caller
  // owns the dialog.
  template <class D>
  std::unique_ptr<D> Open() {
    auto d = std::make_unique<D>();
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    return d;
  }
};

TEST_F(CompDeflectionProfilesTest, NewProfilesAreNumberedAndLimitsAndRatiosKeepTheirRanges) {
  auto d = Open<TFormVeskCompDeflectionProfilesEditor>();
  d->btnAdd->click();
  d->btnAdd->click();
  ASSERT_EQ(Library().numberOfDeflections(), 2);
  // The generated name has two spaces before the number, and every lookup by name must repeat
  // them.
  EXPECT_EQ(Library().GetDeflection(1)->name(), QStringLiteral("Deflection  1"));
  EXPECT_EQ(Library().GetDeflection(2)->name(), QStringLiteral("Deflection  2"));
  // K1 0.57, 0.8, 0.94, 0.97, 1.0, 1.0.
  EXPECT_EQ(d->StringGridData->CellText(2, 0), QStringLiteral("0.94"));
  // Goes back to the first profile after the two adds, since row3 below watches that profile's
  // data.
  d->SelectRow(1);
  const VeskCompDeflectionDataClass* row3 = Library().GetDeflection(1)->GetDeflectionData(3);
  struct Case {
    int column;
    const char* text;
    const char* message;
  } refused[] = {{1, "301", "The value for Deflection Limit must be between 0 and 300."},
                 {1, "nan", "The value for Deflection Limit must be between 0 and 300."},
                 {1, "-1", "The value for Deflection Limit must be between 0 and 300."},
                 {2, "2001", "The value for Deflection Ratio must be between 0 and 2000."},
                 {2, "12.5", "The value for Deflection Ratio must be between 0 and 2000."}};
  // The limits sit just outside 0 to 300, and 2001 just above the ratio's 2000. "nan" compares
  // false with both bounds, so a check for too small or too large alone would let it through. 12.5
  // lies within 0 to 2000 but is refused, as a ratio must be a whole number.
  for (const Case& c : refused) {
    VeskHeadlessMessages().clear();
    comp_loads_test::TypeIntoCell(d->StringGridData, 3, c.column, QLatin1String(c.text));
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QLatin1String(c.message)}) << c.text;
    // Closes the editor on the refused text so the next case starts from a cell at rest.
    d->StringGridData->CancelEditing();
    // Both values are checked in each case, so a refused entry in one column cannot slip into the
    // other.
    EXPECT_EQ(row3->deflLimit(), 0) << c.text;
    EXPECT_EQ(row3->deflRatio(), 0) << c.text;
  }
  comp_loads_test::TypeIntoCell(d->StringGridData, 3, 1, QStringLiteral("15"));
  comp_loads_test::TypeIntoCell(d->StringGridData, 3, 2, QStringLiteral("250"));
  EXPECT_DOUBLE_EQ(row3->deflLimit(), 15);
  EXPECT_DOUBLE_EQ(row3->deflRatio(), 250);
  // A name another profile has is refused.
  VeskHeadlessMessages().clear();
  // Differs from the second profile's name only in the case of its first letter, which still
  // counts as the same name.
  comp_loads_test::TypeIntoCell(d->StringGridProfiles, 1, 1, QStringLiteral("deflection  2"));
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("The name 'deflection  2' already exists.")});
  d->StringGridProfiles->CancelEditing();
  SaveReviewShot(d.get(), "comp_deflection_profiles");
}

TEST_F(CompDeflectionProfilesTest, AProfileInUseStaysAndTheHeadingTakesItsValuesUntilNil) {
  ASSERT_TRUE(OpenWindow());
  VeskCompMemberClass* b4 = MakeB4(dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor()));
  ASSERT_TRUE(b4);
  b4->setUseVeskDLDLoadStructure(true);
  ASSERT_EQ(b4->markDesignMethod(), dmt_LimitState);
  ASSERT_TRUE(b4->currentTimberProfile());
  // The pointer is kept so that the assignment can be checked by identity and not just by name.
  VeskCompDeflectionClass* profile = Library().CreateAndAddDeflection();
  profile->GetDeflectionData(3)->setDeflLimit(15);
  profile->GetDeflectionData(3)->setDeflRatio(250);
  // Heading 7: its own 9 mm and 360; K1 beam 0.9 is nearest the 0.94 row.
  VeskCompLoadCombinationFactorsClass* bc7 = b4->LCFactorsCollection()->GetLoadCombinationFactors(7);
  ASSERT_TRUE(bc7);
  bc7->lSStrength()->setK1Beam(0.9);
  // The heading's own values, noted before a profile is assigned; they must be unchanged once it
  // is taken away again.
  ASSERT_DOUBLE_EQ(bc7->deflLimit(), 9);
  ASSERT_DOUBLE_EQ(bc7->deflRatio(), 360);

  auto alt = Open<TFormVeskCompAlternativeDeflectionEditor>();
  // The profiles come first and "nil" last, so with one profile "nil" has index 1.
  EXPECT_EQ(alt->DeflectionItems(), (QStringList{"Deflection  1", "nil"}));
  EXPECT_EQ(alt->StringGrid->CellText(0, 1), QStringLiteral("nil"));
  // The last argument is the position of the chosen text in that list: 0 for the profile here, 1
  // for "nil" further down.
  alt->StringGrid->CommitFromEditor(alt->StringGrid->model()->index(0, 1), QStringLiteral("Deflection  1"), 0);
  // The choice reaches the timber profile at once, before OK.
  EXPECT_EQ(b4->currentTimberProfile()->deflection(), profile);
  // K1 beam 0.9: the 0.94 row is nearest (0.04 against 0.10 to the 0.8 row),
  // so the profile gives the heading 15 mm and 250.
  const double k1 = bc7->lSStrength()->k1Beam();
  EXPECT_DOUBLE_EQ(b4->currentTimberProfile()->deflection()->DeflectionLimit(k1), 15);
  EXPECT_DOUBLE_EQ(b4->currentTimberProfile()->deflection()->DeflectionRatio(k1), 250);
  SaveReviewShot(alt.get(), "comp_alternative_deflection");

  // Opened while the other dialog is still up, so a choice not yet confirmed with OK already
  // counts as use and blocks the delete.
  auto profiles = Open<TFormVeskCompDeflectionProfilesEditor>();
  VeskHeadlessMessages().clear();
  profiles->btnDelete->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{CompDeflectionProfileRules::InUseMessage()});
  EXPECT_EQ(Library().numberOfDeflections(), 1);
  profiles->btnCancel->click();

  alt->StringGrid->CommitFromEditor(alt->StringGrid->model()->index(0, 1), QStringLiteral("nil"), 1);
  EXPECT_EQ(b4->currentTimberProfile()->deflection(), nullptr) << "nil: the heading's own 9 and 360";
  EXPECT_DOUBLE_EQ(bc7->deflLimit(), 9);
  EXPECT_DOUBLE_EQ(bc7->deflRatio(), 360);
  // Counted just before OK, so the difference covers the whole dialog: choosing the profile and
  // then "nil" must add one undo step, not one for each edit.
  const int before = VeskModuleUndoController().undoCount();
  alt->btnOK->click();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), before + 1) << "OK is one step of the window";
}

TEST_F(CompDeflectionProfilesTest, OkMakesTheChosenRowTheMarksTimberProfileInOneStep) {
  ASSERT_TRUE(OpenWindow());
  VeskCompMemberClass* b4 = MakeB4(dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor()));
  ASSERT_TRUE(b4);
  b4->setUseVeskDLDLoadStructure(true);
  VeskCompTimberProfileClass* standard = b4->currentTimberProfile();
  ASSERT_TRUE(standard);
  // Adds a second timber profile, which becomes row 1 of the dialog; "Standard" stays current in
  // row 0.
  b4->CreateAndTimberProfile()->setName(QStringLiteral("Exposed"));
  ASSERT_EQ(b4->numberOfTimberProfiles(), 2);
  {
    auto alt = Open<TFormVeskCompAlternativeDeflectionEditor>();
    // Selecting a row is itself the choice of current profile, with no cell edited.
    alt->StringGrid->SelectCell(1, 1);
    alt->btnCancel->click();
  }
  // Looked up again by its mark after the dialog closes, so the checks read the model as it is now
  // and not through an older pointer.
  b4 = Mark(QStringLiteral("B4"));
  EXPECT_EQ(b4->currentTimberProfile()->name(), QStringLiteral("Standard")) << "Cancel keeps the current profile";
  // Taken after the cancelled dialog, so only the accepted one is counted.
  const int before = VeskModuleUndoController().undoCount();
  {
    auto alt = Open<TFormVeskCompAlternativeDeflectionEditor>();
    EXPECT_EQ(alt->StringGrid->currentRow(), 0) << "the current profile's row";
    alt->StringGrid->SelectCell(1, 1);
    ASSERT_EQ(alt->selectedProfile()->name(), QStringLiteral("Exposed"));
    alt->btnOK->click();
  }
  b4 = Mark(QStringLiteral("B4"));
  EXPECT_EQ(b4->currentTimberProfile()->name(), QStringLiteral("Exposed"));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), before + 1);
  // One undo must take the mark from "Exposed" back to "Standard".
  UndoRedo(true);
  EXPECT_EQ(Mark(QStringLiteral("B4"))->currentTimberProfile()->name(), QStringLiteral("Standard"));
}

// The data and notes below always belong to the profile the user moved to,
// so a value typed there goes to the profile it is shown for.
TEST_F(CompDeflectionProfilesTest, TheDataAndNotesFollowTheProfileTheUserMovesTo) {
  VeskCompDeflectionClass* first = Library().CreateAndAddDeflection();
  VeskCompDeflectionClass* second = Library().CreateAndAddDeflection();
  // The two profiles differ in limit and note, so each value on screen shows whose data is
  // displayed.
  first->GetDeflectionData(3)->setDeflLimit(15);
  first->setNote(QStringLiteral("Floor joists"));
  second->GetDeflectionData(3)->setDeflLimit(20);
  second->setNote(QStringLiteral("Roof beams"));
  auto d = Open<TFormVeskCompDeflectionProfilesEditor>();
  TVeskCellGrid* profiles = d->StringGridProfiles;
  ASSERT_EQ(d->selectedProfile(), first);
  // Limits are shown with two decimals and ratios with none, hence "15.00" here and "0" for the
  // ratio below.
  EXPECT_EQ(d->StringGridData->CellText(2, 1), QStringLiteral("15.00"));

  // A real click goes through the grid's own mouse handling, unlike SelectRow. It is sent to the
  // viewport, which receives an item view's mouse events and whose coordinates visualRect uses.
  QTest::mouseClick(profiles->viewport(), Qt::LeftButton, {},
                    profiles->visualRect(profiles->model()->index(1, 0)).center());
  ASSERT_EQ(d->selectedProfile(), second);
  EXPECT_EQ(d->StringGridData->CellText(2, 1), QStringLiteral("20.00"));
  EXPECT_EQ(d->reNotes->toPlainText(), QStringLiteral("Roof beams"));
  // Typed after the move, so 250 must reach the second profile and leave the first at 0.
  comp_loads_test::TypeIntoCell(d->StringGridData, 3, 2, QStringLiteral("250"));
  EXPECT_DOUBLE_EQ(second->GetDeflectionData(3)->deflRatio(), 250);
  EXPECT_DOUBLE_EQ(first->GetDeflectionData(3)->deflRatio(), 0);
  SaveReviewShot(d.get(), "comp_deflection_profiles_second");

  profiles->setFocus();
  // Up moves from row 1 to row 0, checking that the keyboard switches the data and notes just as
  // the mouse does.
  QTest::keyClick(profiles, Qt::Key_Up);
  ASSERT_EQ(d->selectedProfile(), first);
  EXPECT_EQ(d->StringGridData->CellText(2, 1), QStringLiteral("15.00"));
  EXPECT_EQ(d->StringGridData->CellText(2, 2), QStringLiteral("0"));
  EXPECT_EQ(d->reNotes->toPlainText(), QStringLiteral("Floor joists"));
  // The notes box now holds the first profile's text; the switch must not have written it into the
  // profile being left.
  EXPECT_EQ(second->note(), QStringLiteral("Roof beams"));
  d->btnCancel->click();
}

TEST_F(CompDeflectionProfilesTest, TheNotesAreSpellCheckedOnTheButtonAndOnOkWhenTheSettingsAsk) {
  std::unique_ptr<TVeskCommonDataModuleUnit> module;
  // Creates the module only when none exists and holds it for the whole test, since the checker is
  // used until the last OK.
  if (!VeskCommonDataModule()) module = std::make_unique<TVeskCommonDataModuleUnit>();
  if (!VeskLiveSpellChecker() || !VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  auto d = Open<TFormVeskCompDeflectionProfilesEditor>();
  d->btnAdd->click();
  ASSERT_TRUE(d->selectedProfile());
  d->reNotes->setPlainText(QStringLiteral("Check the beem"));
  {
    BeemToBeam answers;
    d->btnSpellCheck->click();
    // One misspelt word, so one dialog.
    EXPECT_EQ(answers.asked, 1);
  }
  EXPECT_EQ(d->reNotes->toPlainText(), QStringLiteral("Check the beam"));
  // The correction goes into the profile as well as the box, without waiting for OK.
  EXPECT_EQ(d->selectedProfile()->note(), QStringLiteral("Check the beam"));

  // Off: OK stores the notes as typed; on: they are checked first.
  d->reNotes->setPlainText(QStringLiteral("Wet beem"));
  // Switched on while the dialog is already open, so OK has to read the setting when it is
  // clicked.
  Settings()->systemData.DoSpellCheck = true;
  {
    BeemToBeam answers;
    d->btnOK->click();
    EXPECT_EQ(answers.asked, 1);
  }
  EXPECT_EQ(d->result(), QDialog::Accepted);
  // Had the note been stored before the check, it would still read "Wet beem".
  EXPECT_EQ(Library().GetDeflection(1)->note(), QStringLiteral("Wet beam"));
}

}  // namespace
