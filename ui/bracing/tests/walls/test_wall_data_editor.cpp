// The wall data editor as a user drives it: faces by make-up, the multiple
// mode's blanks and marks, OK's check, Cancel and one Undo leaving the plan
// byte for byte, the edge points editor, and the plan's double click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "VeskBracingEditorsCommand.h"
#include "VeskBracingWallDataEditor.h"
#include "VeskBracingWallEdge.h"
#include "VeskBracingWallEdgeEditor.h"
#include "VeskBracingWallEdgePointsEditor.h"
#include "VeskBracingWallEditors.h"
#include "VeskBracingWallHeight.h"
#include "VeskBracingWallStudRules.h"
#include "VeskBracingWallVoidGrid.h"
#include "VeskCellGrid.h"
#include "VeskMessages.h"
#include "VeskWallPoint.h"
#include "WallEditorFixture.h"
#include "WidgetTestApp.h"

using wall_editor_test::WallEditorFixture;
using wall_editor_test::TypeInCell;
using wall_editor_test::WhenDialogShown;

namespace {

QStringList ComboTexts(const QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

void Send(QWidget* w, QEvent::Type type) {
  QFocusEvent e(type, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

// A field visited: entered, typed at (or not), left.
void Visit(QLineEdit* edit, const QString* typed = nullptr) {
  Send(edit, QEvent::FocusIn);
  if (typed) {
    edit->setText(*typed);
    emit edit->textEdited(*typed);
  }
  Send(edit, QEvent::FocusOut);
  emit edit->editingFinished();
}

void Choose(QComboBox* combo, int index) {
  Send(combo, QEvent::FocusIn);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
  Send(combo, QEvent::FocusOut);
}

class WallDataEditorTest : public WallEditorFixture {
 protected:
  void SetUp() override {
    WallEditorFixture::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
  }
  std::unique_ptr<TFormVeskBracingWallDataEditor> Open(const QList<VeskBracingWallDataClass*>& selected = {}) {
    auto d = std::make_unique<TFormVeskBracingWallDataEditor>();
    d->setSelectedWalls(selected);
    d->InitialiseData(road->job(), road->model(), Settings());
    d->show();
    QCoreApplication::processEvents();
    return d;
  }
  // A panel at 500 to 1700 and a window over it at 1000 to 1900.
  void OpeningOverPanel(VeskBracingWallDataClass* wall) {
    VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
    panel->setPositionX(500);
    panel->setLength(1200);
    panel->setHeight(2400);
    VeskBracingWallOpeningClass* window = wall->CreateAndAddWallOpening();
    window->setPositionX(1000);
    window->setLength(900);
    window->setHeight(1200);
  }
};

}  // namespace

TEST_F(WallDataEditorTest, AnInnerSkinOnlyOffersTheBackFacesAndItsEdges) {
  walls[0]->setWallDefinition(Definition(0, 90));
  walls[0]->wallData.WallPlaneType = wpt_FrontOut;
  auto d = Open();
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Edit wall 1 properties"));
  EXPECT_EQ(walls[0]->wallPlaneType(), wpt_BackIn) << "a stored \"Front out\" becomes \"Back in\"";
  EXPECT_EQ(ComboTexts(d->cbWallPlane), QStringList({QStringLiteral("Back in"), QStringLiteral("Back out")}));
  EXPECT_EQ(d->cbWallPlane->currentText(), QStringLiteral("Back in"));
  QStringList shown;
  for (int i = 0; i < d->pcEdges->count(); ++i)
    if (d->pcEdges->isTabVisible(i)) shown << d->pcEdges->tabText(i);
  EXPECT_EQ(shown, QStringList({QStringLiteral("Top in"), QStringLiteral("Bot in")}));
  EXPECT_EQ(ComboTexts(d->cbApplyPlaster).size(), 4);
  EXPECT_EQ(ComboTexts(d->cbFastenerType),
            QStringList({QStringLiteral("J2"), QStringLiteral("J3"), QStringLiteral("J4"), QStringLiteral("JD4"),
                         QStringLiteral("JD5"), QStringLiteral("JD6")}));
  d->reject();
}

// Three walls selected, the second and third plastered otherwise: the
// plaster opens blank, a visit without a choice leaves it so, a choice
// marks it; tabbing through the weight marks nothing and OK spreads only
// the plaster. Every mark starts unmarked at each opening.
TEST_F(WallDataEditorTest, MultipleModeSpreadsOnlyWhatWasSet) {
  walls[1]->setPlasterType(pt_Inside);
  walls[2]->setPlasterType(pt_BothSides);
  const double weights[3] = {0.3, 0.5, 0.7};
  for (int i = 0; i < 3; ++i) walls[i]->setWallWeight(weights[i]);
  for (int opening = 0; opening < 2; ++opening) {
    walls[0]->SetDataChanged(12, true);
    auto d = Open({walls[0], walls[1], walls[2]});
    ASSERT_TRUE(d->doMultiple());
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(walls[0]->GetDataChanged(i)) << "mark " << i;
    EXPECT_FALSE(d->pcGrids->isVisible());
    EXPECT_EQ(d->cbApplyPlaster->currentIndex(), -1);
    EXPECT_EQ(d->ebWallWeight->text(), QString());
    d->reject();
  }
  auto d = Open({walls[0], walls[1], walls[2]});
  Send(d->cbApplyPlaster, QEvent::FocusIn);
  EXPECT_EQ(d->cbApplyPlaster->currentIndex(), int(pt_None)) << "entering shows the current wall's";
  Send(d->cbApplyPlaster, QEvent::FocusOut);
  EXPECT_EQ(d->cbApplyPlaster->currentIndex(), -1);
  EXPECT_FALSE(walls[0]->GetDataChanged(1));
  Visit(d->ebWallWeight);
  EXPECT_FALSE(walls[0]->GetDataChanged(9)) << "tabbing through marks nothing";
  EXPECT_EQ(d->ebWallWeight->text(), QString());
  Choose(d->cbApplyPlaster, int(pt_Outside));
  EXPECT_TRUE(walls[0]->GetDataChanged(1));
  EXPECT_EQ(d->cbApplyPlaster->currentIndex(), int(pt_Outside));
  QTest::mouseClick(d->btnOK, Qt::LeftButton);
  ASSERT_EQ(d->result(), QDialog::Accepted);
  d->rules().Spread();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(walls[i]->plasterType(), pt_Outside);
    EXPECT_DOUBLE_EQ(walls[i]->wallWeight(), weights[i]);
  }
}

TEST_F(WallDataEditorTest, TypedFieldsRefuseWhatIsNotAFiniteNumber) {
  walls[0]->setFastenerSpacing(1200);
  auto d = Open();
  for (const char* text : {"nan", "inf", "1e308", "", "0", "12.5"}) {
    VeskHeadlessMessages().clear();
    const QString t = QString::fromLatin1(text);
    Visit(d->ebFastenerSpacing, &t);
    EXPECT_EQ(walls[0]->fastenerSpacing(), 1200) << text;
    EXPECT_EQ(d->ebFastenerSpacing->text(), QStringLiteral("1200")) << text;
    EXPECT_EQ(bracing_test::RecordedMessages(),
              QStringList({QStringLiteral("The value for Spacing must be a whole number above 0.")}))
        << text;
  }
  const QString weight = QStringLiteral("0,6");
  Visit(d->ebWallWeight, &weight);
  EXPECT_DOUBLE_EQ(walls[0]->wallWeight(), 0.6);
  EXPECT_EQ(d->ebWallWeight->text(), QStringLiteral("0.6"));
  d->reject();
  EXPECT_DOUBLE_EQ(walls[0]->wallWeight(), 0.0) << "Cancel takes it back";
}

// OK on a wall whose window overlaps a panel: the validation text, then the
// question; No keeps the editor open, Yes closes it with OK.
TEST_F(WallDataEditorTest, OkOnAnInvalidWallAsksWhetherToCloseAnyway) {
  OpeningOverPanel(walls[0]);
  auto d = Open();
  EXPECT_GE(d->pcDrawing->indexOf(d->tsValidationReport), 0) << "the report tab shows";
  EXPECT_GE(d->StringGridErrors->DataRowCount(), 2);
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueResult(mrOk);
  VeskHeadlessMessages().queueAnswer(false);
  QTest::mouseClick(d->btnOK, Qt::LeftButton);
  EXPECT_TRUE(d->isVisible());
  EXPECT_NE(d->result(), QDialog::Accepted);
  const QStringList told = bracing_test::RecordedMessages();
  ASSERT_EQ(told.size(), 2) << told.join("|").toStdString();
  EXPECT_TRUE(told[0].startsWith(QLatin1String("Input Data NOT valid: ")));
  EXPECT_TRUE(told[0].contains(QLatin1String("Bracing number 1 is overlapping Opening number 1"))) << told.join("|").toStdString();
  EXPECT_EQ(told[1], QStringLiteral("Do you want to close this editor anyway?"));
  VeskHeadlessMessages().queueResult(mrOk);
  VeskHeadlessMessages().queueAnswer(true);
  QTest::mouseClick(d->btnOK, Qt::LeftButton);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_FALSE(d->isVisible());
}

// Edge points, a panel and studs added, a plaster chosen, the face moved:
// Cancel leaves the plan's XML byte for byte.
TEST_F(WallDataEditorTest, CancelLeavesThePlanByteForByte) {
  const QString before = Xml();
  auto d = Open();
  VeskBracingWallEdgeClass* top = walls[0]->outWallHeight()->topEdge();
  top->CreateAndAddPoint()->setX(3000);
  walls[0]->CreateAndAddWallBracing()->setLength(1200);
  VeskBracingWallStudRulesClass* rules = walls[0]->FindStudRules(walls[0]->wallPlaneType());
  rules->setApply(true);
  rules->setApplyGeneral(true);
  walls[0]->RecalculateAllStuds();
  Choose(d->cbApplyPlaster, int(pt_BothSides));
  d->FrameEdges[0]->sebRightHeight->setValue(2700);
  EXPECT_EQ(top->startHeight(), 2700);
  ASSERT_NE(Xml(), before);
  d->reject();
  const QString after = Xml();
  int at = 0;
  while (at < before.size() && at < after.size() && before[at] == after[at]) ++at;
  EXPECT_EQ(after, before) << before.mid(at - 300, 600).toStdString() << "\n----\n" << after.mid(at - 300, 600).toStdString();
  EXPECT_FALSE(walls[0]->drawSingle());
}

// The points editor on a top edge, then on a bottom edge, as typed in its
// cells; OK's check; deleting the only point; Cancel.
TEST_F(WallDataEditorTest, EdgePointsKeepTheirLimitsAndCancelPutsThemBack) {
  Settings()->systemData.ConfirmToDelete = true;
  VeskBracingWallEdgeClass* top = walls[0]->outWallHeight()->topEdge();
  const QString before = Xml();
  {
    TFormVeskBracingWallEdgePointsEditor p;
    p.setWallEdge(top);
    p.setIsTopEdge(true);
    p.setWallLength(walls[0]->wallLength());
    p.InitialiseData(road->job(), road->model(), Settings());
    p.show();
    EXPECT_EQ(p.sgPoints->DataRowCount(), 0);
    EXPECT_FALSE(p.btnCopy->isEnabled());
    EXPECT_FALSE(p.btnDelete->isEnabled());
    p.btnAdd->click();
    p.btnAdd->click();
    ASSERT_EQ(top->numberOfPoints(), 2);
    struct Cell {
      int column;
      const char* text;
      bool taken;
    };
    const Cell cells[] = {{2, "10000", true}, {2, "10001", false}, {2, "nan", false}, {2, "inf", false},
                          {2, "1e308", false}, {2, "", false},     {1, "-1", false},  {1, "2500", true}};
    for (const Cell& c : cells) {
      VeskHeadlessMessages().clear();
      const std::int32_t was = c.column == 1 ? top->GetPoint(1)->X() : top->GetPoint(1)->Y();
      TypeInCell(p.sgPoints, 0, c.column, QString::fromLatin1(c.text));
      const std::int32_t now = c.column == 1 ? top->GetPoint(1)->X() : top->GetPoint(1)->Y();
      if (c.taken) {
        EXPECT_EQ(now, QString::fromLatin1(c.text).toInt()) << c.text;
      } else {
        EXPECT_EQ(now, was) << c.text;
        ASSERT_EQ(bracing_test::RecordedMessages().size(), 1) << c.text;
        EXPECT_EQ(bracing_test::RecordedMessages()[0], c.column == 1
                                                           ? QStringLiteral("The value entered must be greater than 0.")
                                                           : QStringLiteral("The value entered must be between 0 and 10000."));
      }
    }
    // Both points at 2500: told at OK; Yes closes with the points sorted.
    top->GetPoint(2)->setX(2500);
    top->GetPoint(2)->setY(2600);
    top->GetPoint(1)->setX(4000);
    top->GetPoint(2)->setX(4000);
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueResult(mrOk);
    VeskHeadlessMessages().queueAnswer(false);
    p.btnOK->click();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(bracing_test::RecordedMessages(),
              QStringList({QStringLiteral("You cannot have two points on same position X."),
                           QStringLiteral("Do you want to close this editor anyway?")}));
    // Still two at 4000, now with one at 1500 after them: Yes closes with
    // the points as entered, sorted.
    VeskWallPointClass* third = top->CreateAndAddPoint();
    third->setX(1500);
    VeskHeadlessMessages().queueResult(mrOk);
    VeskHeadlessMessages().queueAnswer(true);
    p.btnOK->click();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    ASSERT_EQ(top->numberOfPoints(), 3);
    EXPECT_EQ(top->GetPoint(1)->X(), 1500) << "sorted at OK";
    EXPECT_EQ(top->GetPoint(2)->X(), 4000);
    EXPECT_EQ(top->GetPoint(3)->X(), 4000);
  }
  {
    TFormVeskBracingWallEdgePointsEditor p;
    VeskBracingWallEdgeClass* bottom = walls[0]->outWallHeight()->bottomEdge();
    p.setWallEdge(bottom);
    p.setWallLength(6000);
    p.InitialiseData(road->job(), road->model(), Settings());
    p.show();
    p.btnAdd->click();
    for (const char* text : {"-10000", "1"}) {
      VeskHeadlessMessages().clear();
      TypeInCell(p.sgPoints, 0, 2, QString::fromLatin1(text));
    }
    EXPECT_EQ(bottom->GetPoint(1)->Y(), -10000);
    EXPECT_EQ(bracing_test::RecordedMessages(),
              QStringList({QStringLiteral("The value entered must be between -10000 and 0.")}));
    // Deleting the only point, asked first.
    p.sgPoints->SelectCell(0, 1);
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueAnswer(true);
    p.btnDelete->click();
    EXPECT_EQ(bracing_test::RecordedMessages(),
              QStringList({QStringLiteral("Are you sure you wish to delete the selected point?\n\n"
                                          "(See Set>System>Preferences>General to remove this prompt)")}));
    EXPECT_EQ(bottom->numberOfPoints(), 0);
    EXPECT_EQ(p.sgPoints->DataRowCount(), 0);
    EXPECT_TRUE(p.sgPoints->IsPlaceholderRow(0)) << "one blank row";
    EXPECT_FALSE(p.btnCopy->isEnabled());
    EXPECT_FALSE(p.btnDelete->isEnabled());
    p.btnAdd->click();
    p.btnCancel->click();
    EXPECT_EQ(bottom->numberOfPoints(), 0);
  }
  // The top edge's points stay from the first OK; Cancel of a second
  // opening puts back what Add, Copy and Delete did.
  const QString afterOk = Xml();
  EXPECT_NE(afterOk, before);
  TFormVeskBracingWallEdgePointsEditor p;
  p.setWallEdge(top);
  p.setIsTopEdge(true);
  p.setWallLength(6000);
  p.InitialiseData(road->job(), road->model(), Settings());
  p.show();
  p.sgPoints->SelectCell(0, 1);
  p.btnCopy->click();
  Settings()->systemData.ConfirmToDelete = false;
  p.btnDelete->click();
  p.btnAdd->click();
  p.btnCancel->click();
  EXPECT_EQ(Xml(), afterOk);
}

// Through the plan's table, as the double click and "Wall properties..."
// open it: OK after a plaster change on three walls is one command, and one
// Undo leaves the plan byte for byte.
class WallDataEditorWindowTest : public wall_editor_test::WallsOf<bracing_window_test::BracingWindowTest> {};

TEST_F(WallDataEditorWindowTest, OkIsOneCommandThatOneUndoTakesBack) {
  RegisterVeskBracingWallEditors();
  for (VeskBracingWallDataClass* w : walls) w->setSelected(true);
  TFrameVeskBracingInputEditor& e = Editor();
  const QString before = Xml();
  WhenDialogShown<TFormVeskBracingWallDataEditor>([&](TFormVeskBracingWallDataEditor& d) {
    EXPECT_TRUE(d.doMultiple());
    Choose(d.cbApplyPlaster, int(pt_Inside));
    d.btnOK->click();
  });
  ASSERT_TRUE(e.RunDialog(VeskBracingDialogSet::WallProperties));
  for (VeskBracingWallDataClass* w : walls) EXPECT_EQ(w->plasterType(), pt_Inside);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Xml(), before);

  WhenDialogShown<TFormVeskBracingWallDataEditor>([&](TFormVeskBracingWallDataEditor& d) {
    Choose(d.cbApplyPlaster, int(pt_Outside));
    d.btnCancel->click();
  });
  EXPECT_FALSE(e.RunDialog(VeskBracingDialogSet::WallProperties));
  EXPECT_EQ(Xml(), before);
  EXPECT_FALSE(Settings()->bracingSystemData()->bracingData.StartFrom3DView);
}

// "Right height" of the outer top edge and "Left height" of the outer
// bottom edge typed and left: what the edge kind refuses is told and the
// height stays; in multiple mode the heights are offered, the points not.
TEST_F(WallDataEditorTest, EdgeHeightsTypedReadThroughTheSharedReader) {
  auto d = Open();
  VeskBracingWallEdgeClass* top = walls[0]->outWallHeight()->topEdge();
  VeskBracingWallEdgeClass* bottom = walls[0]->outWallHeight()->bottomEdge();
  struct Case {
    int frame;
    const char* text;
    int start, end;  // the edge's heights after
    const char* told;
  };
  const Case cases[] = {
      {0, "10001", 2400, 2400, "The value entered must be between 0 and 10000."},
      {0, "nan", 2400, 2400, "The value entered must be between 0 and 10000."},
      {0, "10000", 10000, 2400, nullptr},
      {2, "1", 0, 0, "The value entered must be between -10000 and 0."},
      {2, "-10000", 0, -10000, nullptr},
  };
  for (const Case& c : cases) {
    TFrameVeskBracingWallEdgeEditor* frame = d->FrameEdges[size_t(c.frame)];
    TVeskWallHeightSpin* spin = c.frame == 0 ? frame->sebRightHeight : frame->sebLeftHeight;
    VeskHeadlessMessages().clear();
    d->pcEdges->setCurrentWidget(frame);
    spin->setFocus();
    QCoreApplication::processEvents();
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    edit->setText(QString::fromLatin1(c.text));
    d->cbApplyPlaster->setFocus();
    QCoreApplication::processEvents();
    VeskBracingWallEdgeClass* edge = c.frame == 0 ? top : bottom;
    EXPECT_EQ(edge->startHeight(), c.start) << c.text;
    EXPECT_EQ(edge->endHeight(), c.end) << c.text;
    EXPECT_EQ(bracing_test::RecordedMessages(),
              c.told ? QStringList({QString::fromLatin1(c.told)}) : QStringList())
        << c.text;
  }
  d->reject();
  // With several walls the heights are offered (they go to every wall);
  // the points stay each wall's own.
  auto m = Open({walls[0], walls[1]});
  for (TFrameVeskBracingWallEdgeEditor* frame : m->FrameEdges) {
    EXPECT_TRUE(frame->sebLeftHeight->isEnabled());
    EXPECT_FALSE(frame->btnPoints->isEnabled());
  }
  m->reject();
}

namespace {

// A refused cell's message, then Escape: the editor stays with the panel
// just added; Cancel with changes asks first and only Yes puts the plan
// back; with nothing changed Escape closes without a question.
TEST_F(WallDataEditorTest, EscapeOrCancelWithChangesAsksBeforeThePanelsAreLost) {
  Settings()->systemData.ConfirmToCancel = true;
  VeskBracingCommonWallBracingClass* type = PanelType();
  const QString before = Xml();
  {
    auto d = Open();
    QApplication::setActiveWindow(d.get());
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible()) << "nothing changed: no question";
    EXPECT_TRUE(Messages().isEmpty()) << Messages().toStdString();
  }
  auto d = Open();
  QApplication::setActiveWindow(d.get());
  d->pcGrids->setCurrentWidget(d->FrameBracings);
  // "Add" takes the library's one panel type, as its list would give it.
  d->FrameBracings->chooseType = [type] { return static_cast<VeskBracingCommonVoidClass*>(type); };
  QTest::mouseClick(d->FrameBracings->btnAdd, Qt::LeftButton);
  ASSERT_EQ(walls[0]->numberOfWallBracings(), 1) << Messages().toStdString();
  VeskHeadlessMessages().clear();
  // A length past the wall: the cell's range message.
  wall_editor_test::TypeInCell(d->FrameBracings->grid, 0, d->FrameBracings->columnL(), QStringLiteral("99999"));
  EXPECT_EQ(Messages(),
            QStringLiteral("Wall number 1 - Bracing number 1: The value for Length must be between 400 and 6000."));
  VeskHeadlessMessages().queueAnswer(false);
  d->btnOK->setFocus();
  QTest::keyClick(d->btnOK, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(d->isVisible()) << "No keeps the editor and its panel";
  EXPECT_EQ(walls[0]->numberOfWallBracings(), 1);
  EXPECT_TRUE(Messages().endsWith(QStringLiteral("Are you sure you wish to cancel all the changes you did on this editor?")))
      << Messages().toStdString();
  VeskHeadlessMessages().queueAnswer(true);
  QTest::mouseClick(d->btnCancel, Qt::LeftButton);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Xml(), before) << "Yes puts the plan back";
}

}  // namespace

