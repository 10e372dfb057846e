// Linked into every window test program (the test programs below ui/): a
// modal widget that stands for the event limit of the tests' waits with
// nothing answering it fails the running test, naming the widget's class,
// and is rejected. A watch that missed its dialog once left exec() waiting
// until CTest stopped the shard at its limit, and the output said nothing
// of where.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <QApplication>
#include <QBasicTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimerEvent>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "ZuriTestRun.h"

namespace {

constexpr int kLookEveryMs = 1000;

// The widget's own class, with or without Q_OBJECT.
std::string ClassOf(const QWidget& w) {
  const char* mangled = typeid(w).name();
  int status = -1;
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// Looks at the active modal widget every second; a widget hidden, another
// one on top of it or a new test starts the count again.
class ModalWatchdog : public QObject {
 public:
  explicit ModalWatchdog(QObject* parent) : QObject(parent) { p_Look.start(kLookEveryMs, this); }

 protected:
  void timerEvent(QTimerEvent* e) override {
    if (e->timerId() != p_Look.timerId()) return QObject::timerEvent(e);
    QWidget* modal =
        qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeModalWidget() : nullptr;
    const unsigned long run = zuri_test::CurrentTestRun();
    if (modal != p_Modal || run != p_Run) {
      Watch(modal, run);
      return;
    }
    if (!modal || p_Since.elapsed() < zuri_test::kTestEventLimitMs) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    ADD_FAILURE() << "a modal " << ClassOf(*modal) << " (\"" << modal->windowTitle().toStdString() << "\") stood "
                  << p_Since.elapsed() / 1000 << " s with nothing to answer it"
                  << (test ? std::string(" in ") + test->test_suite_name() + '.' + test->name() : std::string())
                  << "; rejected";
    Watch(nullptr, run);
    // Not reject(): a dialog may ask before it cancels, and that question
    // would stand in its turn with this watch inside it.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->done(QDialog::Rejected);
    else
      modal->close();
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Hide && o == p_Modal) Watch(nullptr, p_Run);
    return false;
  }

 private:
  void Watch(QWidget* modal, unsigned long run) {
    if (p_Modal) p_Modal->removeEventFilter(this);
    p_Modal = modal;
    p_Run = run;
    p_Since.start();
    if (modal) modal->installEventFilter(this);
  }

  QBasicTimer p_Look;
  QPointer<QWidget> p_Modal;
  unsigned long p_Run = 0;
  QElapsedTimer p_Since;
};

// With each application a test makes; from its event loop, where timers run.
void StartModalWatchdog() {
  QCoreApplication* app = QCoreApplication::instance();
  QMetaObject::invokeMethod(app, [app] { new ModalWatchdog(app); }, Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartModalWatchdog)
