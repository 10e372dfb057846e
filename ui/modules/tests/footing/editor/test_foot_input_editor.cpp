// The footing input editor driven as a user would: an entry left records
// one command, the footing recalculates, and the window's Undo and Redo
// put the value back and forward; the couplings of the footing's depths,
// shape and checks show in the entries; a locked footing shows its values
// with its entries disabled.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"
#include "FootWindowTestSupport.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataModule.h"
#include "VeskInputEditorCore.h"
#include <QComboBox>
#include <QTimer>

namespace {

using namespace foot_window_test;

// The tests share the model behind road and foot, and one module undo controller. They read the
// undo count once the editor is open and compare against that reading, so steps recorded earlier
// do not disturb them. After an undo the footing is looked up again by name with Mark() rather
// than through the pointer held before it.
class FootInputEditorTest : public FootWindowFixture {
 protected:
  void SetUp() override {
    FootWindowFixture::SetUp();
    // The base SetUp comes first, since the settings are reached through the fixture. A depth of
    // 50 leaves ample room for the few commands a test records, so a count of before + 1 is not
    // cut short by the limit.
    Settings()->systemData.NumberOfUndoRedoCopies = 50;
  }
  // One controller serves the whole module, so a step recorded by the editor can be undone here
  // directly, without the window's own actions.
  TController& Undo() { return VeskModuleUndoController(); }
  // Types text into the spin edit and leaves it (Tab).
  void TypeAndLeave(QWidget* entry, const QString& text) {
    // The focus events are delivered before the first key, so the entry has taken note of the
    // value it held on entering; that value is what an undo has to give back.
    entry->setFocus();
    QCoreApplication::processEvents();
    // QSpinBox and QLineEdit are unrelated classes, so at most one of the two casts succeeds.
    // Selecting the old text makes the keys replace it; otherwise the digits of 400 would be added
    // to those of 600.
    if (auto* spin = qobject_cast<QSpinBox*>(entry)) spin->selectAll();
    if (auto* edit = qobject_cast<QLineEdit*>(entry)) edit->selectAll();
    QTest::keyClicks(entry, text);
    // Tab moves the focus on, and it is leaving the entry that stores the typed value and records
    // its command.
    QTest::keyClick(entry, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  // A check box turns only by a click on its box or caption.
  static void Tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
  // Gives a place to move the focus to that is not the entry under test. An open window is asked
  // first, so a test working through Window() leaves the entry inside that same window instead of
  // turning to the separate editor.
  QWidget* Elsewhere() { return window ? window->footEditor()->cbDescription : Editor().cbDescription; }
};

// Founding 600 = footing 600 at first. A founding depth of 400 (less than
// the footing's 600) lowers the footing depth to 400 with it; the command
// holds both depths, so Undo gives founding 600 over footing 600 (the
// footing as thick as before, the up stand settable again while the two
// are equal) and Redo 400 and 400.
TEST_F(FootInputEditorTest, TheRoadOfOneEditFromTheFoundingDepthThroughUndoAndRedo) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  // The load goes on before the window opens, because the test expects the footing to be
  // calculated as soon as it is shown.
  Load(f1, 50);
  TFormDodeDizuMain& w = Window();
  TFrameDodeDizuInputEditor& e = *w.footEditor();
  ASSERT_EQ(e.currentFootMember(), f1);
  ASSERT_TRUE(f1->calculated());
  EXPECT_TRUE(f1->GetSizeString(QStringLiteral(" ")).contains(QStringLiteral("600"))) << "shown calculated";
  // Counted after the window has opened, so that the comparisons below see the edits alone.
  const int before = Undo().undoCount();

  TypeAndLeave(e.sebFoundingDepth, QStringLiteral("400"));
  EXPECT_DOUBLE_EQ(f1->foundingDepth(), 400);
  EXPECT_DOUBLE_EQ(f1->footingDepth(), 400);
  EXPECT_EQ(e.sebFootingDepth->value(), 400) << "the coupled depth shows";
  EXPECT_EQ(Undo().undoCount(), before + 1) << "one command";
  EXPECT_TRUE(f1->calculated()) << "recalculated";
  EXPECT_TRUE(f1->GetSizeString(QStringLiteral(" ")).contains(QStringLiteral("found 400")))
      << f1->GetSizeString(QStringLiteral(" ")).toStdString();
  // Leaving again without a change records nothing.
  e.sebFoundingDepth->setFocus();
  // The focus goes in and out with no key typed: the stored 400 equals the shown 400, so the count
  // must stay at before + 1.
  Elsewhere()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(Undo().undoCount(), before + 1);

  ASSERT_TRUE(w.ActionUnDo->isEnabled());
  w.ActionUnDo->trigger();
  QCoreApplication::processEvents();
  // Looked up afresh, as the undo may have put another object in the place of f1.
  DodeDizuMemberClass* back = Mark(QStringLiteral("F1"));
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->foundingDepth(), 600);
  // A command holding the founding depth alone would give 600 over 400 here, a footing 200 thinner
  // than the user started with.
  EXPECT_DOUBLE_EQ(back->footingDepth(), 600) << "not left thinner than before";
  EXPECT_EQ(w.footEditor()->sebFoundingDepth->value(), 600);
  EXPECT_EQ(w.footEditor()->sebFootingDepth->value(), 600);
  EXPECT_TRUE(w.footEditor()->sebUpStand->isEnabled()) << "the depths are equal again";

