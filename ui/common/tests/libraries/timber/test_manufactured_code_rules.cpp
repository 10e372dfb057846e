// The plain checks of the manufactured code editors: each range with its
// ends and a text that is no number, the code cells, the hole and nail
// boxes, the ZorIred moment and the captions.
#include "TimberCodeTestSupport.h"
#include "VeskManufacturedCodeRules.h"

namespace {

using R = VeskManufacturedCodeRules;

// One row of the range table. The name in what is added to a failure, since all rows run through
// the same two expectations.
struct RangeCase {
  const char* what;
  // A plain function pointer, which limits the table to checks that take the text alone. The F't
  // web and hole box checks need more arguments and have tests of their own.
  VeskCodeCellVerdict (*check)(const QString&);
  const char* text;
  bool valid;
  const char* message;  // on refusal
};

// The messages all say "between", yet the ends are treated differently: K1, nail diameter and nail
// spacing include the ends tried here, K12 and CHI exclude both, and bearing excludes 0 but
// includes 200. The table pins each of these choices, so a shared range helper must not level them
// out.
TEST(ManufacturedCodeRules, MaterialValuesKeepTheirRangesAndRefuseTextThatIsNoNumber) {
  const char* k1 = "The value for K1 must be between 0.1 and 2.5.";
  const char* bearing = "The value entered must be between 0 and 200.";
  const char* k12 = "The value entered must be between 0.1 and 1.5.";
  const char* chi = "The value entered must be between 0.2 and 1.5.";
  // Values just outside an end, such as 0.09 for K1 or 201 for bearing, show where the range
  // stops. Letters, an empty text, a fraction where a whole number is needed and "inf" must give
  // the same message as a number out of range.
  const RangeCase cases[] = {
      {"K1 low end", R::CheckK1, "0.1", true, ""},
      {"K1 high end", R::CheckK1, "2.5", true, ""},
      {"K1 below", R::CheckK1, "0.09", false, k1},
      {"K1 letters", R::CheckK1, "abc", false, k1},
      {"K1 not finite", R::CheckK1, "inf", false, k1},
      {"bearing 200", R::CheckBearing, "200", true, ""},
      {"bearing 0", R::CheckBearing, "0", false, bearing},
      {"bearing 201", R::CheckBearing, "201", false, bearing},
      {"bearing not whole", R::CheckBearing, "35.5", false, bearing},
      {"bearing letters", R::CheckBearing, "x", false, bearing},
      {"K12 inside", R::CheckK12, "1.2", true, ""},
      {"K12 1.5 is an end", R::CheckK12, "1.5", false, k12},
      {"K12 0.1 is an end", R::CheckK12, "0.1", false, k12},
      {"K12 letters", R::CheckK12, "one", false, k12},
      {"CHI inside", R::CheckChi, "0.8", true, ""},
      {"CHI 1.5 is an end", R::CheckChi, "1.5", false, chi},
      {"CHI 0.2 is an end", R::CheckChi, "0.2", false, chi},
      {"CHI empty", R::CheckChi, "", false, chi},
      {"nail 2", R::CheckNailDiameter, "2", true, ""},
      {"nail 6", R::CheckNailDiameter, "6", true, ""},
      {"nail 1.99", R::CheckNailDiameter, "1.99", false, "The value for Nail diameter must be between 2 and 6."},
      {"spacing 10", R::CheckNailSpacing, "10", true, ""},
      {"spacing 200", R::CheckNailSpacing, "200", true, ""},
      {"spacing 9", R::CheckNailSpacing, "9", false, "The value for Nail spacing must be between 10 and 200."},
      {"spacing 201", R::CheckNailSpacing, "201", false, "The value for Nail spacing must be between 10 and 200."},
  };
  for (const RangeCase& c : cases) {
    const VeskCodeCellVerdict v = c.check(QString::fromLatin1(c.text));
    EXPECT_EQ(v.valid, c.valid) << c.what;
    // An accepted value has to come with an empty message, so a verdict never carries a leftover
    // text.
    EXPECT_EQ(v.message, c.valid ? QString() : QString::fromLatin1(c.message)) << c.what;
  }
}

TEST(ManufacturedCodeRules, FtWebMustBeAboveZeroWithTheMethodsMessage) {
  // The method passed in only changes the wording here, "limit state" or "working stress". The
  // bound is the same for both.
  EXPECT_TRUE(R::CheckFtWeb(QStringLiteral("10.4"), dmt_LimitState).valid);
  EXPECT_EQ(R::CheckFtWeb(QStringLiteral("0"), dmt_PermissibleStress).message,
            QStringLiteral("The value for working stress F't web must be greater than 0."));
  // Qt reads "nan" as a number, so a successful conversion is not enough for the check to accept
  // it.
  EXPECT_EQ(R::CheckFtWeb(QStringLiteral("nan"), dmt_LimitState).message,
            QStringLiteral("The value for limit state F't web must be greater than 0."));
}

// A suite name of its own, since GoogleTest does not allow TEST and TEST_F to share one. The
// fixture supplies the materials that the plain range checks do without.
class ManufacturedCodeCells : public TimberCodeTest {};

TEST_F(ManufacturedCodeCells, NamesAndNumbersOfTheCodeGrid) {
  TimberMaterialClass* m = IBeamMaterial();
  // The code being edited is passed to the check along with the material, so that its own name is
  // not counted as a duplicate.
  ManufacturedCodeClass* first = m->GetCode(1);
  const auto g = VeskCodeGridKind::cgk_IBeam;
  // IB200 belongs to another code of the same material, so the first one may not take it.
  EXPECT_EQ(R::CheckCodeCell(g, 0, QStringLiteral("IB200"), m, first).message,
            QStringLiteral("The manufactured code 'IB200' already exists."));
  EXPECT_TRUE(R::CheckCodeCell(g, 0, QStringLiteral("IB100"), m, first).valid) << "its own name";
  EXPECT_TRUE(R::CheckCodeCell(g, 0, QStringLiteral("ib200"), m, first).valid) << "letter case counts";
  // Blanks alone count as no name.
  EXPECT_EQ(R::CheckCodeCell(g, 0, QStringLiteral("  "), m, first).message,
            QStringLiteral("No manufactured code name has been entered."));
  // The grid kind picks the noun in the message, "Zorired" in place of "manufactured".
  EXPECT_EQ(R::CheckCodeCell(VeskCodeGridKind::cgk_ZorIred, 0, QString(), m, first).message,
            QStringLiteral("No Zorired code name has been entered."));
  // Depth is whole: letters and 1.5 fail silently, 0 with the message.
  const VeskCodeCellVerdict letters = R::CheckCodeCell(g, 1, QStringLiteral("abc"), m, first);
  // A refusal can have no message, so a caller must look at valid and not take an empty message
  // for success.
  EXPECT_FALSE(letters.valid);
  EXPECT_TRUE(letters.message.isEmpty());
  EXPECT_FALSE(R::CheckCodeCell(g, 1, QStringLiteral("1.5"), m, first).valid);
  EXPECT_EQ(R::CheckCodeCell(g, 1, QStringLiteral("0"), m, first).message,
            QStringLiteral("The value entered must be greater than 0."));
  // Column 5 takes fractions, unlike the whole depth in column 1.
  EXPECT_TRUE(R::CheckCodeCell(g, 5, QStringLiteral("9.5"), m, first).valid);
  EXPECT_EQ(R::CheckCodeCell(g, 5, QStringLiteral("-1"), m, first).message,
            QStringLiteral("The value entered must be greater than 0."));
}

// WriteCell and CellText both take the design method. Column 7 uses it to choose between two
// stored moments, whereas column 1 has one depth for the two methods.
TEST_F(ManufacturedCodeCells, AResistiveMomentBelongsToItsMethodAndADepthToBoth) {
  TimberMaterialClass* m = IBeamMaterial();
  ManufacturedCodeClass* c = m->GetCode(1);
  const auto g = VeskCodeGridKind::cgk_IBeam;
  R::WriteCell(g, 7, c, dmt_PermissibleStress, QStringLiteral("33"));
  EXPECT_DOUBLE_EQ(c->workingStressData().MomentMax, 33);
  // The limit-state moment keeps its 20.5 from the material while 33 goes to working stress.
  EXPECT_DOUBLE_EQ(c->limitStateData().MomentMax, 20.5);
  // Written under limit state and read under permissible stress, which works only if the depth is
  // shared.
  R::WriteCell(g, 1, c, dmt_LimitState, QStringLiteral("400"));
  EXPECT_EQ(R::CellText(g, 1, c, dmt_PermissibleStress), QStringLiteral("400"));
  EXPECT_EQ(R::CellText(g, 7, c, dmt_LimitState), QStringLiteral("20.50"));
}

// Column 9 is a result of RecalculateProperties, so the calculation is run again after the web
// width changes and before the cell is read.
TEST_F(ManufacturedCodeCells, ZorIredMomentComesFromTheWebWidth) {
  TimberMaterialClass* m = ZorIredMaterial();
  auto* z = static_cast<TimberZorIredCodeClass*>(m->GetCode(1));
  const auto g = VeskCodeGridKind::cgk_ZorIred;
  // 22 x 1000 x (300 - (45 + 45) / 2) x 1e-6 = 22 x 1000 x 255 x 1e-6 = 5.61 kN.m
  z->RecalculateProperties(nullptr);
  // The calculated moment does not depend on the method, so both give 5.61. The entered moments
  // differ, which is how the two sources can be told apart further down.
  EXPECT_EQ(R::CellText(g, 9, z, dmt_PermissibleStress), QStringLiteral("5.61"));
  EXPECT_EQ(R::CellText(g, 9, z, dmt_LimitState), QStringLiteral("5.61"));
  // Web 0.9 mm has no rule: the entered moments repeat.
  EXPECT_TRUE(R::WriteCell(g, 6, z, dmt_LimitState, QStringLiteral("0.9")));
  z->RecalculateProperties(nullptr);
  // Without a rule for the web width each method falls back on its own entered moment, 12.50 for
  // working stress and 20.50 for limit state.
  EXPECT_EQ(R::CellText(g, 9, z, dmt_PermissibleStress), QStringLiteral("12.50"));
  EXPECT_EQ(R::CellText(g, 9, z, dmt_LimitState), QStringLiteral("20.50"));
  // A calculated column must stay closed to typing.
  EXPECT_FALSE(R::ColumnEditable(g, 9));
}

TEST_F(ManufacturedCodeCells, APanelsMomentColumnsShowTheXAndTheYCapacities) {
  // A panel is far weaker about its Y axis than about X: the "Y-Mom Cap"
  // column shows the Y-axis capacity, never the negative X-axis one.
  TimberMaterialClass* m = CrossLamMaterial();
  auto* panel = static_cast<TimberCrossLamCodeClass*>(m->GetCode(1));
  // A reference into the panel's own results, so the numbers below are seen by CellText without
  // running an analysis.
  TimberCrossLamResultsSaveDataType& p = panel->results()->resultsData;
  // Three different values make a mixed-up column visible: 38.00 in column 11 would be the
  // negative X capacity in place of the 6.50 for Y.
  p.MaxAllowMom_pos_x = 40;
  p.MaxAllowMom_Neg_x = 38;
  p.MaxAllowmoment_y = 6.5;
  const auto g = VeskCodeGridKind::cgk_CrossLam;
  EXPECT_EQ(R::CellText(g, 10, panel, dmt_LimitState), QStringLiteral("40.00"));
  EXPECT_EQ(R::CellText(g, 11, panel, dmt_LimitState), QStringLiteral("6.50"));
}

// The smallest spacing and the largest diameter are worked out by the code and handed to
// CheckHoleBox as its last two arguments. The box kind decides which of them is used.
TEST_F(ManufacturedCodeCells, HoleBoxesTakeTheirBoundsFromTheCode) {
  TimberMaterialClass* m = ZorIredMaterial();
  auto* z = static_cast<TimberZorIredCodeClass*>(m->GetCode(1));
  // With a circular hole the hole depth set in the loop is the diameter from which the smallest
  // spacing follows.
  z->setHoleShapeType(est_Circle);
  // 1.5 x 150 = 225; 1.5 x 100 = 150 < 200 gives 200; 1.5 x 135 = 202.5,
  // the half to the even 202.
  const std::pair<int, int> spacing[] = {{150, 225}, {100, 200}, {135, 202}};
  for (auto [diameter, minimum] : spacing) {
    z->setHoleDepth(diameter);
    EXPECT_EQ(z->holeSpacingMin(), minimum) << diameter;
    // The bound itself passes and one less fails: for a diameter of 150, 225 is accepted and 224
    // is refused with "between 225 and 1000".
    EXPECT_TRUE(R::CheckHoleBox(R::hb_Spacing, QString::number(minimum), z->holeSpacingMin(), z->holeDepthMax()).valid);
    EXPECT_EQ(
        R::CheckHoleBox(R::hb_Spacing, QString::number(minimum - 1), z->holeSpacingMin(), z->holeDepthMax()).message,
        QStringLiteral("The value for hole spacing must be between %1 and 1000.").arg(minimum));
  }
  // 300 - 45 / 2 - 46 / 2 = 254.5, the fraction dropped: 254.
  z->setFlangeDepthBottom(46);
  // With 45 at the top and the bottom the result would be a whole 255. The 46 brings in the half
  // that shows the fraction being dropped.
  EXPECT_EQ(z->holeDepthMax(), 254);
  EXPECT_TRUE(R::CheckHoleBox(R::hb_Diameter, QStringLiteral("254"), 200, z->holeDepthMax()).valid);
  // 255 is what rounding up would have allowed.
  EXPECT_EQ(R::CheckHoleBox(R::hb_Diameter, QStringLiteral("255"), 200, z->holeDepthMax()).message,
            QStringLiteral("The value for hole diameter must be between 10 and 254."));
  // The end offset has fixed ends of 100 and 1000, both included. The spacing minimum of 200
  // passed here does not raise the lower one, or 100 would fail.
  EXPECT_TRUE(R::CheckHoleBox(R::hb_EndOffset, QStringLiteral("100"), 200, 254).valid);
  EXPECT_TRUE(R::CheckHoleBox(R::hb_EndOffset, QStringLiteral("1000"), 200, 254).valid);
  EXPECT_FALSE(R::CheckHoleBox(R::hb_EndOffset, QStringLiteral("99"), 200, 254).valid);
  EXPECT_EQ(R::CheckHoleBox(R::hb_EndOffset, QStringLiteral("1001"), 200, 254).message,
            QStringLiteral("The value for hole end offset must be between 100 and 1000."));
}

// The captions and tables are plain data which the dialogs show as they are, so texts, line
// breaks, column positions and widths are compared exactly.
TEST(ManufacturedCodeRules, CaptionsAndHeadings) {
  EXPECT_EQ(R::CrossLamCaption(clpnmt_Gamma, clpamt_K),
            QStringLiteral(" Timber cross lam properties editor (X axis - Gamma | Y axis - K Factor)"));
  // The X and Y methods are separate enumerations and each fills its own half of the caption.
  EXPECT_EQ(R::CrossLamCaption(clpnmt_SAM, clpamt_Simple),
            QStringLiteral(" Timber cross lam properties editor (X axis - Shear Analogy | Y axis - Simple)"));
  EXPECT_TRUE(R::CrossLamCaption(clpnmt_Timoshenko, clpamt_Simple).contains(QStringLiteral(" (X axis - Timoshenko")));
  // EIx in N.mm^2 / 1e12 = multiples of 1e9 kN.mm^2.
  EXPECT_EQ(QString::fromLatin1(R::Columns(VeskCodeGridKind::cgk_WebbedBeam)[10].heading),
            QStringLiteral("EI\nx 10^9\n(kN.mm^2)"));
  // One spot check of a column table: the total number of columns, then one column by its index
  // from 0.
  struct Shape {
    VeskCodeGridKind kind;
    size_t columns;
    int column;
    const char* heading;
    int width;
  };
  // The two "E flange" rows show why position and width belong to the grid kind: column 15 with
  // width 60 in one grid, column 17 with width 45 in the other.
  const Shape shapes[] = {
      {VeskCodeGridKind::cgk_IBeam, 18, 15, "E\nflange\n(MPa)", 60},
      {VeskCodeGridKind::cgk_ZorIred, 21, 9, "Resistive\nmoment\ncalculated\n(kN.m)", 55},
      {VeskCodeGridKind::cgk_ZorIred, 21, 17, "E\nflange\n(MPa)", 45},
      {VeskCodeGridKind::cgk_ZorIred, 21, 20, "Apply\nCalcu", 40},
      {VeskCodeGridKind::cgk_WebbedBeam, 21, 11, "GJ\nx 10^12\n(Nmm^2)", 50},
      {VeskCodeGridKind::cgk_WebbedBeam, 21, 18, "PWB\nProp'ty\nEditor", 45},
      {VeskCodeGridKind::cgk_CrossLam, 15, 13, "CLT\nProperty\nEditor", 55},
  };
  for (const Shape& sh : shapes) {
    const auto& columns = R::Columns(sh.kind);
    // Stops before the indexing below if the table is shorter or longer than expected.
    ASSERT_EQ(columns.size(), sh.columns) << sh.heading;
    // The headings are C strings, so their characters have to be compared and not their addresses.
    EXPECT_STREQ(columns[sh.column].heading, sh.heading);
    EXPECT_EQ(columns[sh.column].width, sh.width) << sh.heading;
  }
  // The webbed grid types only the name, nominal length and total depth.
  for (int c = 0; c < 18; ++c) EXPECT_EQ(R::ColumnEditable(VeskCodeGridKind::cgk_WebbedBeam, c), c <= 2) << c;
  // The same quantity stands in a different column in each of these grids, so code that needs it
  // should ask for the position and not keep a fixed number.
  EXPECT_EQ(R::InternalReactionColumn(VeskCodeGridKind::cgk_IBeam), 13);
  EXPECT_EQ(R::InternalReactionColumn(VeskCodeGridKind::cgk_ZorIred), 15);
  EXPECT_EQ(R::InternalReactionColumn(VeskCodeGridKind::cgk_WebbedBeam), 14);
}

}  // namespace
