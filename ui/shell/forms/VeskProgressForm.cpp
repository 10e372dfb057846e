/*
 * Shows the progress of a long operation in a fixed-size window whose widgets are placed by hand.
 * The VeskProgressWindow base holds the state, and the overrides here copy it to the widgets when
 * called. Painting is forced at once, because a busy operation does not return to the event loop;
 * pending events are handled when ProcessPendingMessages is called. Cancel and Escape lead to the
 * base's Cancel(), while the close box leads to Close().
 */
#include "VeskProgressForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "VeskMessageForm.h"

TFormVeskProgress::TFormVeskProgress(QObject* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      p_Owner(owner) {
  setObjectName(QStringLiteral("FormVeskProgress"));
  setWindowTitle(QStringLiteral("Status"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setFixedSize(344, 189);

  PanelMain = new QFrame(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  PanelMain->setFrameShape(QFrame::StyledPanel);
  PanelMain->setGeometry(4, 4, 335, 130);
  for (int i = 0; i < StatusLabelCount; ++i) {
    auto* label = new QLabel(PanelMain);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    label->setTextFormat(Qt::PlainText);
    // The six lines start 16 pixels apart: the last one starts at 86 and ends at 99, just above
    // the bar at 105.
    label->setGeometry(8, 6 + 16 * i, 320, 13);
    Labels[static_cast<std::size_t>(i)] = label;
  }
  ProgressBar = new QProgressBar(PanelMain);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setGeometry(8, 105, 320, 18);
  ProgressBar->setTextVisible(false);

  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setGeometry(134, 140, 75, 25);
  // Keeps Return from pressing Cancel by accident.
  btnCancel->setAutoDefault(false);
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

  StatusBar2 = new QStatusBar(this);
  StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
  StatusBar2->setSizeGripEnabled(false);
  p_MessagePanel = new QLabel(StatusBar2);
  // Two pixels leave no room for text, so the message is in practice read from the tooltip set in
  // PaintProgressStatus.
  p_MessagePanel->setFixedWidth(2);
  p_ProgressPanel = new QProgressBar(StatusBar2);
  p_ProgressPanel->setFixedWidth(300);
  p_ProgressPanel->setRange(0, 100);
  p_ProgressPanel->setTextVisible(false);
  StatusBar2->addWidget(p_MessagePanel);
  StatusBar2->addWidget(p_ProgressPanel);
  const int statusHeight = StatusBar2->sizeHint().height();
  StatusBar2->setGeometry(0, 189 - statusHeight, 344, statusHeight);

  TimerAutoRun = new QTimer(this);
  TimerAutoRun->setObjectName(QStringLiteral("TimerAutoRun"));
  TimerAutoRun->setInterval(1);
  connect(TimerAutoRun, &QTimer::timeout, this, [this] { TimerAutoRunTimer(); });

  // Comes last, so that an override reached from the base's reset finds its widgets in place.
  FormCreate();
}

TFormVeskProgress::~TFormVeskProgress() = default;

void TFormVeskProgress::FormCreate() {
  setCanAbort(true);
  ResetProgress();
  btnCancel->setText(QStringLiteral("&Cancel"));
}

void TFormVeskProgress::btnCancelClick() { Cancel(); }

void TFormVeskProgress::TimerAutoRunTimer() {
  if (TimerAutoRun->isActive()) IncreaseProgress();
}

// QDialog turns Escape into reject(). The base version is not called, so Escape does not close the
// window by itself, and it does nothing once Cancel is hidden.
void TFormVeskProgress::reject() {
  if (canAbort() && btnCancel->isVisible()) btnCancelClick();
}

void TFormVeskProgress::showEvent(QShowEvent* event) {
  if (!canAbort()) {
    btnCancel->hide();
    StatusBar2->hide();
    // The window's outer height: the panel's height + 40.
    const int frame = frameGeometry().height() - height();
    // The panel is 130 high, so the outer height is 170; with a frame of 30 the inner height
    // becomes 140.
    setFixedHeight(PanelMain->height() + 40 - frame);
  }
  ProgressBar->setValue(0);
  ProgressBar->setVisible(true);
  // Placed after the height is settled, so the position fits the final size. The owner is passed
  // as null when it has been destroyed or is not a widget.
  PlaceFormOnMainMonitor(this, VeskMainWindow(), 7, Qt::WindowNoState, qobject_cast<QWidget*>(p_Owner.data()));
  QDialog::showEvent(event);
}

// QDialog::closeEvent is left out because it calls reject(), which would make the close box act as
// Cancel.
void TFormVeskProgress::closeEvent(QCloseEvent* event) {
  // The close box closes without cancelling, as the caller's close does.
  Close();
  event->accept();
}

void TFormVeskProgress::ShowWindow() { show(); }

// Sends a close event, so closeEvent and its Close() run on this path too.
void TFormVeskProgress::CloseWindow() { QDialog::close(); }

void TFormVeskProgress::Refresh() {
  for (int i = 0; i < StatusLabelCount; ++i) {
    QLabel* label = Labels[static_cast<std::size_t>(i)];
    const QString text = statusLabel(i + 1);
    if (label->text() != text) {
      label->setText(text);
      label->repaint();
    }
  }
  // The maximum goes first, because the position is clamped to it: 150 with a maximum of 100 shows
  // as 100. A maxValue() of 0 gives the range 0 to 0, which Qt shows as a busy bar.
  ProgressBar->setMaximum(std::max(ProgressBar->minimum(), maxValue()));
  ProgressBar->setValue(std::clamp(position(), ProgressBar->minimum(), ProgressBar->maximum()));
  repaint();
}

// Lets a click on Cancel arrive in the middle of the operation; other event handlers can run here
// as well.
void TFormVeskProgress::ProcessPendingMessages() { QCoreApplication::processEvents(); }

void TFormVeskProgress::PaintProgressStatus(const QString& message, int ratio) {
  p_MessagePanel->setText(message);
  p_MessagePanel->setToolTip(message);
  p_ProgressPanel->setValue(std::clamp(ratio, 0, 100));
  StatusBar2->repaint();
}

std::unique_ptr<VeskProgressWindow> VeskWidgetProgressWindowService::CreateProgressWindow(QObject* owner) {
  return std::make_unique<TFormVeskProgress>(owner);
}
