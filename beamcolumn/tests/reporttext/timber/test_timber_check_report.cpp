// The calculation details of the designed F17 beam at its critical moment
// point, as the report drawer lays them out: the section block, a blank
// line, the load distribution and each check kind, measured and drawn.
#include "TimberTextTestSupport.h"

#include "ReportPdfTestPage.h"
#include "CheckPointCombinationData.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "VeskCompCalculationData.h"
#include "LoadDistributionText.h"
#include "TimberCheckDispatch.h"
#include "TimberSectionText.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"

namespace timber_check_report_test {

using timber_text_test::TimberTextTest;

// The largest action of the kind over the axis's points for combination 1.
double LargestAction(const VeskCompMemberClass& member, ActionTypeSet kind) {
  const VeskCompCalculationDataClass* data = member.calculationDataX();
  double largest = 0;
  for (int i = 1; i <= data->numberOfCheckPoints(); ++i)
    if (const InternalActionsClass* a = data->GetCheckPoint(i)->GetIntAct(kind))
      if (const InternalActionsCombinationDataClass* c = a->GetCombinationData(1))
        largest = std::max(largest, std::fabs(c->resultValue()));
  return largest;
}

// The kinds the page drawer asks for: those with an action somewhere on the
// member, combined action with both axial force and moment, and the kinds
// whose writers decide for themselves.
bool AskedFor(const VeskCompMemberClass& member, ActionTypeSet kind) {
  const auto acts = [&](ActionTypeSet k) { return LargestAction(member, k) > 1e-6; };
  switch (kind) {
    case at_Combined: return (acts(at_Axial) && acts(at_Moment)) || acts(at_Combined);
    case at_BiAxial: return acts(at_Moment) || acts(at_BiAxial);
    case at_SupportBearing:
    case at_SupportCrushing:
    case at_FastenerBearing:
    case at_Dynamic:
    case at_Notch: return true;
    default: return acts(kind);
  }
}

// The harness of the page drawer: section, blank line, load distribution,
// then every kind asked for from axial to notch, each measured on a scratch
// cursor first and then drawn.
void DrawCheckDetails(TReportCursor& page, TReportCursor& measuring, TReportCursor& scratch,
                      const VeskCompMemberClass& member, const VeskCompCheckPointClass& point,
                      VeskSystemDataClass& settings) {
  WriteTimberSectionDetails(page, member, lat_XAxis, point, 1, settings);
  DrawBlankReportLine(page);
  WriteLoadDistribution(page, member, lat_XAxis, point, 1);
  for (int k = at_Axial; k <= at_Notch; ++k) {
    const auto kind = static_cast<ActionTypeSet>(k);
    if (!AskedFor(member, kind)) continue;
    MeasureTimberChecks(measuring, page, scratch, member, 1, kind, point, point, lat_XAxis, settings);
    WriteTimberChecks(page, scratch, member, 1, kind, point, point, lat_XAxis, settings);
  }
}

class TimberCheckReportTest : public TimberTextTest {};

// Both passes of each kind give the same lines at the same places.
TEST_F(TimberCheckReportTest, MeasuringAndDrawingGiveTheSameLinesForEveryKind) {
  const VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  report_test::MeasuringCanvas measure(canvas.font());
  RecordingPaintDevice& measureDevice = measure.device;
  // The scratch summary goes to a device of its own, never compared.
  report_test::MeasuringCanvas scratchCanvas(canvas.font());
  TReportCursor measuring(measure.canvas), scratch(scratchCanvas.canvas);
  for (int k = at_Axial; k <= at_Notch; ++k) {
    const auto kind = static_cast<ActionTypeSet>(k);
    SCOPED_TRACE(k);
    device.engine.texts.clear();
    measureDevice.engine.texts.clear();
    settings.systemData.ShowDesignMethod = false;
    MeasureTimberChecks(measuring, rc, scratch, *beam->member, 1, kind, *p, *p, lat_XAxis, settings);
    WriteTimberChecks(rc, scratch, *beam->member, 1, kind, *p, *p, lat_XAxis, settings);
    EXPECT_EQ(measuring.rect.Top, rc.rect.Top);
    EXPECT_EQ(measuring.rect.Right, rc.rect.Right);
    report_test::ExpectSameDrawnTexts(measureDevice, device);
  }
}

TEST_F(TimberCheckReportTest, BendingBlockOfTheCriticalPoint) {
  const VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  TReportCursor scratch(canvas);
  WriteTimberChecks(rc, scratch, *beam->member, 1, at_Moment, *p, *p, lat_XAxis, settings);
  // 9.72 / 10.07 = 0.965; M = 1.5 x 4 x 3.6^2 / 8 = 9.72 kNm.
  // The working's lines share baselines with the factor list beside them.
  const std::string all = All();
  EXPECT_NE(all.find("From analysis, Applied moment 'M' = 9.72 kN.m"), std::string::npos) << all;
  EXPECT_NE(all.find("with Characteristic strength for bending F'b = 42.00 MPa"), std::string::npos) << all;
  // Mallow = phi k-product x F'b x Z to the places that close it: 0.555 x
  // 42.00 x 432.0 / 1000 = 10.07 (0.56 would give 10.16).
  EXPECT_NE(all.find("with \u00D8kprod of 0.555 gives Mallow = \u00D8kprod x F'b x Z"), std::string::npos) << all;
  EXPECT_NE(all.find("= 0.555 x 42.00 x 432.0/1000 = 10.1 kN.m"), std::string::npos) << all;
  // S1 by Eqn E6(1) from the segment's critical moment, rho S1 = 0.98 x 13.95.
  EXPECT_NE(all.find("Using Eqn. E6(1) gives S1 = 13.95"), std::string::npos) << all;
  EXPECT_NE(all.find("then k12bend = (1.5-0.05*0.98*13.95) = 0.82"), std::string::npos) << all;
  const auto* verdict = LineWith(QStringLiteral("Stress ratio = 0.96 < 1.00  OK"));
  ASSERT_TRUE(verdict) << All();
  EXPECT_TRUE(verdict->bold);
  // The working stands right of the factor list, level with its first line.
  const auto lines = Lines();
  const auto k1 = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.text.startsWith(QStringLiteral("k 1 ")); });
  const auto k4 = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.text.startsWith(QStringLiteral("k 4 ")); });
  ASSERT_TRUE(k1 != lines.end() && k4 != lines.end());
  // The line level with k4 goes on right of the list with the applied moment.
  EXPECT_TRUE(k4->text.contains(QStringLiteral("From analysis"))) << k4->text.toStdString();
  EXPECT_GT(k4->right, k1->right);
}

