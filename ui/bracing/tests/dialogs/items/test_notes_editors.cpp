// The notes, leader line and label offset dialogs on a job's plan: a
// note's text and fonts kept on OK and put back on Cancel, a correction
// of the spell check on OK kept; a leader line's end page and sizes; a
// label moved as its offsets are typed and put back on Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <memory>

#include "BracingPlanEditFixture.h"
#include "ItemDialogTestSupport.h"
#include "PlanJobFixture.h"
#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskBracingModel.h"
#include "VeskCommonDataModule.h"
#include "VeskDraftNotes.h"
#include "VeskDraftNotesEditor.h"
#include "VeskDraftSpan.h"
#include "VeskFont.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace notes_editors_test {
namespace {

using items_test::Bytes;
using items_test::Choose;
using items_test::Enter;

// A note "Roof over" / "beams at 600" with one leader line.
struct NotesPlan : bracing_test::PlanJob {
  NotesPlan() {
    WidgetTestApp();
    // Off by default, so OK raises no modal spelling dialog that nobody would answer. The spell
    // check test turns it on again.
    settings.systemData.DoSpellCheck = false;
    notes = plan->CreateAndAddDraftNotes({0, 0, 0}, {100, 500}, {900, 100});
    notes->CreateAndAddTextLine(QStringLiteral("Roof over"));
    notes->CreateAndAddTextLine(QStringLiteral("beams at 600"));
    leader = notes->CreateAndAddLeaderLine({1500, 300});
    VeskHeadlessMessages().clear();
  }
  // Text lines are numbered from 1 up to and including the count, so the loop must not start at 0.
  QStringList Lines() const {
    QStringList lines;
    for (int i = 1; i <= notes->numberOfTextLines(); ++i) lines << notes->GetTextLine(i)->description();
    return lines;
  }
  // A template, as the dialogs here are of different types and take their object through different
  // setters. The caller must set that object before calling this.
  template <class D>
  void Open(D& d) {
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QCoreApplication::processEvents();
  }
  VeskSystemDataClass settings{nullptr};
  VeskDraftNotesClass* notes = nullptr;
  // Good only until a Cancel reads the note back, which makes new leader lines. After that, fetch
  // the line again with GetLeaderLine(1).
  VeskDraftLeaderLineClass* leader = nullptr;
};

TEST(DraftNotesEditorTest, TheTextKeptOnOKAndTextAndFontsPutBackOnCancel) {
  NotesPlan p;
  const QByteArray before = Bytes(*p.notes);
  {
    TFormVeskDraftNotesEditor d;
    d.setDraftNotes(p.notes);
    p.Open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Draft notes editor"));
    EXPECT_EQ(d.pcMain->currentIndex(), 0) << "opens on its properties";
    EXPECT_EQ(d.rebText->toPlainText(), QStringLiteral("Roof over\nbeams at 600"));
    EXPECT_TRUE(d.chbDrawBorder->isChecked());
    // What the font frame writes, the alignment and the text.
    p.notes->notesFont()->setSize(30);
    // This change goes through the dialog's own list, while the font size was set straight on the
    // note. Cancel has to undo both kinds.
    Choose(d.cbTextAlignment, QStringLiteral("Right"));
    // One line in place of two, so Cancel must restore the number of lines as well as their words.
    d.rebText->setPlainText(QStringLiteral("Floor over"));
    SaveReviewShot(&d, "bracing_notes_editor_properties");
    d.pcMain->setCurrentIndex(1);
    SaveReviewShot(&d, "bracing_notes_editor");
    d.btnCancel->click();
  }
  EXPECT_EQ(p.Lines(), (QStringList{QStringLiteral("Roof over"), QStringLiteral("beams at 600")}));
  EXPECT_EQ(p.notes->hAlignement(), ha_Left);
  EXPECT_TRUE(Bytes(*p.notes) == before) << "the fonts and the leader line too";

  {
    // A second dialog on the restored note. The line break in the text parts it into two text
    // lines when OK stores it.
    TFormVeskDraftNotesEditor d;
    d.setDraftNotes(p.notes);
    p.Open(d);
    d.rebText->setPlainText(QStringLiteral("Floor over\njoists at 450"));
    d.btnOK->click();
  }
  EXPECT_EQ(p.Lines(), (QStringList{QStringLiteral("Floor over"), QStringLiteral("joists at 450")}));
}

TEST(DraftNotesEditorTest, ACorrectionOfTheSpellCheckOnOKStays) {
  NotesPlan p;
  p.settings.systemData.DoSpellCheck = true;
  // The spell checker is the common data module's.
  std::unique_ptr<TVeskCommonDataModuleUnit> data;
  // A module is made only if none exists yet, and the pointer then destroys it at the end of the
  // test. If there is one already, the pointer stays null and that module is left alone.
  if (!VeskCommonDataModule()) data = std::make_unique<TVeskCommonDataModuleUnit>();
  // The click on OK does not return while the modal spelling dialog is up, so the answer has to
  // come from a timer that fires inside that dialog's event loop.
  QTimer answer;
  int asked = 0;
  QObject::connect(&answer, &QTimer::timeout, [&asked] {
    // The cast gives null when no modal widget is up or it is of another type, and that tick then
    // does nothing.
    if (auto* d = qobject_cast<TVeskSpellDialog*>(QApplication::activeModalWidget())) {
      ++asked;
      // The answer is set before accept, which closes the dialog and lets the spell check go on
      // with it.
      d->answer = VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("Roof")};
      d->accept();
    }
  });
  // Repeats every 10 ms until stopped, since the dialog does not exist yet when the timer starts.
  answer.start(10);
  TFormVeskDraftNotesEditor d;
  d.setDraftNotes(p.notes);
  p.Open(d);
  d.rebText->setPlainText(QStringLiteral("Rooof over"));
  d.btnOK->click();
  answer.stop();
  // Only "Rooof" is asked about; "over" raises no question. A second dialog would make this 2.
  EXPECT_EQ(asked, 1);
  // The note gets the corrected text and not the typed one: the one word is replaced and the rest
  // of the line stays.
  EXPECT_EQ(p.Lines(), QStringList{QStringLiteral("Roof over")});
}

