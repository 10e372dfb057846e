// The main of every test executable: GoogleTest's own, except that Qt's
// warnings of a painter misused (a device painted by two painters, a call
// on a painter that is not active) fail the test that caused them. Qt only
// prints them and draws nothing, so a test could pass on an empty picture.
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler g_QtHandlerBefore = nullptr;

bool PainterMisused(QtMsgType type, const QString& message) {
  return type == QtWarningMsg &&
         (message.startsWith(QLatin1String("QPainter::")) ||
          message.startsWith(QLatin1String("QPaintDevice: Cannot destroy paint device that is being painted")));
}

// The failure carries Qt's text; it is not printed a second time.
void FailOnPainterMisuse(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (PainterMisused(type, message))
    ADD_FAILURE() << "Qt warned of a misused painter: " << message.toStdString();
  else if (g_QtHandlerBefore)
    g_QtHandlerBefore(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  g_QtHandlerBefore = qInstallMessageHandler(FailOnPainterMisuse);
  const int result = RUN_ALL_TESTS();
  // What is printed while the process ends no longer belongs to a test.
  qInstallMessageHandler(g_QtHandlerBefore);
  return result;
}
