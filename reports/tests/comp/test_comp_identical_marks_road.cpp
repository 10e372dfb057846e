// Six identical typical marks (CompTypicalMark.h) made on the job road over
// the default libraries read from disk, the third one current, designed by
// "Calculate all" (the run of the window's command and of "Re-analyze all
// of the marks"), then the calculation summary and the critical
// calculations printed to PDF and read back: in the process that made the
// job, and in a new process that opened it saved. The mark current during
// the run keeps its results; the others keep their summaries and are worked
// again for their pages. Every mark prints the same pages, whose diagrams
// read the extremes the design checked.
//
// The critical combination DL+BC2 (1.2G + 1.5Q) by hand: w = 1.2 x 5 +
// 1.5 x 10 = 21.0 kN/m over both spans of 4.2 m, P1 = 1.2 x 8 = 9.60 kN at
// 2.1 m and P2 = 1.5 x 12 = 18.0 kN at 6.3 m, each in the middle of its span.
// The inner support's moment: w L^2 / 8 = 46.31 and 3 P L / 32 for a load
// in the middle of one of two equal spans, 3.78 and 7.09: M2 = 57.17 kNm.
// R1 = w L / 2 + P1 / 2 - M2 / L = 44.10 + 4.80 - 13.61 = 35.29 kN and R3 =
// 44.10 + 9.00 - 13.61 = 39.49 kN (printed 35.3 and 39.5). The shear is zero
// in span 1 at R1 / w = 1.680 m, before P1: M = R1^2 / (2 w) = 29.65 kNm;
// in span 2 at 8.4 - R3 / w = 6.520 m, past P2: M = R3^2 / (2 w) = 37.13
// kNm. Under the loads the moments are only 35.29 x 2.1 - 10.5 x 2.1^2 =
// 27.80 and 39.49 x 2.1 - 10.5 x 2.1^2 = 36.62 kNm, which a diagram drawn
// through the places the design did not check printed as its peak.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <string>
#include <poppler-qt6.h>

#include "../../../beamcolumn/tests/support/CompTypicalMark.h"
#include "CompJobRoadFixture.h"
#include "VeskCompSystemData.h"

using namespace reports_test;

namespace {

constexpr int kMarks = 6;

QString MarkName(int i) { return QStringLiteral("B") + QString::number(i); }

// The marks a page heads ("Mark : B1 Steel beam B1").
QStringList MarksOn(const QString& page) {
  QStringList marks;
  QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("Mark : (B\\d+) ")).globalMatch(page);
  while (it.hasNext()) marks << it.next().captured(1);
  return marks;
}

// The moment diagrams' extreme labels of a page, in the order read.
QStringList MomentLabels(const QString& page) {
  QStringList labels;
  QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("(-?\\d+\\.\\d+) kNm")).globalMatch(page);
  while (it.hasNext()) labels << it.next().captured(1);
  return labels;
}

// A mark's critical calculation pages (each holds that mark alone), line by
// line, its name and page numbers taken out (a wider number moves the
// heading's lines).
QString CalculationPagesOf(const PdfPages& pdf, const QString& mark) {
  QStringList lines;
  static const QRegularExpression pageNumber(QStringLiteral("Page : \\S+"));
  const QRegularExpression name(QStringLiteral("\\b") + mark + QStringLiteral("\\b"));
  for (const QString& page : pdf.texts)
    if (MarksOn(page) == QStringList{mark})
      for (QString line : page.split(QLatin1Char('\n')))
        lines << line.replace(pageNumber, QString()).replace(name, QStringLiteral("B#")).simplified();
  return lines.join(QLatin1Char('\n'));
}

// A page of the PDF file as a picture; below its mark's line only with
// belowMark (above it stand the page's number and the mark's name).
QImage PagePicture(const QString& file, int index, bool belowMark = false) {
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  if (!doc || index >= doc->numPages()) return QImage();
  std::unique_ptr<Poppler::Page> page = doc->page(index);
  const QImage picture = page->renderToImage(100, 100);
  if (!belowMark) return picture;
  double bottom = -1;
  for (const std::unique_ptr<Poppler::TextBox>& box : page->textList())
    if (box->text() == QStringLiteral("Mark")) {
      bottom = box->boundingBox().bottom();
      break;
    }
  if (bottom < 0) return QImage();
  const int top = int(std::ceil(bottom * 100 / 72)) + 2;
  return picture.copy(0, top, picture.width(), picture.height() - top);
}

// The pictures of a mark's critical calculation pages below its line.
QList<QImage> CalculationPicturesOf(const PdfPages& pdf, const QString& file, const QString& mark) {
  QList<QImage> pictures;
  for (int i = 0; i < pdf.texts.size(); ++i)
    if (MarksOn(pdf.texts[i]) == QStringList{mark}) pictures << PagePicture(file, i, true);
  return pictures;
}

