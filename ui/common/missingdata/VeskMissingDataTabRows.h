#pragma once
// The tabs of a repair form's page control in as many rows as its width
// needs, every caption whole and every tab in sight: the page control's own
// bar, which shows one row and scrolls, is hidden. Each row is stretched to
// the full width; a click chooses the tab's page; a tab's tool tip and icon
// are the page control's. The form calls update() after it changes icons.
#include <QWidget>

#include <vector>

class QStyleOptionTab;
class QTabWidget;

class TVeskMissingDataTabRows : public QWidget {
  Q_OBJECT
 public:
  explicit TVeskMissingDataTabRows(QTabWidget* tabs, QWidget* parent = nullptr);

  // At the present width.
  int rowCount() const;
  QRect tabRect(int index) const;
  int tabAt(const QPoint& point) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Placed {
    std::vector<QRect> rects;
    int rows = 0;
  };
  QSize TabSize(int index) const;
  void InitTab(QStyleOptionTab& tab, int index) const;
  Placed Place(int width) const;

  QTabWidget* p_Tabs;
  Placed p_Placed;
};