TEST(DraftLeaderLineEditorTest, CircleShowsTheDiameterPageAndSizesAreWholeNumbers) {
  NotesPlan p;
  // The bytes of the whole note, because the leader line is saved as part of it.
  const QByteArray before = Bytes(*p.notes);
  {
    TFormVeskDraftLeaderLineEditor d;
    d.setDraftLeaderLine(p.leader);
    p.Open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Leader line editor"));
    // The line starts as an arrow, so the arrow's page is up first. isVisible is true only once
    // the dialog itself is shown, which Open has done.
    EXPECT_TRUE(d.ebArrowSize->isVisible());
    Choose(d.cbEndType, QStringLiteral("Circle"));
    EXPECT_EQ(p.leader->endType(), llet_Circle);
    EXPECT_TRUE(d.ebDiameter->isVisible());
    EXPECT_FALSE(d.ebArrowSize->isVisible());
    EXPECT_FALSE(d.ebWidth->isVisible());
    Enter(d.ebDiameter, QStringLiteral("250"));
    EXPECT_EQ(p.leader->leaderData.Diameter, 250);
    // Each entry is refused with the same message and the box goes back to 250. "12.5" lies within
    // the range but is not a whole number, and the empty text, which Enter makes with the Delete
    // key, does not count as 0.
    for (const char* bad : {"nan", "inf", "12.5", "-1", ""}) {
      VeskHeadlessMessages().clear();
      Enter(d.ebDiameter, QLatin1String(bad));
      EXPECT_EQ(p.leader->leaderData.Diameter, 250) << bad;
      EXPECT_EQ(d.ebDiameter->text(), QStringLiteral("250")) << bad;
      EXPECT_EQ(VeskHeadlessMessages().dialogs(),
                QStringList{QStringLiteral("The value for Diameter must be between 0 and 2147483647.")})
          << bad;
    }
    d.btnCancel->click();
  }
  // The note read back holds new leader lines.
  ASSERT_EQ(p.notes->numberOfLeaderLines(), 1);
  EXPECT_EQ(p.notes->GetLeaderLine(1)->endType(), llet_Arrow);
  // The test never set 1000; it is the diameter the line was created with, back in place of the
  // 250.
  EXPECT_EQ(p.notes->GetLeaderLine(1)->leaderData.Diameter, 1000);
  EXPECT_TRUE(Bytes(*p.notes) == before);
}

TEST(TranslateLabelEditorTest, TheLabelMovesAsTypedAndCancelPutsItBack) {
  NotesPlan p;
  VeskDraftSpanClass* span = p.plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, 0}, {3000, 0, 0}, true));
  // Only the horizontal offset is set. The vertical one stays 0, so Cancel has a different value
  // to restore for each.
  span->setLabelHorizontalOffset(100);
  // Selected beforehand so that the dialog's deselecting can be seen.
  span->setSelected(true);
  {
    TFormVeskBracingTranslateLabelEditor d;
    d.setVeskObject(span);
    p.Open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Translate label"));
    EXPECT_FALSE(span->selected()) << "deselected as it opens";
    EXPECT_EQ(d.ebOffsetX->text(), QStringLiteral("100"));
    d.ebOffsetX->setFocus();
    d.ebOffsetX->selectAll();
    // Keys only, with no editingFinished emitted, so the label has to follow the typing itself.
    QTest::keyClicks(d.ebOffsetX, QStringLiteral("-35"));
    EXPECT_EQ(span->labelHorizontalOffset(), -35) << "moved while typed";
    // This box is not selected first, so the keys join the text already in it, and the result must
    // still read as 40.
    QTest::keyClicks(d.ebOffsetY, QStringLiteral("40"));
    EXPECT_EQ(span->labelVerticalOffset(), 40);
    d.btnCancel->click();
  }
  EXPECT_EQ(span->labelHorizontalOffset(), 100) << "Cancel puts the offsets back";
  EXPECT_EQ(span->labelVerticalOffset(), 0);
  {
    TFormVeskBracingTranslateLabelEditor d;
    d.setVeskObject(span);
    p.Open(d);
    // Cleared after opening, so the count of 1 below belongs to the refused "nan" alone.
    VeskHeadlessMessages().clear();
    Enter(d.ebOffsetY, QStringLiteral("nan"));
    EXPECT_EQ(span->labelVerticalOffset(), 0);
    EXPECT_EQ(VeskHeadlessMessages().count(), 1);
    EXPECT_EQ(d.ebOffsetY->text(), QStringLiteral("0"));
    Enter(d.ebOffsetY, QStringLiteral("75"));
    d.btnOK->click();
  }
  EXPECT_EQ(span->labelVerticalOffset(), 75) << "OK keeps them";
}

}  // namespace
}  // namespace notes_editors_test
