#pragma once
// Where a large window opens: a module window, a window shown maximised, a
// floating viewer. Where no window manager maximises a window (or the user
// restores it) the rectangle it was given is all it has, so it is given one
// that shows its content on the screen it opens on.
#include <QRect>
#include <QSize>

class QWidget;
class VeskLastScreenPositionClass;

// The least such a window opens at where its screen holds it: room for the
// menus, tool bars, input pages and results of a module window on a
// 1280 x 1024 screen with a task bar.
inline constexpr QSize kVeskLeastOpeningSize(900, 650);

// A rectangle of the wanted size (at least kVeskLeastOpeningSize), centred in
// the work area and never larger than it less a margin for the frame.
QRect VeskOpeningRect(const QRect& work, QSize wanted);
// Most of the work area, centred: a module window's size when nothing is saved.
QRect VeskLargeOpeningRect(const QRect& work);
// The saved rectangle moved into the work area and shrunk to it.
QRect VeskFitIntoWorkArea(const QRect& wanted, const QRect& work);
// True while a saved position still holds the record's defaults: the window
// was never placed by the user.
bool VeskNeverPlaced(const VeskLastScreenPositionClass& position);
// The work area of the screen a window opens on: its owner's, else the
// screen under the rectangle, else the primary one.
QRect VeskWorkAreaFor(const QWidget* owner, const QRect& around = QRect());
// Keeps where a window is: maximised or not, and the rectangle it goes back
// to when restored, a maximised window's too (without it the record's
// default came back, a strip where no window manager maximises it).
void VeskStoreWindowPlace(const QWidget& window, VeskLastScreenPositionClass& place);
// Puts a window where the record left it: its rectangle inside its
// screen's work area, never smaller than least as far as the screen holds
// it, maximised when it was. False for a record never placed, which leaves
// the window as it is.
bool VeskRestoreWindowPlace(QWidget& window, const VeskLastScreenPositionClass& place, QSize least);
// The window layout file of a program folder ("VeskToolBarCommonData.3dta",
// an ini file); none without a folder, so nothing is written where the
// process happens to run.
QString VeskWindowLayoutFile(const QString& folder);
// The same kept in that file under group, for a window the settings file
// keeps no rectangle for; nothing without a file.
void VeskStoreWindowPlace(const QWidget& window, const QString& layoutFile, const QString& group);
bool VeskRestoreWindowPlace(QWidget& window, const QString& layoutFile, const QString& group, QSize least);
// Whether the file keeps a place under group that was not maximised.
bool VeskLeftUnmaximised(const QString& layoutFile, const QString& group);
