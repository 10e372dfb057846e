// The yardstick of the start-up benchmark: a bare QApplication with an
// empty QMainWindow that ends at its first paint.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {
// The first paint of any part of the window, as the suite measures it: the
// moment it is done is printed, then the program ends.
struct ExitOnPaint : QObject {
  QWidget* window = nullptr;
  bool painted = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!painted && e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window) {
      painted = true;
      QTimer::singleShot(0, qApp, [] {
        const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::system_clock::now().time_since_epoch()).count();
        std::printf("first paint %lld\n", now);
        std::fflush(stdout);
        QApplication::exit(0);
      });
    }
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
