// The yardstick of the start-up benchmark: a bare QApplication with an
// empty QMainWindow that ends at its first paint.
#include <QApplication>
#include <QMainWindow>

#include "../app/ExitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  ExitAfterFirstPaint watch;
  watch.window = &window;
  app.installEventFilter(&watch);
  window.resize(1000, 700);
  window.show();
  return app.exec();
}