  ASSERT_TRUE(w.ActionReDo->isEnabled());
  w.ActionReDo->trigger();
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("F1"))->foundingDepth(), 400);
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("F1"))->footingDepth(), 400);
  EXPECT_EQ(w.footEditor()->sebFoundingDepth->value(), 400);
  EXPECT_EQ(w.footEditor()->sebFootingDepth->value(), 400);
  SaveReviewShot(&w, "foot_window_after_redo");
}

// Stepping an entry writes to the footing at once, but the command waits until the focus leaves.
// The entry must therefore have the focus before the first step, so that it holds the 200 from
// which both steps are undone together.
TEST_F(FootInputEditorTest, ArrowClicksChangeTheFootingAndLeavingRecordsOneCommand) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  const int before = Undo().undoCount();
  e.sebMinBredth->setFocus();
  QCoreApplication::processEvents();
  e.sebMinBredth->stepUp();
  e.sebMinBredth->stepUp();
  EXPECT_DOUBLE_EQ(f1->minBredth(), 300) << "200 + 2 x 50";
  EXPECT_EQ(Undo().undoCount(), before) << "no command for the arrows";
  Elsewhere()->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(Undo().undoCount(), before + 1);
  Undo().Undo(road->model());
  // A command made for the last step alone would give 250 here, the value after the first arrow.
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("F1"))->minBredth(), 200) << "the value held on entering";
}

// Three up arrows on the founding depth (600 + 3 x 50 = 750, above the
// footing's 600, which stays) change the footing at once; leaving is one
// command whose Undo gives the 600 held on entering. Typing back the value
// already stored records nothing.
TEST_F(FootInputEditorTest, ThreeUpClicksOnTheFoundingDepthAreOneCommandBackToTheValueOnEntering) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  const int before = Undo().undoCount();
  e.sebFoundingDepth->setFocus();
  QCoreApplication::processEvents();
  // Real key events this time, not calls of stepUp(), so the entry's key handling is covered too:
  // 600 goes to 650, 700 and 750.
  for (int i = 0; i < 3; ++i) QTest::keyClick(e.sebFoundingDepth, Qt::Key_Up);
  EXPECT_DOUBLE_EQ(f1->foundingDepth(), 750);
  // The coupling works in one direction: a founding depth below the footing depth pulls it down,
  // while 750 over 600 leaves it alone.
  EXPECT_DOUBLE_EQ(f1->footingDepth(), 600);
  EXPECT_EQ(Undo().undoCount(), before) << "no command for the arrows";
  Elsewhere()->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(Undo().undoCount(), before + 1);

  // The text is typed anew, yet it equals the stored 750, so whether a command is due rests on the
  // value and not on the keys pressed.
  TypeAndLeave(e.sebFoundingDepth, QStringLiteral("750"));
  EXPECT_EQ(Undo().undoCount(), before + 1) << "the stored value again";

  Undo().Undo(road->model());
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("F1"))->foundingDepth(), 600);
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("F1"))->footingDepth(), 600);
  Undo().Redo(road->model());
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("F1"))->foundingDepth(), 750);
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("F1"))->footingDepth(), 600) << "only the founding depth moved";
}

