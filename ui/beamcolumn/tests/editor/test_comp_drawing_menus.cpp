// The member drawing's pop-ups on the detailed screen, opened as a user
// does with a right click: the drawing's commands with Span Alignment and
// the display switches, and over a support the support's commands.
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompDiagramsView.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskInputEditorCore.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;

class CompDrawingFixture : public CompWindowFixture {
 protected:
  TVeskCompDiagramsView& View() {
    auto* screen = dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
    EXPECT_TRUE(screen);
    return *screen->drawingView;
  }
  TFrameVeskCompComplexInputEditor& Screen() {
    return *dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
  }
  // A right click at a point of the view: the menu it opened.
  QMenu* RightClick(const QPoint& at) {
    TVeskCompDiagramsView& view = View();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.mapToGlobal(at));
    QApplication::sendEvent(&view, &event);
    QMenu* menu = view.lastPopup();
    EXPECT_TRUE(menu && menu->isVisible());
    return menu;
  }
  static QStringList Items(const QMenu& menu) {
    QStringList items;
    for (const QAction* a : menu.actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return items;
  }
  static QAction* Item(const QMenu& menu, const char* name) {
    for (QAction* a : menu.actions())
      if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
  }
  VeskCompMemberClass* b1 = nullptr;
};

class CompDrawingMenusTest : public CompDrawingFixture {
 protected:
  void SetUp() override {
    CompDrawingFixture::SetUp();
    Settings()->systemData.NumberOfUndoRedoCopies = 20;
    b1 = Add(QStringLiteral("B1"));
    VeskModuleUndoController().Clear();
  }
};

// Away from the supports the drawing's pop-up opens; a click on "Hide
// Magnitude String" switches the magnitudes off, the item then reads
// "Show Magnitude String", and the drawing is drawn again once.
TEST_F(CompDrawingMenusTest, TheDrawingsRightClickMenuTogglesShowMagnitudeString) {
  TVeskCompDiagramsView& view = View();
  ASSERT_TRUE(b1->calculated());
  comp().ShowMagnitudeString = true;
  QMenu* menu = RightClick(QPoint(view.width() / 2, 12));
  ASSERT_EQ(menu, view.ppmDrawing);
  const QStringList items = Items(*menu);
  const int switches = items.indexOf(QStringLiteral("Hide Base Load Case String"));
  ASSERT_GT(switches, 0) << items.join(u'|').toStdString();
  EXPECT_EQ(items.mid(0, switches),
            (QStringList{"Bearing Lengths...", "Span end conditions...", "Restraints...", "Span Alignment",
                         "Supports data...", "-"}));
  EXPECT_EQ(items.mid(switches, 5),
            (QStringList{"Hide Base Load Case String", "Hide Magnitude String", "Hide Magnitude Source String",
                         "Hide as Combined Loads", "Show actual Cross Section"}));
  EXPECT_TRUE(items.contains(QStringLiteral("Select mark 'B1' to copy from"))) << items.join(u'|').toStdString();
  SaveReviewShot(menu, "comp_drawing_popup");

  QAction* magnitude = Item(*menu, "ActionShowMagnitudeString");
  ASSERT_TRUE(magnitude && magnitude->isEnabled());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(magnitude).center());
  EXPECT_FALSE(comp().ShowMagnitudeString);
  EXPECT_EQ(magnitude->text(), QStringLiteral("Show Magnitude String"));
  EXPECT_TRUE(view.Timer1.isActive()) << "the drawing is drawn again after the timer";
  EXPECT_TRUE(QTest::qWaitFor([&view] { return !view.Timer1.isActive(); }, 1000));
  menu = RightClick(QPoint(view.width() / 2, 12));
  magnitude = Item(*menu, "ActionShowMagnitudeString");
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(magnitude).center());
  EXPECT_TRUE(comp().ShowMagnitudeString);
  EXPECT_EQ(magnitude->text(), QStringLiteral("Hide Magnitude String"));
  SaveReviewShot(&Window(), "comp_drawing_switches");
}

// On the example job's timber beam, its two loads drawn one by one: the
// magnitudes switched off leave them out of the drawing, switched on again
// the drawing is as it was.
class CompDrawingSwitchesTest : public CompDrawingFixture {
 protected:
  void SetUp() override {
    CompDrawingFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), QDir(work).filePath(QStringLiteral("Database")), Settings());
    comp_example::AddExampleBeams(*model, Settings());
    b1 = Mark(QStringLiteral("B1"));
  }
  QImage Drawn() {
    TVeskCompDiagramsView& view = View();
    EXPECT_TRUE(QTest::qWaitFor([&view] { return !view.Timer1.isActive(); }, 1000));
    return view.grab().toImage();
  }
  void Click(const char* name) {
    TVeskCompDiagramsView& view = View();
    QMenu* menu = RightClick(QPoint(view.width() / 2, 12));
    QAction* item = Item(*menu, name);
    ASSERT_TRUE(item && item->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  }
};

