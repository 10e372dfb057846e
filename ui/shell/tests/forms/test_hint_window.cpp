/*
 * Exercises the hint windows with real timers, widgets and menu signals. The fixture registers a
 * main window with a TVeskHTMLHint made for it, and without that registration ActivateHint shows
 * nothing. A menu selection is recorded at once, shown after a pause and hidden after a second
 * one. Menu-bar menus and pop-up menus take different paths, which differ in what a null selection
 * does. The last test follows pop-ups between windows as a dialog opens, closes and is destroyed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>

#include "EventWaits.h"
#include "VeskBaseEditor.h"
#include "VeskHintWindow.h"
#include "VeskMainProxy.h"
#include "VeskMessageForm.h"
#include "WidgetTestApp.h"

namespace {

class HintWindowTest : public ::testing::Test {
 protected:
  // WidgetTestApp comes first because Qt needs its application object before the first QWidget is
  // made.
  void SetUp() override {
    WidgetTestApp();
    main_ = std::make_unique<QWidget>();
    hint_ = new TVeskHTMLHint(main_.get());
    SetVeskMainWindow(main_.get());
  }
  // Runs before the fixture's members are destroyed, so the registered main window is cleared
  // while main_ still exists.
  void TearDown() override { SetVeskMainWindow(nullptr); }
  std::unique_ptr<QWidget> main_;
  TVeskHTMLHint* hint_ = nullptr;
};

TEST_F(HintWindowTest, SettingsOfTheApplicationHint) {
  EXPECT_EQ(hint_->HintFont.family(), "Arial");
  EXPECT_EQ(hint_->HintFont.pixelSize(), 11);
  EXPECT_TRUE(hint_->HintFont.italic());
  EXPECT_EQ(hint_->HintFontColor, QColor(Qt::red));
  EXPECT_EQ(hint_->HintColor, hint_->HintColorTo);
  EXPECT_EQ(hint_->XMargin, 4);
  EXPECT_EQ(hint_->YMargin, 2);
  EXPECT_EQ(TVeskHTMLHint::OfMainWindow(), hint_);
}

TEST_F(HintWindowTest, ActivateHintSizesToTheTextAndStaysOnTheMonitor) {
  TVeskHTMLHintWindow window;
  const QString text = QStringLiteral("Span length of the member");
  const QSize textSize = window.TextSize(text);
  ASSERT_GT(textSize.width(), 0);
  window.ActivateHint(QRect(40, 30, 1, 1), text);
  ASSERT_TRUE(window.isVisible());
  // Shown over a window in use, a hint takes neither its clicks nor its focus.
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowTransparentForInput));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_FALSE(window.isActiveWindow());
  // The position comes from the rectangle passed in and the size from the text: a text of 120 by
  // 14 gives a window of 136 by 22.
  EXPECT_EQ(window.geometry(), QRect(40, 30, textSize.width() + 16, textSize.height() + 8));

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Starting two pixels from the bottom right corner, the window would hang over both edges. It
  // has to be moved back until its last column is the last column of the screen.
  window.ActivateHint(QRect(screen.right() - 2, screen.bottom() - 2, 1, 1), text);
  EXPECT_TRUE(screen.contains(window.geometry())) << window.geometry().x() << "," << window.geometry().y();
  EXPECT_EQ(window.geometry().right(), screen.right());
}

TEST_F(HintWindowTest, WithoutTheComponentOnTheMainWindowNothingShows) {
  SetVeskMainWindow(nullptr);
  TVeskHTMLHintWindow window;
  window.ActivateHint(QRect(10, 10, 1, 1), QStringLiteral("hint"));
  EXPECT_FALSE(window.isVisible());
}

TEST_F(HintWindowTest, MenuHintShowsAfterThePauseAndHidesAfterTheHidePause) {
  TVeskMenuItemHint menuHint;
  QAction item(QStringLiteral("Open"));
  item.setStatusTip(QStringLiteral("Opens a job"));
  EXPECT_EQ(menuHint.showTimer()->interval(), 500);
  EXPECT_EQ(menuHint.hideTimer()->interval(), 2500);

  ShowMenuItemHint(&menuHint, &item);
  EXPECT_FALSE(menuHint.isVisible());
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(WaitUntil([&] { return menuHint.isVisible(); }));
  // Qt's default coarse timers may fire up to 5 percent early, 475 ms for a 500 ms interval, and
  // the clock starts slightly after the timer. The bound of 450 allows for both.
  EXPECT_GE(clock.elapsed(), 450);
  EXPECT_EQ(menuHint.hintText(), "Opens a job");
  clock.restart();
  EXPECT_TRUE(WaitUntil([&] { return !menuHint.isVisible(); }));
  EXPECT_GE(clock.elapsed(), 1500);  // seen visible late on a busy machine: a loose bound
}

TEST_F(HintWindowTest, ANewSelectionRestartsThePauseAndAnEmptyHintHidesAtOnce) {
  TVeskMenuItemHint menuHint;
  // The third action has a text but no status tip. The hint comes from the status tip, so this
  // action counts as having none.
  QAction a(QStringLiteral("A")), b(QStringLiteral("B")), empty(QStringLiteral("C"));
  a.setStatusTip(QStringLiteral("first"));
  b.setStatusTip(QStringLiteral("second"));

  ShowMenuItemHint(&menuHint, &a);
  // Well into the pause, not yet at its end.
  ASSERT_TRUE(WaitUntil([&] { return menuHint.showTimer()->remainingTime() < 250; }));
  ShowMenuItemHint(&menuHint, &b);  // moving on before the pause ends
  QElapsedTimer sinceSecond;
  sinceSecond.start();
  EXPECT_EQ(menuHint.menuItem(), &b);
  // The first pause had under 250 ms left, so more than 350 ms here proves that the second
  // selection started the 500 ms again.
  EXPECT_GT(menuHint.showTimer()->remainingTime(), 350);
  // Measured from the second selection, so a slow machine cannot make the
  // check race the timer.
  ASSERT_TRUE(WaitUntil([&] { return menuHint.isVisible(); }));
  EXPECT_GE(sinceSecond.elapsed(), 450);
  EXPECT_EQ(menuHint.hintText(), "second");

  ShowMenuItemHint(&menuHint, &empty);
  EXPECT_FALSE(menuHint.isVisible());
  // An item without a hint is not remembered either: the selection becomes null, and neither timer
  // is left running to show or hide anything later.
  EXPECT_EQ(menuHint.menuItem(), nullptr);
  EXPECT_FALSE(menuHint.showTimer()->isActive());
  EXPECT_FALSE(menuHint.hideTimer()->isActive());
}

TEST_F(HintWindowTest, ClosingTheMainMenuHidesButAPopupKeepsItsHint) {
  TVeskMenuItemHint menuHint;
  QAction item(QStringLiteral("Save"));
  item.setStatusTip(QStringLiteral("Saves the job"));
  QAction separator;
  separator.setSeparator(true);

  PopupMenuHintWndProc(&menuHint, &item);
  ASSERT_TRUE(WaitUntil([&] { return menuHint.isVisible(); }));
  // On the pop-up path a separator or a null item leaves the visible hint alone, and the running
  // hide timer is what will end it. The same null given to ShowMenuItemHint below clears the hint
  // at once.
  PopupMenuHintWndProc(&menuHint, &separator);
  PopupMenuHintWndProc(&menuHint, nullptr);
  EXPECT_TRUE(menuHint.isVisible());
  EXPECT_TRUE(menuHint.hideTimer()->isActive());

  ShowMenuItemHint(&menuHint, nullptr);  // the main menu closed
  EXPECT_FALSE(menuHint.isVisible());
  EXPECT_FALSE(menuHint.showTimer()->isActive());
}

TEST_F(HintWindowTest, MenusPassTheirSelectionsIncludingTheItemThatCarriesASubmenu) {
  // Declared before the menus, so it is destroyed after them and outlives everything that reports
  // to it.
  TVeskMenuItemHint menuHint;
  QMenuBar bar;
  QMenu* file = bar.addMenu(QStringLiteral("File"));
  file->menuAction()->setStatusTip(QStringLiteral("File commands"));
  QMenu* recent = file->addMenu(QStringLiteral("Recent"));
  recent->menuAction()->setStatusTip(QStringLiteral("Recent jobs"));
  QAction* job = recent->addAction(QStringLiteral("Job 1"));
  job->setStatusTip(QStringLiteral("Opens job 1"));
  InstallMenuItemHint(&bar, &menuHint);

  // Emitting the signals by hand replaces mouse movement, so no menu has to open. Showing a menu
  // selects the action that carries it, and the nested menu is reached although only the bar was
  // passed in.
  emit file->aboutToShow();
  EXPECT_EQ(menuHint.menuItem(), file->menuAction());
  emit file->hovered(recent->menuAction());
  EXPECT_EQ(menuHint.menuItem(), recent->menuAction());
  emit recent->hovered(job);
  EXPECT_EQ(menuHint.menuItem(), job);

  QMenu popup;
  QAction* cut = popup.addAction(QStringLiteral("Cut"));
  cut->setStatusTip(QStringLiteral("Cuts"));
  InstallPopupMenuHint(&popup, &menuHint);
  emit popup.hovered(cut);
  EXPECT_EQ(menuHint.menuItem(), cut);
}

TEST_F(HintWindowTest, ComboHintShowsOncePerItem) {
  TVeskComboItemHint comboHint;
  comboHint.DoActivateHint(QStringLiteral("Load 1"), QStringLiteral("Roof dead load"));
  ASSERT_TRUE(comboHint.isVisible());
  EXPECT_EQ(comboHint.hintText(), "Roof dead load");
  EXPECT_FALSE(comboHint.doHint());

  // Releasing the window takes the first hint off the screen, so a visible hint afterwards could
  // come only from the second call.
  comboHint.ReleaseHandle();
  comboHint.DoActivateHint(QStringLiteral("Load 1"), QStringLiteral("Roof dead load"));
  EXPECT_FALSE(comboHint.isVisible());  // the same item is not shown twice

  // The first argument decides whether an item is new. "Load 2" differs from the remembered "Load
  // 1", so the hint shows again.
  comboHint.DoActivateHint(QStringLiteral("Load 2"), QStringLiteral("Floor live load"));
  EXPECT_TRUE(comboHint.isVisible());
  EXPECT_EQ(comboHint.hintText(), "Floor live load");
  EXPECT_EQ(comboHint.controlName(), "Load 2");
}

TEST_F(HintWindowTest, ToolTipsOfTheApplicationGoThroughTheHintWindow) {
  QWidget widget;
  widget.setToolTip(QStringLiteral("Widget hint"));
  widget.resize(50, 50);
  widget.show();
  // Sends the tool tip event directly instead of waiting for the mouse to rest. The test holds no
  // pointer to the window that answers, so it searches the top-level widgets for the text.
  QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
  EXPECT_TRUE(QCoreApplication::sendEvent(&widget, &event));
  bool shown = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = qobject_cast<TVeskHTMLHintWindow*>(w); h && h->isVisible() && h->hintText() == "Widget hint")
      shown = true;
  EXPECT_TRUE(shown);
}

// Opens a pop-up menu, moves over an item and closes it again.
void HoverPopupItem(QMenu& menu, QAction* item) {
  // popup() returns at once, where exec() would block until the menu closed, so the hover and the
  // hide can follow here.
  menu.popup(QPoint(20, 20));
  emit menu.hovered(item);
  menu.hide();
}

TEST_F(HintWindowTest, PopupMenusShowTheHintsOfTheNewestWindowAndMenuBarMenusAreLeftToTheBar) {
  TFormVeskMainProxy window;
  QMenu popup;
  QAction* cut = popup.addAction(QStringLiteral("Cut"));
  cut->setStatusTip(QStringLiteral("Cuts the mark"));
  TVeskMenuItemHint* mainHint = window.MenuItemHint;
  ASSERT_NE(mainHint, nullptr);

  HoverPopupItem(popup, cut);
  EXPECT_EQ(mainHint->menuItem(), cut);
  // Clears the recorded item, so that the next check cannot pass on a selection left from this
  // one.
  mainHint->DoActivateHint(nullptr);

  {
    TFormVeskBaseEditor dialog;
    dialog.show();
    HoverPopupItem(popup, cut);
    EXPECT_EQ(dialog.menuItemHint()->menuItem(), cut) << "the dialog shown on top takes the pop-up";
    EXPECT_EQ(mainHint->menuItem(), nullptr);
    // The dialog object still exists after reject(), so this checks that closing alone returns the
    // pop-ups. The check after the block covers its destruction.
    dialog.reject();
    HoverPopupItem(popup, cut);
    EXPECT_EQ(mainHint->menuItem(), cut) << "closing the dialog gives the pop-ups back";
    mainHint->DoActivateHint(nullptr);
  }
  HoverPopupItem(popup, cut);
  EXPECT_EQ(mainHint->menuItem(), cut) << "a freed dialog leaves the main window's hook";

  // The menu bar's items are shown from the first show on, by the bar's rule:
  // closing the menu hides the hint.
  window.show();
  window.ActionSave->setStatusTip(QStringLiteral("Save current job"));
  window.menuFile->popup(QPoint(20, 20));
  emit window.menuFile->hovered(window.ActionSave);
  EXPECT_EQ(mainHint->menuItem(), window.ActionSave);
  window.menuFile->hide();
  // Waits instead of checking at once, which lets the clearing arrive through the event loop after
  // the menu has hidden.
  EXPECT_TRUE(WaitUntil([&] { return mainHint->menuItem() == nullptr; }));
}

}  // namespace
