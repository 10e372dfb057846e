/*
 * Runs modal message boxes, optionally over a translucent window that dims the owner's window, and
 * positions forms on the screens. showDialog drives the path: it creates the dimmer if asked,
 * builds the form, centres it with PlaceFormOnMainMonitor, gives it a parent, executes it and
 * returns the modal result. The main window and help handler are file-wide state filled through
 * setters. Without a main window, placement moves nothing and a dialog stays centred on the
 * primary screen, where BuildMessageForm put it.
 */
#include "VeskMessageForm.h"

#include "VeskColor.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>

#include <xcb/xcb.h>

#include "VeskMessageDialogs.h"

namespace {

struct ButtonKind {
  VeskMsgDlgBtn kind;
  const char* name;
  const char* caption;
};

// In bit order, which is also the order of the buttons in a dialog.
constexpr std::array<ButtonKind, VeskMsgDlgBtnCount> kButtonKinds{{
    {mbYes, "Yes", "&Yes"},
    {mbNo, "No", "&No"},
    {mbOK, "OK", "OK"},
    {mbCancel, "Cancel", "Cancel"},
    {mbAbort, "Abort", "&Abort"},
    {mbRetry, "Retry", "&Retry"},
    {mbIgnore, "Ignore", "&Ignore"},
    {mbAll, "All", "&All"},
    {mbNoToAll, "NoToAll", "N&o to All"},
    {mbYesToAll, "YesToAll", "Yes to &All"},
    {mbHelp, "Help", "&Help"},
    {mbClose, "Close", "&Close"},
}};

// Caption widths, measured the first time each kind is shown.
std::array<int, VeskMsgDlgBtnCount> gCaptionWidths = [] {
  std::array<int, VeskMsgDlgBtnCount> a{};
  // -1 means not measured yet; BuildMessageForm tests for a negative width, so zeros would pass as
  // measured.
  a.fill(-1);
  return a;
}();

QPointer<QWidget> gMainWindow;
std::function<void(const QString&)> gHelpHandler;

// a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  // The 64-bit product cannot overflow; half the divisor, which must be positive, is added away
  // from zero before the truncating division. MulDiv(10, 7, 4) is (70 + 2) / 4 = 18, for 17.5.
  const qint64 p = qint64(a) * b;
  return int((p + (p >= 0 ? c / 2 : -c / 2)) / c);
}


QRect ScreenRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

void CentreOver(QWidget* form, const QRect& target) {
  // move() sets the corner of the frame, so the frame's size is used, not the client size.
  const QRect f = form->frameGeometry();
  form->move(target.left() + (target.width() - f.width()) / 2, target.top() + (target.height() - f.height()) / 2);
}

// Keeps a form placed on its owner inside the work area of the screen it
// lands on: an owner near an edge, or a form larger than the screen, would
// put its buttons out of reach. A form too large shrinks, down to its least
// size.
void KeepInWorkArea(QWidget* form) {
  QScreen* screen = QGuiApplication::screenAt(form->frameGeometry().center());
  if (!screen) screen = form->screen();
  if (!screen) return;
  const QRect work = screen->availableGeometry();
  QRect frame = form->frameGeometry();
  const QSize border = frame.size() - form->size();
  const QSize least = form->minimumSizeHint().expandedTo(form->minimumSize());
  // The outer max lets the least size win over the work area. With 800 pixels of work area, a
  // border of 10 and a least width of 600, a width of 1000 becomes 790. A form of fixed size does
  // not shrink.
  const QSize fits(std::max(least.width(), std::min(form->width(), work.width() - border.width())),
                   std::max(least.height(), std::min(form->height(), work.height() - border.height())));
  if (fits != form->size()) {
    form->resize(fits);
    frame.setSize(fits + border);
  }
  // The left limit is applied last, so a frame that is too wide keeps its left edge in view.
  // QRect::right() is left + width - 1, hence the + 1: in a work area from 0 to 1919, a frame 400
  // wide at 1700 moves to 1520.
  const int left = std::max(work.left(), std::min(frame.left(), work.right() + 1 - frame.width()));
  const int top = std::max(work.top(), std::min(frame.top(), work.bottom() + 1 - frame.height()));
  if (left != frame.left() || top != frame.top()) form->move(left, top);
}

QStyle::StandardPixmap IconOf(VeskMsgDlgType type) {
  switch (type) {
    case VeskMsgDlgType::mtWarning: return QStyle::SP_MessageBoxWarning;
    case VeskMsgDlgType::mtError: return QStyle::SP_MessageBoxCritical;
    case VeskMsgDlgType::mtInformation: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_MessageBoxQuestion;
  }
}

