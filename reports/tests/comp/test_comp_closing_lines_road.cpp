// Marks made on the job road over the default libraries read from disk,
// saved and opened by a new process of the test program, printed to PDF
// and read back: each named line is worked again from the numbers printed
// on it (never from the engine) and must give the number it prints, every
// factor printed is the one its result used, and equal values print alike.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "../../../beamcolumn/tests/support/CompTestJob.h"
#include "../../../beamcolumn/tests/support/FreeEndWorking.h"
#include "CompJobRoadFixture.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskTimberLamination.h"
#include "VeskTimberMaterialCollection.h"
#include "WorkedChecks.h"

using namespace reports_test;

namespace {

// The places a printed number has.
int PlacesOf(const QString& number) {
  const qsizetype point = number.indexOf(QLatin1Char('.'));
  return point < 0 ? 0 : int(number.size() - point - 1);
}

// Whether a value worked from printed numbers reads as the printed result:
// within half a unit of its last place.
bool Reads(double worked, const QString& printed) {
  return std::fabs(worked - printed.toDouble()) <= 0.5 * std::pow(10.0, -PlacesOf(printed)) * (1 + 1e-6) + 1e-9;
}

// The first capture of the pattern in the text; empty when it is not there.
QString Capture(const QString& text, const QString& pattern, int group = 1) {
  const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
  return m.hasMatch() ? m.captured(group) : QString();
}

// From the first line holding start to the first "Stress ratio" line after it.
QString BlockFrom(const QString& text, const QString& start) {
  const qsizetype at = text.indexOf(start);
  if (at < 0) return QString();
  const qsizetype verdict = text.indexOf(QStringLiteral("Stress ratio"), at);
  const qsizetype end = verdict < 0 ? text.size() : text.indexOf(QLatin1Char('\n'), verdict);
  return text.mid(at, (end < 0 ? text.size() : end) - at);
}

const QString kNumber = QStringLiteral("(-?\\d+(?:\\.\\d+)?)");

class ClosingLinesRoad : public JobRoadPrintFixture {
 protected:
  // The timber column of the end-grain and k12 faults: 90 x 45 MGP10 over
  // 2700, 6 kN of axial load in G and in Q.
  void AddTimberColumn() {
    VeskCompMemberClass* c = AddTimberMark(QStringLiteral("C1"), QStringLiteral("2700"), QStringLiteral("MGP Pine"),
                                           QStringLiteral("MGP10"), 90, 45);
    c->setIsColumn(true);
    concrete_beam_build::AddMemberLoad(*c, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("6"), QStringLiteral("0"));
    concrete_beam_build::AddMemberLoad(*c, QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("6"), QStringLiteral("0"));
  }
};

// The column's end grain bears its axial load: the check is bearing
// parallel to the grain (AS 1720.1 Cl 3.2.6) on f'l, 30 MPa for MGP10 (not
// f'c 18), phi 0.9 of compression, not the 0.85 of bearing across the
// grain, k of joints 0.57, k4 = k6 = 1 and no k7, which the standard does
// not apply to end grain. DL: Design k = 0.9 x 0.57 = 0.513, Fl = 0.513 x
// 30 = 15.39 MPa, phi N = 15.39 x 90 x 45 / 1000 = 62.3 kN and 1.35 x 6 =
// 8.10 / 62.3 = 0.13. The block names the direction, phi, k and strength it
// took, and each line gives its own result.
TEST_F(ClosingLinesRoad, AColumnsEndGrainBearingNamesTheCheckItMade) {
  if (!InNewProcess()) AddTimberColumn();
  QMap<QString, QString> told;
  const PdfPages pdf = PagesInNewProcess({rt_CompAllCalculation}, &told);
  if (InNewProcess()) return;
  ASSERT_EQ(told.value(QStringLiteral("designed C1")), QStringLiteral("1"));
  for (const char* heading : {"DL", "DL+BC2"}) {
    SCOPED_TRACE(heading);
    const QString page = worked_checks::CombinationPages(pdf, QStringLiteral("C1"), QLatin1String(heading));
    const QString block = BlockFrom(page, QStringLiteral("Support bearing check"));
    ASSERT_FALSE(block.isEmpty()) << page.toStdString();
    EXPECT_TRUE(block.contains(QStringLiteral("Check bearing (load applied Parallel to Grain)"))) << block.toStdString();
    EXPECT_FALSE(block.contains(QStringLiteral("Perp to Grain"))) << block.toStdString();
    const QString phi = Capture(block, QStringLiteral("Cap Fact \u00D8 = ") + kNumber);
    const QString k = Capture(block, QStringLiteral("Design k = ") + kNumber);
    EXPECT_EQ(phi, QStringLiteral("0.90")) << block.toStdString();
    // Design k is phi times the factors listed: k1 of joints 0.57 and k4,
    // k6 of 1 (the column beside it may list its own factors too), no k7.
    const QString k1 = Capture(block, QStringLiteral("k 1 = ") + kNumber);
    EXPECT_EQ(k1, QStringLiteral("0.57")) << block.toStdString();
    for (const char* unit : {"k 4 = 1.00", "k 6 = 1.00"})
      EXPECT_TRUE(block.contains(QLatin1String(unit))) << unit << "\n" << block.toStdString();
    EXPECT_FALSE(block.contains(QStringLiteral("k 7"))) << block.toStdString();
    EXPECT_TRUE(Reads(phi.toDouble() * k1.toDouble(), k)) << k.toStdString() << "\n" << block.toStdString();
    EXPECT_EQ(k, QStringLiteral("0.513")) << block.toStdString();
    // F'l, then Fl = k x F'l, phi N = Fl x A / 1000, the reaction over it.
    const QString fc = Capture(block, QStringLiteral("F' ?l = ") + kNumber + QStringLiteral(" MPa"));
    EXPECT_EQ(fc, QStringLiteral("30")) << block.toStdString();
    const QRegularExpressionMatch stress = QRegularExpression(QStringLiteral("F ?l = Design k x F'l = ") + kNumber +
                                                              QStringLiteral(" x ") + kNumber + QStringLiteral(" = ") + kNumber)
                                               .match(block);
    ASSERT_TRUE(stress.hasMatch()) << block.toStdString();
    EXPECT_EQ(stress.captured(1), k);
    EXPECT_EQ(stress.captured(2), fc);
    EXPECT_TRUE(Reads(k.toDouble() * fc.toDouble(), stress.captured(3))) << block.toStdString();
    const QRegularExpressionMatch force =
        QRegularExpression(QStringLiteral("= Fl x A = ") + kNumber + QStringLiteral(" x ") + kNumber + QStringLiteral("/1000 = ") +
                           kNumber + QStringLiteral(" kN"))
            .match(block);
    ASSERT_TRUE(force.hasMatch()) << block.toStdString();
    EXPECT_EQ(force.captured(1), stress.captured(3));
    EXPECT_EQ(force.captured(2), QStringLiteral("4050"));
    EXPECT_TRUE(Reads(force.captured(1).toDouble() * 4050 / 1000, force.captured(3))) << block.toStdString();
    EXPECT_NEAR(force.captured(3).toDouble(), 0.9 * 0.57 * 30 * 4050 / 1000, 0.05);
    const QRegularExpressionMatch ratio = QRegularExpression(QStringLiteral("Reaction / \u03C6N = ") + kNumber +
                                                             QStringLiteral(" / ") + kNumber + QStringLiteral(" = ") + kNumber)
                                              .match(block);
    ASSERT_TRUE(ratio.hasMatch()) << block.toStdString();
    EXPECT_EQ(ratio.captured(2), force.captured(3));
    EXPECT_TRUE(Reads(ratio.captured(1).toDouble() / ratio.captured(2).toDouble(), ratio.captured(3))) << block.toStdString();
    EXPECT_TRUE(block.contains(QStringLiteral("Stress ratio = ") + ratio.captured(3))) << block.toStdString();
    EXPECT_EQ(worked_checks::closing_lines::Unclosed(block), QStringList());
  }
}

// Every block of the text that opens with start, each to its verdict line.
QStringList BlocksFrom(const QString& text, const QString& start) {
  QStringList blocks;
  for (qsizetype at = text.indexOf(start); at >= 0; at = text.indexOf(start, at + 1)) blocks << BlockFrom(text.mid(at), start);
  return blocks;
}

// A column's foot bears on its whole end grain about either axis (AS 1720.1
// Cl 3.2.6): the X-X page and the Y-Y page work the same area and ratio.
// Design k = 0.9 x 0.57 = 0.513, Fl = 0.513 x 30 = 15.39 MPa under 1.35G
// (on f'c 18 it would be 9.234).
//   C1, 90 x 45 over 2700, 6 kN G: 4050 mm2, phi N = 15.39 x 4050 / 1000 =
//   62.3 kN, 8.10 / 62.3 = 0.13 (on f'c 0.22; about Y-Y 45 x 45 = 2025 mm2
//   gave 0.43).
//   P1, 190 x 45 over 600, 20 kN G: 8550 mm2, phi N = 131.6 kN, 27.0 /
//   131.6 = 0.21 (on f'c 0.34), adopted (about Y-Y 2025 mm2 gave 1.44, a
//   false failure).
TEST_F(ClosingLinesRoad, AColumnsEndGrainIsItsWholeSectionAboutEitherAxis) {
  struct Case {
    const char* mark;
    int depth, height;
    const char* G;
    const char* area;
    const char* ratio;
    const char* verdict;  // the mark's, when it passes every check
  };
  const Case cases[] = {{"C1", 90, 2700, "6", "4050", "0.13", nullptr},
                        {"P1", 190, 600, "20", "8550", "0.21", "ADOPT : 190x45 MGP10 MGP Pine for P1"}};
  if (!InNewProcess())
    for (const Case& c : cases) {
      VeskCompMemberClass* m = AddTimberMark(QLatin1String(c.mark), QString::number(c.height), QStringLiteral("MGP Pine"),
                                             QStringLiteral("MGP10"), c.depth, 45);
      m->setIsColumn(true);
      concrete_beam_build::AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("A"), QLatin1String(c.G), QStringLiteral("0"));
    }
  QMap<QString, QString> told;
  const PdfPages pdf = PagesInNewProcess({rt_CompCalculation, rt_CompAllCalculation}, &told);
  if (InNewProcess()) return;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    ASSERT_EQ(told.value(QStringLiteral("designed ") + QLatin1String(c.mark)), QStringLiteral("1"));
    const QString page = worked_checks::CombinationPages(pdf, QLatin1String(c.mark), QStringLiteral("DL"));
    const QStringList blocks = BlocksFrom(page, QStringLiteral("Support bearing check"));
    // The X-X page and the Y-Y page.
    ASSERT_EQ(blocks.size(), 2) << page.toStdString();
    for (const QString& block : blocks) {
      EXPECT_TRUE(block.contains(QStringLiteral("Bearing area = ") + QLatin1String(c.area) + QStringLiteral(" mm2")))
          << block.toStdString();
      EXPECT_TRUE(block.contains(QStringLiteral("Stress ratio = ") + QLatin1String(c.ratio) + QStringLiteral(" < 1.00 OK")))
          << block.toStdString();
      EXPECT_EQ(worked_checks::closing_lines::Unclosed(block), QStringList());
    }
    const QString mark = worked_checks::MarkText(pdf, QLatin1String(c.mark));
    if (c.verdict) EXPECT_TRUE(mark.contains(QLatin1String(c.verdict))) << mark.toStdString();
    EXPECT_FALSE(mark.contains(QStringLiteral("Support Bearing about Y-Y"))) << mark.toStdString();
  }
}

