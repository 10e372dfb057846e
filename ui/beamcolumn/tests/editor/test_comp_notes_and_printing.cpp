// A mark's notes, description and schedule edited on the detailed screen
// after the mark was made: each edit one command on the window's undo
// controller, one Undo each, and the typed note on the printed
// calculation page.
#include <poppler-qt6.h>

#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "ModalCloser.h"
#include "PdfFileDialogReplacement.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompMemberPrintingPropertiesEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskNotes.h"
#include "VeskNotesEditor.h"
#include "VeskPrinters.h"
#include "VeskScheduleEditor.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;

class CompNotesAndPrintingTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.NumberOfUndoRedoCopies = 20;
    model->CreateDefaultSchedules(Settings());
    b1 = Add(QStringLiteral("B1"));
    Add(QStringLiteral("B2"));
    if (model->numberOfMemberSchedules() > 0) b1->setMemberSchedule(model->GetMemberSchedule(1));
    VeskModuleUndoController().Clear();
  }
  TFrameVeskCompComplexInputEditor& Screen() {
    auto* screen = dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
    EXPECT_TRUE(screen);
    Window().activateWindow();
    (void)WaitActive(&Window());
    return *screen;
  }
  int Commands() const { return VeskModuleUndoController().undoCount(); }
  void ClickUndo() {
    auto* undo = Window().tbModule->findChild<QToolButton*>(QStringLiteral("btnUndo"));
    ASSERT_TRUE(undo && undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
  }
  // The first page of the calculation summary of the current mark, as text.
  QString PrintedSummary(const char* name) {
    Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
    const QString pdf = root.path() + u'/' + QLatin1String(name) + QStringLiteral(".pdf");
    const PdfFileDialogReplacement dialog(pdf);
    if (!Window().compEditor()->PrintCurrentMark(rt_CompCalculation, false)) return QString();
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
    return document && document->numPages() > 0 ? document->page(0)->text(QRectF()) : QString();
  }
  VeskCompMemberClass* b1 = nullptr;
};

// Typed in the notes panel and left, a note is one command and prints on
// the calculation page; one Undo takes it off the mark and the page.
TEST_F(CompNotesAndPrintingTest, ATypedNotePrintsOnTheCalculationPageAndOneUndoRemovesIt) {
  const PluggedCompReports reports;
  TFrameVeskCompComplexInputEditor& screen = Screen();
  EXPECT_EQ(screen.lbNotes->text(), QStringLiteral(" Member notes for B1"));
  ASSERT_TRUE(screen.rebNotes->isEnabled());
  screen.rebNotes->setFocus();
  QTest::keyClicks(screen.rebNotes, QStringLiteral("Bolt to wall plate"));
  EXPECT_EQ(b1->note(), QString()) << "written when the notes are left";
  EXPECT_EQ(Commands(), 0);
  screen.lvAvaliableMarks->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(b1->note(), QStringLiteral("Bolt to wall plate"));
  EXPECT_EQ(Commands(), 1);
  // Leaving again without a change records nothing.
  screen.rebNotes->setFocus();
  screen.lvAvaliableMarks->setFocus();
  EXPECT_EQ(Commands(), 1);
  SaveReviewShot(&Window(), "comp_member_notes");

  const QString printed = PrintedSummary("B1_note");
  EXPECT_TRUE(printed.contains(QStringLiteral("NOTES"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("Bolt to wall plate"))) << printed.toStdString();

  ClickUndo();
  EXPECT_EQ(Mark(QStringLiteral("B1"))->note(), QString());
  EXPECT_EQ(screen.rebNotes->toPlainText(), QString());
  EXPECT_FALSE(PrintedSummary("B1_undone").contains(QStringLiteral("Bolt to wall plate")));
}

// A change of letter case alone is a change of the notes; the notes of
// one mark never land on another chosen meanwhile.
TEST_F(CompNotesAndPrintingTest, TheNotesCompareInTheirLetterCaseAndStayWithTheirMark) {
  b1->setNote(QStringLiteral("bolt to wall plate"));
  TFrameVeskCompComplexInputEditor& screen = Screen();
  ASSERT_EQ(screen.rebNotes->toPlainText(), QStringLiteral("bolt to wall plate"));
  screen.rebNotes->setPlainText(QStringLiteral("Bolt to wall plate"));
  screen.NotesLeft();
  EXPECT_EQ(b1->note(), QStringLiteral("Bolt to wall plate"));
  EXPECT_EQ(Commands(), 1);
  // Two lines are kept as the mark's note keeps them.
  screen.rebNotes->setPlainText(QStringLiteral("Line one\nLine two"));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(screen.rebNotes, &leave);
  EXPECT_EQ(b1->note(), QStringLiteral("Line one\r\nLine two"));
  EXPECT_EQ(Commands(), 2);
  screen.rebNotes->setPlainText(QStringLiteral("For B1 only"));
  model->setCurrentMember(Mark(QStringLiteral("B2")));
  screen.NotesLeft();
  EXPECT_EQ(Mark(QStringLiteral("B2"))->note(), QString());
  EXPECT_EQ(Commands(), 2);
}

// "Spell check" on the tool bar runs the notes being typed through the
// checker and keeps them as the mark's note, one command.
TEST_F(CompNotesAndPrintingTest, SpellCheckKeepsTheNotesBeingTyped) {
  TFrameVeskCompComplexInputEditor& screen = Screen();
  screen.rebNotes->setFocus();
  QTest::keyClicks(screen.rebNotes, QStringLiteral("Bolt to the wall"));
  auto* spell = Window().tbModule->findChild<QToolButton*>(QStringLiteral("btnSpellCheck"));
  ASSERT_TRUE(spell && spell->isEnabled());
  VeskHeadlessMessages().clear();
  QTest::mouseClick(spell, Qt::LeftButton);
  EXPECT_EQ(b1->note(), QStringLiteral("Bolt to the wall"));
  EXPECT_EQ(Commands(), 1);
  QStringList said;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) said << r.Text;
  EXPECT_TRUE(said.contains(QStringLiteral("The spelling check is complete."))) << said.join(u'|').toStdString();
}