// Only the caption and text of the request count here; the buttons are fixed. Any result but Retry
// or Ignore is answered as mrAbort.
int RunPlatformBox(const VeskMessageRequest& r) {
  QMessageBox box(QMessageBox::Warning, r.Caption, r.Text, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
  box.setDefaultButton(QMessageBox::Abort);
  switch (box.exec()) {
    case QMessageBox::Retry: return mrRetry;
    case QMessageBox::Ignore: return mrIgnore;
    default: return mrAbort;
  }
}

}  // namespace

// ---- TVESKMessageForm ----------------------------------------------------------

TVESKMessageForm::TVESKMessageForm(QWidget* parent) : QDialog(parent) {}

QPushButton* TVESKMessageForm::button(VeskMsgDlgBtn kind) const {
  for (const ButtonKind& k : kButtonKinds)
    if (k.kind == kind) return findChild<QPushButton*>(QLatin1String(k.name), Qt::FindDirectChildrenOnly);
  return nullptr;
}

QString TVESKMessageForm::CopyText() const {
  const QString lineBreak = QStringLiteral("\n");
  const QString divider = QString(27, QLatin1Char('-')) + lineBreak;
  QString captions;
  for (const QPushButton* b : p_Buttons) captions += QString(b->text()).remove(QLatin1Char('&')) + QStringLiteral("   ");
  return divider + windowTitle() + lineBreak + divider + p_Message->text() + lineBreak + divider + captions +
         lineBreak + divider;
}

