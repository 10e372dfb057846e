/*
 * Draws a tab widget's tabs as several rows in place of its own bar, which the constructor hides.
 * Place works out the rectangles from the tab sizes; resizeEvent and paintEvent store its result
 * in p_Placed, and painting, hit testing, tool tips and rowCount read that stored layout. The tab
 * widget keeps the captions, icons, enabled flags and current page, so a click only sets its
 * current index, and its currentChanged signal brings the repaint.
 */
#include "VeskMissingDataTabRows.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

#include <algorithm>

namespace {
// Between an icon and its caption (pixels), as a tab bar leaves it.
constexpr int kIconGap = 4;
}  // namespace

TVeskMissingDataTabRows::TVeskMissingDataTabRows(QTabWidget* tabs, QWidget* parent)
    : QWidget(parent), p_Tabs(tabs) {
  setObjectName(QStringLiteral("TabRows"));
  // TabSize measures and paintEvent draws with this font, so the captions look as they would in
  // the hidden bar.
  setFont(tabs->tabBar()->font());
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setMouseTracking(false);
  tabs->tabBar()->hide();
  connect(tabs, &QTabWidget::currentChanged, this, [this] { update(); });
}

// As a tab bar sizes its tabs: the caption, the icon and the style's frame.
QSize TVeskMissingDataTabRows::TabSize(int index) const {
  QStyleOptionTab tab;
  InitTab(tab, index);
  const QFontMetrics fm(font());
  const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, this);
  const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &tab, this);
  const QSize icon = tab.icon.isNull() ? QSize(0, 0) : tab.iconSize;
  const int gap = icon.width() > 0 ? kIconGap : 0;
  const QSize contents(fm.size(Qt::TextShowMnemonic, tab.text).width() + icon.width() + gap + hframe,
                       std::max(fm.height(), icon.height()) + vframe);
  return style()->sizeFromContents(QStyle::CT_TabBarTab, &tab, contents, this);
}

// Fills the option for both TabSize and paintEvent, so that the style measures the same tab it
// later draws.
void TVeskMissingDataTabRows::InitTab(QStyleOptionTab& tab, int index) const {
  tab.initFrom(this);
  tab.text = p_Tabs->tabText(index);
  tab.icon = p_Tabs->tabIcon(index);
  const int side = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
  tab.iconSize = QSize(side, side);
  tab.shape = QTabBar::RoundedNorth;
  tab.row = 0;
  tab.position = QStyleOptionTab::Middle;
  // initFrom copies this widget's own state; without this, focus here would show on the tabs
  // drawn.
  tab.state &= ~QStyle::State_HasFocus;
  if (index == p_Tabs->currentIndex()) tab.state |= QStyle::State_Selected;
  if (!p_Tabs->isTabEnabled(index)) tab.state &= ~QStyle::State_Enabled;
}

