#include "VeskHintWindow.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <vector>

#include "VeskMessageForm.h"

namespace {

constexpr int kHintPause = 500;       // the platform's hint pause, kept
constexpr int kHintHidePause = 2500;  // and its hint-hide pause

// The hint laid out with the component's font, colours and width limit.
void LayOut(QTextDocument& doc, const TVeskHTMLHint& hint, const QString& text) {
  doc.setDocumentMargin(0);
  doc.setDefaultFont(hint.HintFont);
  doc.setDefaultStyleSheet(QStringLiteral("body { color: %1; } a { color: %2; }")
                               .arg(hint.HintFontColor.name(), hint.URLColor.name()));
  if (hint.MaxWidth > 0) doc.setTextWidth(hint.MaxWidth);
  if (Qt::mightBeRichText(text))
    doc.setHtml(text);
  else
    doc.setHtml(Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap));
}

}  // namespace

// ---------------------------------------------------------------------------

TVeskHTMLHint::TVeskHTMLHint(QWidget* mainWindow) : QObject(mainWindow) {
  HintFont = QFont(QStringLiteral("Arial"));
  HintFont.setPixelSize(11);
  HintFont.setItalic(true);
  HintColor = QToolTip::palette().color(QPalette::ToolTipBase);
  HintColorTo = HintColor;
  p_ToolTipWindow = std::make_unique<TVeskHTMLHintWindow>();
  if (qApp) qApp->installEventFilter(this);
}

TVeskHTMLHint::~TVeskHTMLHint() {
  if (qApp) qApp->removeEventFilter(this);
}

TVeskHTMLHint* TVeskHTMLHint::OfMainWindow() {
  QWidget* main = VeskMainWindow();
  return main ? main->findChild<TVeskHTMLHint*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool TVeskHTMLHint::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || widget->toolTip().isEmpty()) break;
      const QPoint at = static_cast<QHelpEvent*>(event)->globalPos() + QPoint(0, 20);
      p_ToolTipWindow->ActivateHint(QRect(at, at), widget->toolTip());
      return true;
    }
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
      if (watched->isWidgetType() && p_ToolTipWindow->isVisible()) p_ToolTipWindow->ReleaseHandle();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

// A hint shown over a window in use never takes its click or its focus:
// the pointer goes through it to the window below (on X the widget
// attribute alone leaves the hint's window in the way).
TVeskHTMLHintWindow::TVeskHTMLHintWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

QSize TVeskHTMLHintWindow::TextSize(const QString& hint) const {
  const TVeskHTMLHint* settings = TVeskHTMLHint::OfMainWindow();
  if (!settings) return {};
  QTextDocument doc;
  LayOut(doc, *settings, hint);
  const QSizeF size = doc.size();
  return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void TVeskHTMLHintWindow::ActivateHint(const QRect& rect, const QString& hint) {
  const TVeskHTMLHint* settings = TVeskHTMLHint::OfMainWindow();
  if (!settings) return;
  p_Text = hint;
  const QSize text = TextSize(hint);
  const int w = text.width() + 2 * settings->XMargin + 8;
  const int h = text.height() + 2 * settings->YMargin + 4;
  QPoint at = rect.topLeft();
  const QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    const QRect monitor = screen->geometry();
    at.setX(std::max(monitor.left(), std::min(at.x(), monitor.right() + 1 - w)));
    at.setY(std::max(monitor.top(), std::min(at.y(), monitor.bottom() + 1 - h)));
  }
  setGeometry(at.x(), at.y(), w, h);
  show();
  update();
}

void TVeskHTMLHintWindow::paintEvent(QPaintEvent*) {
  const TVeskHTMLHint* settings = TVeskHTMLHint::OfMainWindow();
  if (!settings) return;
  QPainter painter(this);
  painter.fillRect(rect(), settings->HintColor);
  painter.setPen(palette().color(QPalette::Shadow));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  QTextDocument doc;
  LayOut(doc, *settings, p_Text);
  painter.translate(settings->XMargin + 4, settings->YMargin + 2);
  doc.drawContents(&painter);
}

// ---------------------------------------------------------------------------

TVeskMenuItemHint::TVeskMenuItemHint(QWidget* owner) : TVeskHTMLHintWindow(owner) {
  p_ShowTimer = new QTimer(this);
  p_ShowTimer->setSingleShot(true);
  p_ShowTimer->setInterval(kHintPause);
  connect(p_ShowTimer, &QTimer::timeout, this, &TVeskMenuItemHint::ShowStep);
  p_HideTimer = new QTimer(this);
  p_HideTimer->setSingleShot(true);
  p_HideTimer->setInterval(kHintHidePause);
  connect(p_HideTimer, &QTimer::timeout, this, &TVeskMenuItemHint::HideStep);
}

TVeskMenuItemHint::~TVeskMenuItemHint() {
  p_ShowTimer->stop();
  p_HideTimer->stop();
  hide();
}

void TVeskMenuItemHint::DoActivateHint(QAction* menuItem) {
  ReleaseHandle();
  p_HideTimer->stop();
  if (menuItem && !menuItem->statusTip().isEmpty()) {
    p_MenuItem = menuItem;
    p_ShowTimer->start();
    p_HideTimer->start();
  } else {
    p_MenuItem = nullptr;
    p_ShowTimer->stop();
  }
}

void TVeskMenuItemHint::ShowStep() {
  if (!p_MenuItem) return;
  const QString text = p_MenuItem->statusTip();
  const QSize size = TextSize(text);
  const QPoint mouse = QCursor::pos();
  ActivateHint(QRect(QPoint(mouse.x() + 16, mouse.y() + 16),
                     QPoint(mouse.x() + 16 + size.width() + 6, mouse.y() + 16 + size.height() + 4)),
               text);
}

