// The yardstick of the start-up benchmark: a bare QApplication with an
// empty QMainWindow that ends at its first paint.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {
// The first paint of any part of the window, as the suite measures it.
struct ExitOnPaint : QObject {
  QWidget* window = nullptr;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window)
      QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    return false;
  }
};
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  ExitOnPaint watch;
  watch.window = &window;
  app.installEventFilter(&watch);
  window.resize(1000, 700);
  window.show();
  return app.exec();
}
