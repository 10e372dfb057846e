// The slab input editor driven as a user would: each edit refuses what is
// not a number of its range with its message and keeps the stored value,
// takes its range's ends as one command; a stored value typed again records
// nothing; arrow clicks on a spin edit are one command on leaving; the
// bearing entries follow the number of spans; a locked slab shows its
// values with its entries disabled.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include "DidudiSlabDesign.h"
#include "SlabWindowTestSupport.h"
#include "VeskInputEditorCore.h"
#include "VeskMarkStateHint.h"
#include "ZudoVevezoEntries.h"

namespace {

using namespace slab_window_test;

class SlabInputEditorTest : public SlabWindowFixture {
 protected:
  TController& Undo() { return VeskModuleUndoController(); }
  void TypeAndLeave(QWidget* entry, const QString& text) {
    entry->setFocus();
    QCoreApplication::processEvents();
    if (auto* spin = qobject_cast<QSpinBox*>(entry)) spin->selectAll();
    if (auto* edit = qobject_cast<QLineEdit*>(entry)) edit->selectAll();
    if (text.isEmpty()) QTest::keyClick(entry, Qt::Key_Delete);
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  template <class W>
  W* Control(TFrameZudoVevezoInputEditor& e, VeskUndoRedoEditTypeSet kind) {
    return qobject_cast<W*>(e.EntryControl(*DidudiEntryOf(kind)));
  }
  QString LastMessage() const {
    return VeskHeadlessMessages().records().isEmpty() ? QString() : VeskHeadlessMessages().records().last().Text;
  }
};

// Each edit with its range's ends and the values just beyond them; the
// message names the range as the designer reads it.
TEST_F(SlabInputEditorTest, EachEditRefusesWhatIsOutsideItsRangeAndTakesItsEnds) {
  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  TFrameZudoVevezoInputEditor& e = Editor();
  const struct {
    VeskUndoRedoEditTypeSet kind;
    const char* below;
    const char* low;
    const char* high;
    const char* above;
    const char* message;
  } rows[] = {
      {uret_DidudiDensity, "1499", "1500", "2800", "2801", "The value for Density must be between 1500 and 2800."},
      {uret_DidudiFsy, "199", "200", "600", "601", "The value for Fsy must be between 200 and 600."},
      {uret_DidudiLambdaS, "-0.01", "0", "2", "2.01", "The value for Lambda s must be between 0 and 2."},
      {uret_DidudiLambdaL, "-0.01", "0", "2", "2.01", "The value for Lambda l must be between 0 and 2."},
      {uret_DidudiKcs, "-0.01", "0", "2", "2.01", "The value for Kcs must be between 0 and 2."},
      {uret_DidudiDLTotal, "149", "150", "500", "501", "The value for Total must be between 150 and 500."},
      {uret_DidudiDLIncremental, "299", "300", "800", "801",
       "The value for Incremental must be between 300 and 800."},
      {uret_DidudiDeadLoad, "-0.5", "0", "30", "30.01", "The value for Dead Load must be between 0 and 30."},
      {uret_DidudiLiveLoad, "-0.5", "0", "30", "30.01", "The value for Live Load must be between 0 and 30."},
      {uret_DidudiThickness, "79", "80", "800", "801", "The value for Slab thickness must be between 80 and 800."},
      {uret_DidudiSpanLength, "999", "1000", "10000", "10001",
       "The value for Span length must be between 1000 and 10000."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    const TDidudiEntry& entry = *DidudiEntryOf(row.kind);
    auto* edit = Control<QLineEdit>(e, row.kind);
    ASSERT_TRUE(edit);
    const double stored = entry.get(*s1);
    const QString shown = edit->text();
    const int before = Undo().undoCount();
    for (const char* typed : {row.below, row.above, "nan", "inf", "1e308", "abc", ""}) {
      VeskHeadlessMessages().clear();
      TypeAndLeave(edit, QLatin1String(typed));
      EXPECT_EQ(LastMessage(), QLatin1String(row.message)) << typed;
      EXPECT_DOUBLE_EQ(entry.get(*s1), stored) << typed;
      EXPECT_EQ(edit->text(), shown) << typed;
    }
    EXPECT_EQ(Undo().undoCount(), before) << "nothing refused is pushed";
    TypeAndLeave(edit, QLatin1String(row.low));
    EXPECT_DOUBLE_EQ(entry.get(*s1), QString::fromLatin1(row.low).toDouble());
    TypeAndLeave(edit, QLatin1String(row.high));
    EXPECT_DOUBLE_EQ(entry.get(*s1), QString::fromLatin1(row.high).toDouble());
    EXPECT_EQ(Undo().undoCount(), before + 2);
    Undo().Undo(road->model());
    Undo().Undo(road->model());
    EXPECT_DOUBLE_EQ(entry.get(*Mark(QStringLiteral("S1"))), stored);
    s1 = Mark(QStringLiteral("S1"));
    e.ShowCurrentMember(0);
  }
  // A density is a whole number.
  VeskHeadlessMessages().clear();
  TypeAndLeave(Control<QLineEdit>(e, uret_DidudiDensity), QStringLiteral("2000.5"));
  EXPECT_EQ(LastMessage(), QStringLiteral("The value for Density must be between 1500 and 2800."));
  EXPECT_EQ(s1->density(), 2400);
}

// The stored value typed again (also as "2400.0") records nothing and does
// not design the slab again.
TEST_F(SlabInputEditorTest, TheStoredValueTypedAgainRecordsNothingAndDoesNotRecalculate) {
  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  TFrameZudoVevezoInputEditor& e = Editor();
  e.CalculateMember();
  // Designed: every check it makes passes, its end supports' shear not made.
  ASSERT_EQ(s1->calculationStatus(), cst_CalculationNotFullyChecked);
  const int before = Undo().undoCount();
  s1->setCalculationStatus(cst_CalculationRefreshQuery);  // a marker the design would overwrite
  for (const char* typed : {"2400", "2400.0", "2,400e0"}) {
    TypeAndLeave(Control<QLineEdit>(e, uret_DidudiDensity), QLatin1String(typed));
    EXPECT_EQ(Control<QLineEdit>(e, uret_DidudiDensity)->text(), QStringLiteral("2400")) << typed;
  }
  TypeAndLeave(Control<QLineEdit>(e, uret_DidudiDeadLoad), QStringLiteral("1.0000001"));
  EXPECT_EQ(Undo().undoCount(), before);
  EXPECT_EQ(s1->calculationStatus(), cst_CalculationRefreshQuery) << "not calculated again";

  TypeAndLeave(Control<QLineEdit>(e, uret_DidudiDensity), QStringLiteral("2000"));
  EXPECT_EQ(s1->density(), 2000);
  EXPECT_EQ(Undo().undoCount(), before + 1);
  EXPECT_EQ(s1->calculationStatus(), cst_CalculationNotFullyChecked) << "designed again";
}

// Three up-clicks on "Number of spans" from 1 write 4 at once and show the
// bearing entries from 2 on; leaving is one command whose Undo gives 1.
TEST_F(SlabInputEditorTest, ThreeUpClicksOnTheSpansAreOneCommandAndShowTheBearingPanel) {
  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  TFormZudoVevezoMain& w = Window();
  TFrameZudoVevezoInputEditor& e = *w.slabEditor();
  ASSERT_FALSE(e.PanelBearing->isVisible());
  const int before = Undo().undoCount();
  e.sebNumberOf->setFocus();
  QCoreApplication::processEvents();
  QTest::keyClick(e.sebNumberOf, Qt::Key_Up);
  EXPECT_EQ(s1->numberOf(), 2);
  EXPECT_TRUE(e.PanelBearing->isVisible()) << "from 2 spans on";
  QTest::keyClick(e.sebNumberOf, Qt::Key_Up);
  QTest::keyClick(e.sebNumberOf, Qt::Key_Up);
  EXPECT_EQ(s1->numberOf(), 4);
  EXPECT_EQ(Undo().undoCount(), before) << "no command for the arrows";
  e.cbDescription->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(Undo().undoCount(), before + 1);
  SaveReviewShot(&w, "slab_window_four_spans");

  w.ActionUnDo->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(Mark(QStringLiteral("S1"))->numberOf(), 1);
  EXPECT_EQ(w.slabEditor()->sebNumberOf->value(), 1);
  EXPECT_FALSE(w.slabEditor()->PanelBearing->isVisible());
  w.ActionReDo->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(Mark(QStringLiteral("S1"))->numberOf(), 4);
  EXPECT_TRUE(w.slabEditor()->PanelBearing->isVisible());
}

// The lists: f'c by its text, T_bm by its value, exposure by its index;
// each pick one command, the same pick none. Only the trays the decking
// tables hold are offered: an older job's 0.6 mm tray shows as not offered.
TEST_F(SlabInputEditorTest, EachListShowsTheStoredValueAndAPickIsOneCommand) {
  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  s1->setTbm(0.6);
  s1->setExposureType(ect_B2);
  TFrameZudoVevezoInputEditor& e = Editor();
  auto* tbm = Control<QComboBox>(e, uret_DidudiTbm);
  auto* exposure = Control<QComboBox>(e, uret_DidudiExposureType);
  auto* fc = Control<QComboBox>(e, uret_DidudiFc);
  ASSERT_EQ(tbm->count(), 2);
  EXPECT_EQ(tbm->itemText(0), QStringLiteral("0.75"));
  EXPECT_EQ(tbm->itemText(1), QStringLiteral("1.0"));
  EXPECT_EQ(tbm->currentIndex(), -1);
  EXPECT_EQ(tbm->placeholderText(), QStringLiteral("0.6 (not offered)"));
  EXPECT_EQ(exposure->currentText(), QStringLiteral("B2"));
  EXPECT_EQ(fc->currentText(), QStringLiteral("25"));
  const int before = Undo().undoCount();
  for (auto [list, index] : {std::pair{fc, 2}, std::pair{tbm, 1}, std::pair{exposure, 0}, std::pair{exposure, 0}}) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  EXPECT_EQ(s1->fc(), 32);
  EXPECT_DOUBLE_EQ(s1->Tbm(), 1.0);
  EXPECT_EQ(tbm->placeholderText(), QString());
  EXPECT_EQ(s1->exposureType(), ect_A1);
  EXPECT_EQ(Undo().undoCount(), before + 3) << "picking A1 again records nothing";
  Undo().Undo(road->model());
  EXPECT_EQ(Mark(QStringLiteral("S1"))->exposureType(), ect_B2);
}

// Without a mark: "No mark", zeros, entries disabled; a locked slab shows
// its values with its entries disabled, its notes still open.
TEST_F(SlabInputEditorTest, NoMarkShowsZerosAndALockedSlabShowsItsValuesDisabled) {
  TFrameZudoVevezoInputEditor& empty = Editor();
  EXPECT_EQ(empty.lblMarkName->text(), QStringLiteral("No mark"));
  EXPECT_EQ(empty.NumMarksLabel->text(), QStringLiteral("0 Marks In Current Job"));
  EXPECT_EQ(Control<QLineEdit>(empty, uret_DidudiDensity)->text(), QStringLiteral("0"));
  EXPECT_EQ(empty.sebNumberOf->text(), QStringLiteral("0"));
  EXPECT_FALSE(Control<QLineEdit>(empty, uret_DidudiDensity)->isEnabled());
  EXPECT_FALSE(empty.gbMaterial->isEnabled());
  EXPECT_FALSE(empty.rebNotes->isEnabled());
  EXPECT_TRUE(empty.lvAvaliableMarks->styleSheet().contains(empty.palette().color(QPalette::Button).name()))
      << "the empty mark view grey";
  SaveReviewShot(&empty, "slab_editor_no_mark");
  editor.reset();

  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  s1->setLocked(true);
  TFrameZudoVevezoInputEditor& e = Editor();
  EXPECT_EQ(e.NumMarksLabel->text(), QStringLiteral("1 Mark In Current Job"));
  EXPECT_EQ(Control<QLineEdit>(e, uret_DidudiDensity)->text(), QStringLiteral("2400"));
  EXPECT_EQ(Control<QLineEdit>(e, uret_DidudiDeadLoad)->text(), QStringLiteral("1.00"));
  for (const TDidudiEntry& entry : DidudiEntries()) EXPECT_FALSE(e.EntryControl(entry)->isEnabled()) << entry.control;
  EXPECT_TRUE(e.rebNotes->isEnabled());
  const int before = Undo().undoCount();
  e.sebNumberOf->stepUp();
  EXPECT_EQ(s1->numberOf(), 1) << "a locked slab takes no arrow click";
  EXPECT_EQ(Undo().undoCount(), before);
}

// The hint over a mark: its state through the shared decoder; a slab passed
// on another schedule reads Calculated OK, a locked failed one Failed.
TEST_F(SlabInputEditorTest, TheMarkHintNamesTheStateOfAnotherScheduleAndALockedFailedSlab) {
  for (const char* name : {"ALL SCHEDULES", "GF"}) slabs->CreateAndAddMemberSchedule()->setName(QLatin1String(name));
  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  ZudoVevezoMemberClass* s2 = Add(QStringLiteral("S2"));
  s1->setMemberSchedule(slabs->GetMemberSchedule(1));
  s2->setMemberSchedule(slabs->GetMemberSchedule(2));
  s1->setLiveLoad(30);
  s1->setSpanLength(6000);
  TFrameZudoVevezoInputEditor& e = Editor();
  e.CalculateMember();
  ASSERT_EQ(s1->calculationStatus(), cst_CalculationFailed);
  s2->setCalculationStatus(cst_CalculationPass);
  ASSERT_EQ(s2->GetStateIndex(s1, false), 6);
  e.lvAvaliableMarks->setFocus();
  e.lvAvaliableMarks->setCurrentRow(1);
  QCoreApplication::processEvents();
  ASSERT_EQ(e.currentSlab(), s2);
  s2->setCalculationStatus(cst_CalculationPass);
  s1->setLocked(true);
  e.lvAvaliableMarks->setCurrentRow(0);
  QCoreApplication::processEvents();
  ASSERT_EQ(e.currentSlab(), s1);
  EXPECT_EQ(e.markHint(), QStringLiteral("S1, Floor S1, Failed criteria"));
  EXPECT_EQ(MarkStateHintText(*s2, s1, false), QStringLiteral(", Calculated OK"));
  e.lvAvaliableMarks->setCurrentRow(1);
  QCoreApplication::processEvents();
  // Chosen, S2 is designed: no check fails, its end supports' shear is not made.
  EXPECT_EQ(e.markHint(), QStringLiteral("S2, Floor S2, Not fully checked: ") +
                              QString::fromLatin1(kDidudiEndShearNotChecked));
  SaveReviewShot(&e, "slab_editor_failed_and_passed");
}

}  // namespace