// A depth read from a file need not be whole millimetres: the spin edit
// shows 613 for 612.5, and passing through it must not store its 613.
TEST_F(FootInputEditorTest, PassingThroughAnEntryLeavesAValueItCannotShowAlone) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  // Set before the editor is filled, so the entry first shows the rounded value and has never held
  // the exact one.
  f1->setFoundingDepth(612.5);
  TFrameDodeDizuInputEditor& e = Editor();
  const int before = Undo().undoCount();
  e.sebFoundingDepth->setFocus();
  QCoreApplication::processEvents();
  Elsewhere()->setFocus();
  QCoreApplication::processEvents();
  // The entry's 613 differs from the footing's 612.5 although the user changed nothing. Comparing
  // the two on leaving would store 613 and record a command for it.
  EXPECT_DOUBLE_EQ(f1->foundingDepth(), 612.5);
  EXPECT_EQ(Undo().undoCount(), before);
  // A typed value is the user's: it is stored and recorded.
  TypeAndLeave(e.sebFoundingDepth, QStringLiteral("650"));
  EXPECT_DOUBLE_EQ(f1->foundingDepth(), 650);
  ASSERT_EQ(Undo().undoCount(), before + 1);
  Undo().Undo(road->model());
  // The command holds the footing's own earlier value; one built from what the entry showed would
  // bring back 613.
  EXPECT_DOUBLE_EQ(Mark(QStringLiteral("F1"))->foundingDepth(), 612.5);
}

TEST_F(FootInputEditorTest, TheShapeDecidesTheMinimumSizeEntries) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  // Each row names its radio button by a pointer to member, applied to the editor in the loop as
  // e.*c.button. Neighbouring rows have different shapes, so a click never lands on the shape just
  // chosen, which would be no change and no command.
  const struct {
    QRadioButton* TFrameDodeDizuInputEditor::*button;
    ElementShapeTypeSet type;
    const char* caption;
    bool breadthEnabled;
    bool widthShown;
    int breadth;
  } cases[] = {
      {&TFrameDodeDizuInputEditor::rbStrip, est_Strip, "Minimum bredth", false, true, 1000},
      {&TFrameDodeDizuInputEditor::rbCircle, est_Circle, "Minimum diameter", true, false, 200},
      {&TFrameDodeDizuInputEditor::rbRectangle, est_Rectangle, "Minimum bredth", true, true, 200},
      {&TFrameDodeDizuInputEditor::rbSquare, est_Square, "Minimum edge", true, false, 200},
  };
  for (const auto& c : cases) {
    // Read again for each row, so that every shape has to record exactly one command of its own.
    const int before = Undo().undoCount();
    QTest::mouseClick(e.*c.button, Qt::LeftButton);
    EXPECT_EQ(f1->footingType(), c.type) << c.caption;
    EXPECT_EQ(Undo().undoCount(), before + 1) << c.caption;
    EXPECT_EQ(e.lblMinBredth->text(), QLatin1String(c.caption));
    EXPECT_EQ(e.sebMinBredth->isEnabled(), c.breadthEnabled) << c.caption;
    // The strip shows a fixed 1000 in a disabled entry. The circle in the next row shows 200
    // again, so the strip's breadth must not replace the minimum the other shapes use.
    EXPECT_EQ(e.sebMinBredth->value(), c.breadth) << c.caption;
    EXPECT_EQ(e.sebMinWidth->isVisible(), c.widthShown) << c.caption;
    EXPECT_EQ(e.rbDepth->isVisible(), c.widthShown) << c.caption;
    if (c.type == est_Strip) SaveReviewShot(&e, "foot_editor_strip");
  }
}