// Drawn onto a PDF page and read back: the text a reader finds, and the
// page rendered for a look.
TEST_F(TimberCheckReportTest, CriticalMomentPointReadsBackFromAPdfPage) {
  const VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  ReportPdfTestPage pdf;
  ASSERT_TRUE(pdf.valid());
  {
    TReportCursor rcPage(pdf.page()), measuring(pdf.measure()), scratch(pdf.measure());
    rcPage.rect.Create(150, 150, 150, 150);
    settings.systemData.PrintToPrinter = true;
    DrawCheckDetails(rcPage, measuring, scratch, *beam->member, *p, settings);
  }
  const QString text = pdf.Finish();
  const auto has = [&](const char* part) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  };
  has("432.0 x 10");            // Z = 45 x 240^2 / 6 = 432,000 mm3
  has("0.80");                  // k1
  has("0.82");                  // k12 = 1.5 - 0.05 x 0.98 x 13.95
  has("0.85");                  // phi, category 2
  has("(1.5-0.05*0.98*13.95) = 0.82");
  has("= 42.00 MPa");           // f'b of F17
  has("prod of 0.555 gives M");  // phi k1 k12 = 0.85 x 0.8 x 0.8165
  has("= 0.555 x 42.00 x 432.0/1000 = 10.1 kN.m");  // phi Md = 10.07 kNm
  has("Stress ratio = 0.96 < 1.00 OK");  // 9.72 / 10.07; the reader folds double blanks
  // For a look: the page as an image ($ZURI_REPORT_PNG).
  ASSERT_FALSE(pdf.Render().isNull());
}

}  // namespace timber_check_report_test
