// The check blocks of I-joist and cross-laminated panel spans, designed
// through the engine (ManufacturedReportJoistSupport.h), drawn onto the
// recording device.
#include <QRegularExpression>
#include <functional>

#include "../../report/ReportTestSupport.h"
#include "ReportPdfTestPage.h"
#include "CrossLamPanelText.h"
#include "PlywoodBoxBeamText.h"
#include "ManufacturedIBeamText.h"
#include "ManufacturedCheckDispatch.h"
#include "ManufacturedReportJoistSupport.h"
#include "ManufacturedSectionText.h"
#include "ManufacturedTextSupport.h"
#include "CheckPointCombinationData.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "SpanMaterialData.h"
#include "TimberCrossLamCode.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamResults.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompNaturalFrequencyFactors.h"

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

  // The webbed beam's worked-out results at the point: 312.7 deep, 12.34
  // kg/m, EIx 2.5e12 N mm2, flange E 10000 and F'b 30 MPa, a 9 mm web of 3
  // plies in F11; the material's bearing lengths 45 .. 90 and 70 mm.
  void LinkWebbedResults(VeskCompCheckPointClass& p) {
    joist->material->setEndBearLengthMin(45);
    joist->material->setEndBearLengthMax(90);
    joist->material->setInterBearLengthMin(70);
    TimberWebbedBeamResultsClass* R = joist->fixture->data()->CreateAndAddWebbedBeamResult(4000);
    R->resultsData.depth = 312.7;
    R->resultsData.SelfWeight = 12.34;
    R->resultsData.EIx = 2.5e12;
    R->resultsData.Ef = 10000;
    R->resultsData.F_b = 30;
    R->resultsData.WebThickness = 9;
    R->resultsData.WebPlys = 3;
    R->setWebGradeName(QStringLiteral("F11"));
    p.GetCombinationData(1)->webbedBeamResults = R;
  }
  // A panel floor's own results: 1 kN deflection 1.5 mm against 2 mm
  // (ratio 0.75), a frequency of 12 Hz with its stored ratio 0.6.
  void PanelFloor() {
    VeskCompNaturalFrequencyFactorsClass* nf = joist->member->naturalFrequencyFactors();
    nf->setCheckStaticPointLoad(true);
    nf->setCheckNaturalFrequency(true);
    TimberCrossLamResultsClass* R = joist->At(2000)->GetCombinationData(1)->crossLamResults;
    R->resultsData.Def_1kN = 1.5;
    R->resultsData.Static_f_F = 0.75;
    R->resultsData.NaturalFreq = 12;
    R->resultsData.Dynamic_f_F = 0.6;
  }

  // A product's section block, a blank line and its check block at p,
  // printed on a PDF page and read back; the page rendered for a look.
  QString PrintOnPdfPage(const VeskCompCheckPointClass& p,
                         const std::function<void(TReportCursor&, const VeskCompCheckPointClass&)>& section,
                         const std::function<void(TReportCursor&, const VeskCompCheckPointClass&)>& checks) {
    ReportPdfTestPage pdf;
    EXPECT_TRUE(pdf.valid());
    if (!pdf.valid()) return {};
    {
      TReportCursor page(pdf.page());
      page.rect.Create(150, 150, 150, 150);
      settings.systemData.PrintToPrinter = true;
      settings.systemData.ShowDesignMethod = false;
      section(page, p);
      page.rect.Top = page.rect.Bottom;
      DrawBlankReportLine(page);
      checks(page, p);
    }
    const QString text = pdf.Finish();
    EXPECT_FALSE(pdf.Render().isNull());
    return text;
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

// The modifiers list the k12 the engine stored at the hogging points, never
// the code's own negative-moment factor (0.75 here, which the engine does
// not read). Two spans of 3000 under 5 kN/m hog over the inner support
// (-wL^2/8 = -5.625 kNm). Without the code's GJ the engine keeps the
// product's 1.0 and marks the axis; with GJ 5000 kNm^2 and f'b 40 the
// bottom flange over Lay 3000 gives Mcr = 3.1 sqrt(5.485e10 x 5e9) / 3000
// = 17.11 kNm, S1 = sqrt(1.1e12 / (150 x 1.711e7)) = 20.70, rho 1.1306,
// rho S1 = 23.41 > 20: k12 = 200 / 23.41^2 = 0.365 (AS 1720.1:2010
// Cl 3.2.4, Appendix E).
TEST_F(ManufacturedCheckTextTest, ModifiersListTheStoredHoggingK12) {
  struct Row {
    std::vector<double> nodes;
    double gj;
    const char* k12;
    bool notWorkedOut;
  };
  for (const Row& r : {Row{{0, 4000}, 0, "k12 = 1.00 along the full length of the member", false},
                       Row{{0, 3000, 6000}, 0, "k12 = 1.00 when negative moments apply, otherwise k12 = 1.00", true},
                       Row{{0, 3000, 6000}, 5000, "k12 = 0.37 when negative moments apply, otherwise k12 = 1.00",
                           false}}) {
    SCOPED_TRACE(r.k12);
    device.engine.texts.clear();
    Joist(r.nodes);
    joist->code->setK12Neg(0.75);
    ManufacturedPropertiesRecord ls = joist->code->limitStateData();
    ls.F_B = 40;
    joist->code->setLimitStateData(ls);
    joist->code->setGJ(r.gj);
    joist->Design(settings);
    ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
    const VeskCompCalculationDataClass* data = joist->fixture->data();
    ASSERT_EQ(data->notFullyChecked.contains(QStringLiteral("Negative-moment stability factor not worked out")),
              r.notWorkedOut);
    if (r.gj > 0) {
      ASSERT_NE(joist->At(2999.999), nullptr);
      EXPECT_NEAR(joist->At(2999.999)->GetCombinationData(1)->combData.K12Bend, 0.365, 1e-3);
    }
    Write(*joist->At(1500));
    EXPECT_TRUE(Has(QString::fromUtf8(r.k12))) << All();
    EXPECT_FALSE(Has(QStringLiteral("k12 = 0.75"))) << All();
    EXPECT_EQ(Has(QStringLiteral("Negative-moment stability factor not worked out")), r.notWorkedOut) << All();
    // The working is shown only where the engine worked the factor out.
    EXPECT_EQ(Has(QStringLiteral("k12 Calculations")), r.gj > 0) << All();
    if (r.gj > 0) {
      for (const char* line : {"Bottom flange in compression over Lay = 3000 mm", "gives k12 = 0.37",
                               "Material constant : \u03C1 = 1.13"})
        EXPECT_TRUE(Has(QString::fromUtf8(line))) << line << "\n" << All();
      // The same working read back from a PDF page.
      const QString text = PrintOnPdfPage(
          *joist->At(1500),
          [&](TReportCursor& page, const VeskCompCheckPointClass& at) {
            WriteFlangedSectionProperties(page, *joist->member, at, 1, settings);
          },
          [&](TReportCursor& page, const VeskCompCheckPointClass& at) {
            WriteManufacturedIBeamChecks(page, *joist->member, settings, lat_XAxis, at, at, 1, kinds);
          });
      for (const char* part : {"when negative moments apply", "Calculations", "= 3000 mm", "0.37"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    }
  }
}

// A cross-laminated panel has no flange to buckle: over two spans it hogs,
// yet its capacities take no k12 and its modifiers say so, whatever the
// code's own negative-moment factor.
TEST_F(ManufacturedCheckTextTest, PanelModifiersTakeNoHoggingK12) {
  Joist({0, 3000, 6000}, MCL);
  TimberCrossLamCodeClass* panel = joist->material->CreateAndAddCrossLamCode();
  panel->setName(QStringLiteral("P120"));
  panel->setK12Neg(0.75);
  joist->member->materialData()->timberData()->setMaterialCode(panel);
  joist->Design(settings);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  ASSERT_NE(joist->At(2999.999), nullptr);
  const VeskCompCheckPointClass& p = *joist->At(1500);
  WriteCrossLaminatedPanelChecks(rc, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
  EXPECT_TRUE(Has(QStringLiteral("k12 = 1.00 along the full length of the member"))) << All();
  EXPECT_FALSE(Has(QStringLiteral("negative moments apply"))) << All();
  EXPECT_FALSE(Has(QStringLiteral("Calculations"))) << All();
}

// The panel's capacities take each action's factor once and the one k1 the
// engine takes: the shear factor 0.7 for shear, the bending factor 0.9 for
// bending; k1 is the combination's 0.8, or with the product's k1 the table
// entry nearest it, 0.75 (AS 1720.1:2010 Cl 2.3, 2.4.1.1). Shear 40 kN/m
// over 1000 mm: 0.7 x 0.8 x 40 = 22.4 kN or 0.7 x 0.75 x 40 = 21.0 kN;
// moment 0.9 x 0.8 x 25 = 18.0 kNm or 0.9 x 0.75 x 25 = 16.875 kNm. The
// printed capacity is the one the engine judged: V* / ratio and M* / ratio
// with V* = M* = 10.
TEST_F(ManufacturedCheckTextTest, PanelCapacitiesAreTheEnginesWithEachFactorOnce) {
  struct Row {
    bool useK1;
    const char* shear;
    const char* moment;
    double shearCapacity, momentCapacity;
  };
  for (const Row& r : {Row{false, "Max shear allowable = 0.70 x 0.80 x 40", "Max moment allowable = 0.90 x 0.80 x 1.0 x 25",
                           22.4, 18.0},
                       Row{true, "Max shear allowable = 0.70 x 0.75 x 40", "Max moment allowable = 0.90 x 0.75 x 1.0 x 25",
                           21.0, 16.875}}) {
    SCOPED_TRACE(r.useK1);
    device.engine.texts.clear();
    Joist({0, 4000}, MCL);
    ManufacturedDataRecord& m = joist->material->limitStateData;
    for (double& v : m.ChiShear) v = 0.7;
    for (double& v : m.ChiBending) v = 0.9;
    const double k1[6] = {0.6, 0.75, 0.95, 1.0, 1.0, 1.0};
    std::copy(std::begin(k1), std::end(k1), std::begin(m.K1));
    joist->material->setUseK1(r.useK1);
    joist->Design(settings);
    ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
    settings.systemData.ShowCritical = true;
    settings.systemData.ShowDesignMethod = false;
    const VeskCompCheckPointClass& p = *joist->At(2000);
    WriteCrossLaminatedPanelChecks(rc, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
    EXPECT_TRUE(Has(QString::fromUtf8(r.shear))) << All();
    EXPECT_TRUE(Has(QString::fromUtf8(r.moment))) << All();
    EXPECT_TRUE(Has(QStringLiteral("with Structural application Factor  = 0.90"))) << All();
    // The printed result of each working against the engine's own.
    const auto printed = [&](const QString& label, const QString& unit) {
      const QRegularExpression re(label + QStringLiteral(".* = ([0-9.]+)") + unit + QStringLiteral("$"));
      for (const auto& l : Lines())
        if (const auto match = re.match(l.text); match.hasMatch()) return match.captured(1).toDouble();
      return -1.0;
    };
    const auto judged = [&](double x, ActionTypeSet kind) {
      const InternalActionsClass* a = joist->At(x)->GetIntAct(kind);
      const double ratio = a ? a->GetCombinationData(1)->checkRatio() : 0;
      return ratio > 0 ? 10 / ratio : 0;
    };
    EXPECT_NEAR(judged(2000, at_Moment), r.momentCapacity, 1e-6);
    EXPECT_NEAR(judged(0, at_Shear), r.shearCapacity, 1e-6);
    EXPECT_NEAR(printed(QStringLiteral("Max moment allowable = "), QStringLiteral(" kN.m")), judged(2000, at_Moment),
                0.05)
        << All();
    EXPECT_NEAR(printed(QStringLiteral("Max shear allowable = "), QStringLiteral(" kN")), judged(0, at_Shear), 0.05)
        << All();
  }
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
        // The factor lists hold what the engine took: k1 0.8, k12 1.0 and
        // the application factor 0.8: design k 0.64.
        Row{PWB,
            {"Max shear allowable = 0.80 x 0.80 x 20", "Max moment allowable = 0.80 x 0.80 x 1.00 x 20",
             "Stress ratio = 0.78 < 1.00", "Support 2 (RHE) : Reaction = ", "k 1  = 0.80", "k 12b  = 1.00",
             "Cap Fact \u00D8 = 0.80", "Design k = 0.64"}}}) {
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
    EXPECT_FALSE(Has(QStringLiteral("Design k = 0.00"))) << All();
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
  const QString text = PrintOnPdfPage(
      p,
      [&](TReportCursor& page, const VeskCompCheckPointClass& at) {
        WriteFlangedSectionProperties(page, *joist->member, at, 1, settings);
      },
      [&](TReportCursor& page, const VeskCompCheckPointClass& at) {
        WriteManufacturedIBeamChecks(page, *joist->member, settings, lat_XAxis, at, at, 1, kinds);
      });
  // The two spans hog over the inner support; the code has no GJ.
  for (const char* part : {"Depth = 300 mm", "LIMIT STATE DESIGN(AUS)", "when negative moments apply",
                           "Negative-moment stability factor not worked out", "Max moment allowable", "kN.m",
                           "Support 1 (LHE) :", "Support 3 (RHE) :"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  // The middle support's label is blanks; the reader keeps a varying number.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Support 2 +: Reaction")))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("kN/m"))) << text.toStdString();
}


// The page hands a product span to its writers by timber type: the I-joist
// block (modifiers), the webbed box beam's (factor lists, no modifiers),
// the panel's (design length); section blocks alike. Sawn timber is not a
// product: nothing is written.
TEST_F(ManufacturedCheckTextTest, ProductsGoToTheirWritersByTimberType) {
  struct Row {
    TimberType kind;
    const char* check;
    const char* section;
    bool modifiers;
  };
  for (const Row& r : {Row{MIB, "Max moment allowable = 0.80 x 0.80 x 1.00 x 20", "Flange Width = 90 mm", true},
                       Row{PWB, "Max moment allowable = 0.80 x 0.80 x 1.00 x 20", "Max end reaction = ", false},
                       Row{MCL, "Moment Design Length = 4000 mm", "Slab Thickness = ", true}}) {
    SCOPED_TRACE(r.kind);
    Joist({0, 4000}, r.kind).Design(settings);
    settings.systemData.ShowCritical = true;
    settings.systemData.ShowDesignMethod = false;
    const VeskCompCheckPointClass& p = *joist->At(2000);
    device.engine.texts.clear();
    EXPECT_TRUE(WriteManufacturedChecks(rc, *joist->member, settings, lat_XAxis, p, p, 1, kinds));
    EXPECT_TRUE(Has(QString::fromUtf8(r.check))) << All();
    EXPECT_EQ(Has(QStringLiteral("Modifiers")), r.modifiers) << All();
    device.engine.texts.clear();
    EXPECT_TRUE(WriteManufacturedSectionProperties(rc, *joist->member, p, 1, settings));
    EXPECT_TRUE(Has(QString::fromUtf8(r.section))) << All();
  }
  VeskCompCheckPointClass& p = *joist->At(2000);
  p.spanMaterialData->spanData.TypeOfTimber = CST;
  device.engine.texts.clear();
  EXPECT_FALSE(WriteManufacturedChecks(rc, *joist->member, settings, lat_XAxis, p, p, 1, kinds));
  EXPECT_FALSE(WriteManufacturedSectionProperties(rc, *joist->member, p, 1, settings));
  EXPECT_TRUE(device.engine.texts.empty());
  for (TimberType t : {CST, GLB, LVL, RT, SST, NotDefTim}) EXPECT_FALSE(IsManufacturedTimberType(t)) << int(t);
  for (TimberType t : {MIB, MIBCST, MCL, MTB, PWB}) EXPECT_TRUE(IsManufacturedTimberType(t)) << int(t);
}

// The page's flags run to at_Hole (19 kinds), a writer's to
// at_AxialSupportCrushing (20): each flag keeps its kind, the last stays clear.
TEST(ManufacturedKinds, PageFlagsKeepTheirKinds) {
  ActionKindFlags page{};
  page[at_Dynamic] = true;
  page[at_Hole] = true;
  const ManufacturedKindFlags kinds = ManufacturedKindsOf(page);
  for (int i = 0; i < int(kinds.size()); ++i)
    EXPECT_EQ(kinds[size_t(i)], i == at_Dynamic || i == at_Hole) << i;
}

// The webbed box beam's section block: its worked-out depth, weight and
// stiffness, and the capacities the engine judged the beam against (the
// code's: moment 20, shear 20, reactions 10, 20 and 30 kN).
TEST_F(ManufacturedCheckTextTest, WebbedBeamSectionBlock) {
  Joist({0, 4000}, PWB).Design(settings);
  VeskCompCheckPointClass& p = *joist->At(2000);
  LinkWebbedResults(p);  // EIx 2.5e12 N mm2 = 2.5 x 10^9 kN mm2
  WriteWebbedBeamSectionProperties(rc, *joist->member, p, 1, settings);
  const auto R2 = [&](VeskRoundingRule rule, double v) { return RoundedText(settings, rule, v); };
  for (const QString& line :
       {QStringLiteral("Section Properties (Primary section)"), QStringLiteral("Depth = 312 mm"),
        QStringLiteral("Max Moment = ") + R2(VeskRoundingRule::Moment, 20) + QStringLiteral(" kN.m"),
        QStringLiteral("Max Shear = ") + R2(VeskRoundingRule::Force, 20) + QStringLiteral(" kN"),
        QStringLiteral("\u03C6 shear = 0.8"), QStringLiteral("Min end bearing length = 45 mm"),
        QStringLiteral("Max end bearing length = 90 mm"),
        QStringLiteral("Max end reaction = ") + R2(VeskRoundingRule::Force, 10) + QStringLiteral(" kN"),
        QStringLiteral("Internal bearing length = 70 mm"),
        QStringLiteral("Max internal reaction no web stiffener = ") + R2(VeskRoundingRule::Force, 20),
        QStringLiteral("Max internal reaction with web stiffener = ") + R2(VeskRoundingRule::Force, 30),
        QStringLiteral("Self Weight = 12 kg/m"),
        QStringLiteral("EIxx = ") + R2(VeskRoundingRule::Inertia, 2.5) + QStringLiteral(" x 109 kN.mm2"),
        QStringLiteral(" Flange = ") + R2(VeskRoundingRule::Stress, 30) + QStringLiteral(" MPa"),
        QStringLiteral("Web Thickness = 9.00 mm (3 Plys)"), QStringLiteral("Web Grade = F11")})
    EXPECT_TRUE(Has(line)) << line.toStdString() << "\n" << All();
  EXPECT_FALSE(Has(QStringLiteral("kN/mm"))) << All();
  // The second column starts right of the first, level with its top.
  const auto lines = Lines();
  const auto depth = std::find_if(lines.begin(), lines.end(),
                                  [](const auto& l) { return l.text.contains(QStringLiteral("Depth = 312 mm")); });
  ASSERT_NE(depth, lines.end());
  EXPECT_TRUE(depth->text.contains(QStringLiteral("Self Weight = 12 kg/m"))) << All();
}

// A panel floor's checks come from the panel's own results at the bending
// point: 1 kN deflection 1.5 mm against 2 mm (ratio 0.75), and a frequency
// of 12 Hz against its stored ratio 0.6.
TEST_F(ManufacturedCheckTextTest, PanelVibrationLinesFromThePanelResults) {
  Joist({0, 4000}, MCL).Design(settings);
  ASSERT_TRUE(joist->member->naturalFrequencyFactors());
  ASSERT_TRUE(joist->At(2000)->GetCombinationData(1)->crossLamResults);
  PanelFloor();
  settings.systemData.ShowCritical = true;
  const VeskCompCheckPointClass& p = *joist->At(2000);
  // Without the dynamic kind the block has no floor lines.
  WriteCrossLaminatedPanelChecks(rc, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
  EXPECT_FALSE(Has(QStringLiteral("Dynamics details"))) << All();
  device.engine.texts.clear();
  kinds[at_Dynamic] = true;
  WriteCrossLaminatedPanelChecks(rc, *joist->member, settings, lat_XAxis, p, p, 1, kinds);
  for (const QString& line :
       {QStringLiteral("Dynamics details"), QStringLiteral("Static point load check"),
        QStringLiteral("Current span = ") + RoundedText(settings, VeskRoundingRule::Distance, 4000),
        QStringLiteral("Calculated deflection = ") + RoundedText(settings, VeskRoundingRule::Distance, 1.5),
        QStringLiteral("Allowable deflection = ") + RoundedText(settings, VeskRoundingRule::Distance, 2),
        QStringLiteral("Deflection ratio = 0.75 < 1.00"), QStringLiteral("Lowest natural frequency check"),
        QStringLiteral("Gives natural frequency, f1 = 12.0 Hz"), QStringLiteral("Stress ratio = 0.60 < 1.00")})
    EXPECT_TRUE(Has(line)) << line.toStdString() << "\n" << All();
}


// The webbed beam's section and check block and the panel's floor checks,
// as the page hands them on: measured and drawn alike, and read back from
// a PDF page.
TEST_F(ManufacturedCheckTextTest, WebbedBeamAndPanelFloorMeasureAsDrawnAndPrint) {
  report_test::MeasuringCanvas measure(canvas.font());
  kinds[at_Dynamic] = true;
  for (TimberType kind : {PWB, MCL}) {
    SCOPED_TRACE(kind);
    Joist({0, 4000}, kind).Design(settings);
    VeskCompCheckPointClass& p = *joist->At(2000);
    if (kind == PWB) LinkWebbedResults(p);
    if (kind == MCL) PanelFloor();
    settings.systemData.ShowCritical = true;
    device.engine.texts.clear();
    measure.device.engine.texts.clear();
    const auto write = [&](TReportCursor& cursor) {
      settings.systemData.ShowDesignMethod = false;
      EXPECT_TRUE(WriteManufacturedSectionProperties(cursor, *joist->member, p, 1, settings));
      cursor.rect.Top = cursor.rect.Bottom;
      DrawBlankReportLine(cursor);
      EXPECT_TRUE(WriteManufacturedChecks(cursor, *joist->member, settings, lat_XAxis, p, p, 1, kinds));
    };
    TReportCursor measuring(measure.canvas);
    measuring.rect = rc.rect;
    measuring.columns = rc.columns;
    write(measuring);
    write(rc);
    EXPECT_EQ(measuring.rect.Bottom, rc.rect.Bottom);
    EXPECT_EQ(measuring.rect.Right, rc.rect.Right);
    report_test::ExpectSameDrawnTexts(measure.device, device);
  }
  // The webbed beam on a PDF page.
  Joist({0, 4000}, PWB).Design(settings);
  VeskCompCheckPointClass& p = *joist->At(2000);
  LinkWebbedResults(p);
  const QString text = PrintOnPdfPage(
      p,
      [&](TReportCursor& page, const VeskCompCheckPointClass& at) {
        WriteManufacturedSectionProperties(page, *joist->member, at, 1, settings);
      },
      [&](TReportCursor& page, const VeskCompCheckPointClass& at) {
        WriteManufacturedChecks(page, *joist->member, settings, lat_XAxis, at, at, 1, kinds);
      });
  for (const char* part : {"Depth = 312 mm", "Max end reaction = ", "Max internal reaction with web stiffener = ",
                           "Web Thickness = 9.00 mm (3 Plys)", "Web Grade = F11", "Max moment allowable",
                           "Support 2 (RHE) :"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("kN/m"))) << text.toStdString();
}

// A round hole whose shear ratio is just over the limit, 1.003: its line
// gives 1.003, never the limit 1.00 it fails.
TEST_F(ManufacturedCheckTextTest, AHoleRatioJustOverTheLimitNeverReadsAsTheLimit) {
  Joist().Design(settings);
  VeskCompCheckPointClass* p = joist->At(2000);
  ASSERT_TRUE(p);
  VeskCompMemberHoleClass* hole = joist->member->CreateAndAddMemberHole(joist->member->PointAlongMember(2050));
  hole->setShapeType(est_Circle);
  hole->setWidth(100);
  hole->setDepth(100);
  hole->setPositionX(2050);
  ASSERT_NEAR(hole->actualPositionX() - hole->width() / 2, 2000, 1e-6);
  p->CreateHoleData();
  p->GetCombinationData(1)->combData.HoleShear = 1.003;
  ManufacturedTextState s{*joist->member, lat_XAxis, 1, settings, *p, *p};
  bool drawn = false;
  EXPECT_NEAR(WriteIBeamHoleCheck(rc, s, *hole, &drawn), 1.003, 1e-12);
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(Has(QStringLiteral("gives a stress ratio of 1.003"))) << All();
}

}  // namespace