bool TVESKMessageForm::KeyDownCopy(QKeyEvent* event) {
  // The keypad flag is ignored, but Ctrl+Shift+C, for one, fails the test and goes on to the base
  // class.
  if (event->key() != Qt::Key_C || (event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  QApplication::beep();
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(CopyText());
  return true;
}

void TVESKMessageForm::keyPressEvent(QKeyEvent* event) {
  if (KeyDownCopy(event)) {
    event->accept();
    return;
  }
  // Handled before the base class, whose Escape handling calls reject() and would answer mrCancel
  // even in a dialog with no such button.
  if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Without an Escape button Escape closes nothing.
    if (p_EscapeButton) p_EscapeButton->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The base version would finish with QDialog::Rejected, which is 0. QDialog also comes here when
// the window is closed through its frame.
void TVESKMessageForm::reject() { done(mrCancel); }

QString MessageDialogCaption(VeskMsgDlgType dialogType) {
  switch (dialogType) {
    case VeskMsgDlgType::mtWarning: return QStringLiteral("Warning");
    case VeskMsgDlgType::mtError: return QStringLiteral("Error");
    case VeskMsgDlgType::mtInformation: return QStringLiteral("Information");
    case VeskMsgDlgType::mtConfirmation: return QStringLiteral("Confirm");
    case VeskMsgDlgType::mtCustom: break;
  }
  return QGuiApplication::applicationDisplayName();
}

// Works out the sizes from the font, fixes the window size, then creates the children at computed
// positions. No layout manager is involved, so a new element must also enter the size sums below.
std::unique_ptr<TVESKMessageForm> BuildMessageForm(const QString& message, VeskMsgDlgType dialogType,
                                                   VeskMsgDlgButtons buttons, VeskMsgDlgButtons defaultButton) {
  auto form = std::make_unique<TVESKMessageForm>();
  TVESKMessageForm& f = *form;
  f.setLayoutDirection(QGuiApplication::layoutDirection());
  f.setFont(QApplication::font("QMessageBox"));
  const bool rightToLeft = f.layoutDirection() == Qt::RightToLeft;

  const QFontMetrics fm(f.font());
  const int averageWidth =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
  const int averageHeight = fm.height();
  // Distances are in dialog units, a quarter of the average letter width across and an eighth of
  // the font height down. With averages of 7 and 16 the margins are 14 and 16, the spacings 18 and
  // 20, and a button starts at 88 by 28.
  const int horzMargin = MulDiv(8, averageWidth, 4);
  const int vertMargin = MulDiv(8, averageHeight, 8);
  const int horzSpacing = MulDiv(10, averageWidth, 4);
  const int vertSpacing = MulDiv(10, averageHeight, 8);
  int buttonWidth = MulDiv(50, averageWidth, 4);
  const int buttonHeight = MulDiv(14, averageHeight, 8);
  const int buttonSpacing = MulDiv(4, averageWidth, 4);

  int buttonCount = 0;
  for (std::size_t i = 0; i < kButtonKinds.size(); ++i) {
    if (!buttons.testFlag(kButtonKinds[i].kind)) continue;
    ++buttonCount;
    if (gCaptionWidths[i] < 0)
      gCaptionWidths[i] = fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic,
                                          QLatin1String(kButtonKinds[i].caption))
                              .width();
    buttonWidth = std::max(buttonWidth, gCaptionWidths[i] + 8);
  }

  const QRect screen = ScreenRect();
  const QRect textRect =
      fm.boundingRect(QRect(0, 0, screen.width() / 2, 0), Qt::TextWordWrap | Qt::TextExpandTabs, message);
  const bool hasIcon = dialogType != VeskMsgDlgType::mtCustom;
  const int iconOffset = hasIcon ? 32 + horzSpacing : 0;
  const int textWidth = textRect.width();
  const int textHeight = hasIcon ? std::max(32, textRect.height()) : textRect.height();

  // The max keeps a dialog without buttons from counting a negative gap. Two buttons of 88 with a
  // gap of 7 need 183; an icon offset of 50 and 200 of text need 250, so the client width becomes
  // 250 + 28 = 278.
  const int buttonRow = buttonCount * buttonWidth + std::max(0, buttonCount - 1) * buttonSpacing;
  const int clientWidth = std::max(buttonRow, iconOffset + textWidth) + 2 * horzMargin;
  const int clientHeight = buttonHeight + textHeight + vertSpacing + 2 * vertMargin;
  f.setFixedSize(clientWidth, clientHeight);
  f.move(screen.left() + (screen.width() - clientWidth) / 2, screen.top() + (screen.height() - clientHeight) / 2);
  f.setWindowTitle(MessageDialogCaption(dialogType));

  // Positions are given as for left to right and mirrored otherwise: in a client width of 278, the
  // 32 wide icon at 14 lands at 232.
  auto place = [&](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(rightToLeft ? clientWidth - x - width : x, y, width, height);
  };
  if (hasIcon) {
    f.p_Image = new QLabel(&f);
    f.p_Image->setObjectName(QStringLiteral("Image"));
    f.p_Image->setPixmap(f.style()->standardIcon(IconOf(dialogType), nullptr, &f).pixmap(32, 32));
    place(f.p_Image, horzMargin, vertMargin, 32, 32);
  }
  f.p_Message = new QLabel(&f);
  f.p_Message->setObjectName(QStringLiteral("Message"));
  f.p_Message->setTextFormat(Qt::PlainText);
  f.p_Message->setWordWrap(true);
  f.p_Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  f.p_Message->setText(message);
  place(f.p_Message, horzMargin + iconOffset, vertMargin, textWidth, textHeight);

  int x = (clientWidth - buttonRow) / 2;
  const int y = vertMargin + textHeight + vertSpacing;
  const VeskMsgDlgButtons escape = EscapeMessageButton(buttons);
  // Walking the table, not the request, fixes the order of placement, of buttons() and of the
  // captions in CopyText.
  for (const ButtonKind& k : kButtonKinds) {
    if (!buttons.testFlag(k.kind)) continue;
    auto* b = new QPushButton(QLatin1String(k.caption), &f);
    b->setObjectName(QLatin1String(k.name));
    place(b, x, y, buttonWidth, buttonHeight);
    x += buttonWidth + buttonSpacing;
    f.p_Buttons.append(b);
    if (k.kind == mbHelp) {
      // Help leaves the dialog open. Handler and keyword are read at the click, so a keyword set
      // after building still counts. The reference to f holds because returning the unique_ptr
      // does not move the form itself.
      QObject::connect(b, &QPushButton::clicked, &f, [&f] {
        if (gHelpHandler) gHelpHandler(f.helpKeyword());
      });
    } else {
      const int result = VeskModalResultOf(k.kind);
      QObject::connect(b, &QPushButton::clicked, &f, [&f, result] { f.done(result); });
    }
    // Compares the whole flag set, so a value that combines kinds, or names one not shown, matches
    // nothing.
    if (defaultButton == VeskMsgDlgButtons(k.kind)) {
      b->setDefault(true);
      b->setFocus();
    }
    if (escape == VeskMsgDlgButtons(k.kind)) f.p_EscapeButton = b;
  }
  return form;
}

// ---- TFormDimmer ---------------------------------------------------------------

TFormDimmer::TFormDimmer(QObject* owner)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), p_Owner(owner) {
  setObjectName(QStringLiteral("FormDimmer"));
  setWindowTitle(QStringLiteral("FormDimmer"));
  setFont(QFont(QStringLiteral("Tahoma")));
  // The active window must stay active: showDialog and PlaceFormOnMainMonitor ask for it after the
  // dimmer is already on screen.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  FormCreate();
}

QWidget* TFormDimmer::ownerWindow() const {
  for (QObject* o = p_Owner; o; o = o->parent()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w->isWindow()) return w;
  }
  return nullptr;
}

