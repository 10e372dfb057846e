// The calculation details of the concrete beam (ConcreteReportBeamSupport.h)
// at its midspan point: the section block and each check kind, measured and
// drawn, and the page read back from a PDF.

#include <QRegularExpression>

#include "../../report/ReportTestSupport.h"
#include "ReportPdfTestPage.h"
#include "ConcreteCheckText.h"
#include "ConcreteReportBeamSupport.h"
#include "ConcreteSectionText.h"
#include "CheckPointCombinationData.h"
#include "VeskCompCheckPoint.h"

namespace {

using report_test::ReportTest;

class ConcreteCheckTextTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    beamcolumn_test::RegisterAll();
    ClearInputErrors();
  }
  void TearDown() override {
    ClearInputErrors();
    ReportTest::TearDown();
  }
  // The beam calculated; its midspan point, where M* is largest.
  const VeskCompCheckPointClass* Calculated() {
    beam = std::make_unique<concrete_report_beam::ConcreteReportBeam>(job);
    beam->Calculate();
    EXPECT_TRUE(InputErrorCodes.IsEmpty()) << calculation_test::CodesAndMessages();
    return beam->At(3000);
  }
  std::string All() const {
    QStringList out;
    for (const auto& l : Lines()) out << l.text;
    return out.join(QStringLiteral(" | ")).toStdString();
  }
  bool Has(const QString& text) const {
    const auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text.contains(text); });
  }

  calculation_test::CalculationJobClass job;
  VeskCompMemberEngineClass engine;
  member_core_test::EngineScope scope{&engine};
  std::unique_ptr<concrete_report_beam::ConcreteReportBeam> beam;
};

TEST_F(ConcreteCheckTextTest, BendingWorkingOfTheMidspanPoint) {
  const VeskCompCheckPointClass* p = Calculated();
  ASSERT_TRUE(p);
  WriteConcreteChecks(rc, *beam->member, 1, at_Moment, *p, *p, lat_XAxis, settings);
  // Hand values of ConcreteReportBeamSupport.h.
  for (const char* line : {"M* = 202.5 kN.m", "d = 540 mm", "Ast = 1257 mm2", "\u03B12 = 0.85", "\u03B3 = 0.822  (Cl 8.1.2.2)", "Bending strength (AS 3600-2001 Cl 8.1)",
                           "ku = dn/d = 0.17", "Mu = 315.1 kN.m", "\u03C6 = 0.80",
                           "\u03C6Mu = 0.80 x 315.1 = 252.1 kN.m", "Stress ratio = 0.80 < 1.00  OK"})
    EXPECT_TRUE(Has(QString::fromUtf8(line))) << line << "\n" << All();
}

// The working gives what T = Cc + Cs is checked with: 300 wide, f'c 32,
// fsy 500, no bars above the neutral axis; the bottom 4N20 at yield:
// T = 1256.6 x 500 / 1000 = 628.3 kN = Cc = 0.85 x 32 x 300 x 77.0 / 1000,
// each line with the places that close it.
TEST_F(ConcreteCheckTextTest, BendingPrintsTheForcesThatBalance) {
  const VeskCompCheckPointClass* p = Calculated();
  ASSERT_TRUE(p);
  WriteConcreteChecks(rc, *beam->member, 1, at_Moment, *p, *p, lat_XAxis, settings);
  for (const char* line : {"b = 300.0 mm,  f'c = 32 MPa,  fsy = 500 MPa", "Asc = 0 (no bars above the neutral axis)",
                           "T = Ast fsy = 1256.6 x 500/1000 = 628.3 kN", "Cc = \u03B12 f'c b \u03B3dn = 0.85 x 32 x 300.0 x 77.00/1000 = 628.3 kN"})
    EXPECT_TRUE(All().find(line) != std::string::npos) << line << "\n" << All();
  // T = Cc + Cs to the printed digits.
  QString balance;
  for (const auto& l : Lines())
    if (l.text.startsWith(QStringLiteral("T = Cc + Cs : "))) balance = l.text;
  ASSERT_FALSE(balance.isEmpty()) << All();
  const QStringList parts = balance.mid(14).split(QRegularExpression(QStringLiteral("[=+]")));
  ASSERT_EQ(parts.size(), 3) << balance.toStdString();
  EXPECT_NEAR(parts[0].toDouble(), 628.3, 0.05);
  EXPECT_NEAR(parts[1].toDouble() + parts[2].toDouble(), parts[0].toDouble(), 0.15) << balance.toStdString();
}

