#pragma once
// The QApplication of the widget tests, created on first use (the offscreen
// platform on a 1280 x 1024 screen unless the environment names another) and
// kept for the process.
#include <QApplication>
#include <QPixmap>
#include <QWidget>

inline QApplication* WidgetTestApp() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app;
  // The test main's 1280 x 1024 offscreen screen (cmake/ZuriTestMain.cpp).
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("ZURI_TEST_SCREEN") ? qgetenv("ZURI_TEST_SCREEN") : "offscreen");
  static int argc = 1;
  static char name[] = "ui_shell_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return app;
}

// Screenshots for a person to look at, when ZURI_SCREENSHOT_DIR names a folder.
inline void SaveReviewShot(QWidget* w, const char* name) {
  const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
  if (!dir.isEmpty()) w->grab().save(dir + u'/' + QLatin1String(name) + QStringLiteral(".png"));
}