// The same 190 x 45 post's pages as printed: the caption over each load
// diagram ("DL about the Y-Y Axis") stands clear of the axial force's text,
// turned along the column above its top, and of every other text there.
TEST_F(ClosingLinesRoad, AColumnsCaptionIsClearOfItsTurnedLoadText) {
  if (!InNewProcess()) {
    VeskCompMemberClass* m = AddTimberMark(QStringLiteral("P1"), QStringLiteral("600"), QStringLiteral("MGP Pine"),
                                           QStringLiteral("MGP10"), 190, 45);
    m->setIsColumn(true);
    concrete_beam_build::AddMemberLoad(*m, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("20"), QStringLiteral("0"));
  }
  const PdfPages pdf = PagesInNewProcess({rt_CompCalculation, rt_CompCriticalCalculation});
  if (InNewProcess()) return;
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(NewProcessPdfPath());
  ASSERT_TRUE(doc);
  int captions = 0;
  for (int i = 0; i < doc->numPages(); ++i) {
    const std::vector<std::unique_ptr<Poppler::TextBox>> words = doc->page(i)->textList();
    // The caption's words: its heading, then "about the X-X Axis" or "Y-Y".
    QList<QRectF> caption;
    for (size_t w = 0; w + 3 < words.size(); ++w)
      if (words[w]->text() == QStringLiteral("about") && words[w + 1]->text() == QStringLiteral("the") &&
          words[w + 3]->text() == QStringLiteral("Axis")) {
        for (size_t k = w > 0 ? w - 1 : w; k <= w + 3; ++k) caption << words[k]->boundingBox();
        ++captions;
      }
    for (const QRectF& c : caption)
      for (const std::unique_ptr<Poppler::TextBox>& other : words) {
        const QRectF b = other->boundingBox();
        if (caption.contains(b)) continue;
        EXPECT_FALSE(c.intersects(b)) << "page " << i + 1 << ": the caption over \"" << other->text().toStdString() << "\"";
      }
  }
  // The summary's and the critical page's diagrams, about both axes.
  EXPECT_GE(captions, 4) << pdf.texts.join(QString()).toStdString();
}

