// The CAD file editor on drawings sent to a user that cost more to draw
// than they weigh in the file, as the CAD reader's fuzz corpus keeps them:
// a 240-letter text met 1,999,000 times (it took 53 s to open and 57 s a
// redraw, the window dead meanwhile), one fill of 1,000 by 1,000 met 700,000
// times, a layer name longer than dxflib's line and an ellipse whose minor
// axis is past the drawing's range. Each is refused with the file's name and
// why, the file as it was. Run sanitized too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CADEditorTestFixture.h"

namespace {

QByteArray Bytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(CADEditorTest, DrawingsThatCostTooMuchToDrawOrAreDamagedAreRefusedByNameAndWhy) {
  const QString corpus = QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../fuzz/corpus_cad/"));
  const struct {
    const char* file;
    const char* why;
  } cases[] = {
      {"text-240-letters-met-1999000-times.dxf",
       "cannot be read: its blocks and viewports would draw more than 4000000 entities and points, a text counting its "
       "letters and a line or a fill its size in the drawing."},
      {"fill-met-700000-times.dxf", "cannot be read: its blocks and viewports would draw more than 4000000"},
      {"layer-name-200000-letters.dxf",
       "cannot be read: it is damaged: line 8 is longer than the 1021 characters a line of a DXF file holds."},
      {"ellipse-ratio-1e10.dxf", "cannot be read: it holds a number out of range (1e+11)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const QString file = corpus + u'/' + QLatin1String(c.file);
    const QByteArray before = Bytes(file);
    ASSERT_FALSE(before.isEmpty());
    VeskHeadlessMessages().clear();
    auto e = Open(file);
    ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
    const QString told = VeskHeadlessMessages().errors().front();
    EXPECT_TRUE(told.contains(QStringLiteral("\"%1\"").arg(file))) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String(c.why))) << told.toStdString();
    EXPECT_FALSE(e->cadImage());
    EXPECT_EQ(Bytes(file), before);
  }
}

}  // namespace