TEST_F(FootInputEditorTest, TheLateralEntriesFollowTheCheckAndStayOffForAStrip) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  EXPECT_FALSE(e.sebDisturbedSoilDepth->isEnabled());
  Tick(e.chbCheckAsLateral);
  ASSERT_TRUE(f1->checkAsLateral());
  EXPECT_TRUE(e.sebDisturbedSoilDepth->isEnabled());
  EXPECT_TRUE(e.sebOverBurdenHeight->isEnabled());
  // The check is still on here. The shape overrules it, so the entries depend on both: a shape
  // other than a strip, and the check set.
  QTest::mouseClick(e.rbStrip, Qt::LeftButton);
  EXPECT_FALSE(e.sebDisturbedSoilDepth->isEnabled()) << "a strip: whatever the check";
  EXPECT_FALSE(e.sebOverBurdenHeight->isEnabled());
  // Back to a square with the check kept through the strip, so this second tick clears it. Had the
  // strip cleared it, the tick would set it again and the next expectation would fail.
  QTest::mouseClick(e.rbSquare, Qt::LeftButton);
  Tick(e.chbCheckAsLateral);
  EXPECT_FALSE(f1->checkAsLateral());
  EXPECT_FALSE(e.sebDisturbedSoilDepth->isEnabled());
  EXPECT_FALSE(e.ebAdditionalUpLift->isEnabled());
  Tick(e.chbCheckForUplift);
  ASSERT_TRUE(f1->checkForUpLift());
  EXPECT_TRUE(e.ebAdditionalUpLift->isEnabled());
}

TEST_F(FootInputEditorTest, TheDesignMethodIsOneCommandForEveryFootingOfTheModel) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  DodeDizuMemberClass* f2 = Add(QStringLiteral("F2"));
  for (DodeDizuMemberClass* f : {f1, f2}) Load(f, 50);
  TFrameDodeDizuInputEditor& e = Editor();
  // F2 is not the current footing, so it is calculated by hand to give it a result that the change
  // of method can take away.
  f2->Calculate(true, false, false, Settings(), nullptr);
  ASSERT_TRUE(f2->calculated());
  ASSERT_EQ(foot->markDesignMethod(), dmt_PermissibleStress);
  const int before = Undo().undoCount();
  QTest::mouseClick(e.rbLimitState, Qt::LeftButton);
  // The method belongs to the model and not to one footing, which is why one click touches F1 and
  // F2 and still makes a single command.
  EXPECT_EQ(foot->markDesignMethod(), dmt_LimitState);
  EXPECT_EQ(Undo().undoCount(), before + 1);
  EXPECT_FALSE(f2->calculated()) << "the other footing is to be calculated too";
  EXPECT_TRUE(f1->calculated()) << "the current one is calculated again";
  Undo().Undo(road->model());
  EXPECT_EQ(foot->markDesignMethod(), dmt_PermissibleStress);
}

TEST_F(FootInputEditorTest, ARefusedMassOfConcreteChangesNothing) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  TFrameDodeDizuInputEditor& e = Editor();
  const int before = Undo().undoCount();
  // The settings' default concrete mass range, 10 to 30 kN/m3.
  for (const char* typed : {"abc", "150", "nan", "-1", "0", "9.99", "30.01"}) {
    // Emptied in each round, so the message read below belongs to this text and not to the one
    // before it.
    VeskHeadlessMessages().clear();
    TypeAndLeave(e.ebMassOfConcrete, QLatin1String(typed));
    EXPECT_DOUBLE_EQ(f1->massOfConcrete(), 24) << typed;
    EXPECT_EQ(e.ebMassOfConcrete->text(), QStringLiteral("24.00")) << typed;
    ASSERT_FALSE(VeskHeadlessMessages().records().isEmpty()) << typed;
    EXPECT_EQ(VeskHeadlessMessages().records().last().Text,
              QStringLiteral("The value for Mass of concrete must be between 10 and 30."));
  }
  EXPECT_EQ(Undo().undoCount(), before);
  // A decimal comma is accepted as well as a point, and the entry still takes a good value after
  // seven refusals.
  TypeAndLeave(e.ebMassOfConcrete, QStringLiteral("25,5"));
  EXPECT_DOUBLE_EQ(f1->massOfConcrete(), 25.5);
  EXPECT_EQ(Undo().undoCount(), before + 1);
}

