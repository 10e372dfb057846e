// The check blocks of I-joist and cross-laminated panel spans, designed
// through the engine (ManufacturedReportJoistSupport.h), drawn onto the
// recording device.
#include <QRegularExpression>

#include "../../report/ReportTestSupport.h"
#include "ReportPdfTestPage.h"
#include "CrossLamPanelText.h"
#include "PlywoodBoxBeamText.h"
#include "ManufacturedIBeamText.h"
#include "ManufacturedReportJoistSupport.h"
#include "ManufacturedSectionText.h"
#include "ManufacturedTextSupport.h"
#include "VeskCompCheckPoint.h"

namespace {

using report_test::ReportTest;

class ManufacturedCheckTextTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    beamcolumn_test::RegisterAll();
  }
  void TearDown() override {
    ClearInputErrors();
    ReportTest::TearDown();
  }
  manufactured_report_joist::ManufacturedReportJoist& Joist(const std::vector<double>& nodes = {0, 4000},
                                                            TimberType kind = MIB) {
    joist = std::make_unique<manufactured_report_joist::ManufacturedReportJoist>(job, nodes, kind);
    return *joist;
  }
  void Write(const VeskCompCheckPointClass& p) {
    settings.systemData.ShowDesignMethod = false;
    WriteManufacturedIBeamChecks(rc, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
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

  beamcolumn_test::TestCompJobClass job;
  std::unique_ptr<manufactured_report_joist::ManufacturedReportJoist> joist;
  ManufacturedKindFlags kinds{};
};

// Each kind reports its own critical point: the shear at the support, the
// moment at midspan (hand values in the support header).
TEST_F(ManufacturedCheckTextTest, SimpleJoistPrintsTheJudgedCapacities) {
  Joist().Design(settings);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  settings.systemData.ShowCritical = true;
  Write(*joist->At(2000));
  for (const char* line : {"LIMIT STATE DESIGN(AUS)", "Modifiers", "k1 = 0.80",
                           "k12 = 1.00 along the full length of the member",
                           "with Structural application Factor  = 0.80", "K12 (Mpos) = 1.00",
                           "Max moment allowable = 0.80 x 0.80 x 1.00 x 20",  // = 12.8 kN.m
                           "Max shear allowable = 0.80 x 0.80 x 20",          // = 12.8 kN
                           "Stress ratio = 0.78 < 1.00", "Design span = 4000 mm", "Support bearing check"})
    EXPECT_TRUE(Has(QString::fromUtf8(line))) << line << "\n" << All();
  EXPECT_TRUE(Has(QStringLiteral("kN.m"))) << All();
  EXPECT_FALSE(Has(QStringLiteral("kN/m"))) << All();
  EXPECT_TRUE(settings.systemData.ShowDesignMethod);
}

// The first support is the left end, the one after the last span the right
// end, those between carry blanks.
TEST_F(ManufacturedCheckTextTest, SupportLinesNameTheEnds) {
  struct Row {
    std::vector<double> nodes;
    std::vector<const char*> labels;
  };
  for (const Row& r : {Row{{0, 4000}, {"Support 1 (LHE) : Reaction = ", "Support 2 (RHE) : Reaction = "}},
                       Row{{0, 3000, 6000},
                           {"Support 1 (LHE) : Reaction = ", "Support 2          : Reaction = ",
                            "Support 3 (RHE) : Reaction = "}}}) {
    device.engine.texts.clear();
    Joist(r.nodes).Design(settings);
    Write(*joist->At(1500));
    for (const char* label : r.labels) EXPECT_TRUE(Has(QString::fromLatin1(label))) << label << "\n" << All();
  }
}

// A product with a negative-moment factor lists it and the derivation heading.
TEST_F(ManufacturedCheckTextTest, NegativeMomentFactorOfTheCode) {
  Joist();
  joist->code->setK12Neg(0.75);
  joist->Design(settings);
  Write(*joist->At(2000));
  EXPECT_TRUE(Has(QStringLiteral("k12 = 0.75 when negative moments apply, otherwise k12 = 1.00"))) << All();
  EXPECT_TRUE(Has(QStringLiteral("k12 Calculations"))) << All();
  EXPECT_FALSE(Has(QStringLiteral("along the full length"))) << All();
}

// The panel's capacities are the results linked to the point, and the
// webbed beam's block lists the factors beside its working (hand values in
// the support header).
TEST_F(ManufacturedCheckTextTest, PanelAndWebbedBeamPrintTheJudgedCapacities) {
  struct Row {
    TimberType kind;
    std::vector<const char*> lines;
  };
  for (const Row& r :
       {Row{MCL,
            {"Max shear allowable = 0.80 x 0.80 x 40",            // 40 kN per metre x 1000 mm = 25.6 kN
             "Max moment allowable = 0.80 x 0.80 x 1.0 x 25",     // = 16.0 kN.m
             "Moment Design Length = 4000 mm", "K12 (Mpos) =  1.0", "Support 1 (LHE) : Reaction = "}},
        Row{PWB,
            {"Max shear allowable = 0.80 x 0.80 x 20", "Max moment allowable = 0.80 x 0.80 x 1.00 x 20",
             "Stress ratio = 0.78 < 1.00", "Support 2 (RHE) : Reaction = "}}}) {
    SCOPED_TRACE(r.kind);
    device.engine.texts.clear();
    Joist({0, 4000}, r.kind).Design(settings);
    ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
    settings.systemData.ShowCritical = true;
    settings.systemData.ShowDesignMethod = false;
    const VeskCompCheckPointClass& p = *joist->At(2000);
    if (r.kind == MCL)
      WriteCrossLaminatedPanelChecks(rc, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
    else
      WritePlywoodBoxBeamChecks(rc, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
    for (const char* line : r.lines) EXPECT_TRUE(Has(QString::fromUtf8(line))) << line << "\n" << All();
    EXPECT_FALSE(Has(QStringLiteral("kN/m"))) << All();
  }
}

// The joist's section block: the code's values for one piece.
TEST_F(ManufacturedCheckTextTest, FlangedSectionBlockOfTheJoist) {
  Joist().Design(settings);
  WriteFlangedSectionProperties(rc, *joist->member, *joist->At(2000), 1, settings);
  // Iyy = 10^3 x 210 / 12 + (45 + 45) x 90^3 / 12 = 5,485,000 mm4 = 5485 x 10^3 mm4;
  // EI 1000 kN m2 = 1000 x 10^6 kN mm2; phi of shear and bending 0.8.
  for (const char* line : {"Section Properties (Primary section)", "Depth = 300 mm", "Flange Width = 90 mm",
                           "Max Moment = 20", "Max Shear = 20", "\u03C6 shear = 0.8", "\u03C6 bending = 0.8", "EIxx = 1000",
                           " x 106 kN.mm2", "5485.0 x 103 mm4", "E Flange = 10000"})
    EXPECT_TRUE(Has(QString::fromUtf8(line))) << line << "\n" << All();
}

// Drawn on a measuring canvas and on the page, each product's block gives
// the same lines.
TEST_F(ManufacturedCheckTextTest, MeasuringAndDrawingGiveTheSameLines) {
  report_test::MeasuringCanvas measure(canvas.font());
  for (TimberType kind : {MIB, MCL, PWB}) {
    SCOPED_TRACE(kind);
    Joist({0, 3000, 6000}, kind).Design(settings);
    settings.systemData.ShowCritical = true;
    device.engine.texts.clear();
    measure.device.engine.texts.clear();
    ASSERT_NE(joist->At(3000), nullptr);
    const VeskCompCheckPointClass& p = *joist->At(3000);
    const auto write = [&](TReportCursor& cursor) {
      settings.systemData.ShowDesignMethod = false;
      if (kind == MIB) WriteManufacturedIBeamChecks(cursor, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
      if (kind == MCL) WriteCrossLaminatedPanelChecks(cursor, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
      if (kind == PWB) WritePlywoodBoxBeamChecks(cursor, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
    };
    TReportCursor measuring(measure.canvas);
    measuring.rect = rc.rect;
    measuring.columns = rc.columns;
    write(measuring);
    write(rc);
    EXPECT_EQ(measuring.rect.Bottom, rc.rect.Bottom);
    EXPECT_EQ(measuring.rect.Right, rc.rect.Right);
    EXPECT_FALSE(device.engine.texts.empty());
    report_test::ExpectSameDrawnTexts(measure.device, device);
  }
}

// The joist's section and check block drawn onto a PDF page and read back.
TEST_F(ManufacturedCheckTextTest, JoistBlockReadsBackFromAPdfPage) {
  Joist({0, 3000, 6000}).Design(settings);
  // Every kind at the given point, 1500 into span 1.
  settings.systemData.ShowCritical = false;
  const VeskCompCheckPointClass& p = *joist->At(1500);
  ReportPdfTestPage pdf;
  ASSERT_TRUE(pdf.valid());
  {
    TReportCursor rcPage(pdf.page());
    rcPage.rect.Create(150, 150, 150, 150);
    settings.systemData.PrintToPrinter = true;
    settings.systemData.ShowDesignMethod = false;
    WriteFlangedSectionProperties(rcPage, *joist->member, p, 1, settings);
    rcPage.rect.Top = rcPage.rect.Bottom;
    DrawBlankReportLine(rcPage);
    WriteManufacturedIBeamChecks(rcPage, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
  }
  const QString text = pdf.Finish();
  for (const char* part : {"Depth = 300 mm", "LIMIT STATE DESIGN(AUS)", "along the full length of the member",
                           "Max moment allowable", "kN.m", "Support 1 (LHE) :", "Support 3 (RHE) :"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  // The middle support's label is blanks; the reader keeps a varying number.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Support 2 +: Reaction")))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("kN/m"))) << text.toStdString();
  ASSERT_FALSE(pdf.Render().isNull());
}

}  // namespace