// A 391 x 82 GL18 beam over 3600 taken from a frame whose node 3 (the
// beam's far end) settles 2.0 mm under DEAD, 2.0 kN/m on it: its deflection
// is its own plus the chord between its nodes, times the frame's creep
// factor on combination 1, against the lesser of 12.5 mm and 3600/300 = 12
// mm. Its own at x: w x (L^3 - 2 L x^2 + x^3) / (24 E I) x j2 2 (a
// permanent load), 0.41 x 2 = 0.82 mm at 2700 (E I = 18500 x 408.5e6).
//   Creep 2.00: at 3600, 0 + 2.0 x 2.00 = 4.0 mm, 0.33 (at 2700 0.8 + 3.0).
//   Creep 1.00: at 2700, 0.8 + 1.5 x 1.00 = 2.3 mm, 0.19 (at 3600 2.0).
// The deflection block works that sum where it said "No deflection at this
// location".
TEST_F(ClosingLinesRoad, AFrameBeamWorksTheDeflectionItsNodesMovingGaveIt) {
  struct Case {
    const char* frame;
    double creep;
    const char* at;
    const char* nodes;
    const char* ratio;
  };
  const Case cases[] = {{"P1", 2, "3600", "2.0 x 2.00 = 4.0", ":(4.0/12) = 0.33"},
                        {"P2", 1, "2700", "1.5 x 1.00 = 1.5", ":(2.3/12) = 0.19"}};
  if (!InNewProcess())
    for (const Case& c : cases)
      ASSERT_TRUE(AddFrameBeam(QLatin1String(c.frame), QLatin1String(c.frame) + QStringLiteral("B1"), -2.0, c.creep));
  const PdfPages pdf = PagesInNewProcess({rt_CompCriticalCalculation});
  if (InNewProcess()) return;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    const QString page = worked_checks::CombinationPages(pdf, QLatin1String(c.frame) + QStringLiteral(" (Case 0)"),
                                                         QStringLiteral("DL"));
    QString block;
    for (const worked_checks::Block& b : worked_checks::Blocks(page))
      if (b.kinds.contains(QStringLiteral("Deflection"))) block += b.text;
    ASSERT_FALSE(block.isEmpty()) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("No deflection at this location"))) << page.toStdString();
    EXPECT_TRUE(block.contains(QRegularExpression(QStringLiteral("Nodes :\\s+") + QLatin1String(c.nodes))))
        << block.toStdString();
    EXPECT_TRUE(block.contains(QStringLiteral("Critical location at ") + QLatin1String(c.at) + QStringLiteral("mm")))
        << block.toStdString();
    EXPECT_TRUE(block.contains(QLatin1String(c.ratio))) << block.toStdString();
    EXPECT_EQ(worked_checks::closing_lines::Unclosed(block), QStringList());
  }
}

