// Import From CAD over files as users have them, through the whole road
// without a window: read as the import reads a drawing, every shown line
// picked, checked against what a plan holds and taken into the plan's
// buffer. The reproducers of a drawing far from its origin, a line longer
// than a plan holds and a polyline of 20,000 vertices, and the import's fuzz
// corpus, run here sanitized too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../../../../../core/tests/FuzzCorpus.h"
#include "BracingPlanFixture.h"
#include "CADImportTestFiles.h"
#include "CADImportFuzzInput.h"
#include "VeskBracingImportData.h"
#include "VeskCADImportRules.h"

namespace {

using cad_import_test::CadFiles;
using cad_import_test::Dxf;

std::vector<const TVeskCADEntity*> EveryEntity(TVeskCADImage& image) { return ShownCADEntities(image.drawing()); }

// Drawings as users have them, through the whole road: read, every line
// picked, checked against what a plan holds, into the plan's buffer. A site
// plan 6,000 km out in grid coordinates comes in exactly; a line the plan
// cannot hold is refused naming the file and the line (the reproducer's one
// line to x = 3e9 mm once read as a line "not a whole number").
TEST(CADImportRoad, FarAndLongDrawingsComeInAndOnlyWhatAPlanCannotHoldIsRefused) {
  CadFiles files;
  const struct {
    const char* what;
    QString file;
    QString refusal;  // empty: taken
    int spans;
  } cases[] = {
      {"a 10 m by 5 m corner 6,000 km out",
       files.Write("site.dxf",
                   Dxf(QStringLiteral("0\nLINE\n8\nwalls\n10\n6000000000\n20\n6000000000\n11\n6000010000\n21\n"
                                      "6000000000\n0\nLINE\n8\nwalls\n10\n6000010000\n20\n6000000000\n11\n"
                                      "6000010000\n21\n6000005000\n"))),
       QString(), 2},
      {"the reproducer: one line to x = 3e9 mm", QStringLiteral(ZURI_TEST_DATA_DIR "/cad/coordinate-3e9mm.dxf"),
       QStringLiteral("The drawing file \"coordinate-3e9mm.dxf\" cannot be imported: the line on layer \"0\" runs "
                      "3000000000 mm from (0, 0) to (3000000000, 0) mm, longer than the 2147483647 mm a plan's span "
                      "holds."),
       0},
      // 6e9 miles is 9.66e15 mm, past the 2^53 whole millimetres a double keeps.
      {"a line 6e9 miles out",
       files.Write("miles.dxf",
                   Dxf(QStringLiteral("0\nLINE\n8\n0\n5\n1F\n10\n6000000000\n20\n0\n11\n6000000000\n21\n0.001\n"), 3)),
       QStringLiteral("The drawing file \"miles.dxf\" cannot be imported: the line 1F on layer \"0\" ends at "
                      "(9656064000000000, 0) mm, beyond the 9007199254740992 mm the import holds."),
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TVeskCADImage image(TVeskCADImage::cik_DXF);
    double mm = 0;
    QString message;
    ASSERT_TRUE(ReadCADImportFile(c.file, image, mm, message)) << message.toStdString();
    EXPECT_EQ(CADSegmentsRefusal(EveryEntity(image), mm, c.file).toStdString(), c.refusal.toStdString());
    if (!c.refusal.isEmpty()) continue;
    bracing_test::PlanFixture plan;
    plan.model.UpdateImportData(CADSegmentLines(EveryEntity(image), mm));
    EXPECT_EQ(plan.model.importData()->numberOfSpans(), c.spans);
    EXPECT_EQ(plan.model.importData()->GetNode(3)->exact(), (TPoint3Dd{6000010000, 6000005000, 0}));
  }
}

// The reproducer, made here byte for byte: one polyline of 20,000 vertices
// zigzagging 100 mm along and 1,000 mm across, its 19,999 segments joined
// end to end (by a hash: a search over every node took seconds).
TEST(CADImportRoad, APolylineOfTwentyThousandVerticesComesInJoined) {
  CadFiles files;
  QByteArray dxf = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n20000\n70\n0\n";
  for (int i = 0; i < 20000; ++i)
    dxf += "10\n" + QByteArray::number(100 * i) + "\n20\n" + QByteArray::number(i % 2 * 1000) + "\n";
  dxf += "0\nENDSEC\n0\nEOF\n";
  ASSERT_EQ(dxf.size(), 338955);
  const QString path = files.Write("zigzag.dxf", dxf);
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  double mm = 0;
  QString message;
  ASSERT_TRUE(ReadCADImportFile(path, image, mm, message)) << message.toStdString();
  EXPECT_TRUE(CADSegmentsRefusal(EveryEntity(image), mm, path).isEmpty());
  bracing_test::PlanFixture plan;
  plan.model.UpdateImportData(CADSegmentLines(EveryEntity(image), mm));
  const VeskBracingImportDataClass* b = plan.model.importData();
  ASSERT_EQ(b->numberOfSpans(), 19999);
  EXPECT_EQ(b->numberOfNodes(), 20000);
  EXPECT_EQ(b->GetSpan(10000)->JNode(), b->GetSpan(10001)->INode());
  EXPECT_EQ(b->GetNode(20000)->exact(), (TPoint3Dd{1999900, 1000, 0}));
}

TEST(CADImportRoad, EveryInputOfTheFuzzCorpusIsRefusedByNameOrTakenWhole) {
  bracing_test::RegisterBracingTestClasses();
  // Resolved as text: the tests have no data folder for ".." to pass through.
  const QDir fuzz(QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../fuzz")));
  RunFuzzCorpus(fuzz, "corpus_cad_import", [](const QByteArray& bytes) { cad_import_fuzz::LoadInput(bytes); });
}

}  // namespace