// The parameter: the segments a span's diagrams are drawn in, as the
// settings give them (32 unless the user changed it, 8 the least they take).
class IdenticalMarksRoad : public JobRoadPrintFixture, public ::testing::WithParamInterface<int> {
 protected:
  // "Calculate all" with the third mark current, as the user left it.
  void CalculateAll() {
    Comp().setCurrentMember(Mark(3));
    ClearInputErrors();
    EXPECT_TRUE(Comp().CalculateAllMembers(true, true, false, &settings, nullptr));
    for (int i = 1; i <= kMarks; ++i) {
      EXPECT_TRUE(Mark(i)->calculated()) << i;
      EXPECT_EQ(Mark(i)->detailResultsFreed(), i != 3) << "summaries only unless current: " << i;
    }
  }
  // What each mark prints: the same pages, whose moment diagrams read the
  // peaks worked by hand at the head of this file, and each summary's
  // diagram the positive moment its table prints.
  static void ExpectAlike(const PdfPages& pdf, const QString& file) {
    const QString first = CalculationPagesOf(pdf, MarkName(1));
    ASSERT_FALSE(first.isEmpty());
    const QList<QImage> drawn = CalculationPicturesOf(pdf, file, MarkName(1));
    ASSERT_FALSE(drawn.isEmpty());
    for (int i = 1; i <= kMarks; ++i) {
      SCOPED_TRACE(MarkName(i).toStdString());
      const QString pages = CalculationPagesOf(pdf, MarkName(i));
      EXPECT_EQ(MomentLabels(pages), (QStringList{QStringLiteral("-57.2"), QStringLiteral("29.6"), QStringLiteral("37.1")}))
          << pages.toStdString();
      EXPECT_TRUE(pages == first) << "its pages differ from B1's:\n" << pages.toStdString();
      const QList<QImage> pictures = CalculationPicturesOf(pdf, file, MarkName(i));
      ASSERT_EQ(pictures.size(), drawn.size());
      for (int k = 0; k < pictures.size(); ++k)
        EXPECT_TRUE(!pictures[k].isNull() && pictures[k] == drawn[k]) << "its page " << k + 1 << " is drawn otherwise";
    }
    int summaries = 0;
    for (const QString& page : pdf.texts) {
      if (MarksOn(page).size() < 2) continue;
      ++summaries;
      const QString positive = QStringLiteral("Pos Moment\\(kN.m\\) +") + QStringLiteral("(-?\\d+\\.\\d+) +(-?\\d+\\.\\d+)");
      QRegularExpressionMatchIterator rows = QRegularExpression(positive).globalMatch(page);
      int marks = 0;
      while (rows.hasNext()) {
        ++marks;
        EXPECT_EQ(rows.next().captured(2), QStringLiteral("37.1")) << page.toStdString();
      }
      EXPECT_EQ(marks, 2) << page.toStdString();
      EXPECT_EQ(MomentLabels(page).count(QStringLiteral("37.1")), 2) << page.toStdString();
      EXPECT_EQ(MomentLabels(page).count(QStringLiteral("29.6")), 2) << page.toStdString();
    }
    EXPECT_EQ(summaries, kMarks / 2);
  }
};

TEST_P(IdenticalMarksRoad, IdenticalMarksPrintTheSamePagesCalculatedAllBeforeAndAfterReopening) {
  const auto reports = {rt_CompCalculation, rt_CompCriticalCalculation};
  settings.compSystemData()->compData.NumberOfSegmentsDraw = GetParam();
  if (InNewProcess()) {
    PagesInNewProcess(reports, nullptr, rt_Comp, [this] { CalculateAll(); });
    return;
  }
  for (int i = 1; i <= kMarks; ++i) comp_typical_mark::AddTypicalMark(*made, Comp(), i);
  CalculateAll();
  const PdfPages first = PrintPages(reports);
  ASSERT_NO_FATAL_FAILURE(ExpectAlike(first, PdfPath()));
  const QString madePdf = PdfPath() + QStringLiteral(".made.pdf");
  QFile::remove(madePdf);
  ASSERT_TRUE(QFile::copy(PdfPath(), madePdf));

  const PdfPages reopened = PagesInNewProcess(reports);
  ASSERT_EQ(reopened.texts.size(), first.texts.size());
  ExpectAlike(reopened, NewProcessPdfPath());
  // The reopened job prints as the job it was saved from, its diagrams
  // drawn alike.
  for (int i = 0; i < first.texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(reopened.texts[i] == first.texts[i]) << reopened.texts[i].toStdString();
    const QImage before = PagePicture(madePdf, i);
    EXPECT_FALSE(before.isNull());
    EXPECT_TRUE(PagePicture(NewProcessPdfPath(), i) == before) << "page " << i + 1 << " is drawn otherwise";
  }
}

INSTANTIATE_TEST_SUITE_P(DrawnSegments, IdenticalMarksRoad, ::testing::Values(32, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "In" + std::to_string(info.param); });

}  // namespace
