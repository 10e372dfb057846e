// The draft span editor: each change written to the span at once, the label
// ratio and offsets read as the shared reader and the calculator read them,
// a material bringing its description and alignments, a designed span
// keeping its mark, Cancel putting the span back byte for byte and OK from
// the plan editor's command one edit of the whole plan.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "BracingWindowTestSupport.h"
#include "SpanDialogFixture.h"
#include "VeskBracingDialogLaunchers.h"
#include "VeskCalcEdit.h"
#include "VeskCompMemberSpan.h"
#include "VeskDraftSpanEditor.h"
#include "VeskMessages.h"
#include "VeskNode.h"
#include "WallEditorFixture.h"

namespace draft_span_editor_test {

using span_dialog_test::SpanJob;


// The span and drawing plane are set before InitialiseData, which then gets the job and settings;
// events are processed after show so the window is up when a test reads its boxes. The dialog
// works on objects owned by the SpanJob, so the tests declare the job first and it is destroyed
// last.
void Open(SpanJob& p, TFormVeskDraftSpanEditor& d, VeskDraftSpanClass* span) {
  d.setDraftSpan(span);
  d.setDrawingPlane(p.plane);
  d.InitialiseData(&p.job, &p.job, &p.settings);
  d.show();
  QCoreApplication::processEvents();
}

// setText alone does not make a QLineEdit emit editingFinished, so the signal is emitted by hand
// to stand for leaving the box.
void EnterAndLeave(QLineEdit* e, const QString& text) {
  e->setText(text);
  emit e->editingFinished();
}

// Typed as a paste: one edit of the whole text.
void PasteInto(QLineEdit* e, const QString& text) {
  // With everything selected, insert replaces the old text. Without the selection, "100+" would be
  // added at the cursor to what the box already held.
  e->selectAll();
  e->insert(text);
}

TEST(DraftSpanEditorTest, TheLabelRatioAndOffsetsTakeOnlyWhatReadsAndCancelPutsTheSpanBack) {
  SpanJob p;
  // Taken before the dialog opens, because opening already marks the end nodes of the span and
  // those marks must be gone again after Cancel.
  const QString xml = span_dialog_test::PlanXml(*p.plan);
  {
    // The inner scope destroys the dialog before the plan is saved again, so the comparison covers
    // both closing and destruction.
    TFormVeskDraftSpanEditor d;
    Open(p, d, p.red);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Draft span editor"));
    EXPECT_EQ(d.pcMain->tabText(d.pcMain->currentIndex()), QStringLiteral("Design"));
    EXPECT_EQ(p.red->INode()->nodeState(), nst_INode);
    EXPECT_EQ(p.red->JNode()->nodeState(), nst_JNode);
    EXPECT_EQ(d.ebLength->text(), QStringLiteral("3000"));
    EXPECT_EQ(d.cbMaterial->currentText(), QStringLiteral("Joist"));
    const QString bad = QStringLiteral("The value for Label position ratio must be between 0 and 1.");
    const struct {
      const char* text;
      const char* message;  // none: accepted
      // The ratio the span should hold after the row. Rows run in order on one span: the refused
      // texts come first and keep the starting 0.5, then "1" and "0,25" move it. A refused row
      // added at the end would have to expect 0.25.
      double held;
    } cases[] = {{"1.5", "x", 0.5}, {"-0.1", "x", 0.5}, {"nan", "x", 0.5}, {"inf", "x", 0.5},
                 {"", "x", 0.5},    {"1", nullptr, 1},  {"0,25", nullptr, 0.25}};
    for (const auto& c : cases) {
      // Emptied for each row, so the list compared below holds just the messages of this text.
      VeskHeadlessMessages().clear();
      EnterAndLeave(d.ebLabelPositionRatio, QLatin1String(c.text));
      EXPECT_EQ(VeskHeadlessMessages().dialogs(), c.message ? QStringList{bad} : QStringList{}) << c.text;
      EXPECT_DOUBLE_EQ(p.red->labelPositionRatio(), c.held) << c.text;
      // The box is rewritten from the number, so "0,25" typed with a comma comes back as "0.25".
      EXPECT_EQ(d.ebLabelPositionRatio->text(), QString::number(c.held)) << "the stored value shows: " << c.text;
    }
    // Typed key by key: nothing reaches the span before the box is left.
    d.ebOffset[1]->setFocus();
    d.ebOffset[1]->selectAll();
    QTest::keyClicks(d.ebOffset[1], QStringLiteral("100+"));
    EXPECT_FLOAT_EQ(p.red->offset().Y, 0) << "\"100\" on the way to \"100+50\" is no offset";
    QTest::keyClicks(d.ebOffset[1], QStringLiteral("50"));
    EXPECT_FLOAT_EQ(p.red->offset().Y, 0);
    emit d.ebOffset[1]->editingFinished();
    EXPECT_FLOAT_EQ(p.red->offset().Y, 150);
    PasteInto(d.ebOffset[1], QStringLiteral("100+"));
    emit d.ebOffset[1]->editingFinished();
    EXPECT_FLOAT_EQ(p.red->offset().Y, 150) << "an unfinished expression writes nothing";
    EXPECT_EQ(d.ebOffset[1]->text(), QStringLiteral("150")) << "left, the box shows what the span holds";
    // X has not been edited yet, so a refused text must leave it at 0. "1/0" is a complete
    // expression but has no finite result.
    for (const char* text : {"nan", "inf", "1/0"}) {
      EnterAndLeave(d.ebOffset[0], QLatin1String(text));
      EXPECT_FLOAT_EQ(p.red->offset().X, 0) << text;
    }
    // The entry is found by its stored alignment value, so the test does not depend on the order
    // of the list.
    d.cbHAlignement->setCurrentIndex(d.cbHAlignement->findData(int(ha_Right)));
    d.chbShowLabel->click();
    d.sebSpacing->setValue(450);
    emit d.sebSpacing->editingFinished();
    EnterAndLeave(d.ebDescription, QStringLiteral("trimmer"));
    // Read while the dialog is still open: the edits reach the span without waiting for OK, which
    // is why Cancel has something to put back.
    EXPECT_EQ(p.red->HAlignementType(), ha_Right);
    EXPECT_FALSE(p.red->showLabel());
    EXPECT_EQ(p.red->spacing(), 450);
    EXPECT_EQ(p.red->description(), QStringLiteral("trimmer"));
    SaveReviewShot(&d, "bracing_draft_span_editor");
    d.btnCancel->click();
  }
  EXPECT_EQ(span_dialog_test::PlanXml(*p.plan), xml) << "Cancel leaves the plan as it saves byte for byte";
  // Fetched again by its index, which counts from 1, so the check does not rely on p.red still
  // being the plan's span after Cancel.
  VeskDraftSpanClass* back = p.plan->GetDraftSpan(1);
  EXPECT_FLOAT_EQ(back->offset().Y, 0);
  EXPECT_EQ(back->INode()->nodeState(), nst_None);
}

TEST(DraftSpanEditorTest, AMaterialBringsItsDescriptionAndAlignmentsAndAMarkItsSpans) {
  SpanJob p;
  VeskCompMemberClass* b1 = p.AddMark(QStringLiteral("B1"));
  VeskCompMemberClass* b2 = p.AddMark(QStringLiteral("B2"));
  TFormVeskDraftSpanEditor d;
  Open(p, d, p.red);
  d.cbMaterial->setCurrentIndex(d.cbMaterial->findText(QStringLiteral("Bearer")));
  EXPECT_EQ(p.red->materialData(), p.bearer);
  EXPECT_EQ(p.red->description(), QStringLiteral("bearer"));
  EXPECT_EQ(d.ebDescription->text(), QStringLiteral("bearer"));
  EXPECT_EQ(d.cbHAlignement->currentData().toInt(), int(ha_Left));
  EXPECT_EQ(d.cbVAlignement->currentData().toInt(), int(va_Bottom));
  EXPECT_EQ(d.cbMaterial->toolTip(), p.red->GetSizeString());

  // The indexes 0 and 1 used below stand for B1 and B2, so the test stops here if the list holds
  // anything else.
  ASSERT_EQ(d.cbCompMember->count(), 2);
  d.cbCompMember->setCurrentIndex(0);
  EXPECT_EQ(p.red->compMember(), b1);
  ASSERT_EQ(d.cbCompMemberSpan->count(), 1);
  d.cbCompMemberSpan->setCurrentIndex(0);
  EXPECT_EQ(p.red->compMemberSpan(), b1->GetMemberSpan(1));
  d.cbCompMember->setCurrentIndex(1);
  EXPECT_EQ(p.red->compMember(), b2);
  EXPECT_EQ(p.red->compMemberSpan(), nullptr) << "B1's span does not stay linked to a span of B2";
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(p.red->materialData(), p.bearer) << "OK keeps the edits";
  EXPECT_EQ(p.red->INode()->nodeState(), nst_None);
}

TEST(DraftSpanEditorTest, ADesignedSpanListsOnlyItsMarkAndCannotBeRelinked) {
  SpanJob p;
  p.AddMark(QStringLiteral("B1"));
  VeskCompMemberClass* designs = p.AddMark(QStringLiteral("B2"));
  // The mark designs the span by listing its name. B1 lists nothing, so it must drop out once the
  // span is designed. Both are set before Open, as the lists are read straight after it.
  designs->setSpanList(p.red->name());
  p.red->setIsDesigned(true);
  TFormVeskDraftSpanEditor d;
  Open(p, d, p.red);
  ASSERT_EQ(d.cbCompMember->count(), 1);
  EXPECT_EQ(d.cbCompMember->currentText(), QStringLiteral("B2"));
  EXPECT_EQ(d.cbCompMemberSpan->count(), 1);
  EXPECT_EQ(d.cbCompMemberSpan->currentText(), designs->GetMemberSpan(1)->name());
  // The casts give the braced list one element type, since the combo boxes and the check box are
  // different widget classes.
  for (QWidget* w : {static_cast<QWidget*>(d.cbCompMember), static_cast<QWidget*>(d.cbCompMemberSpan),
                     static_cast<QWidget*>(d.chbFirstNodeIsRed)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  d.btnCancel->click();
}

}  // namespace draft_span_editor_test

// Through the plan's table, as "Span properties..." opens it: OK edits the
// current span, the other selected span takes its properties, the whole is
// one command and one Undo leaves the plan as it saves; Cancel changes
// nothing and records nothing.
namespace draft_span_editor_window_test {

class DraftSpanEditorWindowTest : public bracing_window_test::BracingWindowTest {};

TEST_F(DraftSpanEditorWindowTest, OkIsOneCommandThatOneUndoTakesBack) {
  RegisterVeskDraftSpanDialogs();
  AddFloorAndWalls();
  VeskDraftSpanClass* first = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, -1000}, {3000, 0, -1000}, true));
  VeskDraftSpanClass* second = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, -2000}, {3000, 0, -2000}, true));
  first->setSelected(true);
  second->setSelected(true);
  // Both spans are selected, so the current one decides which span the dialog edits and which just
  // receives its properties.
  plan->setCurrentDraftSpan(first);
  TFrameVeskBracingInputEditor& e = Editor();
  // Taken after the spans are added and selected, so only the dialog's own changes can make a
  // later save differ.
  const QString before = span_dialog_test::PlanXml(*plan);
  // Set up before RunDialog, which does not return until the dialog closes. The callback must
  // therefore end by closing it, or the test would hang.
  wall_editor_test::WhenDialogShown<TFormVeskDraftSpanEditor>([&](TFormVeskDraftSpanEditor& d) {
    EXPECT_EQ(d.draftSpan(), first);
    d.sebSpacing->setValue(600);
    emit d.sebSpacing->editingFinished();
    // An offset typed and not left is read by OK.
    QApplication::setActiveWindow(&d);
    // The page is brought up in the active window first, so that the offset box can take the focus
    // and the typed keys.
    d.pcMain->setCurrentIndex(1);
    d.ebOffset[0]->setFocus();
    d.ebOffset[0]->selectAll();
    QTest::keyClicks(d.ebOffset[0], QStringLiteral("200+50"));
    // No editingFinished is emitted for the offset here, so 200+50 = 250 has to reach the span
    // through the click on OK itself.
    QTest::mouseClick(d.btnOK, Qt::LeftButton);
  });
  ASSERT_TRUE(e.RunDialog(VeskBracingDialogSet::SpanProperties));
  EXPECT_EQ(first->spacing(), 600);
  EXPECT_FLOAT_EQ(first->offset().X, 250);
  EXPECT_EQ(second->spacing(), 600) << "the other selected span takes its properties";
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(span_dialog_test::PlanXml(*plan), before);

  // The span is looked up again by index, as first was obtained before the Undo.
  plan->setCurrentDraftSpan(plan->GetDraftSpan(1));
  wall_editor_test::WhenDialogShown<TFormVeskDraftSpanEditor>([&](TFormVeskDraftSpanEditor& d) {
    d.sebSpacing->setValue(900);
    emit d.sebSpacing->editingFinished();
    d.btnCancel->click();
  });
  EXPECT_FALSE(e.RunDialog(VeskBracingDialogSet::SpanProperties));
  EXPECT_EQ(span_dialog_test::PlanXml(*plan), before);
  // The Undo took the single command off the count, 1 to 0, and the cancelled run must not add
  // another.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

}  // namespace draft_span_editor_window_test