TEST_F(CompDrawingSwitchesTest, TheMagnitudesSwitchedOffLeaveTheDrawing) {
  Window().resize(1280, 860);
  ASSERT_TRUE(b1 && b1->calculated());
  ASSERT_EQ(model->currentMember(), b1);
  comp().ShowMagnitudeString = true;
  comp().DrawCompactedLoads = true;
  Click("ActionDrawCompactedLoads");
  ASSERT_FALSE(comp().DrawCompactedLoads);
  const QImage shown = Drawn();
  SaveReviewShot(&View(), "comp_drawing_magnitudes_shown");
  Click("ActionShowMagnitudeString");
  ASSERT_FALSE(comp().ShowMagnitudeString);
  const QImage hidden = Drawn();
  SaveReviewShot(&View(), "comp_drawing_magnitudes_hidden");
  EXPECT_NE(shown, hidden);
  Click("ActionShowMagnitudeString");
  EXPECT_EQ(Drawn(), shown);
}

TEST_F(CompDrawingMenusTest, CaptionsReadShowWhileOffAndHideWhileOn) {
  EXPECT_EQ(CompSwitchCaption(QStringLiteral("Show as Combined Loads"), true), QStringLiteral("Hide as Combined Loads"));
  EXPECT_EQ(CompSwitchCaption(QStringLiteral("Hide as Combined Loads"), false),
            QStringLiteral("Show as Combined Loads"));
  EXPECT_EQ(CompSwitchCaption(QStringLiteral("SHOW the Show"), true), QStringLiteral("Hide the Hide"));
}

// A frame alternative geometry whose loads are drawn combined has no load
// strings to switch.
TEST_F(CompDrawingMenusTest, AFrameAlternativesCombinedLoadsOfferNoLoadStrings) {
  TVeskCompDiagramsView& view = View();
  b1->setMemberType(mt_CompFrameAltGeo);
  for (const bool combined : {true, false}) {
    comp().DrawCompactedLoads = combined;
    view.RefreshDisplaySwitches();
    const QList<QAction*> switches = view.displaySwitches();
    ASSERT_EQ(switches.size(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(switches[i]->isEnabled(), !combined) << i;
    EXPECT_TRUE(switches[3]->isEnabled());
  }
  b1->setMemberType(mt_Comp);
}

// Over a support its own pop-up opens with that support made current; the
// span alignment is one command, its check mark follows it, and one Undo
// takes it back.
TEST_F(CompDrawingMenusTest, ASupportsPopUpAndTheSpanAlignment) {
  TVeskCompDiagramsView& view = View();
  const QList<CompDrawnSupport> drawn = view.DrawnSupports();
  // The axial support first, then each support of the axis once.
  ASSERT_EQ(drawn.size(), b1->numberOfMemberSupports() + 1);
  ASSERT_EQ(drawn.first().support, b1->axialMemberSupport());
  EXPECT_EQ(RightClick(drawn.first().outline.boundingRect().center()), view.ppmAxialSupport);
  view.ppmAxialSupport->close();
  const CompDrawnSupport& last = drawn.last();
  const QPoint on = last.outline.boundingRect().center();
  ASSERT_EQ(view.SupportAt(on), last.support);
  QMenu* menu = RightClick(on);
  ASSERT_EQ(menu, view.ppmSupport);
  EXPECT_EQ(CompCurrentParts().currentMemberSupport(*b1), last.support);
  const QStringList items = Items(*menu);
  EXPECT_EQ(items.mid(0, 4), (QStringList{"Bearing Lengths...", "Supports...", "Support material...", "-"}));
  EXPECT_TRUE(items.last().startsWith(QStringLiteral("Paste properties from"))) << items.join(u'|').toStdString();
  SaveReviewShot(menu, "comp_support_popup");
  menu->close();
  // Plugged in, the supports editor opens from it on the mark.
  {
    TestDialog supports(VeskCompDialogSet::MemberSupports);
    // As the editor's OK leaves it: changed, to be calculated.
    supports.onOpen = [this](int) {
      b1->SetToCalculate();
      return true;
    };
    menu = RightClick(on);
    QAction* open = Item(*menu, "ActionSupports");
    ASSERT_TRUE(open && open->isEnabled());
    const int before = engine.calculations.value(QStringLiteral("B1"));
    open->trigger();
    EXPECT_EQ(supports.opened, 1);
    EXPECT_EQ(engine.calculations.value(QStringLiteral("B1")), before + 1) << "calculated after OK";
    menu->close();
  }

  VeskCompMemberSpanClass* span = b1->currentMemberSpan();
  ASSERT_TRUE(span);
  ASSERT_EQ(span->spanAlignementType(), sat_CenterToCenter);
  menu = RightClick(QPoint(view.width() / 2, 12));
  EXPECT_TRUE(Screen().ActionSpanAlignment[sat_CenterToCenter]->isChecked());
  menu->close();
  Screen().ActionSpanAlignment[sat_BottomToBottom]->trigger();
  EXPECT_EQ(b1->currentMemberSpan()->spanAlignementType(), sat_BottomToBottom);
  EXPECT_TRUE(Screen().ActionSpanAlignment[sat_BottomToBottom]->isChecked());
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  Window().ActionUnDo->trigger();
  EXPECT_EQ(Mark(QStringLiteral("B1"))->currentMemberSpan()->spanAlignementType(), sat_CenterToCenter);
  EXPECT_TRUE(Screen().ActionSpanAlignment[sat_CenterToCenter]->isChecked());
}

}  // namespace
