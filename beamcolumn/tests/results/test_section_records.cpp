// The section records of a check (notch, cope, steel) and the span working
// record's accessors with their fallbacks.
#include "CalcCopeData.h"
#include "CalcNotchData.h"
#include "CombinationSteelProperties4100.h"
#include "ResultsTestSupport.h"
#include "SpanMaterialData.h"

using namespace results_test;

namespace {

// Exercises the section records on their own, with no check point around them, through pastes,
// snapshot copies and accessors. The tests write the plain save structs directly and then read
// through the accessors, which add the rules: texts are cut to a fixed length, table places past
// the end are ignored, and a missing value is read from another field. New records start with
// zeros in the fields compared with 0 here, and the paste tests use that to tell a field left out
// from one copied.
class SectionRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { beamcolumn_test::RegisterAll(); }
};

TEST_F(SectionRecordTest, ACombinationsNotchCopyLeavesItsOwnFactorsAlone) {
  CalcNotchDataClass axis(nullptr), item(nullptr);
  double v = 1;
  // Every double of the record a different value.
  CalcNotchDataSaveDataType& n = axis.notchData;
  // Counting up from 1 makes each double non-zero and different, so both a skipped field and two
  // swapped ones show in the comparison.
  for (double* f : {&n.Depth, &n.Location, &n.Length, &n.Zxx, &n.Area, &n.Slope, &n.G40fm, &n.PR, &n.DF, &n.g40,
                    &n.g45, &n.g47, &n.g50, &n.k9, &n.Fb_n, &n.Fs_n, &n.Pb_n, &n.Pc_n, &n.Fc_n, &n.Ps_n, &n.Fsj_b,
                    &n.Fb_Fs, &n.FS_BMouth, &n.K12min, &n.f_F, &n.Fbf, &n.OHLength, &n.Ex, &n.Fbx, &n.Fcx, &n.Ftx})
    *f = v++;
  n.NotchType = nt_Taper;
  axis.setNotchLabel(QStringLiteral("N1-left!!"));
  n.ApplyOnTop = n.Closing = n.InMiddleThird = n.ApplyFbx = n.ApplyFcx = n.ApplyFtx = n.IsWallStud = true;
  // With false the paste leaves out some fields, which keep what the target had; here that is the
  // 0 of a new record.
  axis.PastePropertiesTo(&item, false);
  const CalcNotchDataSaveDataType& c = item.notchData;
  EXPECT_EQ(item.notchLabel(), QStringLiteral("N1-left!")) << "eight characters";
  // Closing is turned into a number so that it fits the same list. Note that g45 is left out
  // although g40 and g47 are copied.
  for (double f : {c.Closing ? 1.0 : 0.0, c.Slope, c.G40fm, c.PR, c.DF, c.g45}) EXPECT_EQ(f, 0);
  EXPECT_EQ(c.NotchType, nt_Taper);
  EXPECT_TRUE(c.ApplyOnTop && c.InMiddleThird && c.ApplyFbx && c.ApplyFcx && c.ApplyFtx && c.IsWallStud);
  const std::pair<double, double> same[] = {{c.Depth, n.Depth}, {c.Location, n.Location}, {c.Length, n.Length},
                                            {c.Zxx, n.Zxx},     {c.Area, n.Area},         {c.g40, n.g40},
                                            {c.g47, n.g47},     {c.k9, n.k9},             {c.Fbf, n.Fbf},
                                            {c.OHLength, n.OHLength}, {c.Ex, n.Ex},        {c.Ftx, n.Ftx}};
  for (auto [copied, source] : same) EXPECT_EQ(copied, source);

  CalcCopeDataClass cope(nullptr), copeItem(nullptr);
  cope.copeData.LeftCope = cope.copeData.CheckedAsNotch = true;
  cope.copeData.Length = 150;
  cope.copeData.Fs_c = 2.5;
  cope.copeData.g45 = 0.8;
  cope.copeData.Depth = 60;
  cope.copeData.CopeSlope = 0.25;
  cope.PastePropertiesTo(&copeItem, false);
  EXPECT_FALSE(copeItem.copeData.LeftCope || copeItem.copeData.CheckedAsNotch);
  // One sum stands for three checks: the source values 150, 2.5 and 0.8 are all positive, so
  // copying any of them would lift it above 0.
  EXPECT_EQ(copeItem.copeData.Length + copeItem.copeData.Fs_c + copeItem.copeData.g45, 0);
  EXPECT_EQ(copeItem.copeData.Depth, 60);
  EXPECT_EQ(copeItem.copeData.CopeSlope, 0.25);
}

TEST_F(SectionRecordTest, ASteelCombinationRecordOwnsAStiffenerWithItsBearingResult) {
  CombinationSteelProperties4100Class steel(nullptr);
  // The stiffener and its bearing result exist as soon as the record does, so callers need not
  // make them first.
  ASSERT_TRUE(steel.webStiffner());
  ASSERT_TRUE(steel.webStiffner()->bearingResult());
  EXPECT_EQ(steel.webStiffner()->parent(), &steel);
  steel.setRestraintStr(QStringLiteral("FPL"));
  EXPECT_EQ(steel.RestraintStr(), QStringLiteral("FP"));
  steel.SetLSB_M_oMs(15, 0.75);
  // Place 15 is the last of the table. Writing to 16 is dropped without an error, and reading it
  // gives 0 and not the 9.
  steel.SetLSB_M_oMs(16, 9);
  EXPECT_EQ(steel.GetLSB_M_oMs(15), 0.75);
  EXPECT_EQ(steel.GetLSB_M_oMs(16), 0);
  EXPECT_EQ(steel.GetLSB_M_oMs(0), 0);
  steel.webStiffner()->bearingResult()->bearingData.Rb_oRb = 0.6;
  auto copy = beamcolumn_test::SnapshotCopy<CombinationSteelProperties4100Class>(steel, nullptr);
  // The bearing result lies two owners down from the steel record, so the snapshot has to carry
  // the whole chain.
  EXPECT_EQ(copy->webStiffner()->bearingResult()->bearingData.Rb_oRb, 0.6);
  EXPECT_EQ(copy->GetLSB_M_oMs(15), 0.75);
}