// Works out a layout for a width without storing it, so heightForWidth can try widths other than
// the present one. With no tabs or no width the result has zero rows and empty rectangles.
TVeskMissingDataTabRows::Placed TVeskMissingDataTabRows::Place(int width) const {
  Placed placed;
  const int count = p_Tabs->count();
  placed.rects.assign(size_t(count), QRect());
  if (count == 0 || width <= 0) return placed;
  std::vector<int> widths(static_cast<size_t>(count));
  // A tab wider than the control is cut to its width, which also keeps low at or below high in the
  // search further down.
  for (int i = 0; i < count; ++i) widths[size_t(i)] = std::min(TabSize(i).width(), width);
  // Rows filled in tab order up to a limit of width.
  const auto fill = [&](int limit) {
    std::vector<std::vector<int>> rows(1);
    int used = 0;
    for (int i = 0; i < count; ++i) {
      // An empty row takes its tab whatever the limit, so no row is ever left empty.
      if (!rows.back().empty() && used + widths[size_t(i)] > limit) {
        rows.emplace_back();
        used = 0;
      }
      rows.back().push_back(i);
      used += widths[size_t(i)];
    }
    return rows;
  };
  // As few rows as the width allows, made as even as they can be: the
  // smallest limit that needs no more rows.
  const size_t fewest = fill(width).size();
  // Below the widest tab a limit makes no sense, and the full width is known to work, so the
  // answer lies between them. Five tabs of 50 at width 200 first fill as 4 and 1; the search
  // narrows 50 to 200 down to 150, which gives 3 and 2.
  int low = *std::max_element(widths.begin(), widths.end()), high = width;
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (fill(mid).size() <= fewest)
      high = mid;
    else
      low = mid + 1;
  }
  // Each row is then stretched to the whole width.
  const std::vector<std::vector<int>> rows = fill(low);
  int y = 0;
  for (const std::vector<int>& row : rows) {
    int natural = 0, height = 0;
    for (int i : row) {
      natural += widths[size_t(i)];
      height = std::max(height, TabSize(i).height());
    }
    const int extra = std::max(0, width - natural);
    int x = 0;
    for (size_t k = 0; k < row.size(); ++k) {
      const int i = row[k];
      // The spare width shared out, the last tab taking what rounding left.
      int w = widths[size_t(i)] + extra / int(row.size());
      // Three tabs of 50 at width 200 leave 50 spare, 16 each after integer division: the widths
      // become 66, 66 and 68.
      if (k + 1 == row.size()) w = width - x;
      placed.rects[size_t(i)] = QRect(x, y, w, height);
      x += w;
    }
    y += height;
  }
  placed.rows = int(rows.size());
  return placed;
}

int TVeskMissingDataTabRows::rowCount() const { return p_Placed.rows; }

QRect TVeskMissingDataTabRows::tabRect(int index) const {
  return index >= 0 && index < int(p_Placed.rects.size()) ? p_Placed.rects[size_t(index)] : QRect();
}

int TVeskMissingDataTabRows::tabAt(const QPoint& point) const {
  for (size_t i = 0; i < p_Placed.rects.size(); ++i)
    if (p_Placed.rects[i].contains(point)) return int(i);
  return -1;
}

int TVeskMissingDataTabRows::heightForWidth(int width) const {
  const Placed placed = Place(width);
  int bottom = 0;
  // QRect::bottom() is the last pixel inside the rectangle, so one is added to get a height.
  for (const QRect& r : placed.rects) bottom = std::max(bottom, r.bottom() + 1);
  return bottom;
}

QSize TVeskMissingDataTabRows::sizeHint() const {
  // A width of zero would place nothing and give no height, so 600 stands in for it.
  const int w = width() > 0 ? width() : 600;
  return {w, heightForWidth(w)};
}

QSize TVeskMissingDataTabRows::minimumSizeHint() const { return {0, heightForWidth(width() > 0 ? width() : 600)}; }

void TVeskMissingDataTabRows::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  p_Placed = Place(width());
  const int height = heightForWidth(width());
  // setFixedHeight can cause another resize event; the comparison ends that round, since the same
  // width gives the same height.
  if (minimumHeight() != height) setFixedHeight(height);
}

bool TVeskMissingDataTabRows::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int i = tabAt(help->pos());
    if (i >= 0 && !p_Tabs->tabToolTip(i).isEmpty())
      QToolTip::showText(help->globalPos(), p_Tabs->tabToolTip(i), this, tabRect(i));
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

void TVeskMissingDataTabRows::paintEvent(QPaintEvent*) {
  // The tabs may have changed since the last layout (icons come and go).
  p_Placed = Place(width());
  QStylePainter painter(this);
  for (int i = 0; i < p_Tabs->count(); ++i) {
    QStyleOptionTab tab;
    InitTab(tab, i);
    // Relies on the layout having been renewed above: an index beyond the stored rectangles would
    // get an empty one.
    tab.rect = tabRect(i);
    painter.drawControl(QStyle::CE_TabBarTab, tab);
  }
}

void TVeskMissingDataTabRows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const int i = tabAt(event->position().toPoint());
  if (i >= 0 && p_Tabs->isTabEnabled(i)) p_Tabs->setCurrentIndex(i);
}