void TVeskMenuItemHint::HideStep() { ReleaseHandle(); }

void ShowMenuItemHint(TVeskMenuItemHint* menuHint, QAction* item) {
  if (menuHint) menuHint->DoActivateHint(item);
}

void PopupMenuHintWndProc(TVeskMenuItemHint* menuHint, QAction* item) {
  if (!menuHint || !item || item->isSeparator()) return;
  menuHint->DoActivateHint(item);
}

namespace {

void ConnectMainMenu(QMenu* menu, TVeskMenuItemHint* menuHint) {
  QObject::connect(menu, &QMenu::hovered, menuHint, [menuHint](QAction* a) { ShowMenuItemHint(menuHint, a); });
  // A closing submenu leaves its parent open; only the last popup closing
  // closes the menu.
  QObject::connect(menu, &QMenu::aboutToHide, menuHint, [menuHint] {
    QTimer::singleShot(0, menuHint, [menuHint] {
      if (!QApplication::activePopupWidget()) ShowMenuItemHint(menuHint, nullptr);
    });
  });
  for (QAction* action : menu->actions())
    if (QMenu* sub = action->menu()) ConnectMainMenu(sub, menuHint);
}

void ConnectPopupMenu(QMenu* menu, TVeskMenuItemHint* menuHint) {
  QObject::connect(menu, &QMenu::hovered, menuHint, [menuHint](QAction* a) { PopupMenuHintWndProc(menuHint, a); });
  for (QAction* action : menu->actions())
    if (QMenu* sub = action->menu()) ConnectPopupMenu(sub, menuHint);
}

}  // namespace

void InstallMenuItemHint(QMenuBar* mainMenu, TVeskMenuItemHint* menuHint) {
  if (!mainMenu || !menuHint) return;
  for (QAction* action : mainMenu->actions()) {
    QMenu* menu = action->menu();
    if (!menu) continue;
    // Opening a menu of the bar selects the item that carries it.
    QObject::connect(menu, &QMenu::aboutToShow, menuHint,
                     [menuHint, action] { ShowMenuItemHint(menuHint, action); });
    ConnectMainMenu(menu, menuHint);
  }
}

void InstallPopupMenuHint(QMenu* popupMenu, TVeskMenuItemHint* menuHint) {
  if (popupMenu && menuHint) ConnectPopupMenu(popupMenu, menuHint);
}

// ---------------------------------------------------------------------------

namespace {

std::vector<VeskPopupMenuHintHook*>& PopupMenuHintHooks() {
  static std::vector<VeskPopupMenuHintHook*> hooks;
  return hooks;
}

// A menu of a menu bar, or a submenu of one.
bool IsMenuBarMenu(const QMenu* menu) {
  for (int depth = 0; menu && depth < 32; ++depth) {
    const QMenu* parentMenu = nullptr;
    for (QObject* owner : menu->menuAction()->associatedObjects()) {
      if (qobject_cast<QMenuBar*>(owner)) return true;
      if (auto* m = qobject_cast<QMenu*>(owner)) parentMenu = m;
    }
    menu = parentMenu;
  }
  return false;
}

const char kPopupHintHooked[] = "veskPopupHintHooked";

}  // namespace

VeskPopupMenuHintHook::VeskPopupMenuHintHook(TVeskMenuItemHint* menuHint, QObject* parent)
    : QObject(parent), p_MenuHint(menuHint) {
  PopupMenuHintHooks().push_back(this);
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

VeskPopupMenuHintHook::~VeskPopupMenuHintHook() {
  auto& hooks = PopupMenuHintHooks();
  hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
}

bool VeskPopupMenuHintHook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || PopupMenuHintHooks().empty() || PopupMenuHintHooks().back() != this)
    return false;
  auto* menu = qobject_cast<QMenu*>(watched);
  if (!menu || !p_MenuHint || IsMenuBarMenu(menu)) return false;
  // Connected for this opening only, to the hook on top now.
  QObject* link = menu->findChild<QObject*>(QLatin1String(kPopupHintHooked), Qt::FindDirectChildrenOnly);
  delete link;
  link = new QObject(menu);
  link->setObjectName(QLatin1String(kPopupHintHooked));
  TVeskMenuItemHint* hint = p_MenuHint;
  connect(menu, &QMenu::hovered, link, [hint = QPointer<TVeskMenuItemHint>(hint)](QAction* a) {
    PopupMenuHintWndProc(hint, a);
  });
  connect(menu, &QMenu::aboutToHide, link, &QObject::deleteLater);
  connect(hint, &QObject::destroyed, link, &QObject::deleteLater);
  return false;
}

// ---------------------------------------------------------------------------

TVeskComboItemHint::TVeskComboItemHint(QWidget* owner) : TVeskHTMLHintWindow(owner) {}

void TVeskComboItemHint::setControlName(const QString& value) {
  if (value == FControlName) return;
  ReleaseHandle();
  DoHint = true;
  FControlName = value;
}

void TVeskComboItemHint::DoActivateHint(const QString& ControlName, const QString& Text) {
  setControlName(ControlName);
  if (!DoHint) return;
  const QSize size = TextSize(Text);
  const QPoint mouse = QCursor::pos();
  ActivateHint(QRect(QPoint(mouse.x() + 15, mouse.y() + 15), QPoint(mouse.x() + size.width() + 25, mouse.y() + 30)),
               Text);
  DoHint = false;
}
