// The stud rules editors of a wall face and of an opening as a user drives
// them: the spacing and lintel distance refused outside their ranges, the
// states "Apply studs" and "Apply lintel" enable, the faces "Copy to"
// offers, "Add" of a nogging row, and Cancel putting every face's rules
// back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "VeskBracingNoggingRules.h"
#include "VeskBracingNoggingRulesEditor.h"
#include "VeskBracingWallOpeningStudRules.h"
#include "VeskBracingWallOpeningStudRulesEditor.h"
#include "VeskBracingWallStudRules.h"
#include "VeskBracingWallEditors.h"
#include "VeskBracingWallStudRulesEditor.h"
#include "VeskCellGrid.h"
#include "VeskMessages.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::WallEditorFixture;

namespace {

// Collects menu texts in menu order and skips hidden actions, so a comparison with an exact list
// fails on an extra face as well as on a missing one.
QStringList VisibleEntries(const QMenu* menu) {
  QStringList texts;
  for (const QAction* a : menu->actions())
    if (a->isVisible()) texts << a->text();
  return texts;
}

// A field typed at and left.
void TypeAndLeaveRule(QLineEdit* edit, const QString& text) {
  // setText() alone does not emit textEdited in Qt, because that signal is kept for user edits. It
  // is emitted by hand here, followed by editingFinished, which stands for leaving the field; no
  // focus or active window is needed.
  edit->setText(text);
  emit edit->textEdited(text);
  emit edit->editingFinished();
}

class StudRulesEditorsTest : public WallEditorFixture {
 protected:
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    // The message record is reached through a function and outlives a single test, so it is
    // emptied here to keep an earlier test's messages out of this one's expectations.
    VeskHeadlessMessages().clear();
  }
  // Shared by the wall and the opening dialog. The wall, the rules and, for an opening, the
  // opening itself are set on the dialog before this call; the events are then processed so that
  // the checks see the dialog as shown.
  template <class D>
  void Start(D& d) {
    d.InitialiseData(road->job(), road->model(), Settings());
    d.show();
    QCoreApplication::processEvents();
  }
};

}  // namespace

TEST_F(StudRulesEditorsTest, WallRulesKeepTheirSpacingAndApplyStudsOffDisablesTheRest) {
  walls[0]->setWallDefinition(Definition(0, 90));
  VeskBracingWallStudRulesClass* rules = walls[0]->FindStudRules(wpt_BackIn);
  ASSERT_TRUE(rules);
  rules->setApply(true);
  rules->setApplyGeneral(true);
  // A known starting value inside the range: the first refused entry below has to fall back to it.
  rules->setSpacing(450);
  TFormVeskBracingWallStudRulesEditor d;
  d.setWallData(walls[0]);
  d.setWallStudRules(rules);
  Start(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Wall stud rules editor (Back in)"));
  EXPECT_EQ(VisibleEntries(d.ppmCopyTo), QStringList({QStringLiteral("Back out")})) << "an inner skin only";

  struct Case {
    const char* text;
    int kept;
  };
  // The cases share one dialog and run in order, each starting from what the last one kept: 19
  // leaves 450, 20 and 10000 are taken as the two inclusive limits, then 10001 and "nan" leave
  // 10000. Reordering them changes the expected values.
  for (const Case& c : {Case{"19", 450}, Case{"20", 20}, Case{"10000", 10000}, Case{"10001", 10000},
                        Case{"nan", 10000}}) {
    VeskHeadlessMessages().clear();
    TypeAndLeaveRule(d.ebSpacing, QString::fromLatin1(c.text));
    EXPECT_EQ(rules->spacing(), c.kept) << c.text;
    EXPECT_EQ(d.ebSpacing->text(), QString::number(c.kept)) << c.text;
    // toInt() gives 0 for text that is no integer, so "nan" compares 0 with the kept 10000 and
    // counts as refused, while "20" equals its kept 20 and expects no message.
    const bool refused = c.kept != QString::fromLatin1(c.text).toInt();
    EXPECT_EQ(bracing_test::RecordedMessages(),
              refused ? QStringList({QStringLiteral("The value for Spacing must be between 20 and 10000.")})
                      : QStringList())
        << c.text;
  }

  d.chbApply->setChecked(false);
  EXPECT_FALSE(rules->apply());
  // The element type is spelled out because the members are pointers to different widget classes,
  // from which no common list type could be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{d.chbApplyGeneral, d.ebStartDistance, d.ebSpacing, d.gbNumberOf,
                                                    d.sebNumberOf, d.chbAddStartItem, d.chbAddEndItem,
                                                    d.chbEqualCommonStuds, d.chbApplyTopPlate, d.chbApplyBottomPlate,
                                                    d.sgJunctions, d.FrameNogging->chbApply,
                                                    d.FrameNogging->btnAdd})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // The switch itself has to stay enabled, or the studs could not be turned on again.
  EXPECT_TRUE(d.chbApply->isEnabled());
  d.reject();
}

