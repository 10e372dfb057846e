/*
 * Checks message dialogs from the single form up to the calls that show it. Forms from
 * BuildMessageForm are driven directly with key clicks and button clicks. Calls that go through
 * the installed service block until answered, so a WhenModal callback is set up before each one to
 * inspect the dialog and close it. The later tests cover the dimming window behind a dialog and
 * the placing of forms relative to the main window, the owner or the screen.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ModalCloser.h"
#include "VeskMessageDialogs.h"
#include "VeskMessageForm.h"
#include "WidgetTestApp.h"

namespace {

class MessageFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    // Messages of type mtCustom take their caption from the display name, so it is set to a known
    // value here.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("ZURIruvoz"));
  }
  // The services and the list captured by the help handler are locals of the test bodies, so these
  // global settings must be cleared before another test can reach them.
  void TearDown() override {
    InstallVeskMessageService(nullptr);
    SetVeskHelpHandler(nullptr);
    SetVeskMainWindow(nullptr);
  }
  // Joins object name and label, as in "Yes=&Yes", so that one list comparison checks which
  // buttons exist, their order and their shortcut marks.
  static QStringList Names(const TVESKMessageForm& f) {
    QStringList out;
    for (const QPushButton* b : f.buttons()) out << b->objectName() + QLatin1Char('=') + b->text();
    return out;
  }
  // Hidden top-level widgets are counted too, so a result of 0 means the dimmers are destroyed and
  // not merely hidden.
  static int CountDimmers() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TFormDimmer*>(w)) ++n;
    return n;
  }
};

}  // namespace

TEST_F(MessageFormTest, CaptionIconTextAndButtons) {
  // Buttons are flags, so the order they are written in is lost: Cancel, No, Yes comes out as Yes,
  // No, Cancel. Escape takes Cancel before No, and No or OK where there is no Cancel. Close alone
  // gets neither a default nor an Escape button.
  const struct {
    VeskMsgDlgType type;
    VeskMsgDlgButtons buttons;
    const char* caption;
    bool icon;
    QStringList names;
    const char* defaultName;  // "" when no button is the default
    const char* escapeName;
  } cases[] = {
      {VeskMsgDlgType::mtWarning, mbOK, "Warning", true, {"OK=OK"}, "OK", "OK"},
      {VeskMsgDlgType::mtError, mbOK | mbHelp, "Error", true, {"OK=OK", "Help=&Help"}, "OK", "OK"},
      {VeskMsgDlgType::mtInformation, mbClose, "Information", true, {"Close=&Close"}, "", ""},
      {VeskMsgDlgType::mtConfirmation, mbCancel | mbNo | mbYes, "Confirm", true,
       {"Yes=&Yes", "No=&No", "Cancel=Cancel"}, "Yes", "Cancel"},
      {VeskMsgDlgType::mtCustom, mbAbort | mbRetry | mbIgnore, "ZURIruvoz", false,
       {"Abort=&Abort", "Retry=&Retry", "Ignore=&Ignore"}, "Retry", ""},
      {VeskMsgDlgType::mtConfirmation, mbYesToAll | mbNoToAll | mbAll | mbYes | mbNo, "Confirm", true,
       {"Yes=&Yes", "No=&No", "All=&All", "NoToAll=N&o to All", "YesToAll=Yes to &All"}, "Yes", "No"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    auto f = BuildMessageForm(QStringLiteral("Text <b>&</b>"), c.type, c.buttons, DefaultMessageButton(c.buttons));
    EXPECT_EQ(f->windowTitle(), QLatin1String(c.caption));
    EXPECT_EQ(f->image() != nullptr, c.icon);
    EXPECT_EQ(f->messageLabel()->objectName(), QStringLiteral("Message"));
    EXPECT_EQ(f->messageLabel()->text(), QStringLiteral("Text <b>&</b>"));
    // With automatic format detection the label could read the tags as markup. Plain text keeps
    // them visible as typed.
    EXPECT_EQ(f->messageLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(Names(*f), c.names);
    QString defaultName;
    for (const QPushButton* b : f->buttons())
      if (b->isDefault()) defaultName = b->objectName();
    EXPECT_EQ(defaultName, QLatin1String(c.defaultName));
    // focusWidget() also names the child due to receive the focus while the form is still hidden,
    // so the form need not be shown for this.
    if (*c.defaultName) EXPECT_EQ(f->focusWidget(), f->findChild<QPushButton*>(QLatin1String(c.defaultName)));
    EXPECT_EQ(f->escapeButton() ? f->escapeButton()->objectName() : QString(), QLatin1String(c.escapeName));
    // One row below the text, in bit order, centred.
    const QList<QPushButton*>& b = f->buttons();
    for (qsizetype i = 1; i < b.size(); ++i) {
      EXPECT_EQ(b[i]->y(), b[0]->y());
      EXPECT_GT(b[i]->x(), b[i - 1]->x());
    }
    EXPECT_GT(b[0]->y(), f->messageLabel()->geometry().bottom());
    // Compares the free pixels on both sides. In a form 200 wide with buttons from 60 to 139, the
    // left has 60 and the right 200 - 1 - 139 = 60. An odd remainder may differ by one.
    EXPECT_NEAR(b.first()->x(), f->width() - 1 - b.last()->geometry().right(), 1);
  }
}

TEST_F(MessageFormTest, EscapeEnterAndCloseAnswerAsTheDialogSays) {
  const struct {
    VeskMsgDlgButtons buttons;
    int key;
    int result;  // 0: the dialog stays open
  } cases[] = {
      {mbYes | mbNo | mbCancel, Qt::Key_Return, mrYes},
      {mbYes | mbNo | mbCancel, Qt::Key_Escape, mrCancel},
      {mbYes | mbNo, Qt::Key_Escape, mrNo},
      {mbOK, Qt::Key_Escape, mrOk},
      {mbOK | mbCancel, Qt::Key_Enter, mrOk},
      {mbAbort | mbRetry | mbIgnore, Qt::Key_Return, mrRetry},
      {mbAbort | mbRetry | mbIgnore, Qt::Key_Escape, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.buttons.toInt() << " key " << c.key);
    auto f = BuildMessageForm(QStringLiteral("q"), VeskMsgDlgType::mtConfirmation, c.buttons,
                              DefaultMessageButton(c.buttons));
    f->show();
    // The key reaches the focused (default) button first, as a user's would.
    QWidget* target = f->focusWidget() ? f->focusWidget() : f.get();
    QTest::keyClick(target, static_cast<Qt::Key>(c.key));
    EXPECT_EQ(f->result(), c.result);
    EXPECT_EQ(f->isVisible(), c.result == 0);
  }
  // The close box answers Cancel, also without a Cancel button.
  auto f = BuildMessageForm(QStringLiteral("q"), VeskMsgDlgType::mtWarning, mbAbort | mbIgnore, mbRetry);
  f->show();
  // This form has only Abort and Ignore, and the default asked for, Retry, is not among them.
  // Closing still succeeds, although Escape is ignored for Abort, Retry and Ignore above.
  EXPECT_TRUE(f->close());
  EXPECT_EQ(f->result(), mrCancel);
}

TEST_F(MessageFormTest, HelpButtonOpensHelpAndLeavesTheDialogOpen) {
  QStringList opened;
  SetVeskHelpHandler([&](const QString& keyword) { opened << keyword; });
  auto f = BuildMessageForm(QStringLiteral("q"), VeskMsgDlgType::mtError, mbOK | mbHelp, mbOK);
  f->setHelpKeyword(QStringLiteral("Spans"));
  f->show();
  f->button(mbHelp)->click();
  // Comparing the whole list also proves that one click calls the handler exactly once.
  EXPECT_EQ(opened, QStringList{QStringLiteral("Spans")});
  EXPECT_TRUE(f->isVisible());
  f->button(mbOK)->click();
  EXPECT_EQ(f->result(), mrOk);
}

TEST_F(MessageFormTest, CtrlCCopiesCaptionTextAndButtons) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  auto f = BuildMessageForm(QStringLiteral("Save the changes?"), VeskMsgDlgType::mtConfirmation,
                            mbYes | mbNo | mbCancel | mbHelp | mbNoToAll, mbYes);
  f->show();
  QWidget* focused = f->focusWidget();
  ASSERT_TRUE(focused);

  // A known text is put on the clipboard first, so a copy wrongly triggered by Ctrl+Shift+C or
  // Ctrl+Alt+C would show as a change.
  clipboard->setText(QStringLiteral("before"));
  QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
  QTest::keyClick(focused, Qt::Key_C, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), QStringLiteral("before"));

  QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
  const QString divider = QStringLiteral("---------------------------\n");
  // Labels are copied without their & marks, so "N&o to All" becomes "No to All". Each label is
  // followed by three spaces, the last one included, and the order is that of the button row, not
  // of the flags above.
  EXPECT_EQ(clipboard->text(), divider + QStringLiteral("Confirm\n") + divider + QStringLiteral("Save the changes?\n") +
                                   divider + QStringLiteral("Yes   No   Cancel   No to All   Help   \n") + divider);
  EXPECT_TRUE(f->isVisible());  // copying closes nothing
}

TEST_F(MessageFormTest, LongMessagesWrapAndShortOnesBesideAnIconKeepItsHeight) {
  const int halfScreen = QGuiApplication::primaryScreen()->geometry().width() / 2;
  const QString longText = QStringLiteral("The member could not be calculated because ").repeated(8);
  auto wrapped = BuildMessageForm(longText, VeskMsgDlgType::mtCustom, mbOK, mbOK);
  const QLabel* label = wrapped->messageLabel();
  EXPECT_LE(label->width(), halfScreen);
  // At least two lines of text high, which shows that the width limit led to wrapping and not to
  // cut-off text.
  EXPECT_GE(label->height(), 2 * label->fontMetrics().height());
  EXPECT_TRUE(label->wordWrap());

  auto word = BuildMessageForm(QStringLiteral("Done."), VeskMsgDlgType::mtInformation, mbOK, mbOK);
  // A precondition: if one line of text were already 32 pixels high, the next check could not show
  // that the label was stretched to the icon's height.
  ASSERT_LT(word->messageLabel()->fontMetrics().height(), 32);
  EXPECT_EQ(word->messageLabel()->height(), 32);
  EXPECT_EQ(word->image()->size(), QSize(32, 32));
  EXPECT_GT(word->messageLabel()->x(), word->image()->geometry().right());
}

TEST_F(MessageFormTest, ServiceShowsTheFormModallyAndAnswers) {
  VeskWidgetMessageService service;
  InstallVeskMessageService(&service);

  QString seenText;
  QStringList seenButtons;
  // Must be set up before MessageDialog, which does not return until the dialog is answered. The
  // values are copied out because the form is examined only while it is open.
  WhenModal([&](QWidget* w) {
    auto* f = qobject_cast<TVESKMessageForm*>(w);
    ASSERT_TRUE(f);
    seenText = f->messageLabel()->text();
    seenButtons = Names(*f);
    QTest::keyClick(f->focusWidget(), Qt::Key_Escape);
  });
  EXPECT_EQ(MessageDialog(QStringLiteral("Delete the mark?"), VeskMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel,
                          QStringLiteral("Marks")),
            mrCancel);
  EXPECT_EQ(seenText, QStringLiteral("Delete the mark?"));
  // Help appears although the flags were only Yes, No and Cancel; the call also passed "Marks" as
  // its last argument.
  EXPECT_EQ(seenButtons,
            (QStringList{QStringLiteral("Yes=&Yes"), QStringLiteral("No=&No"), QStringLiteral("Cancel=Cancel"),
                         QStringLiteral("Help=&Help")}));

  // A question of core code whose default is No: Enter answers No.
  WhenModal([](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Return); });
  EXPECT_FALSE(AskYesNo(QStringLiteral("Overwrite?"), false));
  WhenModal([](QWidget* w) { QTest::keyClick(w->focusWidget(), Qt::Key_Return); });
  EXPECT_TRUE(AskYesNo(QStringLiteral("Overwrite?"), true));

  // The platform's own box for Abort, Retry and Ignore.
  QString caption;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_TRUE(box);
    caption = box->windowTitle();
    box->button(QMessageBox::Retry)->click();
  });
  // The answer of the platform box is translated, so QMessageBox::Retry comes back as mrRetry.
  EXPECT_EQ(ShowWarningAbortRetryIgnore(QStringLiteral("Printer not ready")), mrRetry);
  EXPECT_EQ(caption, QStringLiteral("Warning"));
}

TEST_F(MessageFormTest, DimmingWindowCoversTheOwnerWhileTheDialogIsOpen) {
  VeskWidgetMessageService service;
  InstallVeskMessageService(&service);
  QWidget owner;
  owner.setGeometry(100, 80, 500, 300);
  auto* child = new QWidget(&owner);
  owner.show();

  // The colour keeps blue in its high byte and red in its low byte, so 0x00FF0000 becomes
  // QColor(0, 0, 255). Of 0x1280 only the low byte counts as opacity: 0x80 / 255 is about 0.50.
  const VeskDimmerSettings dim{true, 0x00FF0000, 0x1280};  // blue, opacity 0x80
  // A snapshot taken while the dialog is open, since the dimmer is gone by the time the call
  // returns. It is reset before each further dialog so that no earlier values carry over.
  struct Seen {
    bool dimmer = false;
    QRect geometry;
    double opacity = 0;
    QColor color;
    bool dialogOnDimmer = false;
  } seen;
  auto look = [&](QWidget* w) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TFormDimmer*>(top); d && d->isVisible()) {
        seen.dimmer = true;
        seen.geometry = d->geometry();
        seen.opacity = d->windowOpacity();
        seen.color = d->palette().color(QPalette::Window);
      }
    seen.dialogOnDimmer = qobject_cast<TFormDimmer*>(w->parentWidget()) != nullptr;
    // Ends the dialog without pressing a button, which is why even the Yes and No question below
    // answers mrOk.
    qobject_cast<QDialog*>(w)->done(mrOk);
  };

  WhenModal(look);
  // The parent passed is a child widget, yet the dimmer has to cover the whole window around it,
  // frame included.
  ShowMessageDialog(child, &dim, QStringLiteral("Grade not valid"), QString(), pmExplicit);
  EXPECT_TRUE(seen.dimmer);
  EXPECT_EQ(seen.geometry, owner.frameGeometry());
  EXPECT_NEAR(seen.opacity, 0x80 / 255.0, 0.01);
  EXPECT_EQ(seen.color, QColor(0, 0, 255));
  EXPECT_TRUE(seen.dialogOnDimmer);  // the dialog sits on its dimmer
  EXPECT_EQ(CountDimmers(), 0);      // released afterwards

  // Questions: the dimming window only covers the owner.
  seen = {};
  WhenModal(look);
  EXPECT_EQ(MessageDialogDimmed(&owner, &dim, QStringLiteral("Replace?"), VeskMsgDlgType::mtConfirmation,
                                mbYes | mbNo, QString(), pmExplicit),
            mrOk);
  EXPECT_TRUE(seen.dimmer);
  EXPECT_FALSE(seen.dialogOnDimmer);
  EXPECT_EQ(CountDimmers(), 0);

  // Without settings, or when they ask for none, nothing dims.
  const VeskDimmerSettings off{false, 0, 255};
  // The cast gives both list elements the same pointer type; a bare nullptr beside &off would
  // leave the type of the list undeducible.
  for (const VeskDimmerSettings* settings : {static_cast<const VeskDimmerSettings*>(nullptr), &off}) {
    seen = {};
    WhenModal(look);
    ShowMessageDialog(&owner, settings, QStringLiteral("No dimmer"));
    EXPECT_FALSE(seen.dimmer);
  }
  EXPECT_FALSE(CreateDimmerForm(&owner, nullptr));
  EXPECT_FALSE(CreateDimmerForm(&owner, &off));
}

TEST_F(MessageFormTest, DimmerWithoutAWindowAmongItsOwnersKeepsItsPlace) {
  QObject component;
  TFormDimmer dimmer(&component);
  dimmer.setGeometry(10, 20, 30, 40);
  // The owner is a plain QObject, so there is no window to take a size from and the geometry set
  // above must survive.
  dimmer.UpdateSize();
  EXPECT_EQ(dimmer.geometry(), QRect(10, 20, 30, 40));
  EXPECT_EQ(dimmer.windowTitle(), QStringLiteral("FormDimmer"));
}

TEST_F(MessageFormTest, PlacingForms) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The available geometry leaves out areas such as a task bar. Placements 4 and 5 centre in it,
  // not in the full screen.
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget main;
  main.setGeometry(40, 30, 400, 300);
  QWidget owner;
  owner.setGeometry(300, 200, 200, 100);
  // A main window of 400 by 300 at (40, 30) puts a form of 100 by 60 at (40 + 150, 30 + 120) =
  // (190, 150).
  auto centreOf = [](const QRect& r, QSize s) {
    return QPoint(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2);
  };
  const QPoint start(3, 4);
  const struct {
    int placement;
    QPoint expected;
  } cases[] = {
      {0, start},  // the main window lies on a monitor: stays
      {1, centreOf(main.frameGeometry(), {100, 60})},
      {6, centreOf(main.frameGeometry(), {100, 60})},
      {4, centreOf(work, {100, 60})},
      {5, centreOf(work, {100, 60})},
      {7, centreOf(owner.frameGeometry(), {100, 60})},
      {8, start},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placement);
    // A new form for each case, so a position or window state from the previous placement cannot
    // affect the next.
    QWidget form;
    form.setGeometry(QRect(start, QSize(100, 60)));
    PlaceFormOnMainMonitor(&form, &main, c.placement, Qt::WindowNoState, &owner);
    EXPECT_EQ(form.pos(), c.expected);
  }
  // A main window on no monitor: the designed place becomes the main-window centre.
  QWidget lost;
  lost.setGeometry(screen.right() + 5000, 10, 200, 100);
  QWidget form;
  form.setGeometry(QRect(start, QSize(100, 60)));
  // Placement 0 left the form alone in the table above, but here it moves. The target is the
  // centre of the main window itself, even though that lies off the screen too.
  PlaceFormOnMainMonitor(&form, &lost, 0, Qt::WindowNoState);
  EXPECT_EQ(form.pos(), centreOf(lost.frameGeometry(), {100, 60}));
  // No main window: no move, but the window state is set.
  form.move(start);
  // Placement 1 would centre on the main window; with null there is nothing to centre on.
  PlaceFormOnMainMonitor(&form, nullptr, 1, Qt::WindowMinimized);
  EXPECT_EQ(form.pos(), start);
  EXPECT_EQ(form.windowState(), Qt::WindowMinimized);

  QWidget dialog;
  dialog.setGeometry(0, 0, 51, 31);
  CentreDialogOnForm(&owner, &dialog);
  // Both halves are rounded down separately: 100 - 25 and 50 - 15 give (375, 235). Halving the
  // difference instead, (200 - 51) / 2 = 74, would land one pixel further left.
  EXPECT_EQ(dialog.pos(), QPoint(300 + 100 - 25, 200 + 50 - 15));
  EXPECT_EQ(dialog.size(), QSize(51, 31));
}

TEST_F(MessageFormTest, TheDimmerShowsAStoredSystemColourAsTheButtonFace) {
  QWidget owner;
  owner.setGeometry(0, 0, 200, 100);
  // The settings' default dimmer colour is the system button face
  // (-16777201 = 0xFF00000F), a plain colour is shown as it is.
  const struct {
    // A plain value has red in its low byte, so 0x0000FF shows as QColor(255, 0, 0). The system
    // value is no colour in itself and has to be looked up, here matched against the owner's
    // palette.
    TColor stored;
    QColor shown;
  } cases[] = {{TColor(-16777201), owner.palette().color(QPalette::Button)}, {TColor(0x0000FF), QColor(255, 0, 0)}};
  for (const auto& c : cases) {
    const VeskDimmerSettings dim{true, c.stored, 128};
    auto dimmer = CreateDimmerForm(&owner, &dim);
    ASSERT_TRUE(dimmer);
    EXPECT_EQ(dimmer->palette().color(QPalette::Window), c.shown) << c.stored;
  }
}
