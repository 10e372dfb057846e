/*
 * Draws a stock icon from square pictures of several sizes, reading each one when its size is
 * first asked for. A drawing goes from paint to pixmap, which has SizeFor choose the side, keeps
 * that picture in p_Read, scales it to what actualSize allows and has the application's style
 * derive the disabled or selected look. VeskStandardIcon decides between such an engine and the
 * style's own icon.
 */
#include "VeskStockIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

VeskStockIconEngine::VeskStockIconEngine(std::map<int, QString> files) : p_Files(std::move(files)) {}

int VeskStockIconEngine::SizeFor(const QSize& size) const {
  // The map runs in ascending order, so the first side that fits is the least. With 16, 32 and 128
  // a 24 x 24 request gives 32, and 200 x 200 falls through to 128.
  for (const auto& [side, file] : p_Files)
    if (side >= size.width() && side >= size.height()) return side;
  return p_Files.empty() ? 0 : p_Files.rbegin()->first;
}

QSize VeskStockIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  const int side = SizeFor(size);
  // The size offered never exceeds the chosen side: 128 x 128 for a 200 x 200 request, but 24 x 24
  // for one of 24 x 24, made from the 32 picture.
  return QSize(side, side).boundedTo(size);
}

QList<QSize> VeskStockIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
  QList<QSize> sizes;
  for (const auto& entry : p_Files) sizes << QSize(entry.first, entry.first);
  return sizes;
}

QPixmap VeskStockIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  const int side = SizeFor(size);
  // p_Read keeps the unscaled normal picture by side. Scaling and the mode's look are made anew on
  // each call, on a copy.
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
  // Asks in device pixels: a 16 x 16 rectangle at ratio 2 takes the 32 picture and shows it at 16
  // x 16, centred.
  QPixmap picture = pixmap(rect.size() * ratio, mode, state);
  picture.setDevicePixelRatio(ratio);
  const QSize shown = picture.size() / ratio;
  painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2, (rect.height() - shown.height()) / 2),
                            shown),
                      picture);
}

QIconEngine* VeskStockIconEngine::clone() const { return new VeskStockIconEngine(*this); }

QIcon VeskStandardIcon(const QStyle* style, QStyle::StandardPixmap which) {
  // The common style's pictures of each icon and the sizes it draws them in.
  static const struct {
    QStyle::StandardPixmap which;
    const char* name;
    std::initializer_list<int> sides;
  } kPictures[] = {
      {QStyle::SP_FileIcon, "file", {16, 32, 128}},
      {QStyle::SP_DialogOpenButton, "standardbutton-open", {16, 32, 128}},
      {QStyle::SP_DialogSaveButton, "standardbutton-save", {16, 32, 128}},
      {QStyle::SP_DialogCloseButton, "standardbutton-close", {16, 32, 128}},
      {QStyle::SP_DialogHelpButton, "standardbutton-help", {16, 32, 128}},
      {QStyle::SP_DirOpenIcon, "diropen", {16}},
      {QStyle::SP_FileDialogDetailedView, "viewdetailed", {16, 32, 128}},
      {QStyle::SP_DesktopIcon, "desktop", {16}},
  };
  const auto* picture = std::find_if(std::begin(kPictures), std::end(kPictures),
                                     [which](const auto& p) { return p.which == which; });
  const QString theme = QIcon::themeName();
  const bool ownTheme = !theme.isEmpty() && theme.compare(QStringLiteral("hicolor"), Qt::CaseInsensitive) != 0;
  // The engine serves a listed icon under the Fusion style without a theme of the desktop's own. A
  // null style gives an empty icon.
  if (picture == std::end(kPictures) || ownTheme || !style ||
      style->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
    return style ? style->standardIcon(which) : QIcon();
  std::map<int, QString> files;
  for (int side : picture->sides)
    files[side] =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(QLatin1String(picture->name)).arg(side);
  return QIcon(new VeskStockIconEngine(std::move(files)));
}