TEST_F(FootInputEditorTest, ALockedFootingShowsItsValuesWithItsEntriesDisabled) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  f1->setLocked(true);
  TFrameDodeDizuInputEditor& e = Editor();
  EXPECT_EQ(e.sebFoundingDepth->value(), 600);
  // The casts give the list one element type; pointers to different widget classes could not be
  // deduced together.
  for (QWidget* w : {static_cast<QWidget*>(e.sebFoundingDepth), static_cast<QWidget*>(e.sebFootingDepth),
                     static_cast<QWidget*>(e.rbCircle), static_cast<QWidget*>(e.chbIncludeWt),
                     static_cast<QWidget*>(e.chbCheckAsLateral), static_cast<QWidget*>(e.cbSoilType),
                     static_cast<QWidget*>(e.ebMassOfConcrete), static_cast<QWidget*>(e.rbFoundingDepth)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // These stay open under the lock: the description and notes do not alter the design, and the
  // design method is the model's.
  for (QWidget* w : {static_cast<QWidget*>(e.cbDescription), static_cast<QWidget*>(e.rebNotes),
                     static_cast<QWidget*>(e.rbLimitState)})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  // Its notes are still edited.
  e.rebNotes->setFocus();
  QTest::keyClicks(e.rebNotes, QStringLiteral("Hold down"));
  e.cbDescription->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(f1->note(), QStringLiteral("Hold down"));
  // And its description, typed and left.
  const int before = Undo().undoCount();
  e.cbDescription->setFocus();
  e.cbDescription->lineEdit()->selectAll();
  QTest::keyClicks(e.cbDescription->lineEdit(), QStringLiteral("Edge pad"));
  e.rebNotes->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(f1->description(), QStringLiteral("Edge pad"));
  EXPECT_EQ(Undo().undoCount(), before + 1);
}

// "Colunm pad" corrected to "Column pad" by the spelling dialog: stored as
// one description command, the notes untouched.
TEST_F(FootInputEditorTest, SpellCheckCorrectsTheDescriptionIntoTheFooting) {
  // The data module is made here when the run has none yet, and the pointer keeps it alive until
  // the test ends.
  std::unique_ptr<TVeskCommonDataModuleUnit> data;
  if (!VeskCommonDataModule()) data = std::make_unique<TVeskCommonDataModuleUnit>();
  if (!VeskLiveSpellChecker() || !VeskLiveSpellChecker()->loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  f1->setDescription(QStringLiteral("Colunm pad"));
  f1->setNote(QStringLiteral("Pad"));
  TFrameDodeDizuInputEditor& e = Editor();
  QTimer answer;
  int dialogs = 0;
  // SpellCheck() does not return while its dialog is open, so the answer has to come from inside
  // the dialog's event loop. The timer looks at the active modal widget, leaves other kinds alone,
  // and fills in the answer before accepting, as the dialog's caller reads it afterwards.
  QObject::connect(&answer, &QTimer::timeout, [&dialogs] {
    if (auto* d = qobject_cast<TVeskSpellDialog*>(QApplication::activeModalWidget())) {
      ++dialogs;
      d->answer = VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("Column")};
      d->accept();
    }
  });
  answer.start(10);
  const int before = Undo().undoCount();
  e.SpellCheck();
  answer.stop();
  // The explicit check ends with its message.
  VeskHeadlessMessages().clear();
  EXPECT_GE(dialogs, 1);
  EXPECT_EQ(f1->description(), QStringLiteral("Column pad"));
  EXPECT_EQ(e.cbDescription->currentText(), QStringLiteral("Column pad"));
  EXPECT_EQ(f1->note(), QStringLiteral("Pad"));
  EXPECT_EQ(Undo().undoCount(), before + 1);
}

TEST_F(FootInputEditorTest, TheMarkListCountsAndTheTreeKeepsAlternativesUnderTheirFooting) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  Add(QStringLiteral("F2"));
  DodeDizuMemberClass* alt = Add(QStringLiteral("F1-A"));
  // An alternative is an ordinary member of the model with this type and a source member. Added
  // after F2, it is third in the list, yet the tree files it under F1: three marks, two top items.
  alt->setMemberType(mt_FootAltSize);
  alt->setSourceMember(f1);
  Settings()->systemData.ShowMarksInTreeView = true;
  TFrameDodeDizuInputEditor& e = Editor();
  EXPECT_EQ(e.NumMarksLabel->text(), QStringLiteral("3 Marks In Current Job"));
  EXPECT_EQ(e.lvAvaliableMarks->count(), 3);
  ASSERT_EQ(e.tvAvaliableMarks->topLevelItemCount(), 2);
  EXPECT_EQ(e.tvAvaliableMarks->topLevelItem(0)->text(0), QStringLiteral("F1"));
  ASSERT_EQ(e.tvAvaliableMarks->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(e.tvAvaliableMarks->topLevelItem(0)->child(0)->text(0), QStringLiteral("F1-A"));
  EXPECT_TRUE(e.tvAvaliableMarks->isVisible());
  EXPECT_FALSE(e.lvAvaliableMarks->isVisible());
}

TEST_F(FootInputEditorTest, SizeAddsAFootingAlternativeUnderItsFooting) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  Settings()->systemData.ShowMarksInTreeView = true;
  TFrameDodeDizuInputEditor& e = Editor();
  QAction* size = e.Action(QStringLiteral("ActionAddNewAlternativeSize"));
  ASSERT_TRUE(size);
  e.UpdateActions();
  ASSERT_TRUE(size->isEnabled());
  size->trigger();
  ASSERT_EQ(foot->numberOfMembers(), 2);
  // Members are numbered from 1, so 2 is the one just added.
  VeskMemberClass* alternative = foot->GetMember(2);
  EXPECT_EQ(alternative->memberType(), mt_FootAltSize);
  EXPECT_EQ(alternative->sourceMember(), f1);
  ASSERT_EQ(e.tvAvaliableMarks->topLevelItemCount(), 1);
  EXPECT_EQ(e.tvAvaliableMarks->topLevelItem(0)->childCount(), 1);
  EXPECT_FALSE(e.Action(QStringLiteral("ActionAddNewAlternativeGeometry"))->isVisible());
}