// A 140 x 45 MGP10 column 2700 high under 8 kN of G and 5 kN of Q at 50 mm
// eccentricity, its foot on the default bearing. DL+BC2: N* = 1.2 x 8 +
// 1.5 x 5 = 17.1 kN, M* = 17.1 x 0.050 = 0.855 kNm about x; k1 0.57, phi
// 0.9: Mx = 0.9 x 0.57 x 17 x 147.0e3 / 1e6 = 1.282 kNm (k12 1), Ncx =
// 0.9 x 0.57 x 0.5743 x 18 x 6300 / 1000 = 33.4 kN (S3 = 2700/140 = 19.29,
// rho_c 0.96), Ncy = 0.9 x 0.57 x 0.06028 x 18 x 6300 / 1000 = 3.507 kN
// (S4 = 2700/45 = 60: 200 / 57.6^2). AS 1720.1 Eq 3.5(2): 0.855/1.282 +
// 17.1/3.507 = 0.667 + 4.876 = 5.54, a buckling failure of the member; Eq
// 3.5(1): 0.667^2 + 17.1/33.4 = 0.445 + 0.512 = 0.96. About y no moment
// acts: its block says so and prints no ratio of 0.00 beside 17.1 kN.
TEST_F(ClosingLinesRoad, ATimberColumnsCombinedBlocksCloseFromTheirPrintedNumbers) {
  if (!InNewProcess()) {
    VeskCompMemberClass* c = AddTimberMark(QStringLiteral("E1"), QStringLiteral("2700"), QStringLiteral("MGP Pine"),
                                           QStringLiteral("MGP10"), 140, 45);
    c->setIsColumn(true);
    concrete_beam_build::AddMemberLoad(*c, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("8@50"), QStringLiteral("0"));
    concrete_beam_build::AddMemberLoad(*c, QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("5@50"), QStringLiteral("0"));
  }
  const PdfPages pdf = PagesInNewProcess({rt_CompAllCalculation});
  if (InNewProcess()) return;
  const QString page = worked_checks::CombinationPages(pdf, QStringLiteral("E1"), QStringLiteral("DL+BC2"));
  QStringList blocks;
  for (const worked_checks::Block& b : worked_checks::Blocks(page))
    if (b.kinds.contains(QStringLiteral("Axial & Bending"))) blocks << b.text;
  // The X-X page's and the Y-Y page's.
  ASSERT_EQ(blocks.size(), 2) << page.toStdString();
  const QString &x = blocks[0], &y = blocks[1];
  for (const char* line : {"Applied axial force, N * c = 17.1 kN", "M* x = 0.855 kN.m", "Mx = 1.282 kN.m", "Ncx = 33.4 kN",
                           "Ncy = 3.507 kN", "= 0.855/1.282 + 17.1/3.507 = 0.667 + 4.876 = 5.54",
                           "Stress ratio = 5.54 > 1.00 Failed member capacity", "= (0.855/1.282)2 + 17.1/33.4 = 0.445 + 0.512 = 0.96",
                           "Stress ratio = 0.96 < 1.00 OK"})
    EXPECT_TRUE(x.contains(QLatin1String(line))) << line << "\n" << x.toStdString();
  EXPECT_EQ(worked_checks::closing_lines::Unclosed(x), QStringList());
  EXPECT_TRUE(y.contains(QStringLiteral("No moment at this location"))) << y.toStdString();
  EXPECT_TRUE(y.contains(QStringLiteral("Applied axial force, N * c = 17.1 kN"))) << y.toStdString();
  for (const char* absent : {"= 0.00", "Negligible"}) EXPECT_FALSE(y.contains(QLatin1String(absent))) << y.toStdString();
}

// The same column's compression capacity: k12 about x is 0.2411 (S3 = 2700 /
// 90 = 30, rho_c 0.96; AS 1720.1 Cl 3.3.3), and 0.57 x 0.2411 x 0.9 x 18 x
// 4050 / 1000 = 9.02 kN, where the factors to two places gave 8.98. The line
// closes with the factors it prints, which print alike beside it.
TEST_F(ClosingLinesRoad, AColumnsCapacityLineClosesWithTheFactorsItPrints) {
  if (!InNewProcess()) AddTimberColumn();
  const PdfPages pdf = PagesInNewProcess({rt_CompAllCalculation});
  if (InNewProcess()) return;
  const QString page = worked_checks::CombinationPages(pdf, QStringLiteral("C1"), QStringLiteral("DL"));
  static const QRegularExpression capacity(QStringLiteral("Now, ") + kNumber + QStringLiteral(" \\* ") + kNumber +
                                           QStringLiteral(" \\* ") + kNumber + QStringLiteral(" \\* ") + kNumber +
                                           QStringLiteral(" \\* ") + kNumber + QStringLiteral("/1000 => ") + kNumber);
  QRegularExpressionMatchIterator it = capacity.globalMatch(page);
  int lines = 0;
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    ++lines;
    double product = 1;
    for (int i = 1; i <= 4; ++i) product *= m.captured(i).toDouble();
    EXPECT_TRUE(Reads(product * m.captured(5).toDouble() / 1000, m.captured(6))) << m.captured(0).toStdString();
    // k12 prints alike in the list, on its own line and in the product.
    const QString k12 = m.captured(2);
    EXPECT_TRUE(page.contains(QStringLiteral("=> k12x = ") + k12) || page.contains(QStringLiteral("=> k12y = ") + k12))
        << k12.toStdString() << "\n" << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("12x = ") + k12) || page.contains(QStringLiteral("12y = ") + k12))
        << page.toStdString();
  }
  // Both axes, each on the page of each axis.
  EXPECT_GE(lines, 2) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("Now, 0.57 * 0.2411 * 0.90 * 18.00 * 4050/1000 => 9.02 kN"))) << page.toStdString();
  // A buckling capacity fails the member, as steel's does.
  EXPECT_TRUE(page.contains(QStringLiteral("Failed member capacity"))) << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("Failed section capacity"))) << page.toStdString();
}

// A 190 x 45 MGP10 beam over 4800, held at its supports only, under G 1.0
// and Q 1.0 kN/m: its moment capacity is cut by k12 = 1.5 - 0.05 x 0.75 x
// 24.74 = 0.57 (AS 1720.1 Cl 3.2.4), so it fails by lateral buckling: the
// member, not the section.
TEST_F(ClosingLinesRoad, ABeamFailingByItsStabilityFactorFailsItsMember) {
  if (!InNewProcess()) {
    VeskCompMemberClass* b = AddTimberMark(QStringLiteral("B1"), QStringLiteral("4800"), QStringLiteral("MGP Pine"),
                                           QStringLiteral("MGP10"), 190, 45);
    concrete_beam_build::AddMemberLoad(*b, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("1.0"));
    concrete_beam_build::AddMemberLoad(*b, QStringLiteral("2"), QStringLiteral("U"), QStringLiteral("1.0"));
  }
  const PdfPages pdf = PagesInNewProcess({rt_CompCriticalCalculation});
  if (InNewProcess()) return;
  const QString page = worked_checks::CombinationPages(pdf, QStringLiteral("B1"), QStringLiteral("DL+BC2"));
  const QString block = BlockFrom(page, QStringLiteral("Considering member stability"));
  ASSERT_FALSE(block.isEmpty()) << page.toStdString();
  const QString k12 = Capture(block, QStringLiteral("k12bend = \\(1.5-0.05\\*") + kNumber + QStringLiteral("\\*") + kNumber +
                                         QStringLiteral("\\) = ") + kNumber,
                              3);
  ASSERT_FALSE(k12.isEmpty()) << block.toStdString();
  EXPECT_LT(k12.toDouble(), 1.0);
  EXPECT_TRUE(block.contains(QRegularExpression(QStringLiteral("Stress ratio = \\d+\\.\\d+ > 1.00 Failed member capacity"))))
      << block.toStdString();
  EXPECT_FALSE(block.contains(QStringLiteral("Failed section capacity"))) << block.toStdString();
  EXPECT_EQ(worked_checks::closing_lines::Unclosed(block), QStringList());
}

