// The member picture's pop-ups on the detailed screen, opened as a user
// does: a click chooses the span or support, a right click opens its menu:
// the drawing's commands with Span Alignment and the display switches, and
// on a support the support's commands.
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskInputEditorCore.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;

class CompDrawingFixture : public CompWindowFixture {
 protected:
  TFrameVeskCompMemberDrawingEditor& View() {
    auto* screen = dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
    EXPECT_TRUE(screen);
    return *screen->drawingFrame;
  }
  TFrameVeskCompComplexInputEditor& Screen() {
    return *dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
  }
  // A click on the picture (its click list and number; 0 and 0 off every
  // part), then a right click: the menu it opened.
  QMenu* RightClick(int list = 0, int number = 0) {
    TFrameVeskCompMemberDrawingEditor& view = View();
    view.PictureClicked(list, number);
    TVeskCompPaintBoxView* picture = view.pbMember;
    const QPoint at = picture->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, picture->mapToGlobal(at));
    QApplication::sendEvent(picture, &event);
    QMenu* menu = view.currentMenu();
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
  TFrameVeskCompMemberDrawingEditor& view = View();
  ASSERT_TRUE(b1->calculated());
  comp().ShowMagnitudeString = true;
  QMenu* menu = RightClick();
  ASSERT_EQ(menu, view.ppm2D);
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
  TFrameVeskCompComplexInputEditor& screen = Screen();
  EXPECT_TRUE(screen.Timer1.isActive()) << "the drawing is drawn again after the timer";
  EXPECT_TRUE(WaitTimerDone(&screen.Timer1));
  menu = RightClick();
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
    TFrameVeskCompComplexInputEditor& screen = Screen();
    EXPECT_TRUE(WaitTimerDone(&screen.Timer1));
    QCoreApplication::processEvents();
    return View().pbMember->grab().toImage();
  }
  void Click(const char* name) {
    QMenu* menu = RightClick();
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
  SaveReviewShot(View().pbMember, "comp_drawing_magnitudes_shown");
  Click("ActionShowMagnitudeString");
  ASSERT_FALSE(comp().ShowMagnitudeString);
  const QImage hidden = Drawn();
  SaveReviewShot(View().pbMember, "comp_drawing_magnitudes_hidden");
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
  TFrameVeskCompComplexInputEditor& screen = Screen();
  b1->setMemberType(mt_CompFrameAltGeo);
  for (const bool combined : {true, false}) {
    comp().DrawCompactedLoads = combined;
    screen.RefreshDisplaySwitches();
    const QList<QAction*> switches = screen.displaySwitches;
    ASSERT_EQ(switches.size(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(switches[i]->isEnabled(), !combined) << i;
    EXPECT_TRUE(switches[3]->isEnabled());
  }
  b1->setMemberType(mt_Comp);
}

// A click on a support chooses its own pop-up with that support made
// current; the span alignment is one command, its check mark follows it, and
// one Undo takes it back.
TEST_F(CompDrawingMenusTest, ASupportsPopUpAndTheSpanAlignment) {
  TFrameVeskCompMemberDrawingEditor& view = View();
  // The picture's click lists: 8 the supports, 9 the axial support.
  EXPECT_EQ(RightClick(9, 1), view.ppmAxialSupport);
  view.ppmAxialSupport->close();
  const int last = b1->numberOfMemberSupports();
  ASSERT_GT(last, 1);
  QMenu* menu = RightClick(8, last);
  ASSERT_EQ(menu, view.ppmSupport);
  EXPECT_EQ(CompCurrentParts().currentMemberSupport(*b1), b1->GetMemberSupport(last));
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
    menu = RightClick(8, last);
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
  menu = RightClick();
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
