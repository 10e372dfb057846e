#include "VeskStockIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <utility>

VeskStockIconEngine::VeskStockIconEngine(std::map<int, QString> files) : p_Files(std::move(files)) {}

int VeskStockIconEngine::SizeFor(const QSize& size) const {
  for (const auto& [side, file] : p_Files)
    if (side >= size.width() && side >= size.height()) return side;
  return p_Files.empty() ? 0 : p_Files.rbegin()->first;
}

QSize VeskStockIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  const int side = SizeFor(size);
  return QSize(side, side).boundedTo(size);
}

QList<QSize> VeskStockIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
  QList<QSize> sizes;
  for (const auto& entry : p_Files) sizes << QSize(entry.first, entry.first);
  return sizes;
}

QPixmap VeskStockIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  const int side = SizeFor(size);
  auto read = p_Read.find(side);
  if (read == p_Read.end()) read = p_Read.emplace(side, QPixmap(p_Files[side])).first;
  QPixmap picture = read->second;
  if (picture.isNull()) return picture;
  const QSize actual = actualSize(size, mode, state);
  if (picture.size() != actual) picture = picture.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // A disabled or selected icon as the style makes it of the normal one.
  if (mode != QIcon::Normal)
    if (const QStyle* style = QApplication::style()) {
      QStyleOption option;
      option.palette = QGuiApplication::palette();
      picture = style->generatedIconPixmap(mode, picture, &option);
    }
  return picture;
}

void VeskStockIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  QPixmap picture = pixmap(rect.size() * ratio, mode, state);
  picture.setDevicePixelRatio(ratio);
  const QSize shown = picture.size() / ratio;
  painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2, (rect.height() - shown.height()) / 2),
                            shown),
                      picture);
}

QIconEngine* VeskStockIconEngine::clone() const { return new VeskStockIconEngine(*this); }

QIcon VeskStandardIcon(const QStyle* style, QStyle::StandardPixmap which) {
  const char* name = nullptr;
  switch (which) {
    case QStyle::SP_FileIcon: name = "file"; break;
    case QStyle::SP_DialogOpenButton: name = "standardbutton-open"; break;
    case QStyle::SP_DialogSaveButton: name = "standardbutton-save"; break;
    case QStyle::SP_DialogCloseButton: name = "standardbutton-close"; break;
    case QStyle::SP_DialogHelpButton: name = "standardbutton-help"; break;
    default: break;
  }
  const QString theme = QIcon::themeName();
  const bool ownTheme = !theme.isEmpty() && theme.compare(QStringLiteral("hicolor"), Qt::CaseInsensitive) != 0;
  if (!name || ownTheme || !style || style->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
    return style ? style->standardIcon(which) : QIcon();
  std::map<int, QString> files;
  for (int side : {16, 32, 128})
    files[side] = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(QLatin1String(name)).arg(side);
  return QIcon(new VeskStockIconEngine(std::move(files)));
}