// Two 190 x 45 MGP10 nailed together over 2400, G 3.0 and Q 1.1 kN/m: their
// compression edge held at 2400 buckles over 2400 x 1.8 = 4320 (the nailed
// lamination factor, AS 1720.1 Cl 3.2.3.2), b = 90: S1 = 1.25 x (190/90) x
// (4320/190)^0.5 = 12.58. The page names the factor and the length taken,
// and S1 follows from the numbers it prints.
TEST_F(ClosingLinesRoad, ATwoPieceMembersS1NamesTheLengthItTakes) {
  if (!InNewProcess()) {
    VeskCompMemberClass* l = AddTimberMark(QStringLiteral("L1"), QStringLiteral("2400"), QStringLiteral("MGP Pine"),
                                           QStringLiteral("MGP10"), 190, 45);
    MemberSpanTimberDataClass* t = l->materialData()->timberData();
    t->setNumberOf(2);
    t->setLamination(made->materialLibraries()->timberCollection()->GetLaminationByType(lt_Nailed));
    t->FixUp();
    concrete_beam_build::AddMemberLoad(*l, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("3.0"));
    concrete_beam_build::AddMemberLoad(*l, QStringLiteral("2"), QStringLiteral("U"), QStringLiteral("1.1"));
  }
  const PdfPages pdf = PagesInNewProcess({rt_CompAllCalculation});
  if (InNewProcess()) return;
  const QString text = pdf.texts.join(QString());
  const QRegularExpressionMatch length =
      QRegularExpression(QStringLiteral("L ?ay = ") + kNumber + QStringLiteral(" x ") + kNumber +
                         QStringLiteral(" \\(lamination factor nailed\\) = ") + kNumber + QStringLiteral(" mm, b = ") + kNumber)
          .match(text);
  ASSERT_TRUE(length.hasMatch()) << text.toStdString();
  EXPECT_EQ(length.captured(1), QStringLiteral("2400"));
  EXPECT_EQ(length.captured(2), QStringLiteral("1.8"));
  EXPECT_TRUE(Reads(length.captured(1).toDouble() * length.captured(2).toDouble(), length.captured(3)));
  const QRegularExpressionMatch s1 =
      QRegularExpression(QStringLiteral("= 1.25 x \\(") + kNumber + QStringLiteral("/") + kNumber + QStringLiteral("\\) x \\(") +
                         kNumber + QStringLiteral("/") + kNumber + QStringLiteral("\\) ?0.5 = ") + kNumber)
          .match(text);
  ASSERT_TRUE(s1.hasMatch()) << text.toStdString();
  EXPECT_EQ(s1.captured(2), length.captured(4));
  EXPECT_EQ(s1.captured(3), length.captured(3));
  const double worked = 1.25 * (s1.captured(1).toDouble() / s1.captured(2).toDouble()) *
                        std::sqrt(s1.captured(3).toDouble() / s1.captured(4).toDouble());
  EXPECT_TRUE(Reads(worked, s1.captured(5))) << worked << "\n" << text.toStdString();
  EXPECT_EQ(s1.captured(5), QStringLiteral("12.58"));
}