void TFormDimmer::UpdateSize() {
  if (QWidget* w = ownerWindow()) setGeometry(w->frameGeometry());
}

bool TFormDimmer::event(QEvent* event) {
  // A modal window opened over the owner blocks the dimmer; once it shows,
  // it goes above the dimmer whatever the window manager keeps on top.
  if (event->type() == QEvent::WindowBlocked)
    QTimer::singleShot(0, this, [] {
      // Looked up when the timer fires, since the modal window may have closed by then. The timer
      // is bound to the dimmer and lapses with it.
      if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) modal->raise();
    });
  return QWidget::event(event);
}

bool DesktopShowsTranslucentWindows(const QWidget* over) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return true;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return false;
  // The screen of the window dimmed, else the first.
  xcb_window_t root = XCB_NONE;
  // internalWinId() only reads the handle, while winId() would create a native window as a side
  // effect.
  if (const QWidget* window = over ? over->window() : nullptr; window && window->internalWinId())
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window->internalWinId())), nullptr)) {
      root = tree->root;
      std::free(tree);
    }
  int screen = 0;
  // screen counts along with the iterator because the selection name needs the number. With no
  // root known the loop stops at once, which gives _NET_WM_CM_S0.
  for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it), ++screen)
    if (root == XCB_NONE || it.data->root == root) break;
  // A compositing manager owns the selection _NET_WM_CM_S<screen>.
  const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.constData()), nullptr);
  if (!atom) return false;
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
  std::free(atom);
  // XCB_NONE means that nobody holds the selection; a failed request counts the same. The value
  // must be taken before the reply is freed.
  const bool composed = owner && owner->owner != XCB_NONE;
  std::free(owner);
  return composed;
}

std::unique_ptr<TFormDimmer> CreateDimmerForm(QObject* owner, const VeskDimmerSettings* systemData) {
  if (!systemData || !systemData->ShowDimmerForm) return nullptr;
  auto dimmer = std::make_unique<TFormDimmer>(owner);
  QWidget* window = dimmer->ownerWindow();
  if (!DesktopShowsTranslucentWindows(window)) return nullptr;
  // Stacked with the window it dims, not above every window of the suite
  // (a tool window of none stands above them all).
  if (window && window->windowHandle()) {
    // winId() forces the native window into being; until then windowHandle() is null and could not
    // be dereferenced below.
    dimmer->winId();
    dimmer->windowHandle()->setTransientParent(window->windowHandle());
  }
  QPalette palette = dimmer->palette();
  // The default is a system colour (button face), not a near-black red.
  palette.setColor(QPalette::Window, StoredTColorToQColor(systemData->DimmerFormColor, palette));
  dimmer->setPalette(palette);
  dimmer->setWindowOpacity((systemData->DimmerAlphaBlendValue & 0xFF) / 255.0);
  dimmer->UpdateSize();
  dimmer->show();
  dimmer->repaint();
  return dimmer;
}

// ---- Window functions ----------------------------------------------------------

void SetVeskMainWindow(QWidget* mainWindow) { gMainWindow = mainWindow; }
QWidget* VeskMainWindow() { return gMainWindow; }

void SetVeskHelpHandler(std::function<void(const QString&)> handler) { gHelpHandler = std::move(handler); }