TEST_F(SectionRecordTest, TheWorkingRecordFallsBackWhereASectionLacksAValue) {
  SpanMaterialDataClass r(nullptr);
  r.basicData.Depth = 240;
  // A d of 0 means the section has none, so the depth of the basic data is used until d is set.
  EXPECT_EQ(r.designDepth(), 240);
  r.spanData.d = 250;
  EXPECT_EQ(r.designDepth(), 250);

  struct Row {
    SteelType kind;
    double flange, web, readFlange, readWeb;
  };
  // One-thickness sections read the thickness they have for the one they lack.
  const Row rows[] = {{RHS, 0, 5, 5, 5}, {UB, 0, 5, 0, 5}, {EA, 6, 0, 6, 6}, {TH, 0, 0, 0, 0}, {UC, 9, 0, 9, 0}};
  // One record serves all rows, so kind, flange and web are set each time. RHS with only a web of
  // 5 reads 5 for both, and EA with only a flange of 6 reads 6 for both, while UB and UC keep the
  // 0 they were given.
  for (const Row& row : rows) {
    r.spanData.TypeOfSteel = row.kind;
    r.setFlange_thk(row.flange);
    r.setWeb_thk(row.web);
    EXPECT_EQ(r.Flange_thk(), row.readFlange) << int(row.kind);
    EXPECT_EQ(r.Web_thk(), row.readWeb) << int(row.kind);
  }

  r.basicData.Zxx = 1.2e5;
  r.spanData.TypeOfSteel = UB;
  EXPECT_EQ(r.Zmax(), 1.2e5);
  EXPECT_EQ(r.Zmin(), 1.2e5);
  r.spanData.Zmin = 9e4;
  EXPECT_EQ(r.Zmin(), 9e4);
  r.spanData.TypeOfSteel = NotDef;
  // Zxx is still 1.2e5 here, so the fallback depends on the steel kind being defined and not on
  // Zxx alone.
  EXPECT_EQ(r.Zmax(), 0);

  // 6 x 10000 x 1e6 x 2 = 1.2e11.
  r.basicData.YMod = 10000;
  r.setIxx(1e6);
  r.basicData.NumberOf = 2;
  EXPECT_DOUBLE_EQ(r.EIx6(), 1.2e11);
}

TEST_F(SectionRecordTest, TheWorkingRecordsTextsAndFactorTables) {
  SpanMaterialDataClass r(nullptr);
  // Starts from an unmodified state, so that a change seen below comes from the setters under
  // test.
  r.ReSetModified();
  r.setGrade(QStringLiteral("F17"));
  r.setGrade(QStringLiteral("F17"));
  EXPECT_FALSE(r.modified()) << "a grade is never a change";
  r.setCompactX(QStringLiteral("C"));
  EXPECT_TRUE(r.modified());
  r.ReSetModified();
  // The setter compares before it marks, so writing an equal code does not make the record look
  // changed.
  r.setCompactX(QStringLiteral("C"));
  EXPECT_FALSE(r.modified()) << "the same code again";
  r.setCompactY(QStringLiteral("NCS"));
  EXPECT_EQ(r.CompactY(), QStringLiteral("NC"));

  EXPECT_EQ(r.spanData.j6, 1);
  r.SetK(15, 33, 0.8);
  // Past the last row of the table: the 5 is dropped, and the read below gives 0.
  r.SetK(16, 1, 5);
  r.SetH(25, 2.5);
  r.SetH(43, 7);
  r.SetKsysD(15, 1.2);
  EXPECT_EQ(r.GetK(15, 33), 0.8);
  EXPECT_EQ(r.GetK(16, 1), 0);
  EXPECT_EQ(r.GetH(25), 2.5);
  EXPECT_EQ(r.GetH(43), 0);
  // Never written, so the 2.5 set at 25 did not spill into the place before it.
  EXPECT_EQ(r.GetH(24), 0);
  EXPECT_EQ(r.GetKsysD(15), 1.2);

  VariablesArray values{};
  r.basicData.Depth = 240;
  r.basicData.Width = 45;
  r.basicData.NumberOfLams = 2;
  r.basicData.DesSW = 0.1;
  // The array was zeroed above, so the four values checked next can only come from this call.
  r.UpdateDesignVals(values);
  EXPECT_EQ(values[DEP], 240);
  EXPECT_EQ(values[WID], 45);
  EXPECT_EQ(values[LAMS], 2);
  EXPECT_EQ(values[SW], 0.1);

  r.setGrade(QStringLiteral("MGP10"));
  auto copy = beamcolumn_test::SnapshotCopy<SpanMaterialDataClass>(r, nullptr);
  EXPECT_EQ(copy->grade(), QStringLiteral("MGP10"));
  EXPECT_EQ(copy->GetK(15, 33), 0.8);
  EXPECT_EQ(copy->basicData.Depth, 240);
}

}  // namespace