// A 310UB40.4 cantilever of 2700 with 21.3 kN at its tip (G): 21.3e3 x
// 2700^3 / (3 x 200000 x 86.4e6) = 8.09 mm against the default cantilever
// limit of 12.5 mm, printed as set, never "12": 8.09 / 12.5 = 0.65 (8.1 / 12
// would be 0.68). The summary gives the same limit.
TEST_F(ClosingLinesRoad, ACantileversLimitPrintsAsItIsSet) {
  if (!InNewProcess()) AddCantilever(QStringLiteral("C1"), 21.3);
  const PdfPages pdf = PagesInNewProcess({rt_CompCalculation, rt_CompAllCalculation});
  if (InNewProcess()) return;
  const QString text = pdf.texts.join(QString());
  EXPECT_TRUE(text.contains(QStringLiteral("Deflection limit = 12.5 mm"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Combination limit = 12.5 mm"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("limit = 12 mm"))) << text.toStdString();
  EXPECT_TRUE(free_end_working::Flat(text).contains(QStringLiteral("Deflect.Limit(mm)12.5"))) << text.toStdString();
  const QRegularExpressionMatch ratio =
      QRegularExpression(QStringLiteral(":\\(") + kNumber + QStringLiteral("/") + kNumber + QStringLiteral("\\) = ") + kNumber)
          .match(text);
  ASSERT_TRUE(ratio.hasMatch()) << text.toStdString();
  EXPECT_EQ(ratio.captured(2), QStringLiteral("12.5"));
  EXPECT_TRUE(Reads(ratio.captured(1).toDouble() / 12.5, ratio.captured(3))) << ratio.captured(0).toStdString();
  EXPECT_TRUE(Reads(21.3e3 * std::pow(2700.0, 3) / (3 * 200000 * 86.4e6), ratio.captured(1))) << ratio.captured(0).toStdString();
  EXPECT_EQ(ratio.captured(3), QStringLiteral("0.65"));
}

// Two beams of 200UB25.4 under Q alone, 15 / L kN/m over L = 4200 and 4500:
// each reaction is 1.5 x 15 / 2 = 11.25 kN in DL+BC2, worked out a few parts
// in 1e16 apart. Every one prints alike: 11.2 (a half to the even place),
// never 11.3 beside 11.2.
TEST_F(ClosingLinesRoad, EqualReactionsPrintAlike) {
  if (!InNewProcess())
    for (const char* span : {"4200", "4500"}) {
      VeskCompMemberClass* r =
          AddSteelMark(QStringLiteral("R") + QLatin1String(span), QLatin1String(span), QStringLiteral("200UB25.4"));
      concrete_beam_build::AddMemberLoad(*r, QStringLiteral("2"), QStringLiteral("U"),
                                         QString::number(15000.0 / std::atof(span), 'g', 16));
    }
  const PdfPages pdf = PagesInNewProcess({rt_CompCalculation});
  if (InNewProcess()) return;
  const QString flat = free_end_working::Flat(pdf.texts.join(QString()));
  for (const char* reaction : {"R1Force(kN)-Left0.0011.2", "R2Force(kN)-Right0.0011.2"})
    EXPECT_EQ(flat.count(QLatin1String(reaction)), 2) << reaction << "\n" << flat.toStdString();
  EXPECT_FALSE(flat.contains(QStringLiteral("11.3"))) << flat.toStdString();
}

// A 200UC46.2 column 4000 high under 4.1 kN of uplift (G, tension 1.35 x
// 4.1 = 5.54 kN) and 2 kN/m across its x axis: no moment about y. Its Y-Y
// page at the top, where no moment acts, says so on lines inside the page
// (its last word kept) and prints the capacity it worked: Mry = 67.0 x (1 -
// 5.54/1593.5) = 66.8 kNm (AS 4100 Cl 8.3.3, about y; phi Nt = 0.9 x 5902 x
// 300 / 1000 = 1593.5 kN), out of plane Moy = 67.0 x (1 + 5.54/1593.5) =
// 67.2 kNm (Cl 8.4.4.2), held to Mry = 66.8; phi Mry = 0.9 x 66.8 = 60.1
// kNm, never 0.00; its table lists the axial load the page works.
TEST_F(ClosingLinesRoad, AColumnsTensionCapacityWithoutMomentIsWhatItsLineGives) {
  if (!InNewProcess()) {
    VeskCompMemberClass* c = AddSteelMark(QStringLiteral("K1"), QStringLiteral("4000"), QStringLiteral("200UC46.2"));
    c->materialData()->steelData()->SetNamesFromRecord(QStringLiteral("Universal Columns"), QStringLiteral("200UC46.2"),
                                                       QStringLiteral("300"));
    c->materialData()->steelData()->FixUp();
    c->setIsColumn(true);
    concrete_beam_build::AddMemberLoad(*c, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("-4.1"), QStringLiteral("0"));
    concrete_beam_build::AddMemberLoad(*c, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("2"));
  }
  const PdfPages pdf = PagesInNewProcess({rt_CompAllCalculation});
  if (InNewProcess()) return;
  // The page about Y-Y: the one whose summary names a check about Y-Y.
  QString page;
  for (int i = 0; i < pdf.texts.size(); ++i)
    if (pdf.texts[i].contains(QStringLiteral("about Y-Y f/F")))
      for (int j = i; j < pdf.texts.size() && (j == i || pdf.texts[j].contains(QStringLiteral("(Cont.)"))); ++j)
        page += pdf.texts[j];
  ASSERT_FALSE(page.isEmpty()) << pdf.texts.join(QString()).toStdString();
  const QString block = BlockFrom(page, QStringLiteral("Combined results"));
  ASSERT_TRUE(block.contains(QStringLiteral("Critical location at 0mm from the Top"))) << block.toStdString();
  EXPECT_TRUE(block.contains(QStringLiteral("No moment at this location"))) << block.toStdString();
  const QRegularExpressionMatch mr = QRegularExpression(QStringLiteral("Mry = ") + kNumber + QStringLiteral(" x \\(1 - ") + kNumber +
                                                        QStringLiteral("/") + kNumber + QStringLiteral("\\) = ") + kNumber)
                                         .match(block);
  ASSERT_TRUE(mr.hasMatch()) << block.toStdString();
  const double worked = mr.captured(1).toDouble() * (1 - mr.captured(2).toDouble() / mr.captured(3).toDouble());
  EXPECT_TRUE(Reads(worked, mr.captured(4))) << mr.captured(0).toStdString();
  EXPECT_EQ(mr.captured(4), QStringLiteral("66.8"));
  EXPECT_TRUE(block.contains(QStringLiteral("Allowable moment = 60.1 kN.m"))) << block.toStdString();
  EXPECT_FALSE(block.contains(QStringLiteral("= 0.00 kN.m"))) << block.toStdString();
  for (const char* line : {"according to Cl. 8.3.3", "Moy = 67.0 x (1 + 5.54/1593.5) = 67.2 kN.m",
                           "not more than Mry: Moy = 66.8 kN.m", "the combined check is not needed"})
    EXPECT_TRUE(block.contains(QLatin1String(line))) << line << "\n" << block.toStdString();
  EXPECT_FALSE(block.contains(QStringLiteral("Cl. 8.3.2"))) << block.toStdString();
  EXPECT_EQ(worked_checks::closing_lines::Unclosed(block), QStringList());
  EXPECT_TRUE(free_end_working::Flat(page).contains(QStringLiteral("LCTYPEMAGNITUDEANGLELHG/LLOCATIONLAAA-4.1"))) << page.toStdString();
}

}  // namespace

namespace {

// A 190 x 45 MGP10 beam over 3000 under G 1.5 kN/m down and 0.3 across:
// bent about both axes (AS 1720.1 Cl 3.2.3 with both moments), its biaxial
// line adds the two moment ratios as its moment checks print them and
// gives their sum, never "1.7, 0.8 ... = 2.52" beside 1.69 and 0.83.
TEST_F(ClosingLinesRoad, ABiaxialLineAddsTheRatiosItPrints) {
  if (!InNewProcess()) {
    VeskCompMemberClass* t = AddTimberMark(QStringLiteral("T1"), QStringLiteral("3000"), QStringLiteral("MGP Pine"),
                                           QStringLiteral("MGP10"), 190, 45);
    concrete_beam_build::AddMemberLoad(*t, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("1.5"));
    VeskCompMemberLoadClass* across = t->memberLoadsY()->CreateAndAddMemberLoad();
    across->setLoadCase(QStringLiteral("A"));
    across->setLoadType(QStringLiteral("U"));
    across->setMagnitude(QStringLiteral("0.3"));
  }
  const PdfPages pdf = PagesInNewProcess({rt_CompAllCalculation});
  if (InNewProcess()) return;
  const QString text = pdf.texts.join(QString());
  const QString block = BlockFrom(text, QStringLiteral("BiAxial action details"));
  ASSERT_FALSE(block.isEmpty()) << text.toStdString();
  const QString x = Capture(block, QStringLiteral("about X-X axis = ") + kNumber);
  const QString y = Capture(block, QStringLiteral("about Y-Y axis = ") + kNumber);
  ASSERT_FALSE(x.isEmpty() || y.isEmpty()) << block.toStdString();
  // Two places at least, as every ratio of the page.
  EXPECT_GE(PlacesOf(x), 2);
  EXPECT_GE(PlacesOf(y), 2);
  const QRegularExpressionMatch sum = QRegularExpression(QStringLiteral("= ") + kNumber + QStringLiteral(" \\+ ") + kNumber +
                                                         QStringLiteral(" = ") + kNumber)
                                          .match(block);
  ASSERT_TRUE(sum.hasMatch()) << block.toStdString();
  EXPECT_EQ(sum.captured(1), x);
  EXPECT_EQ(sum.captured(2), y);
  EXPECT_TRUE(Reads(x.toDouble() + y.toDouble(), sum.captured(3))) << block.toStdString();
  EXPECT_TRUE(block.contains(QStringLiteral("Stress ratio = ") + sum.captured(3))) << block.toStdString();
  // The moment checks print the same ratios.
  for (const QString& r : {x, y})
    EXPECT_TRUE(text.contains(QStringLiteral("Stress ratio = ") + r)) << r.toStdString() << "\n" << text.toStdString();
  EXPECT_EQ(worked_checks::closing_lines::Unclosed(block), QStringList());
}

// A 240 x 45 MGP10 floor joist over 2000 at 450 centres that checks its
// natural frequency: f1 = pi/2 x (Kx / (m L^4) / 1000)^0.5 x (1 + Ky (r^4
// + 2 r^2) / Kx)^0.5 with Kx = E I / s = 10000 x 45 x 240^3 / 12 / 450 =
// 1.152e9, m = 0.3 x 98, L = 2 m: about 78 Hz, above the 40 Hz past which
// AS 1684's impact velocity check is not made. The page gives 40 over the
// frequency it printed, with the result of that division, and says the
// impact check is not needed instead of working one ("Gives f = 40.0/f1 =
// 0.00" of before).
TEST_F(ClosingLinesRoad, AFloorAboveTheFrequencyLimitSaysNoImpactCheckIsNeeded) {
  if (!InNewProcess()) {
    VeskCompMemberClass* j = AddTimberMark(QStringLiteral("J1"), QStringLiteral("2000"), QStringLiteral("MGP Pine"),
                                           QStringLiteral("MGP10"), 240, 45);
    concrete_beam_build::AddMemberLoad(*j, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("0.5"));
    concrete_beam_build::AddMemberLoad(*j, QStringLiteral("2"), QStringLiteral("U"), QStringLiteral("0.7"));
    j->setSpacing(450);
    ASSERT_TRUE(j->naturalFrequencyFactors());
    j->naturalFrequencyFactors()->setCheckNaturalFrequency(true);
  }
  const PdfPages pdf = PagesInNewProcess({rt_CompAllCalculation});
  if (InNewProcess()) return;
  const QString text = pdf.texts.join(QLatin1Char('\n'));
  const QString f1 = Capture(text, QStringLiteral("Using calculated natural frequency of ") + kNumber + QStringLiteral(" Hz"));
  ASSERT_FALSE(f1.isEmpty()) << text.toStdString();
  const QRegularExpressionMatch gives =
      QRegularExpression(QStringLiteral("Gives f = ") + kNumber + QStringLiteral("/") + kNumber + QStringLiteral(" = ") + kNumber)
          .match(text);
  ASSERT_TRUE(gives.hasMatch()) << text.toStdString();
  EXPECT_EQ(gives.captured(1), QStringLiteral("40.0"));
  EXPECT_TRUE(Reads(gives.captured(1).toDouble() / f1.toDouble(), gives.captured(3))) << gives.captured(0).toStdString();
  EXPECT_TRUE(Reads(gives.captured(1).toDouble() / gives.captured(2).toDouble(), gives.captured(3)))
      << gives.captured(0).toStdString();
  ASSERT_GT(f1.toDouble(), 40.0);
  EXPECT_NEAR(f1.toDouble(), 77.8, 0.2);
  EXPECT_TRUE(text.contains(QStringLiteral("As ") + f1 + QStringLiteral(" Hz > 40.0 Hz, no impact velocity check is needed")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Vmax"))) << text.toStdString();
}

}  // namespace

namespace {

using SlabClosingLinesRoad = SlabJobRoadPrintFixture;

// A 200 mm slab over two spans of 3000 on 50 mm end and 100 mm internal
// bearings, 1.0 kPa of added dead load and 5.0 kPa of live load: G = 2400 x
// 0.0098 x 0.2 + 1.0 = 5.704 kPa. Its strength load is the decking maker's
// tables' 1.25G + 1.5Q = 1.25 x 5.704 + 1.5 x 5.00 = 14.63 kPa (not "15"),
// above AS/NZS 1170.0's 1.2G + 1.5Q and named so, beside 1.35G = 7.70 kPa.
// Its design length, the end span's clear span 3000 - 50 - 100/2 = 2900 mm,
// is printed, and M*+ = 14.63 x 2.9^2 / 11 = 11.2 kNm/m works from it. The
// lines of other lengths name them: the sheet's (Ast.BII)ef takes the span,
// (0.7 x 0.8528 x 3000/(6000 x 0.75) + 0.3) x 1258.5 = 878 (the clear span
// would give 862); the service moments and deflections the effective span
// Lef = lesser of 3000 and 2900 + 200.75 = 3000 (AS 3600 Cl 8.5); the
// long-term load (Fd.ef)tot = 3 x 5.704 + (0.70 + 2 x 0.4) x 5 = 24.612 kPa
// prints with the places that close Delta tot = 6.3 x 24.612 x 3.0^4 /
// (25278.7 x 691.1 / 1000) = 0.72 mm, where 25 would give 0.73. Every line
// that works numbers closes with them.
TEST_F(SlabClosingLinesRoad, TheSlabPagePrintsTheLoadsAndTheLengthItsFormulasTake) {
  if (!InNewProcess()) ASSERT_TRUE(AddSlab(QStringLiteral("S1"), 200, 3000, 2, 1.0, 5.0));
  const PdfPages pdf = PagesInNewProcess({rt_DidudiCalculation}, nullptr, rt_Didudi);
  if (InNewProcess()) return;
  const QString text = pdf.texts.join(QString());
  const QString g = Capture(text, QStringLiteral("total DL of g = ") + kNumber);
  const QString q = Capture(text, QStringLiteral("Live Load of q = ") + kNumber);
  EXPECT_TRUE(Reads(2400 * 0.0098 * 0.2 + 1.0, g)) << text.toStdString();
  EXPECT_EQ(q.toDouble(), 5.0);
  const QRegularExpressionMatch f = QRegularExpression(QStringLiteral("1.25g\\+1.5q = 1.25x") + kNumber + QStringLiteral("\\+1.5x") +
                                                       kNumber + QStringLiteral(" = ") + kNumber)
                                        .match(text);
  ASSERT_TRUE(f.hasMatch()) << text.toStdString();
  EXPECT_EQ(f.captured(1), g);
  EXPECT_EQ(f.captured(2), q);
  EXPECT_TRUE(Reads(1.25 * g.toDouble() + 1.5 * q.toDouble(), f.captured(3)));
  EXPECT_EQ(f.captured(3), QStringLiteral("14.63"));
  EXPECT_TRUE(text.contains(QStringLiteral("1.35g = 1.35x") + g + QStringLiteral(" = 7.70"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("decking maker's tables' loading, above AS/NZS 1170.0's 1.2G+1.5Q"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("= 15 kPa"))) << text.toStdString();
  const QRegularExpressionMatch L = QRegularExpression(QStringLiteral("Design length L = span - end bearing - internal bearing/2 = ") +
                                                       kNumber + QStringLiteral(" - ") + kNumber + QStringLiteral(" - ") + kNumber +
                                                       QStringLiteral(" = ") + kNumber + QStringLiteral(" mm"))
                                        .match(text);
  ASSERT_TRUE(L.hasMatch()) << text.toStdString();
  EXPECT_TRUE(Reads(L.captured(1).toDouble() - L.captured(2).toDouble() - L.captured(3).toDouble(), L.captured(4)));
  EXPECT_EQ(L.captured(4), QStringLiteral("2900"));
  // The moment from the printed load and length, L^2 as L x L.
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("M\\*\\+ = \\(Fd\\)fL2/11 = ") + kNumber + QStringLiteral(" x ") +
                                                       kNumber + QStringLiteral(" x ") + kNumber + QStringLiteral("/11 = ") + kNumber)
                                        .match(text);
  ASSERT_TRUE(m.hasMatch()) << text.toStdString();
  EXPECT_EQ(m.captured(1), f.captured(3));
  EXPECT_TRUE(Reads(L.captured(4).toDouble() / 1000, m.captured(2)));
  EXPECT_EQ(m.captured(3), m.captured(2));
  const double L2 = m.captured(2).toDouble();
  EXPECT_TRUE(Reads(m.captured(1).toDouble() * L2 * L2 / 11, m.captured(4))) << m.captured(0).toStdString();
  for (const char* line :
       {"Ast.BII)ef = {[0.7x0.8528xspan/(6000tbm)]+0.3}Ast.BII = (0.7 x 0.8528 x 3000/(6000 x 0.75) + 0.3) x 1258.5 = 878",
        "L + Dcs = 2900 + 200.75 = 3100.75: lesser of 3000 and 3100.75 = 3000 mm",
        "= (1.0+2.00)x5.704+(0.70+2.00x0.4)x5.00 = 24.612 kPa", "75 x 9.204 x 3.0 x 3.0/1000 = 6.21 kNm/m (Lef = 3.0 m)",
        "= 6.3 x 24.612 x 3.0 x 3.0 x 3.0 x 3.0/(25278.7 x 691.1/1000) = 0.7 mm", "tot <= span/250 OK"})
    EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("= 25 kPa"))) << text.toStdString();
  EXPECT_EQ(worked_checks::closing_lines::Unclosed(text), QStringList());
}

}  // namespace

namespace {

// A concrete beam of the job's 600 x 300 N32 section whose 4N20 bars each
// face are named "Bars" of grade "500", in a library that holds "Reinforcing
// Bars" of D500N: it is not designed and says which bars it cannot find,
// never "Moment f/F = fail" nor a bending strength not worked out.
TEST_F(ClosingLinesRoad, AConcreteBeamWhoseBarsTheLibraryLacksIsNotDesigned) {
  if (!InNewProcess()) {
    comp_test_job::AddExampleConcreteSection(*made->materialLibraries());
    made->SaveJobLibraries(nullptr);
    VeskCompMemberClass* b = AddSteelMark(QStringLiteral("B3"), QStringLiteral("6000"), QStringLiteral("250UB31.4"));
    concrete_beam_build::ChoosePrecastSection(*b);
    concrete_beam_build::ReinforceConcreteSection(*b->materialData());
    concrete_beam_build::AddMemberLoad(*b, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("20"));
  }
  QMap<QString, QString> told;
  const PdfPages pdf = PagesInNewProcess({rt_CompCalculation, rt_CompCriticalCalculation}, &told);
  if (InNewProcess()) return;
  EXPECT_EQ(told.value(QStringLiteral("designed B3")), QStringLiteral("0"));
  const QString text = pdf.texts.join(QString());
  // Refused as Design refuses it, naming the face and the bars.
  EXPECT_TRUE(text.contains(QStringLiteral("not designed - User data - The steel library holds no bars \"Bars\" N20 "
                                           "of grade \"500\"")))
      << text.toStdString();
  for (const char* absent : {"f/F = fail", "Bending strength not worked out", "ADOPT", "NOT ADEQUATE"})
    EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent << "\n" << text.toStdString();
}

}  // namespace
