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