TEST_F(FootInputEditorTest, ChoosingAMarkInTheListIsOneStepAndShowsItsEntries) {
  Add(QStringLiteral("F1"));
  DodeDizuMemberClass* f2 = Add(QStringLiteral("F2"));
  f2->setFoundingDepth(900);
  f2->setFootingDepth(450);
  TFrameDodeDizuInputEditor& e = Editor();
  const int before = Undo().undoCount();
  QListWidgetItem* item = e.lvAvaliableMarks->item(1);
  // An item view takes its mouse events on the viewport, and visualItemRect() is in the viewport's
  // coordinates. Row 1 counts from 0 and is F2.
  QTest::mouseClick(e.lvAvaliableMarks->viewport(), Qt::LeftButton, {},
                    e.lvAvaliableMarks->visualItemRect(item).center());
  EXPECT_EQ(e.currentFootMember(), f2);
  EXPECT_EQ(e.lblMarkName->text(), QStringLiteral("F2"));
  EXPECT_EQ(e.sebFoundingDepth->value(), 900);
  EXPECT_EQ(e.sebFootingDepth->value(), 450);
  EXPECT_EQ(Undo().undoCount(), before + 1);
  EXPECT_TRUE(e.markHint().startsWith(QStringLiteral("F2, Pad F2, "))) << e.markHint().toStdString();
  EXPECT_EQ(e.lvAvaliableMarks->item(1)->foreground().color(), QColor(Qt::red)) << "the current mark";
  EXPECT_NE(e.lvAvaliableMarks->item(0)->foreground().color(), QColor(Qt::red));
}

