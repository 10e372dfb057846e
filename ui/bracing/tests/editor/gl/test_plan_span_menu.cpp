// The framing plan's span menu on X (Xvfb), opened at the pointer as a
// right click opens it: "Convert to" and its "comp member" open beside the
// entry that opens them, never over their parent's entries, so the click
// meant for "primary member" cannot land on "Span properties...".
#include <gtest/gtest.h>

#include <QMenu>
#include <QScreen>
#include <QTest>

#include "BracingWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskCompModel.h"
#include "VeskDraftInputEditor.h"
#include "VeskDraftSpan.h"
#include "VeskPlanCompMarksPanel.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_window_test;

class PlanSpanMenuTest : public PlanWindowFixture {
 protected:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
      GTEST_SKIP() << "no X display for the menu tests";
    module_test::RegisterBeamColumnClassesOnce();
    PlanWindowFixture::SetUp();
    if (!road->model()->compModel())
      road->model()->setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(road->model()));
    AddFloorAndWalls();
    span = plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({0, 0, -2000}, {3600, 0, -2000}));
    VeskModuleUndoController().Clear();
    window = std::make_unique<TFormVeskDraftMain>();
    window->CrashJobDir = work;
    Hand(*window);
    window->resize(1200, 900);
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(module_test::WaitShownAndCalculated(*window));
    // The Xvfb has no window manager to give the window the focus. Without
    // it each row's ungrab starts Qt's timer that makes the application
    // inactive unless one of its windows takes the focus, and on a busy
    // machine it ran out after the next popup opened and closed that menu.
    window->activateWindow();
    ASSERT_TRUE(WaitActive(window.get()));
  }
  void TearDown() override {
    for (QMenu* m : open) m->hide();
    if (window) window->CloseDown = true;
    window.reset();
    PlanWindowFixture::TearDown();
  }
  TFrameVeskDraftInputEditor& Editor() { return *window->planEditor(); }
  // Hovers the entry of `menu` that opens `name` and waits for it.
  QMenu* OpenSubmenu(QMenu* menu, const char* name) {
    QMenu* sub = nullptr;
    for (QAction* a : menu->actions())
      if (a->menu() && a->menu()->objectName() == QLatin1String(name)) sub = a->menu();
    if (!sub) return nullptr;
    const QRect item = menu->actionGeometry(sub->menuAction());
    QTest::mouseMove(menu, item.center());
    menu->setActiveAction(sub->menuAction());
    open.push_back(sub);
    return WaitUntil([sub] { return sub->isVisible(); }) ? sub : nullptr;
  }

  std::unique_ptr<TFormVeskDraftMain> window;
  VeskDraftSpanClass* span = nullptr;
  std::vector<QMenu*> open;
};

// The middle of a menu's entry, on the screen.
QPoint EntryMiddle(QMenu* menu, QAction* entry) { return menu->mapToGlobal(menu->actionGeometry(entry).center()); }

// The menu a click there lands on: the one opened last lies on top.
const QMenu* ClickedMenu(std::initializer_list<const QMenu*> openedLastFirst, const QPoint& at) {
  for (const QMenu* m : openedLastFirst)
    if (m->isVisible() && m->geometry().contains(at)) return m;
  return nullptr;
}

TEST_F(PlanSpanMenuTest, ConvertToAndCompMemberOpenBesideTheirEntriesWhereverTheMenuOpens) {
  // The span picked as a right click picks it.
  plan->SetSelectedState(false);
  span->setSelected(true);
  plan->UpdateSelectedItems();
  QMenu* menu = Editor().findChild<QMenu*>(QStringLiteral("ppmDraftSpan"));
  ASSERT_TRUE(menu);
  const QRect screen = window->screen()->availableGeometry();
  QMenu* to = menu->findChild<QMenu*>(QStringLiteral("ActionConvertDraftSpanTo"));
  ASSERT_TRUE(to);
  QMenu* member = to->findChild<QMenu*>(QStringLiteral("ActionCreateNewCompMember"));
  ASSERT_TRUE(member);
  // Left of the middle; where "Convert to" still fits on the right but
  // "comp member" does not (the menu alone turned it back over the span
  // menu, "primary member" lying over "Span properties..."); at the right
  // edge.
  const int spanWidth = menu->sizeHint().width(), toWidth = to->sizeHint().width();
  const struct {
    const char* where;
    int x;
  } rows[] = {{"left", screen.left() + 150},
              {"comp member short of room", screen.right() - spanWidth - toWidth - member->sizeHint().width() / 2},
              {"right edge", screen.right() - spanWidth / 2}};
  int shot = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.where);
    // The last row's menus closing took the focus away for a moment.
    ASSERT_TRUE(WaitActive(window.get()));
    menu->popup(QPoint(r.x, screen.top() + 150));
    open.push_back(menu);
    ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); }));
    ASSERT_EQ(OpenSubmenu(menu, "ActionConvertDraftSpanTo"), to);
    ASSERT_EQ(OpenSubmenu(to, "ActionCreateNewCompMember"), member);
    QCoreApplication::processEvents();
    // Each submenu touches its parent by a pixel at most and stays on the screen.
    const auto inner = [](const QWidget* w) { return w->geometry().adjusted(1, 0, -1, 0); };
    EXPECT_FALSE(inner(to).intersects(menu->geometry()));
    EXPECT_FALSE(inner(member).intersects(menu->geometry())) << "\"comp member\" leaves the span menu clear";
    EXPECT_FALSE(inner(member).intersects(to->geometry()));
    for (const QMenu* m : {to, member}) EXPECT_TRUE(screen.contains(m->geometry())) << m->title().toStdString();
    // A click goes where the user aims it.
    const auto clicked = [&](const QPoint& at) { return ClickedMenu({member, to, menu}, at); };
    EXPECT_EQ(clicked(EntryMiddle(menu, to->menuAction())), menu);
    EXPECT_EQ(clicked(EntryMiddle(to, member->menuAction())), to);
    QAction* primary = Editor().compMarkAction(QStringLiteral("ActionCreateNewCompPrimaryMember"));
    ASSERT_TRUE(primary);
    EXPECT_EQ(clicked(EntryMiddle(member, primary)), member);
    EXPECT_EQ(member->actionAt(member->mapFromGlobal(EntryMiddle(member, primary))), primary);
    SaveReviewShot(window.get(), QStringLiteral("plan_span_menu_%1").arg(++shot).toLatin1().constData());
    if (!qEnvironmentVariableIsEmpty("ZURI_SCREENSHOT_DIR"))
      window->screen()->grabWindow(0).save(qEnvironmentVariable("ZURI_SCREENSHOT_DIR") +
                                           QStringLiteral("/plan_span_menu_screen_%1.png").arg(shot));
    for (QMenu* m : {member, to, menu}) m->hide();
    QCoreApplication::processEvents();
  }
}

}  // namespace
