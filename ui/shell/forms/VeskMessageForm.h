#pragma once
// The system's message dialog, the dimming window behind it and the window
// functions the dialogs and main windows share.
#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "VeskMessages.h"

class QKeyEvent;
class QLabel;
class QPushButton;

// The modal message dialog: icon, caption, word-wrapped text and one push
// button per requested kind, each closing the dialog with its modal result.
class TVESKMessageForm : public QDialog {
  Q_OBJECT
 public:
  explicit TVESKMessageForm(QWidget* parent = nullptr);

  QLabel* messageLabel() const { return p_Message; }
  QLabel* image() const { return p_Image; }  // none for the custom type
  QPushButton* button(VeskMsgDlgBtn kind) const;
  // Buttons in creation order.
  const QList<QPushButton*>& buttons() const { return p_Buttons; }
  QPushButton* escapeButton() const { return p_EscapeButton; }

  QString helpKeyword() const { return p_HelpKeyword; }
  void setHelpKeyword(const QString& keyword) { p_HelpKeyword = keyword; }

  // What Ctrl+C puts on the clipboard: caption, message and button captions
  // between divider lines.
  QString CopyText() const;
  // Ctrl+C alone: beeps and copies. True when the key was handled.
  bool KeyDownCopy(QKeyEvent* event);

 public slots:
  // Closing the window without a button answers Cancel.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend std::unique_ptr<TVESKMessageForm> BuildMessageForm(const QString&, VeskMsgDlgType, VeskMsgDlgButtons,
                                                            VeskMsgDlgButtons);
  QLabel* p_Message = nullptr;
  QLabel* p_Image = nullptr;
  QList<QPushButton*> p_Buttons;
  QPushButton* p_EscapeButton = nullptr;
  QString p_HelpKeyword;
};

// Creates and lays out a message dialog (not yet shown), centred on the screen.
std::unique_ptr<TVESKMessageForm> BuildMessageForm(const QString& message, VeskMsgDlgType dialogType,
                                                   VeskMsgDlgButtons buttons, VeskMsgDlgButtons defaultButton);

// The caption of a dialog type: "Warning", "Error", "Information", "Confirm"
// or the application's title.
QString MessageDialogCaption(VeskMsgDlgType dialogType);

// The semi-transparent borderless window that covers the owner's window while
// a dialog is open. It stands with the owner's window, below every dialog
// opened over it: a modal window it would hide is raised above it.
class TFormDimmer : public QWidget {
  Q_OBJECT
 public:
  explicit TFormDimmer(QObject* owner);
  QObject* owner() const { return p_Owner; }
  // The first window up the owner chain; none without one.
  QWidget* ownerWindow() const;
  // Takes the place and size of the owner's window; keeps its own without
  // one.
  void UpdateSize();

 protected:
  bool event(QEvent* event) override;

 private:
  void FormCreate() {}
  QPointer<QObject> p_Owner;
};

// Whether the desktop shows a window over `over`'s one translucent: on X
// only while a compositing manager runs on its screen; other platforms
// compose every window.
bool DesktopShowsTranslucentWindows(const QWidget* over = nullptr);

// A shown dimming window over owner's window; none without settings, when
// they ask for none, or where the desktop would show it opaque (it would
// hide the window it dims and the dialog under it).
std::unique_ptr<TFormDimmer> CreateDimmerForm(QObject* owner, const VeskDimmerSettings* systemData);

// The suite's main window, which dialogs belong to and are placed by.
void SetVeskMainWindow(QWidget* mainWindow);
QWidget* VeskMainWindow();

// Opens the help at a keyword; without a handler Help shows nothing.
void SetVeskHelpHandler(std::function<void(const QString& keyword)> handler);

// Places form by placement (0 designed, 1 to 3 and 6 main-window centre, 4
// and 5 centre of the main window's monitor, 7 centre over the owner form,
// else the active window) and sets its window state. Nothing moves without a
// main window. ownerForm stands in for a form created without a parent.
void PlaceFormOnMainMonitor(QWidget* form, QWidget* mainWindow, int placement, Qt::WindowStates windowState,
                            QWidget* ownerForm = nullptr);
// Moves dialog so that its centre lies on form's centre, keeping its size.
void CentreDialogOnForm(QWidget* form, QWidget* dialog);

// The message service that shows the system's message form.
class VeskWidgetMessageService : public VeskMessageService {
 public:
  void showError(const QString& text) override;
  void showInformation(const QString& text) override;
  bool askYesNo(const QString& text, bool defaultYes) override;
  int showDialog(const VeskMessageRequest& request) override;
};
