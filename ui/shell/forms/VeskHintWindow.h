#pragma once
// The application-wide hint window and the two hint windows of the system's
// own: the hint of the menu item under the mouse, which Qt menus do not show,
// and a text for the item of a combo-box list the mouse is over.
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "VeskSettingsEnums.h"  // THintStyle

class QAction;
class QMenu;
class QMenuBar;
class QTimer;

// The hint settings of the application. One lies on the suite window; every
// hint window reads its settings from there and shows nothing without one.
// On creation it routes the tool tips of every widget of the application
// through TVeskHTMLHintWindow.
class TVeskHTMLHint : public QObject {
  Q_OBJECT
 public:
  explicit TVeskHTMLHint(QWidget* mainWindow);
  ~TVeskHTMLHint() override;

  QFont HintFont;
  QColor HintFontColor = Qt::red;
  QColor HintColor;
  QColor HintColorTo;
  THintStyle HintStyle = hsRectangle;
  int MaxWidth = 0;  // no limit
  bool Ellipsis = false;
  QColor URLColor = Qt::black;
  int XMargin = 4;
  int YMargin = 2;

  // The component on the suite window (VeskMainWindow()), or none.
  static TVeskHTMLHint* OfMainWindow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<class TVeskHTMLHintWindow> p_ToolTipWindow;
};

// A topmost window that shows a hint text (plain text or a small HTML
// mark-up) without taking the focus.
class TVeskHTMLHintWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TVeskHTMLHintWindow(QWidget* parent = nullptr);

  // Shows hint with its top-left corner at rect's top-left, sized to the
  // rendered text and kept inside the monitor that holds the position. Does
  // nothing without the hint component on the suite window.
  void ActivateHint(const QRect& rect, const QString& hint);
  // Hides the window.
  void ReleaseHandle() { hide(); }
  // Size of the rendered text, without margins.
  QSize TextSize(const QString& hint) const;
  QString hintText() const { return p_Text; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString p_Text;
};

// The hint of the menu item under the mouse: shown 500 ms after the item was
// selected and hidden 2500 ms after, unless another selection comes first.
// The hint of an item is its status tip.
class TVeskMenuItemHint : public TVeskHTMLHintWindow {
  Q_OBJECT
 public:
  explicit TVeskMenuItemHint(QWidget* owner = nullptr);
  ~TVeskMenuItemHint() override;

  void DoActivateHint(QAction* menuItem);

  QAction* menuItem() const { return p_MenuItem; }
  QTimer* showTimer() const { return p_ShowTimer; }
  QTimer* hideTimer() const { return p_HideTimer; }

 private:
  void ShowStep();
  void HideStep();
  QPointer<QAction> p_MenuItem;
  QTimer* p_ShowTimer = nullptr;  // owned as child
  QTimer* p_HideTimer = nullptr;
};

// The selection of a main menu: item is the action selected (the action that
// carries a submenu when a submenu opens), none when the menu closed, which
// hides the hint.
void ShowMenuItemHint(TVeskMenuItemHint* menuHint, QAction* item);
// The selection of a pop-up menu: a separator, no item or a closed menu
// changes nothing, so a shown hint stays until its hide step.
void PopupMenuHintWndProc(TVeskMenuItemHint* menuHint, QAction* item);

// Connects the menus of a window's menu bar, and their submenus, to
// ShowMenuItemHint.
void InstallMenuItemHint(QMenuBar* mainMenu, TVeskMenuItemHint* menuHint);
// Connects a pop-up menu and its submenus to PopupMenuHintWndProc.
void InstallPopupMenuHint(QMenu* popupMenu, TVeskMenuItemHint* menuHint);

// Shows the hints of every pop-up menu of the application that opens while
// the hook lives (context menus, drop-down button menus), but not those of a
// menu bar, which InstallMenuItemHint serves. Hooks nest: the newest one takes
// the pop-up menus, and when it goes the one before takes them again, as a
// dialog's hook does over its main window's.
class VeskPopupMenuHintHook : public QObject {
 public:
  explicit VeskPopupMenuHintHook(TVeskMenuItemHint* menuHint, QObject* parent = nullptr);
  ~VeskPopupMenuHintHook() override;
  TVeskMenuItemHint* menuHint() const { return p_MenuHint; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<TVeskMenuItemHint> p_MenuHint;
};

// Shows a text once each time the mouse comes to a different item of a
// combo-box list, however often the caller asks.
class TVeskComboItemHint : public TVeskHTMLHintWindow {
  Q_OBJECT
 public:
  explicit TVeskComboItemHint(QWidget* owner = nullptr);

  void DoActivateHint(const QString& ControlName, const QString& Text);
  QString controlName() const { return FControlName; }
  void setControlName(const QString& value);
  bool doHint() const { return DoHint; }

 private:
  QString FControlName;
  bool DoHint = false;
};
