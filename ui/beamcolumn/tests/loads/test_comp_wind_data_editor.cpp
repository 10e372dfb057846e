// The wind parameters dialog on B4 of the example job, opened from the
// loads tab's "Set wind parameters" as a user does: the page rules, the
// refused speeds and coefficients, OK's check, Cancel and one Undo of OK.
#include <QTimer>

#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompWindData.h"
#include "VeskCompWindDataEditor.h"
#include "VeskMessages.h"
#include "VeskModelSystemData.h"

namespace {

using namespace comp_mark_forms_test;
using Page = TFormVeskCompWindDataEditor::Page;

// Opens the wind dialog from the loads tab and checks what its edits, OK and Cancel do to B4's
// wind data. B4() comes first in the tests that open the dialog, since RunDialog() reaches the
// button through editor. Edits reach the mark's wind data while the dialog is still open, so
// Cancel has to put them back and OK has to gather them into one undo step. WindBytes() taken
// before and after shows both.
class CompWindDataEditorTest : public CompMarkFormsFixture {
 protected:
  VeskCompMemberClass* B4() {
    editor = OpenWindow();
    if (!editor) return nullptr;
    VeskCompMemberClass* b4 = MakeB4(editor);
    // Drops what the setup may have pushed, so that undoCount() counts the dialog's steps only.
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
    return b4;
  }
  QByteArray WindBytes() {
    VeskMemoryStream stream;
    Mark(QStringLiteral("B4"))->windData()->SaveIt(stream);
    return stream.data();
  }
  // Opens the dialog from the loads tab and runs steps in it; false when
  // it did not open.
  bool RunDialog(std::function<void(TFormVeskCompWindDataEditor*)> steps) {
    return comp_loads_test::RunInDialog<TFormVeskCompWindDataEditor>([&] {
      editor->loadEditor->RefreshData();
      // click() does nothing on a disabled button, so this tells a disabled button apart from a
      // dialog that failed to open.
      EXPECT_TRUE(editor->loadEditor->btnWindParameters->isEnabled());
      editor->loadEditor->btnWindParameters->click();
    }, steps);
  }
  static void TypeSpeed(TFormVeskCompWindDataEditor* d, const QString& text) {
    d->edWindSpeed->setFocus();
    // The box already holds a text such as "0.00". Selecting it lets the typed keys replace it and
    // not add to it.
    d->edWindSpeed->selectAll();
    QTest::keyClicks(d->edWindSpeed, text);
    // Leaving the box, as the focus moving on does.
    d->LeaveNumber(d->edWindSpeed);
  }
  TFrameVeskCompComplexInputEditor* editor = nullptr;
};

TEST_F(CompWindDataEditorTest, TheDefinitionChoosesThePage) {
  EXPECT_EQ(TFormVeskCompWindDataEditor::PageFor(true, false), Page::User);
  // The first argument wins: with true the page is User whatever the second says. Only with false
  // does the second choose between SelAU and SelNZ.
  EXPECT_EQ(TFormVeskCompWindDataEditor::PageFor(true, true), Page::User);
  EXPECT_EQ(TFormVeskCompWindDataEditor::PageFor(false, false), Page::SelAU);
  EXPECT_EQ(TFormVeskCompWindDataEditor::PageFor(false, true), Page::SelNZ);
  double v = 0;
  for (const char* bad : {"abc", "nan", "inf", ""}) EXPECT_FALSE(TFormVeskCompWindDataEditor::ReadCoefficient(QLatin1String(bad), v)) << bad;
  EXPECT_TRUE(TFormVeskCompWindDataEditor::ReadCoefficient(QStringLiteral("-1.6"), v));
  EXPECT_DOUBLE_EQ(v, -1.6);
}

TEST_F(CompWindDataEditorTest, ANewMarkOpensOnItsUserSpeedOfNothingAndOKAsksToCloseAnyway) {
  ASSERT_TRUE(B4());
  const QByteArray before = WindBytes();
  const bool opened = RunDialog([this](TFormVeskCompWindDataEditor* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Wind parameters editor"));
    EXPECT_EQ(d->page(), Page::User);
    EXPECT_EQ(d->edWindSpeed->text(), QStringLiteral("0.00"));
    // Grid rows count from 0 and CPT numbers from 1, so cell (2, 2) is CPT3 in the cyclonic
    // column; column 1 is the other one.
    EXPECT_EQ(d->CoefficientGrid->CellText(2, 2), QStringLiteral("-1.60")) << "CPT3 cyclonic";
    SaveReviewShot(d, "comp_b4_wind_parameters");
    VeskHeadlessMessages().clear();
    // Answers are used in the order they are queued: true closes the message about the speed, then
    // false says No to closing anyway.
    VeskHeadlessMessages().queueAnswer(true);  // the speed's message
    VeskHeadlessMessages().queueAnswer(false);
    d->btnOK->click();
    EXPECT_TRUE(d->isVisible()) << "No keeps the dialog open";
    const QList<VeskMessageRecord> shown = VeskHeadlessMessages().records();
    // An ASSERT, because shown[0] and shown[1] are read next.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("The value for wind speed must be greater than 0.")));
    EXPECT_EQ(shown[1].Text, QStringLiteral("Do you want to close this editor anyway?"));
  });
  ASSERT_TRUE(opened);
  EXPECT_EQ(WindBytes(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "Cancel pushes nothing";
}

TEST_F(CompWindDataEditorTest, RefusedEntriesChangeNothingAndCancelPutsTheEditsBack) {
  ASSERT_TRUE(B4());
  const QByteArray before = WindBytes();
  ASSERT_TRUE(RunDialog([this, &before](TFormVeskCompWindDataEditor* d) {
    // "-5" is a proper number out of range, while "nan" and "inf" parse as numbers in many
    // readers, so both the range and finiteness are tried.
    for (const char* bad : {"-5", "nan", "inf"}) {
      VeskHeadlessMessages().clear();
      TypeSpeed(d, QLatin1String(bad));
      EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("The value entered must be greater than 0.")})
          << bad;
      // The box goes back to the stored speed, so a refused text does not stay on show.
      EXPECT_EQ(d->edWindSpeed->text(), QStringLiteral("0.00")) << bad;
      EXPECT_EQ(WindBytes(), before) << bad;
    }
    VeskHeadlessMessages().clear();
    comp_loads_test::TypeIntoCell(d->CoefficientGrid, 1, 1, QStringLiteral("abc"));
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("Value entered is not valid.")});
    EXPECT_EQ(WindBytes(), before);
    // Accepted edits, then Cancel.
    TypeSpeed(d, QStringLiteral("41"));
    d->CoefficientGrid->CommitFromEditor(d->CoefficientGrid->model()->index(0, 1), QStringLiteral("0.8"), -1);
    d->chbCyclonic->click();
    // The mark already holds 41 and 0.8 before any button is pressed. Without this check, the
    // comparison after Cancel would also pass if the edits had never arrived.
    EXPECT_DOUBLE_EQ(Mark(QStringLiteral("B4"))->windData()->windSpeed(), 41);
    EXPECT_DOUBLE_EQ(Mark(QStringLiteral("B4"))->windData()->CPT(1, false), 0.8);
    d->btnCancel->click();
  }));
  EXPECT_EQ(WindBytes(), before) << "Cancel leaves the wind data as they were";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(CompWindDataEditorTest, OKIsOneStepOfTheWindowThatUndoAndRedoTakeWhole) {
  ASSERT_TRUE(B4());
  const QByteArray before = WindBytes();
  ASSERT_TRUE(RunDialog([](TFormVeskCompWindDataEditor* d) {
    TypeSpeed(d, QStringLiteral("41"));
    // Row 3, column 2 is CPT4 cyclonic, read back below as CPT(4, true).
    d->CoefficientGrid->CommitFromEditor(d->CoefficientGrid->model()->index(3, 2), QStringLiteral("-1.3"), -1);
    d->rbSpeedType[1]->click();
    d->btnOK->click();
  }));
  const QByteArray edited = WindBytes();
  // If OK had stored nothing, the Undo comparison below would hold without proving anything, so
  // the test stops here in that case.
  ASSERT_NE(edited, before);
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("B4"))->windData()->CPT(4, true), -1.3);
  EXPECT_EQ(Mark(QStringLiteral("B4"))->windData()->speedTypeIndex(), 1);
  // The speed, the coefficient and the speed type were three edits, yet OK makes one step of them.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  UndoRedo(true);
  EXPECT_EQ(WindBytes(), before);
  UndoRedo(false);
  EXPECT_EQ(WindBytes(), edited);
}

