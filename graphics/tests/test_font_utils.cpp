#include <gtest/gtest.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "VeskFontUtils.h"

namespace {

std::string S(const QString& s) { return s.toStdString(); }
QString Q(const char* s) { return QString::fromUtf8(s); }

QGuiApplication* FontUtilsGuiApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;  // a non-GUI application exists
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "graphics_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

// In a process of its own (the test run again), which no earlier test has
// given an application object.
TEST(FontUtils, FontsWithoutGuiApplication) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool alone = !QCoreApplication::instance();
        const bool kept = ValidFontName(Q("Some Saved Font")) == Q("Some Saved Font");
        const bool notTrueType = !IsTrueTypeFont(QFont(Q("Some Saved Font")));
        std::exit(alone && kept && notTrueType ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(FontUtils, Fonts) {
  if (!FontUtilsGuiApplication()) GTEST_SKIP() << "a non-GUI application object exists";
  EXPECT_EQ(S(ValidFontName(Q("No Such Font 8f3a"))), "Arial");
  EXPECT_EQ(S(ValidFontName(Q(""))), "Arial");
  EXPECT_FALSE(IsTrueTypeFont(QFont(Q("No Such Font 8f3a"))));

  const QStringList families = QFontDatabase::families();
  if (families.isEmpty()) GTEST_SKIP() << "no fonts installed";
  for (const QString& family : families) {
    SCOPED_TRACE(S(family));
    EXPECT_EQ(ValidFontName(family), family);
    // Case of A to Z does not matter; the name is answered as given.
    QString other = family;
    for (QChar& c : other) {
      const char16_t u = c.unicode();
      if (u >= u'a' && u <= u'z') c = QChar(char16_t(u - 32));
      else if (u >= u'A' && u <= u'Z') c = QChar(char16_t(u + 32));
    }
    EXPECT_EQ(ValidFontName(other), other);
    EXPECT_EQ(IsTrueTypeFont(QFont(family)), QFontDatabase::isSmoothlyScalable(family));
  }
}


}  // namespace
