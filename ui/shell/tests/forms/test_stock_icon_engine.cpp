// The suite window's tool bar and start-up menu icons, read from the common style's pictures
// when drawn, look as the style's own standard icons do where the desktop
// has no icon theme: every size a tool bar or menu asks, normal and disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>

#include "VeskStockIconEngine.h"
#include "WidgetTestApp.h"

namespace {

TEST(StockIconEngine, TheSuitesIconsDrawAsTheStylesOwnWithoutATheme) {
  WidgetTestApp();
  const QString theme = QIcon::themeName();
  QIcon::setThemeName(QString());
  QStyle* style = QApplication::style();
  for (QStyle::StandardPixmap which : {QStyle::SP_FileIcon, QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton,
                                       QStyle::SP_DialogCloseButton, QStyle::SP_DialogHelpButton,
                                       QStyle::SP_DirOpenIcon, QStyle::SP_FileDialogDetailedView,
                                       QStyle::SP_DesktopIcon}) {
    SCOPED_TRACE(int(which));
    const QIcon mine = VeskStandardIcon(style, which);
    const QIcon styles = style->standardIcon(which);
    ASSERT_FALSE(mine.isNull());
    EXPECT_EQ(mine.availableSizes(), styles.availableSizes());
    for (int side : {16, 24, 32, 48})
      for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(mine.actualSize(QSize(side, side), mode), styles.actualSize(QSize(side, side), mode));
        const QImage a = mine.pixmap(QSize(side, side), mode).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage b = styles.pixmap(QSize(side, side), mode).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(a, b);
      }
  }
  QIcon::setThemeName(theme);
}

}  // namespace
