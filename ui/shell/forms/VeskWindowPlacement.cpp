/*
 * Computes where windows open on a screen and carries a window's place to and from a record or an
 * ini file. The file versions of store and restore go through a temporary record and the record
 * versions, so the rules for maximised windows and for fitting the screen stand in one place. The
 * key Width marks a group that holds a saved place.
 */
#include "VeskWindowPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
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
  // The least size is applied before the room, so a small screen wins. In a 1280 x 1024 area 400 x
  // 300 becomes 900 x 650 at 190, 187; in 800 x 600 it becomes 752 x 552.
  const QSize size = wanted.expandedTo(kVeskLeastOpeningSize).boundedTo(room);
  return QRect(work.left() + (work.width() - size.width()) / 2, work.top() + (work.height() - size.height()) / 2,
               size.width(), size.height());
}

QRect VeskLargeOpeningRect(const QRect& work) {
  return VeskOpeningRect(work, QSize(work.width() * 9 / 10, work.height() * 9 / 10));
}

QRect VeskFitIntoWorkArea(const QRect& wanted, const QRect& work) {
  if (!work.isValid()) return wanted;
  // Shrinking comes first: it keeps the upper bound of each clamp at or above the lower one, as
  // std::clamp requires. A 900 wide window saved at left 1500 lands at 380 in an area 1280 wide
  // from 0.
  const QSize size = wanted.size().boundedTo(work.size());
  const int left = std::clamp(wanted.left(), work.left(), work.left() + work.width() - size.width());
  const int top = std::clamp(wanted.top(), work.top(), work.top() + work.height() - size.height());
  return QRect(left, top, size.width(), size.height());
}

bool VeskNeverPlaced(const VeskLastScreenPositionClass& position) {
  const VeskLastScreenPositionSaveDataType never;
  // A maximised record counts as placed even when its rectangle is still the default.
  return !position.formMaximized() && position.formLeft() == never.FormLeft && position.formTop() == never.FormTop &&
         position.formWidth() == never.FormWidth && position.formHeight() == never.FormHeight;
}

void VeskStoreWindowPlace(const QWidget& window, VeskLastScreenPositionClass& place) {
  place.setFormMaximized(window.isMaximized());
  const QRect r = window.normalGeometry();
  // Without a normal rectangle the record keeps the one it had; only the maximised flag is new.
  if (r.isEmpty()) return;
  place.setFormLeft(r.left());
  place.setFormTop(r.top());
  place.setFormWidth(r.width());
  place.setFormHeight(r.height());
}

bool VeskRestoreWindowPlace(QWidget& window, const VeskLastScreenPositionClass& place, QSize least) {
  if (VeskNeverPlaced(place)) return false;
  QRect wanted(place.formLeft(), place.formTop(), place.formWidth(), place.formHeight());
  const QRect work = VeskWorkAreaFor(nullptr, wanted);
  wanted.setSize(wanted.size().expandedTo(least.boundedTo(work.size())));
  // The rectangle is set in the normal state and maximising comes last, so that this rectangle is
  // what the window returns to when restored.
  window.setWindowState(Qt::WindowNoState);
  window.setGeometry(VeskFitIntoWorkArea(wanted, work));
  if (place.formMaximized()) window.setWindowState(Qt::WindowMaximized);
  return true;
}

QString VeskWindowLayoutFile(const QString& folder) {
  return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("VeskToolBarCommonData.3dta"));
}

void VeskStoreWindowPlace(const QWidget& window, const QString& layoutFile, const QString& group) {
  if (layoutFile.isEmpty()) return;
  VeskLastScreenPositionClass place(nullptr);
  VeskStoreWindowPlace(window, place);
  QDir().mkpath(QFileInfo(layoutFile).path());
  QSettings ini(layoutFile, QSettings::IniFormat);
  ini.beginGroup(group);
  ini.setValue(QStringLiteral("Maximized"), place.formMaximized());
  ini.setValue(QStringLiteral("Left"), place.formLeft());
  ini.setValue(QStringLiteral("Top"), place.formTop());
  ini.setValue(QStringLiteral("Width"), place.formWidth());
  ini.setValue(QStringLiteral("Height"), place.formHeight());
}

bool VeskLeftUnmaximised(const QString& layoutFile, const QString& group) {
  if (layoutFile.isEmpty() || !QFileInfo::exists(layoutFile)) return false;
  QSettings ini(layoutFile, QSettings::IniFormat);
  ini.beginGroup(group);
  // Width is tested first because a missing Maximized also reads as false, which would pass for a
  // window left unmaximised.
  return ini.contains(QStringLiteral("Width")) && !ini.value(QStringLiteral("Maximized")).toBool();
}

bool VeskRestoreWindowPlace(QWidget& window, const QString& layoutFile, const QString& group, QSize least) {
  if (layoutFile.isEmpty() || !QFileInfo::exists(layoutFile)) return false;
  QSettings ini(layoutFile, QSettings::IniFormat);
  ini.beginGroup(group);
  if (!ini.contains(QStringLiteral("Width"))) return false;
  VeskLastScreenPositionClass place(nullptr);
  place.setFormMaximized(ini.value(QStringLiteral("Maximized")).toBool());
  place.setFormLeft(ini.value(QStringLiteral("Left")).toInt());
  place.setFormTop(ini.value(QStringLiteral("Top")).toInt());
  place.setFormWidth(ini.value(QStringLiteral("Width")).toInt());
  place.setFormHeight(ini.value(QStringLiteral("Height")).toInt());
  return VeskRestoreWindowPlace(window, place, least);
}

QRect VeskWorkAreaFor(const QWidget* owner, const QRect& around) {
  QScreen* screen = nullptr;
  // An owner not yet visible is passed over, and the screen under the rectangle decides. A centre
  // that lies on no screen leads to the primary one.
  if (owner && owner->window()->isVisible()) screen = owner->window()->screen();
  if (!screen && around.isValid()) screen = QGuiApplication::screenAt(around.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}