TEST_F(CompWindDataEditorTest, TheListsFollowTheCountryAndTheRegion) {
  ASSERT_TRUE(B4());
  ASSERT_TRUE(RunDialog([](TFormVeskCompWindDataEditor* d) {
    d->rbFromList->click();
    EXPECT_EQ(d->page(), Page::SelAU);
    // isHidden() asks for the group's own flag, so the answer does not depend on whether its
    // parents are on screen.
    EXPECT_FALSE(d->gbRegionAB->isHidden());
    EXPECT_TRUE(d->gbRegionCD->isHidden());
    d->rbCD->click();
    EXPECT_TRUE(d->gbRegionAB->isHidden());
    EXPECT_FALSE(d->gbRegionCD->isHidden());
    QStringList captions;
    for (QRadioButton* rb : d->rbRegionCD) captions << rb->text();
    // Compares the order too: a button's place in rbRegionCD must match its caption's place in the
    // list.
    EXPECT_EQ(captions, TFormVeskCompWindDataEditor::RegionCDItems());
    EXPECT_EQ(captions.first(), QStringLiteral("C1 (W41)"));
    EXPECT_EQ(captions.last(), QStringLiteral("C4 (W70)"));
    SaveReviewShot(d, "comp_b4_wind_regions_cd");
  }));
  // Changed between the two dialogs, so the second one opens with the new country and must offer
  // the SelNZ page.
  road->model()->modelSystemData()->setMaterialCodeType(mct_NewZealand);
  ASSERT_TRUE(RunDialog([](TFormVeskCompWindDataEditor* d) {
    // Clicked again because the first dialog was not closed with OK, so its choice of the list was
    // not kept.
    d->rbFromList->click();
    EXPECT_EQ(d->page(), Page::SelNZ);
    QStringList captions;
    for (QRadioButton* rb : d->rbNZ) captions << rb->text();
    EXPECT_EQ(captions, (QStringList{"Low", "Medium", "High", "Very High", "Extra High"}));
  }));
}

}  // namespace
