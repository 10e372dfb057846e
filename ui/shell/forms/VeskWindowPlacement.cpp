#include "VeskWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "VeskWindowState.h"

namespace {
// Kept free of the window on each side for its frame and title bar.
constexpr int kFrameMargin = 24;
}  // namespace

QRect VeskOpeningRect(const QRect& work, QSize wanted) {
  if (!work.isValid()) return QRect(QPoint(0, 0), wanted.expandedTo(kVeskLeastOpeningSize));
  const QSize room(std::max(1, work.width() - 2 * kFrameMargin), std::max(1, work.height() - 2 * kFrameMargin));
  const QSize size = wanted.expandedTo(kVeskLeastOpeningSize).boundedTo(room);
  return QRect(work.left() + (work.width() - size.width()) / 2, work.top() + (work.height() - size.height()) / 2,
               size.width(), size.height());
}

QRect VeskLargeOpeningRect(const QRect& work) {
  return VeskOpeningRect(work, QSize(work.width() * 9 / 10, work.height() * 9 / 10));
}

QRect VeskFitIntoWorkArea(const QRect& wanted, const QRect& work) {
  if (!work.isValid()) return wanted;
  const QSize size = wanted.size().boundedTo(work.size());
  const int left = std::clamp(wanted.left(), work.left(), work.left() + work.width() - size.width());
  const int top = std::clamp(wanted.top(), work.top(), work.top() + work.height() - size.height());
  return QRect(left, top, size.width(), size.height());
}

bool VeskNeverPlaced(const VeskLastScreenPositionClass& position) {
  const VeskLastScreenPositionSaveDataType never;
  return !position.formMaximized() && position.formLeft() == never.FormLeft && position.formTop() == never.FormTop &&
         position.formWidth() == never.FormWidth && position.formHeight() == never.FormHeight;
}

QRect VeskWorkAreaFor(const QWidget* owner, const QRect& around) {
  QScreen* screen = nullptr;
  if (owner && owner->window()->isVisible()) screen = owner->window()->screen();
  if (!screen && around.isValid()) screen = QGuiApplication::screenAt(around.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}
