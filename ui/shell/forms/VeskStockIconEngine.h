#pragma once
// The common style's own pictures of a standard icon, each size read from
// the style's resources only when it is first drawn. Reading every size
// of the suite window's five tool bar icons, after a search of the icon
// theme's folders, was a tenth of the suite's start before its first paint;
// the start-up menu's six took as long again.
#include <QIcon>
#include <QIconEngine>
#include <QStyle>

#include <map>

class VeskStockIconEngine : public QIconEngine {
 public:
  // The pictures by size: their resource names.
  explicit VeskStockIconEngine(std::map<int, QString> files);
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override;
  QString key() const override { return QStringLiteral("VeskStockIconEngine"); }

 private:
  // The least picture as large as size in both directions, else the largest.
  int SizeFor(const QSize& size) const;
  std::map<int, QString> p_Files;
  std::map<int, QPixmap> p_Read;
};

// The style's standard icon. Without an icon theme of the desktop's own
// (none, or hicolor, which holds applications' icons only) the common
// style's pictures for the suite window's and its start-up menu's icons,
// read when drawn; else the style's, which looks in the theme first.
QIcon VeskStandardIcon(const QStyle* style, QStyle::StandardPixmap which);