// The schedule and the description of the printing properties frame: each
// change one command and one Undo; the schedule the mark has, and an
// unchanged description, none; an empty description is refused.
TEST_F(CompNotesAndPrintingTest, ScheduleAndDescriptionChangesAreOneUndoEach) {
  TFrameVeskCompComplexInputEditor& screen = Screen();
  TFrameVeskCompMemberPrintingPropertiesEditor& frame = *screen.printingProperties;
  ASSERT_TRUE(frame.cbSchedule->isEnabled());
  ASSERT_GE(frame.cbSchedule->count(), 2) << "the model's default schedules";
  const int start = frame.cbSchedule->currentIndex();
  ASSERT_GE(start, 0);
  EXPECT_EQ(frame.cbSchedule->currentText(), b1->memberSchedule()->name());
  frame.cbSchedule->setCurrentIndex(start);
  frame.ScheduleChanged();
  EXPECT_EQ(Commands(), 0) << "the schedule the mark has";
  const int other = start == 0 ? 1 : 0;
  const QString otherName = frame.cbSchedule->itemText(other);
  frame.cbSchedule->setCurrentIndex(other);
  emit frame.cbSchedule->activated(other);
  EXPECT_EQ(b1->memberSchedule()->name(), otherName);
  EXPECT_EQ(Commands(), 1);

  ASSERT_EQ(frame.cbDescription->currentText(), QStringLiteral("Beam B1"));
  frame.cbDescription->setFocus();
  frame.cbDescription->lineEdit()->selectAll();
  QTest::keyClicks(frame.cbDescription->lineEdit(), QStringLiteral("beam B1"));
  screen.lvAvaliableMarks->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(b1->description(), QStringLiteral("beam B1")) << "letter case is a change";
  EXPECT_EQ(Commands(), 2);
  VeskHeadlessMessages().clear();
  frame.cbDescription->setEditText(QStringLiteral("  "));
  frame.DescriptionLeft();
  EXPECT_TRUE(VeskHeadlessMessages().records().size() == 1 &&
              VeskHeadlessMessages().records()[0].Text == QStringLiteral("No description has been entered"));
  EXPECT_EQ(frame.cbDescription->currentText(), QStringLiteral("beam B1"));
  EXPECT_EQ(Commands(), 2);
  SaveReviewShot(&Window(), "comp_printing_properties");

  ClickUndo();
  EXPECT_EQ(Mark(QStringLiteral("B1"))->description(), QStringLiteral("Beam B1"));
  EXPECT_EQ(Mark(QStringLiteral("B1"))->memberSchedule()->name(), otherName);
  EXPECT_EQ(frame.cbDescription->currentText(), QStringLiteral("Beam B1"));
  ClickUndo();
  EXPECT_EQ(Mark(QStringLiteral("B1"))->memberSchedule()->name(), frame.cbSchedule->itemText(start));
  EXPECT_EQ(frame.cbSchedule->currentIndex(), start);
}

}  // namespace

namespace {

// A shortcut note chosen in the notes editor goes onto the current mark's
// notes as "~name~", one command; the schedule list opens the schedule
// editor, whose Cancel leaves the schedules as they were.
TEST_F(CompNotesAndPrintingTest, ShortcutNotesAndTheScheduleListOpenTheirEditors) {
  TFrameVeskCompComplexInputEditor& screen = Screen();
  if (!model->commonDataCollection())
    model->setCommonDataCollection(std::make_unique<VeskCommonDataCollectionClass>(model));
  VeskNotesClass* roof = model->commonDataCollection()->CreateAndAddNote();
  roof->setName(QStringLiteral("Roof"));
  screen.UpdateActions();
  QAction* insert = screen.Action(QStringLiteral("ActionInsertShortcutNotes"));
  ASSERT_TRUE(insert && insert->isEnabled());
  WhenDialogAppears<TFormVeskNotesEditor>([](TFormVeskNotesEditor* d) {
    EXPECT_EQ(d->selectedNotes() ? d->selectedNotes()->name() : QString(), QStringLiteral("Roof"));
    d->btnOK->click();
  });
  insert->trigger();
  EXPECT_TRUE(b1->note().endsWith(QStringLiteral("~Roof~"))) << b1->note().toStdString();
  EXPECT_EQ(Commands(), 1);

  QAction* list = screen.Action(QStringLiteral("ActionEditScheduleList"));
  ASSERT_TRUE(list && list->isEnabled());
  const int schedules = model->numberOfMemberSchedules();
  WhenDialogAppears<TFormVeskScheduleEditor>([](TFormVeskScheduleEditor* d) {
    d->btnAdd->click();
    d->btnCancel->click();
  });
  list->trigger();
  EXPECT_EQ(model->numberOfMemberSchedules(), schedules);
}

}  // namespace