namespace {

// A panel placed past the wall's end: the report says so, and its line
// wraps in a narrow editor instead of being cut off.
TEST_F(WallDataEditorTest, TheValidationReportSaysWhatIsWrongAndWrapsItsLines) {
  VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
  panel->setCommonVoid(PanelType());
  panel->SetInitialData();
  panel->setLength(1200);
  panel->setPositionX(5650);
  auto d = Open();
  const int at = d->pcDrawing->indexOf(d->tsValidationReport);
  ASSERT_GE(at, 0);
  // 5650 + 1200 = 6850 on a 6000 mm wall: 850 mm past its end, and at
  // 5650 mm it may be 350 mm long.
  const QString line = QStringLiteral(
      "Wall number 1 - Bracing number 1 ends 850 mm past the wall's end: Length should be <= 350 mm");
  int row = -1;
  for (int r = 0; r < d->StringGridErrors->rowCount(); ++r)
    if (d->StringGridErrors->CellText(r, 0) == line) row = r;
  ASSERT_GE(row, 0);
  EXPECT_EQ(d->StringGridErrors->item(row, 0)->toolTip(), line);
  // The report across the dialog's upper half is wide; made as narrow as
  // the dialog's least width left it beside the grids.
  d->showNormal();
  d->pcDrawing->setMaximumWidth(360);
  d->pcDrawing->setCurrentIndex(at);
  QCoreApplication::processEvents();
  const QFontMetrics metrics(d->StringGridErrors->font());
  ASSERT_GT(metrics.horizontalAdvance(line), d->StringGridErrors->columnWidth(0)) << "narrow enough to wrap";
  EXPECT_GE(d->StringGridErrors->rowHeight(row), 2 * metrics.height()) << "the line wraps whole";
  SaveReviewShot(d.get(), "bracing_wall_validation_wrapped");
  d->reject();
}

}  // namespace