// A 2400 mm wall without rows: "Add" makes rows at 1200, then 1800 (the
// hand figures beside the rules' test); "Copy to" is told to the caller,
// which regenerates every face on OK; Cancel takes the rules, the copy and
// the rows back.
TEST_F(StudRulesEditorsTest, AddCopyToAndCancelOfTheWallRules) {
  const WallPlaneTypeSet face = walls[0]->wallPlaneType();
  VeskBracingWallStudRulesClass* rules = walls[0]->FindStudRules(face);
  // Taken before any dialog opens; both cancelled rounds below are compared with this same text.
  const QString before = Xml();
  {
    TFormVeskBracingWallStudRulesEditor d;
    d.setWallData(walls[0]);
    d.setWallStudRules(rules);
    Start(d);
    d.chbApply->setChecked(true);
    d.chbApplyGeneral->setChecked(true);
    d.FrameNogging->chbApply->setChecked(true);
    d.FrameNogging->rbCustom->setChecked(true);
    // In Qt click() does nothing on a disabled button, so without this check a fault in the
    // enabling would show up only as a wrong number of rows.
    ASSERT_TRUE(d.FrameNogging->btnAdd->isEnabled());
    d.FrameNogging->btnAdd->click();
    d.FrameNogging->btnAdd->click();
    VeskBracingNoggingRulesClass* nogging = rules->noggingRules();
    ASSERT_EQ(nogging->numberOfNoggingRows(), 2);
    EXPECT_EQ(nogging->GetNoggingRow(1)->distance(), 1200);
    EXPECT_EQ(nogging->GetNoggingRow(2)->distance(), 1800);
    // The grid counts its data rows from 0 while GetNoggingRow counts from 1, so cell row 1 is
    // nogging row 2, at 1800.
    EXPECT_EQ(d.FrameNogging->sgRows->CellText(1, 1), QStringLiteral("1800"));
    // isHidden() asks about the widget's own state, whereas isVisible() would also be false
    // because of a hidden parent.
    EXPECT_TRUE(d.FrameNogging->chbAlignWith->isHidden()) << "a wall's own noggings";
    const WallPlaneTypeSet other = face == wpt_BackIn ? wpt_BackOut : wpt_BackIn;
    d.CopyTo(other);
    EXPECT_TRUE(d.copyStudRules());
    EXPECT_EQ(walls[0]->FindStudRules(other)->noggingRules()->numberOfNoggingRows(), 2);
    QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(d.copyStudRules()) << "nothing to regenerate after Cancel";
  }
  EXPECT_EQ(Xml(), before);
  // "Defaults" saved, then Cancel: the plan's defaults as they were too.
  {
    TFormVeskBracingWallStudRulesEditor d;
    d.setWallData(walls[0]);
    // The pointer found before the first Cancel is used again here and after OK, so the test also
    // relies on Cancel restoring the rules without replacing the object.
    d.setWallStudRules(rules);
    Start(d);
    EXPECT_FALSE(d.btnLoadDefaults->isEnabled());
    d.chbApply->setChecked(true);
    d.btnSaveDefaults->click();
    EXPECT_TRUE(d.btnLoadDefaults->isEnabled());
    d.reject();
  }
  EXPECT_EQ(Xml(), before);
  // OK keeps them.
  TFormVeskBracingWallStudRulesEditor d;
  d.setWallData(walls[0]);
  d.setWallStudRules(rules);
  Start(d);
  d.chbApply->setChecked(true);
  d.btnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(rules->apply());
}