// The route checks bending and deflection only; the other kinds say so.
TEST_F(ConcreteCheckTextTest, KindsTheRouteLeavesOutSaySo) {
  const VeskCompCheckPointClass* p = Calculated();
  ASSERT_TRUE(p);
  struct Row {
    ActionTypeSet kind;
    const char* line;  // empty: the kind draws nothing
  };
  for (const Row& r : {Row{at_Shear, "Shear check not made for concrete spans"},
                       Row{at_Axial, "Axial check not made for concrete spans"},
                       Row{at_Combined, "Combined action check not made for concrete spans"},
                       Row{at_BiAxial, "Biaxial bending check not made for concrete spans"},
                       Row{at_SupportBearing, "Support bearing check not made for concrete spans"},
                       Row{at_Notch, ""}, Row{at_FastenerBearing, ""}}) {
    device.engine.texts.clear();
    WriteConcreteChecks(rc, *beam->member, 1, r.kind, *p, *p, lat_XAxis, settings);
    if (*r.line)
      EXPECT_TRUE(Has(QString::fromLatin1(r.line))) << r.line << "\n" << All();
    else
      EXPECT_TRUE(device.engine.texts.empty()) << r.kind << "\n" << All();
  }
}

// A record the engine never worked out says so, not a capacity of 0.
TEST_F(ConcreteCheckTextTest, ARecordNotWorkedOutSaysSo) {
  VeskCompCheckPointClass* p = const_cast<VeskCompCheckPointClass*>(Calculated());
  ASSERT_TRUE(p);
  p->GetCombinationData(1)->concreteData3600()->concreteData = ConcreteProperties3600SaveDataType{};
  WriteConcreteChecks(rc, *beam->member, 1, at_Moment, *p, *p, lat_XAxis, settings);
  EXPECT_TRUE(Has(QStringLiteral("Bending strength not worked out for this combination"))) << All();
  EXPECT_FALSE(Has(QStringLiteral("Mu = "))) << All();
}

TEST_F(ConcreteCheckTextTest, SectionBlockOfTheSpan) {
  const VeskCompCheckPointClass* p = Calculated();
  ASSERT_TRUE(p);
  WriteConcreteSectionProperties(rc, *beam->member, settings, p);
  // 600 x 300: CSA 180,000 mm2; Ixx = 300 x 600^3 / 12 = 5400 x 10^6 mm4;
  // Zxx = 300 x 600^2 / 6 = 18,000 x 10^3 mm3; f'c 32 MPa (N32), never
  // read as a yield stress; no torsion or warping constant for concrete.
  for (const char* line : {"(Primary section)", "CSA = 180000", "Ixx = 5400", "Zxx = 18000", "f'c = 32"})
    EXPECT_TRUE(Has(QString::fromUtf8(line))) << line << "\n" << All();
  for (const char* line : {"Fy = ", "J = ", "Iw = ", " x 109 mm6"})
    EXPECT_FALSE(Has(QString::fromUtf8(line))) << line << "\n" << All();
  EXPECT_GT(rc.rect.Bottom, 100);
}

// Both passes of each kind give the same lines at the same places.
TEST_F(ConcreteCheckTextTest, MeasuringAndDrawingGiveTheSameLinesForEveryKind) {
  const VeskCompCheckPointClass* p = Calculated();
  ASSERT_TRUE(p);
  report_test::MeasuringCanvas measure(canvas.font());
  TReportCursor measuring(measure.canvas);
  for (int k = at_Axial; k <= at_Notch; ++k) {
    const auto kind = static_cast<ActionTypeSet>(k);
    SCOPED_TRACE(k);
    device.engine.texts.clear();
    measure.device.engine.texts.clear();
    settings.systemData.ShowDesignMethod = false;
    MeasureConcreteChecks(measuring, rc, *beam->member, 1, kind, *p, *p, lat_XAxis, settings);
    WriteConcreteChecks(rc, *beam->member, 1, kind, *p, *p, lat_XAxis, settings);
    EXPECT_EQ(measuring.rect.Top, rc.rect.Top);
    EXPECT_EQ(measuring.rect.Right, rc.rect.Right);
    report_test::ExpectSameDrawnTexts(measure.device, device);
  }
}

TEST_F(ConcreteCheckTextTest, MidspanPointReadsBackFromAPdfPage) {
  const VeskCompCheckPointClass* p = Calculated();
  ASSERT_TRUE(p);
  ReportPdfTestPage pdf;
  ASSERT_TRUE(pdf.valid());
  {
    TReportCursor rcPage(pdf.page()), measuring(pdf.measure());
    rcPage.rect.Create(150, 150, 150, 150);
    settings.systemData.PrintToPrinter = true;
    WriteConcreteSectionProperties(rcPage, *beam->member, settings, p);
    rcPage.rect.Top = rcPage.rect.Bottom;
    DrawBlankReportLine(rcPage);
    for (ActionTypeSet kind : {at_Shear, at_Moment, at_Deflect}) {
      MeasureConcreteChecks(measuring, rcPage, *beam->member, 1, kind, *p, *p, lat_XAxis, settings);
      WriteConcreteChecks(rcPage, *beam->member, 1, kind, *p, *p, lat_XAxis, settings);
    }
  }
  const QString text = pdf.Finish();
  for (const char* part : {"d = 540 mm", "= 1257 mm", "= 0.17", "= 315.1 kN.m", "= 252.1 kN.m",
                           "Stress ratio = 0.80 < 1.00 OK",  // the reader folds double blanks
                           "Shear check not made for concrete spans"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  ASSERT_FALSE(pdf.Render().isNull());
}

}  // namespace