void PlaceFormOnMainMonitor(QWidget* form, QWidget* mainWindow, int placement, Qt::WindowStates windowState,
                            QWidget* ownerForm) {
  if (!form) return;
  if (mainWindow) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QRect> monitors;
    for (const QScreen* s : screens) monitors.append(s->geometry());
    const QRect mainRect = mainWindow->frameGeometry();
    // monitors has the order of screens, so one index serves both. A negative index means no
    // monitor; the first one then stands in.
    int monitor = MonitorOfRect(monitors, mainRect);
    const bool mainOnNoMonitor = monitor < 0;
    if (monitor < 0) monitor = 0;
    const QRect workArea = monitor < screens.size() ? screens.at(monitor)->availableGeometry() : QRect();
    switch (placement) {
      case 0:
        if (mainOnNoMonitor) CentreOver(form, mainRect);
        break;
      case 4:
      case 5:
        if (workArea.isValid()) CentreOver(form, workArea);
        break;
      case 7: {
        // The owner is sought in turn: ownerForm's window, the window of the form's parent, the
        // active window. showDialog's form has no parent yet and passes no ownerForm, so the
        // active window decides.
        QWidget* owner = ownerForm ? ownerForm->window() : nullptr;
        if (!owner && form->parentWidget()) owner = form->parentWidget()->window();
        if (!owner) owner = QApplication::activeWindow();
        if (owner && owner != form) {
          CentreOver(form, owner->frameGeometry());
          KeepInWorkArea(form);
        }
        break;
      }
      case 1:
      case 2:
      case 3:
      case 6:
        CentreOver(form, mainRect);
        KeepInWorkArea(form);
        break;
      default:
        break;
    }
  }
  form->setWindowState(windowState);
}

void CentreDialogOnForm(QWidget* form, QWidget* dialog) {
  if (!form || !dialog) return;
  const QRect f = form->frameGeometry();
  const QRect d = dialog->frameGeometry();
  // Each half is rounded by itself, so the result can differ by a pixel from CentreOver: widths of
  // 100 and 51 give an offset of 25, there 24.
  dialog->move(f.left() + f.width() / 2 - d.width() / 2, f.top() + f.height() / 2 - d.height() / 2);
  dialog->repaint();
}

// ---- VeskWidgetMessageService --------------------------------------------------

void VeskWidgetMessageService::showError(const QString& text) {
  VeskMessageRequest r;
  r.DialogType = VeskMsgDlgType::mtError;
  r.Text = text;
  showDialog(r);
}

void VeskWidgetMessageService::showInformation(const QString& text) {
  VeskMessageRequest r;
  r.DialogType = VeskMsgDlgType::mtInformation;
  r.Text = text;
  showDialog(r);
}

bool VeskWidgetMessageService::askYesNo(const QString& text, bool defaultYes) {
  VeskMessageRequest r;
  r.DialogType = VeskMsgDlgType::mtConfirmation;
  r.Text = text;
  r.Buttons = mbYes | mbNo;
  r.DefaultButton = defaultYes ? mbYes : mbNo;
  // Closing the window yields mrCancel and so counts as no.
  return showDialog(r) == mrYes;
}

int VeskWidgetMessageService::showDialog(const VeskMessageRequest& r) {
  if (r.PlatformBox) return RunPlatformBox(r);
  std::unique_ptr<TFormDimmer> dimmer;
  if (r.Dimmed) dimmer = CreateDimmerForm(r.Owner, r.SystemData ? &*r.SystemData : nullptr);
  std::unique_ptr<TVESKMessageForm> form = BuildMessageForm(r.Text, r.DialogType, r.Buttons, r.DefaultButton);
  form->setHelpKeyword(r.HelpKeyword);
  // The dialog belongs to the application: it is centred over the active
  // window, and only then handed to the window it stays in front of.
  PlaceFormOnMainMonitor(form.get(), VeskMainWindow(), 7, Qt::WindowNoState);
  QWidget* popupParent = dimmer && r.DimmerIsPopupParent ? dimmer.get() : VeskMainWindow();
  QWidget* parent = nullptr;
  // pmExplicit takes popupParent outright; the other modes except pmNone prefer the active window
  // and fall back on popupParent.
  if (r.PopupMode == pmExplicit) {
    parent = popupParent;
  } else if (r.PopupMode != pmNone) {
    parent = QApplication::activeWindow();
    if (!parent) parent = popupParent;
  }
  if (parent) {
    // setParent() resets the position, so it is saved and restored. Passing the flags keeps the
    // form a window of its own instead of a child inside the parent.
    const QPoint pos = form->pos();
    form->setParent(parent, form->windowFlags());
    form->move(pos);
  }
  // The parent may be destroyed while exec() runs and take the form with it. The QPointer shows
  // this, and release() then prevents a second deletion.
  const QPointer<TVESKMessageForm> alive(form.get());
  const int result = form->exec();
  if (!alive) (void)form.release();  // went with its parent window
  // The form goes first: the dimmer may be its parent and would otherwise delete it while the
  // unique_ptr still holds it.
  form.reset();
  dimmer.reset();
  if (r.RepaintMainWindow)
    if (QWidget* main = VeskMainWindow()) main->repaint();
  return result;
}