// The hint reads the mark's status index as 1 + state, 5 more on another
// schedule (not the first), 10 more when locked. F2 passed on "GF" beside
// F1 on "ALL SCHEDULES" is 6; F1 failed and locked is 12. F1 fails its
// bearing: 45 kN on 200 square, 45 / 0.2^2 = 1125 kPa against 100 kPa.
TEST_F(FootInputEditorTest, TheMarkHintNamesTheStateOnAnotherScheduleAndOfALockedFooting) {
  DodeDizuMemberClass* f1 = Add(QStringLiteral("F1"));
  DodeDizuMemberClass* f2 = Add(QStringLiteral("F2"));
  Load(f2, 1);
  f1->setMemberSchedule(foot->GetMemberSchedule(1));
  f1->setAutoSelect(false);
  // The 200 square is what makes F1 fail its bearing, so the size is given and not selected.
  f1->setMinBredth(200);
  f1->setFootingDepth(200);
  DodeDizuAdditionalLoadClass* load = f1->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
  load->setForce(45);
  load->setUseGravityForce(true);
  TFrameDodeDizuInputEditor& e = Editor();
  ASSERT_EQ(e.currentFootMember(), f1);
  e.CalculateMember();
  ASSERT_EQ(f1->calculationStatus(), cst_CalculationFailed);
  f2->setCalculationStatus(cst_CalculationPass);
  // Passed counts as state 0, so 1 + 0 + 5 = 6, the 5 because F2 is compared with F1 on a
  // different schedule.
  ASSERT_EQ(f2->GetStateIndex(f1, false), 6);
  // A key press moves the list's selection; its release applies it.
  e.lvAvaliableMarks->setFocus();
  // With the key still down the list has moved to F2 while F1 is the current mark. That is the
  // moment when the hint has to cope with index 6; after the release F2 would be compared with
  // itself.
  QTest::keyPress(e.lvAvaliableMarks, Qt::Key_Down);
  e.RefreshMarkHint();
  EXPECT_TRUE(e.markHint().startsWith(QStringLiteral("F2, Pad F2, Calculated OK\r"))) << e.markHint().toStdString();
  QTest::keyRelease(e.lvAvaliableMarks, Qt::Key_Down);
  EXPECT_EQ(e.currentFootMember(), f2);

  f1->setLocked(true);
  // Failed counts as state 1, so 1 + 1 + 10 = 12. F1 is on the first schedule, so the 5 is not
  // added although F2 is on another.
  ASSERT_EQ(f1->GetStateIndex(f2, false), 12);
  QTest::keyClick(e.lvAvaliableMarks, Qt::Key_Up);
  ASSERT_EQ(e.currentFootMember(), f1);
  EXPECT_TRUE(e.markHint().startsWith(QStringLiteral("F1, Pad F1, Failed criteria\r"))) << e.markHint().toStdString();
  SaveReviewShot(&e, "foot_editor_locked_failed_hint");
}

TEST_F(FootInputEditorTest, TheFocusedEntrysUnitTurnsBoldWhileTheSettingsAskForIt) {
  Add(QStringLiteral("F1"));
  Settings()->systemData.ShowFocusColor = true;
  TFrameDodeDizuInputEditor& e = Editor();
  // The labels are found by their entry, so the unit checked is the one beside the footing depth.
  QLabel* mm = e.unitLabels.value(e.sebFootingDepth);
  ASSERT_TRUE(mm);
  EXPECT_EQ(mm->text(), QStringLiteral("mm"));
  e.sebFootingDepth->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(mm->font().bold());
  Elsewhere()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(mm->font().bold());
  // Changed while the editor is open: the setting is read as the focus arrives, not once at the
  // start.
  Settings()->systemData.ShowFocusColor = false;
  e.sebFootingDepth->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(mm->font().bold());
}

}  // namespace
