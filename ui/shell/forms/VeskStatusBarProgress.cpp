/*
 * Shows the progress of a long operation as text in one label and as a bar laid over another. Each
 * Update sets the text, the bar's place, range and value, and repaints at once, so the display
 * advances even while the event loop is not running.
 */
#include "VeskStatusBarProgress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>

QRect ProgressBarRect(const QRect& panel, int height, TProgressVAlign vAlign) {
  const int width = panel.right() - panel.left() + 1;
  switch (vAlign) {
    case _prTop:
      return QRect(panel.left(), panel.top(), width, height);
    case _prBottom:
      return QRect(panel.left(), panel.bottom() - height, width, height);
    case _prClient:
      return QRect(panel.left(), panel.top(), width, panel.bottom() - panel.top() + 1);
    case _prCenter:
    default:
      // With inclusive edges 0 and 21 and a height of 16 the offset is (21 - 0 - 16 + 1) / 2 = 3,
      // leaving 3 pixels above and below.
      return QRect(panel.left(), panel.top() + (panel.bottom() - panel.top() - height + 1) / 2, width, height);
  }
}

VeskStatusBarProgress::VeskStatusBarProgress(QStatusBar* statusBar, QLabel* messagePanel, QLabel* progressPanel)
    : p_StatusBar(statusBar),
      p_MessagePanel(messagePanel),
      p_ProgressPanel(progressPanel),
      p_Bar(new QProgressBar(progressPanel)),
      // The height of a scroll bar's arrow, as status-bar progress bars are.
      p_Height(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent)) {
  p_Bar->setTextVisible(false);
  p_Bar->hide();
}

QProgressBar* VeskStatusBarProgress::bar() const { return p_Bar; }

VeskStatusBarProgress::~VeskStatusBarProgress() {
  // In a destructor this resolves to this class's Update, even for a derived object.
  Update();
  if (p_MessagePanel) p_MessagePanel->clear();
  if (p_ProgressPanel) p_ProgressPanel->clear();
  if (p_Bar) p_Bar->hide();
}

void VeskStatusBarProgress::Update() {
  VeskProgressClass::Update();
  if (p_MessagePanel) {
    p_MessagePanel->setText(MessageText());
    p_MessagePanel->repaint();
  }
  if (!p_ProgressPanel || !p_Bar) return;
  const QRect panel = p_ProgressPanel->rect();
  p_Bar->setGeometry(ProgressBarRect(QRect(panel.left(), panel.top(), panel.width(), panel.height()), p_Height,
                                     p_VAlign));
  // An empty range is widened to one step and shown as full: min and max both 0 would otherwise
  // make QProgressBar show a busy indicator.
  p_Bar->setRange(min(), max() > min() ? max() : min() + 1);
  p_Bar->setValue(max() > min() ? qBound(min(), position(), max()) : min() + 1);
  p_Bar->show();
  p_ProgressPanel->repaint();
  if (p_StatusBar) p_StatusBar->repaint();
}
