// The yardstick of the start-up benchmark: a bare QApplication with a
// window as plain as a first screen can be, a menu bar with one menu and a
// status bar with a label of text, that ends at its first paint. The text
// matters: a window's first text loads the font database, which any screen
// with words pays for.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "../app/ExitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
  window.statusBar()->addWidget(new QLabel(QStringLiteral("Ready")));
  ExitAfterFirstPaint watch;
  watch.window = &window;
  app.installEventFilter(&watch);
  window.resize(1000, 700);
  window.show();
  return app.exec();
}
