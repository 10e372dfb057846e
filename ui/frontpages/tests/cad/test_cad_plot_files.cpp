// The CAD file editor on HP-GL/2 plots and CGM pictures, from plotutils'
// graph and written by hand (graphics/tests/data/cad): each opens as a
// drawing, is shown and measured; and a drawing saved from the editor in
// each vector format it offers reads back with its lines and texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>

#include "../../../../graphics/tests/VectorFileReadBack.h"
#include "CADEditorTestFixture.h"
#include "CADTestFiles.h"
#include "VeskCADData.h"
#include "VeskCADEditorRules.h"
#include "VeskCADNavigator.h"

namespace {

// Resolved as text: the tests have no data folder for ".." to pass through.
QString PlotFile(const char* name) {
  return QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../graphics/tests/data/cad/") +
                         QString::fromLatin1(name));
}

int Inked(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) n += qGray(image.pixel(x, y)) < 200;
  return n;
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using CADPlotFiles = CADEditorTest;

TEST_F(CADPlotFiles, PlotsAndPicturesOpenAsDrawingsShownAndMeasured) {
  const struct {
    const char* name;
    const char* size;  // the drawing's extent
  } files[] = {{"hand-beam.plt", "200.000 x 100.000 x 0.000"},
               {"hand-beam.cgm", "200.000 x 100.000 x 0.000"},
               {"plotutils-graph.plt", nullptr},
               {"plotutils-graph.cgm", nullptr}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    auto e = Open(PlotFile(f.name));
    EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty()) << VeskHeadlessMessages().errors().join(u'|').toStdString();
    ASSERT_TRUE(e->cadImage());
    EXPECT_TRUE(e->cadImage()->isDrawing());
    EXPECT_TRUE(e->pcTabs->isTabEnabled(1)) << "the structure of a drawing";
    EXPECT_TRUE(e->lblNotDrawn->text().isEmpty());
    if (f.size) EXPECT_EQ(e->lblSize->text(), QString::fromLatin1(f.size));
    EXPECT_GT(Inked(e->navigator->grab().toImage()), 200);
    SaveReviewShot(e.get(), (QByteArray("cad_file_editor_") + QByteArray(f.name).replace('.', '_')).constData());
  }
}

// The plan (four walls, two diagonals on layers of their own) saved in the
// vector formats beside DXF: the metafiles at the screen's size of the
// picture, HP-GL/2 and CGM opened again in the editor.
TEST_F(CADPlotFiles, APlanSavedInEachVectorFormatReadsBack) {
  const QString plan = dir.filePath(QStringLiteral("plan.dxf"));
  WritePlanDxf(plan);
  auto e = Open(plan);
  ASSERT_TRUE(e->cadImage());
  for (CADSaveFormat format :
       {CADSaveFormat::EMF, CADSaveFormat::WMF, CADSaveFormat::HPGL, CADSaveFormat::CGM, CADSaveFormat::SWF}) {
    const CADSaveEntry& entry = *CADSaveEntryOf(format);
    SCOPED_TRACE(entry.description.toStdString());
    VeskHeadlessMessages().clear();
    const QString typed = dir.filePath(QStringLiteral("saved"));
    ASSERT_TRUE(e->SaveTo(typed, entry));
    EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty()) << VeskHeadlessMessages().errors().join(u'|').toStdString();
    const QString file = typed + entry.extensions.first();
    const QByteArray bytes = ReadFile(file);
    if (format == CADSaveFormat::EMF || format == CADSaveFormat::WMF || format == CADSaveFormat::SWF) {
      const vector_readback::Drawn d = format == CADSaveFormat::EMF   ? vector_readback::ReadEmf(bytes)
                                       : format == CADSaveFormat::WMF ? vector_readback::ReadWmf(bytes)
                                                                      : vector_readback::ReadSwf(bytes);
      ASSERT_TRUE(d.ok);
      EXPECT_EQ(d.lines.size(), 6u) << "the walls and the diagonals";
      if (format == CADSaveFormat::EMF) {
        // Its frame: 1920 by 960 pixels at 96 to the inch, in hundredths of
        // a millimetre.
        EXPECT_EQ(vector_readback::I32(bytes, 24), 0);
        EXPECT_NEAR(vector_readback::I32(bytes, 32), 1920 * 2540 / 96, 1);
        EXPECT_NEAR(vector_readback::I32(bytes, 36), 960 * 2540 / 96, 1);
      }
    } else {
      auto again = Open(file);
      ASSERT_TRUE(again->cadImage());
      int lines = 0;
      for (const auto& entity : again->cadImage()->drawing().layouts.front()->Entities) lines += entity->Kind == cek_Polyline;
      EXPECT_EQ(lines, 6);
    }
  }
}

// A plot is drawn a drawing unit to a millimetre (a 12 m wall 12 m of
// paper, once fitted into 5 m without a word); a 30 km road is longer than
// an HP-GL/2 plot holds so, and the save says at what scale it is drawn.
// Opened again, each is as long as it was drawn: the road's plot at 1:2 is
// read at its scale (it read 15 km).
TEST_F(CADPlotFiles, APlotIsSavedAtTheDrawingsScaleOrTheSaveNamesItsScale) {
  const struct {
    const char* what;
    double length;
    CADSaveFormat format;
    const char* note;  // after "<file> was saved. "; none: no message
  } cases[] = {
      {"a 12 m wall as HP-GL/2", 12000, CADSaveFormat::HPGL, nullptr},
      {"a 30 km road as HP-GL/2", 3e7, CADSaveFormat::HPGL,
       "It is drawn at 1:2, a drawing unit to 0.5 mm: at a unit to a millimetre it would be larger than the 26843545 "
       "mm an HP-GL/2 plot holds."},
      {"a 30 km road as CGM", 3e7, CADSaveFormat::CGM, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString plan = dir.filePath(QStringLiteral("long.dxf"));
    WriteTestDxf(plan, {{QStringLiteral("Walls"), 1}}, {{QStringLiteral("Walls"), QLineF(0, 0, c.length, 0)}});
    auto e = Open(plan);
    ASSERT_TRUE(e->cadImage());
    VeskHeadlessMessages().clear();
    const CADSaveEntry& entry = *CADSaveEntryOf(c.format);
    const QString typed = dir.filePath(QStringLiteral("long"));
    ASSERT_TRUE(e->SaveTo(typed, entry));
    const QString file = typed + entry.extensions.first();
    EXPECT_EQ(VeskHeadlessMessages().informations(),
              c.note ? QStringList{file + QStringLiteral(" was saved. ") + QLatin1String(c.note)} : QStringList());
    auto again = Open(file);
    ASSERT_TRUE(again->cadImage());
    const QRectF extents = again->cadImage()->drawing().Extents();
    EXPECT_NEAR(extents.width(), c.length, c.length / 10000);
  }
}

}  // namespace
