#pragma once
// The hint of a page control follows the tab under the pointer, so the
// status line and the tooltip name the page the pointer is on, not the
// one that happens to be open.
#include <QStringList>

class QTabWidget;

// Gives the tabs their hints in tab order and makes the page control's own
// hint follow the pointer over its tabs (empty off every tab).
void FollowTabHints(QTabWidget* pages, const QStringList& hints);