TEST_F(StudRulesEditorsTest, OpeningRulesKeepTheirRangesAndApplyLintelEnablesTheLintel) {
  walls[0]->setWallDefinition(Definition(90, 0));
  VeskBracingWallOpeningClass* opening = walls[0]->CreateAndAddWallOpening();
  plan->FixUp();
  VeskBracingWallOpeningStudRulesClass* rules = opening->FindStudRules(wpt_FrontOut);
  ASSERT_TRUE(rules);
  rules->setApply(true);
  rules->setApplyLintel(true);
  rules->setSpacing(450);
  // Taken after the set-up, so Cancel has to return to applied studs, an applied lintel and a
  // spacing of 450, not to untouched rules.
  const QString before = Xml();
  TFormVeskBracingWallOpeningStudRulesEditor d;
  d.setWallData(walls[0]);
  d.setWallOpening(opening);
  d.setWallStudRules(rules);
  Start(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Wall opening stud rules editor (Front out)"));
  EXPECT_EQ(VisibleEntries(d.ppmCopyTo), QStringList({QStringLiteral("Front in")})) << "an outer skin only";
  EXPECT_FALSE(d.FrameTopNogging->chbAlignWith->isHidden()) << "an opening's noggings";

  TypeAndLeaveRule(d.ebSpacing, QStringLiteral("15"));
  EXPECT_EQ(rules->spacing(), 450);
  EXPECT_EQ(d.ebSpacing->text(), QStringLiteral("450"));
  EXPECT_EQ(bracing_test::RecordedMessages(),
            QStringList({QStringLiteral("The value for Spacing must be between 20 and 10000.")}));
  struct Case {
    const char* text;
    int kept;
  };
  // Again each case starts from the last kept value. Both limits are taken, then 1801, -1 and
  // "inf" all leave 1800.
  for (const Case& c : {Case{"0", 0}, Case{"1800", 1800}, Case{"1801", 1800}, Case{"-1", 1800}, Case{"inf", 1800}}) {
    VeskHeadlessMessages().clear();
    TypeAndLeaveRule(d.ebLintelDistance, QString::fromLatin1(c.text));
    EXPECT_EQ(rules->lintelDistance(), c.kept) << c.text;
    // "inf" converts to 0 and is seen as refused only because 1800 is kept by then; placed right
    // after the "0" case, it would skip the message check.
    if (c.kept != QString::fromLatin1(c.text).toInt())
      EXPECT_EQ(bracing_test::RecordedMessages(),
                QStringList({QStringLiteral("The value for Lintel distance must be between 0 and 1800.")}));
  }

  // Done while "Apply studs" is still on, to show that this switch reaches the lintel fields but
  // not the spacing.
  d.chbApplyLintel->setChecked(false);
  for (QWidget* w : std::initializer_list<QWidget*>{d.rbHead, d.rbTopPlate, d.ebLintelDistance,
                                                    d.chbExtendLintelLeft, d.chbExtendLintelRight})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(d.ebSpacing->isEnabled()) << "\"Apply studs\" still on";
  d.chbApply->setChecked(false);
  EXPECT_FALSE(d.chbApplyLintel->isEnabled());
  EXPECT_FALSE(d.FrameTopNogging->chbApply->isEnabled());

  d.CopyTo(wpt_FrontIn);
  EXPECT_TRUE(d.copyStudRules());
  EXPECT_FALSE(opening->FindStudRules(wpt_FrontIn)->applyLintel());
  // Cancel pressed while 15 stands typed: no message, every face back.
  d.chbApply->setChecked(true);
  // The text is left pending without editingFinished. The real mouse click then goes through event
  // delivery, where focus may leave the field, and even so the range message must not appear.
  d.ebSpacing->setFocus();
  d.ebSpacing->setText(QStringLiteral("15"));
  emit d.ebSpacing->textEdited(QStringLiteral("15"));
  VeskHeadlessMessages().clear();
  QTest::mouseClick(d.btnCancel, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(bracing_test::RecordedMessages(), QStringList());
  EXPECT_EQ(Xml(), before);
}

// As the studs page opens it: "Copy to" and OK make the studs of every face
// again; without a copy only the current face's; Cancel none.
TEST_F(StudRulesEditorsTest, AfterOkTheStudsOfTheFacesTheRulesReachAreMadeAgain) {
  VeskBracingWallDataClass* wall = walls[0];
  // Starting without studs on this face means that spans found later come from the runs below.
  ASSERT_EQ(wall->wallPlaneType(), wpt_BackIn);
  ASSERT_EQ(wall->NumberOfSpans(wpt_BackIn), 0);
  // One pass through the dialog, returning what the editor call reports. The handler is registered
  // before that call because it has to press the buttons while the dialog is open.
  auto run = [&](bool copy, bool ok) {
    wall_editor_test::WhenDialogShown<TFormVeskBracingWallStudRulesEditor>(
        [copy, ok](TFormVeskBracingWallStudRulesEditor& d) {
          d.chbApply->setChecked(true);
          d.chbApplyGeneral->setChecked(true);
          if (copy) d.CopyTo(wpt_BackOut);
          (ok ? d.btnOK : d.btnCancel)->click();
        });
    return RunBracingWallStudRulesEditor(nullptr, wall, road->job(), road->model(), Settings());
  };
  // The three runs build on each other: Cancel first, while both faces are empty, then OK without
  // a copy, then OK with one. Copying earlier would already put studs on "Back out" and spoil the
  // check that it has none.
  EXPECT_FALSE(run(true, false));
  EXPECT_EQ(wall->NumberOfSpans(wpt_BackIn), 0) << "Cancel makes nothing";
  EXPECT_FALSE(wall->FindStudRules(wpt_BackOut)->apply()) << "nor keeps the copy";
  EXPECT_TRUE(run(false, true));
  EXPECT_GT(wall->NumberOfSpans(wpt_BackIn), 0);
  EXPECT_EQ(wall->NumberOfSpans(wpt_BackOut), 0) << "only the current face";
  EXPECT_TRUE(run(true, true));
  EXPECT_GT(wall->NumberOfSpans(wpt_BackOut), 0) << "the face copied to";
}
