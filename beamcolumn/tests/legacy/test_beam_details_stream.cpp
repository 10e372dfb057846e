/*
 * Sends beam mark records through in-memory buffers and checks the bytes, the fields and the
 * errors that come out. Two helpers wrap a QBuffer in the stream reader or writer, so a test can
 * go from record to bytes and back without a disk file. One builder fills a record for a given
 * material letter and feeds the round trips. Byte sequences put together by hand feed the reader
 * alone, so a mistake that reader and writer share can still show. The rest covers the rewriting
 * of load magnitudes and the defaults of a fresh record.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "BeamDetailsStream.h"
#include "LegacyBytes.h"
#include "VeskZEZStream.h"

using namespace legacy_test;  // NOLINT: this folder's test support

namespace {

// The record is not passed through InitBeamDetails first, so what the reader leaves alone keeps
// its default-constructed value. Read errors pass straight out to the caller, which the tests on
// damaged input rely on.
TBeamDetails ReadMarkBytes(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  ZEZReader reader(buffer);
  TBeamDetails d;
  ReadBeamDetails(reader, d);
  return d;
}

// The bytes are returned by value, so they outlive the local buffer.
QByteArray WriteMarkBytes(const TBeamDetails& d) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  ZEZWriter writer(buffer);
  WriteBeamDetails(writer, d);
  return buffer.data();
}

// Every field the stream carries set to something other than its default.
TBeamDetails FilledMarkRecord(const QString& mat) {
  TBeamDetails d;
  // Gives each field that is not assigned below the value of a new mark, so this call has to come
  // before the assignments.
  InitBeamDetails(d);
  d.BM_Mark = QStringLiteral("B7");
  d.LD_Mark = QStringLiteral("L7");
  d.Description = QStringLiteral("Lintel über door");  // non-ASCII: UTF-8 form
  d.Note = QStringLiteral("note");
  d.MemberTypeMark = QStringLiteral("L");
  d.BM_lengthXAxis = QStringLiteral("2400 900");
  d.BM_lengthYAxis = QStringLiteral("1200");
  d.Spacing = 450;
  d.Pitch = 22.5;
  d.WSP = 0.75;
  d.WSU = 1.25;
  d.WSS = 0.5;
  d.Cyclonic = true;
  d.CPT1Cyc = 0.1;
  d.CPT4NonCyc = -0.9;
  d.VariableArray[0] = {LW1, QStringLiteral("width"), 1.2, 3};
  // A free entry between two used ones: a writer that stopped at the first free code would lose
  // the third entry.
  d.VariableArray[1] = {kFreeVariableCode, QString(), 0, 0};
  d.VariableArray[2] = {LAREA, QStringLiteral("area|3*2"), 6, 4};
  // A new mark comes with codes already set, such as SL3 in the last entry, so the remaining
  // entries are freed here to leave exactly two in use.
  for (size_t i = 3; i < 18; ++i) d.VariableArray[i].Code = kFreeVariableCode;
  d.LoadVariableArray[0] = {SL1, QStringLiteral("snow"), 0.5, 0};
  for (size_t i = 1; i < 8; ++i) d.LoadVariableArray[i].Code = kFreeVariableCode;
  d.DefaultUdl1 = QStringLiteral("0.5,1");
  d.DefaultUdl2 = QStringLiteral("2");
  d.LoadsX = {TBeamLoads{"G", "U", "RDL", "1,2", "1.5", "0", "Front", true, true, "1 2 3"}};
  // The count is a field of its own beside the list, so the two have to be set together.
  d.NumberOfLoadsX = 1;
  // The magnitude already has its AU prefix. The reader puts one before a plain "2 3" of type P,
  // and the record would then not come back as it went in.
  d.LoadsY = {TBeamLoads{"Q", "P", "", "", "AU 2 3", "900", "", false, false, ""}};
  d.NumberOfLoadsY = 1;
  d.AnalyseLoadsOnly = true;
  d.Spare = true;
  d.CriticalStud = 3;
  // One third has no finite binary form and uses the full precision of a double, so rounding on
  // the way through the stream would show; 0.25 alone would hide it.
  d.StudStressCriticalFactors = {0.25, 1.0 / 3.0};
  d.G13Equations = QStringLiteral("0.7~0.85");
  d.NumElementstoformGrid = 3;
  TRestraintData& r = d.RestraintsYAxis;
  r.Top = QStringLiteral("600");
  r.G13Bend = 0.85;
  r.SetRestraintatdescretelocations = true;
  r.BottomResLocatetAtTopResOnly = true;
  r.TopLeftOffSet = 10;
  r.BottomInternalSpacing = 1200;
  r.TopAdditional = QStringLiteral("100 200");
  r.BottomUsingPurlinBridging = true;
  r.BottomPurlinBridgingRecord = {2, true, QStringLiteral("rafter")};
  // Values that grow with c make a swapped or shifted combination visible. Column 14, for example,
  // holds the heading A14, an axial load of 140 and an elastic reaction of 0.014.
  for (size_t c = 0; c < 15; ++c) {
    d.UserDefinedLoadModFactors[c][1] = {1.2 + c, 1.5};
    d.AppliedLoadCombHeading[c] = QStringLiteral("A%1").arg(c);
    d.ReactionsLoadCombHeading[c] = QStringLiteral("R%1").arg(c);
    d.ReactionsK1[c] = {0.8, 0.9};
    d.ActualAxialLoad[c] = 10.0 * double(c);
    d.GravityElasticReacts[9][c] = 1e-3 * double(c);
    d.AppliedDeflectionArray[c] = {9, 360};
    d.ReactionsCantDeflectionLimit[c] = 4.5;
    d.ReactionsModifyLCombByPitch[c] = true;
    d.ReactionMultiplier[14][c] = {0.0, 0.5, 0.25};
  }
  d.PrintToComps = false;
  d.XSectPath = QStringLiteral("/x/");
  d.XSectFName = QStringLiteral("s.dxf");
  d.Bearing = QStringLiteral("45 90");
  d.BitMap = QStringLiteral("pic.bmp");
  d.MemberLocation = -3;
  d.ApplyAditionalPointLoad = d.CalculatedOkXAxis = d.CalculationQuerry = true;
  d.DateMarkAdded = 45000.5;
  d.DateMarkLastEdited = 45001.25;
  d.MarkDeisgnMethod = 1;
  d.Vovevaveva_Timber_List_File = QStringLiteral("list.txt");
  d.DisplayOnScheduleNumber = QStringLiteral("4");
  d.MemberRotation = -90;
  d.MarkDeleted = true;
  d.topRestraintMark = QStringLiteral("P1");
  d.bottomRestraintMark = QStringLiteral("P2");
  d.topRestraintSource = QStringLiteral("F");
  d.bottomRestraintSource = QStringLiteral("W");
  d.SpacingY = 300;
  d.IsColumn = true;
  d.NaturalFrequencyFactors = QStringLiteral("1 2 3");
  d.CrossingStr = QStringLiteral("35 70 600 0 G 1");
  d.Show_f_F_inSchedule = d.SpareBool2 = true;
  d.Maxf_F = 0.95;
  d.Maxf_FFrom = QStringLiteral("X");
  d.MaxDynamics = 1.5;
  d.MaxDeflection = 12.5;
  d.MaxDeflectionFrom = QStringLiteral("Y");
  d.mat = mat;
  // The timber and steel parts are both filled whatever mat says, so the same builder serves each
  // material letter.
  TTimberRecord& t = d.TimberRecord;
  // Clears what InitBeamDetails put here, so timber fields not set below are value-initialised and
  // do not hold the defaults of a new mark.
  t = {};
  t.Depth = 240;
  t.Width = 90;
  t.NumberOf = 2;
  t.Grade = QStringLiteral("GL13");
  t.Timber = QStringLiteral("Glulam");
  t.CrossGrade_ = QStringLiteral("F5");
  t.CheckDynamics_ = true;
  t.EMC = 15;
  t.StructuralApplication = 2;
  t.SquareHole = QStringLiteral("50,60,700");
  t.numCant = 2;
  t.NotchDepth = 20.5;
  t.NotchLength = 100;
  t.FaciaGrade = QStringLiteral("10000");
  t.Treated = true;
  t.TreatementClass = 3;
  TSteelRecord& s = d.SteelRecord;
  s.SectionName = QStringLiteral("UB");
  s.SectSize = QStringLiteral("310UB40");
  s.SectGrade = QStringLiteral("300");
  s.NumberOf = 1;
  // Flat slots 1 and 3 in use (breadth and depth set), slot 2 free.
  for (int g = 1; g <= 6; ++g) {
    // Group g starts at element 4 * (g - 1) and its third slot is two further on. Group 6
    // therefore puts 60 in element 20 and 180 in element 22.
    s.AdditionalSect[size_t(4 * (g - 1))] = 10 * g;
    s.AdditionalSect[size_t(4 * (g - 1) + 2)] = 30 * g;
  }
  s.AdditionalSteelSect[0] = {QStringLiteral("EA"), QStringLiteral("50x50x5"), QStringLiteral("300"), 5, -5, 1, true};
  s.WebStiffners[1][9] = 7;
  s.AlwaysUseWebStiffners = true;
  s.WebDepth = 300;
  s.WebThick = 8;
  s.InternalWebStiffners = QStringLiteral("1000");
  s.OverRideKl = 1.1;
  s.SpareOverRide[8] = 2.5;
  return d;
}

TEST(BeamDetailsStream, HandMadeTimberMarkReadsWithItsCrossingText) {
  Bytes b;
  // These bytes do not come from WriteBeamDetails, so the reader is held to the layout
  // independently of the writer.
  TimberMark(b, "B1", 1);
  const TBeamDetails d = ReadMarkBytes(b.data());
  EXPECT_EQ(d.BM_Mark, QStringLiteral("B1"));
  EXPECT_EQ(d.Spacing, 600);
  EXPECT_EQ(d.NumberOfLoadsX, 1);
  EXPECT_EQ(d.LoadsX[0].LR_Magnitude, QStringLiteral("1.5"));
  EXPECT_EQ(d.TimberRecord.Grade, QStringLiteral("MGP10"));
  EXPECT_EQ(d.ReactionMultiplier[14][14][1], 1.0);
  // An empty crossing text is built from the crossing fields, and the
  // dynamics text gets twelve zeros and " 0" for no dynamics: thirteen.
  EXPECT_EQ(d.CrossingStr, QStringLiteral("35 70 600 0 G"));
  EXPECT_EQ(d.NaturalFrequencyFactors, QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0"));
  // Slots the mark does not carry are free.
  EXPECT_EQ(d.VariableArray[0].Code, kFreeVariableCode);
  EXPECT_EQ(d.LoadVariableArray[7].Code, kFreeVariableCode);
}

TEST(BeamDetailsStream, FilledRecordsRoundTripFieldForField) {
  for (const char* mat : {"T", "S", "C"}) {
    SCOPED_TRACE(mat);
    const TBeamDetails d = FilledMarkRecord(QString::fromLatin1(mat));
    const QByteArray bytes = WriteMarkBytes(d);
    const TBeamDetails back = ReadMarkBytes(bytes);
    // The same bytes again: every carried field came back as it was.
    EXPECT_EQ(WriteMarkBytes(back), bytes);
    // Equal bytes would not reveal a field that the writer leaves out both times, so a sample of
    // fields is also compared with the source values.
    EXPECT_EQ(back.Description, d.Description);
    EXPECT_EQ(back.StudStressCriticalFactors, d.StudStressCriticalFactors);  // exact through 80 bits
    EXPECT_EQ(back.RestraintsYAxis.BottomPurlinBridgingRecord.BridgingDetailsTo, QStringLiteral("rafter"));
    EXPECT_EQ(back.ReactionMultiplier[14][14][2], 0.25);
    // The same product as in the filled record, so exact equality holds as long as the double is
    // not rounded on the way.
    EXPECT_EQ(back.GravityElasticReacts[9][14], 1e-3 * 14);
    EXPECT_EQ(back.MemberLocation, -3);
    EXPECT_EQ(back.topRestraintSource, QStringLiteral("F"));
    EXPECT_EQ(back.VariableArray[2].Code, LAREA);
    EXPECT_EQ(back.VariableArray[2].Unit, 4);
    EXPECT_EQ(back.LoadVariableArray[0].Code, SL1);
    EXPECT_EQ(back.mat, QString::fromLatin1(mat));
  }
  // The loop does not look at the steel and timber fields by name. They are read here from a
  // record with the matching letter.
  const TBeamDetails steel = ReadMarkBytes(WriteMarkBytes(FilledMarkRecord(QStringLiteral("S"))));
  EXPECT_EQ(steel.SteelRecord.AdditionalSect[2], 30);  // slot 3 of group 1, behind a free slot
  EXPECT_EQ(steel.SteelRecord.AdditionalSect[22], 180);
  EXPECT_TRUE(steel.SteelRecord.AdditionalSteelSect[0].RotateXAxis);
  EXPECT_EQ(steel.SteelRecord.SpareOverRide[8], 2.5);
  const TBeamDetails timber = ReadMarkBytes(WriteMarkBytes(FilledMarkRecord(QStringLiteral("T"))));
  EXPECT_EQ(timber.TimberRecord.NotchDepth, 20.5);
  EXPECT_EQ(timber.TimberRecord.TreatementClass, 3);
}

TEST(BeamDetailsStream, AUsedVariableBehindAFreeOneIsWritten) {
  TBeamDetails d = FilledMarkRecord(QStringLiteral("T"));  // entries 1 and 3 used, 2 free
  const TBeamDetails back = ReadMarkBytes(WriteMarkBytes(d));
  EXPECT_EQ(back.VariableArray[0].Code, LW1);
  // The free entry keeps its place: the third entry comes back at index 2 and does not move up to
  // index 1.
  EXPECT_EQ(back.VariableArray[1].Code, kFreeVariableCode);
  EXPECT_EQ(back.VariableArray[2].Code, LAREA);
  EXPECT_EQ(back.VariableArray[2].Description, QStringLiteral("area|3*2"));
}

TEST(BeamDetailsStream, AFrameMarkComesBackWithFreeVariables) {
  TBeamDetails d = FilledMarkRecord(QStringLiteral("T"));
  // Switches the record to the frame form. The filled spacing of 450 is then left out of the
  // stream and comes back as 0.
  d.ImportFrame = true;
  d.FrameSourceFile = QStringLiteral("frame.mfd");
  d.FrameLoads[14] = QStringLiteral("W");
  const TBeamDetails back = ReadMarkBytes(WriteMarkBytes(d));
  EXPECT_EQ(back.FrameLoads[14], QStringLiteral("W"));
  EXPECT_EQ(back.Spacing, 0);  // not carried by a frame mark
  // The source record had LW1, LAREA and SL1 in use, so the free codes found here cannot be copies
  // of its entries.
  for (const TLegacyVariable& v : back.VariableArray) EXPECT_EQ(v.Code, kFreeVariableCode);
  for (const TLegacyVariable& v : back.LoadVariableArray) EXPECT_EQ(v.Code, kFreeVariableCode);
}

TEST(BeamDetailsStream, PointAndAreaMagnitudesOfTwoValuesAreUserFactored) {
  struct Row {
    const char* type;
    const char* magnitude;
    const char* stored;
  };
  // The rows pin down one rule: AU is put in front when the type is exactly P or A, at least two
  // items stand before any quote mark, and the first item is not a two-letter factor code. "SU 2"
  // has two items but starts with such a code, so it stays.
  const Row rows[] = {
      {"P", "2 3", "AU 2 3"},                            // two numbers: prefixed
      {"A", "2 3", "AU 2 3"},
      {"P", "SU 2", "SU 2"},                             // already factored
      {"P", "AF 2 3", "AF 2 3"},
      {"P", "2", "2"},                                   // one item stays
      {"U", "2 3", "2 3"},                               // other types never change
      {"p", "2 3", "2 3"},                               // exact type only
      {"P", "2 3 'remark", "AU 2 3 'remark"},            // tested before "'", whole text kept
      {"P", "2 'a b c", "2 'a b c"},
      {"P", "[x] 2", "[x] 2"},                           // the bracket group is not an item
      {"P", "SUX 2", "AU SUX 2"},                        // three letters are not a factor code
  };
  for (const Row& r : rows)
    EXPECT_EQ(LegacyLoadMagnitude(QString::fromLatin1(r.type), QString::fromLatin1(r.magnitude)),
              QString::fromLatin1(r.stored))
        << r.type << " " << r.magnitude;
  // The table calls the function directly. This mark goes through the stream, which shows that the
  // reader applies the same rule to the loads it reads.
  Bytes b;
  TimberMark(b, "B1", 1, "4 5", "P");
  EXPECT_EQ(ReadMarkBytes(b.data()).LoadsX[0].LR_Magnitude, QStringLiteral("AU 4 5"));
}

TEST(BeamDetailsStream, CountsBeyondTheRecordAreReadErrorsNamingTheField) {
  struct Row {
    int loads;
    const char* why;
  };
  // One value just past each end of the accepted range of 0 to 200.
  for (const Row r : {Row{201, "above 200"}, Row{-1, "below 0"}}) {
    SCOPED_TRACE(r.why);
    // Patch the X load count: it follows the two UDL texts of step 10.
    Bytes head;
    // The values have to stand in the order and with the types the reader expects, or it would
    // fail before it reaches the count.
    head.Str("B1").Str("").Str("desc").Str("").Str("R").Str("3000").Str("").Bool(false).Bool(false);
    head.Int(600).Ext(0).Ext(0).Ext(0).Ext(0).Bool(false).Times(8, [](Bytes& x) { x.Ext(0); });
    // Nothing follows the count, so the reader has to refuse it before it tries to read a load;
    // otherwise the error could not name this field.
    head.Int(0).Int(0).Str("").Str("").Int(r.loads);
    try {
      ReadMarkBytes(head.data());
      // Reached when nothing was thrown. ADD_FAILURE records the failure without leaving the test,
      // so the other row still runs.
      ADD_FAILURE() << "no error";
    } catch (const ELegacyMarkError& e) {
      EXPECT_EQ(e.field(), QStringLiteral("NumberOfLoadsX"));
      EXPECT_TRUE(e.message().contains(QString::number(r.loads))) << e.message().toStdString();
    }
  }
  Bytes cut;
  TimberMark(cut, "B1", 0);
  // A whole mark without its last three bytes. Running out of data has to surface as the same
  // error type as a bad count.
  EXPECT_THROW(ReadMarkBytes(cut.left(cut.data().size() - 3)), ELegacyMarkError);
}

TEST(BeamDetailsStream, InitialisedRecordHoldsTheDefaultsOfANewMark) {
  TBeamDetails d;
  InitBeamDetails(d);
  EXPECT_EQ(d.UserDefinedLoadCombHeading[0], QStringLiteral("DL"));
  // Headings are numbered from one, so index 14 holds BC15.
  EXPECT_EQ(d.AppliedLoadCombHeading[14], QStringLiteral("BC15"));
  EXPECT_EQ(d.UserDefinedLoadModFactors[0][1].DeadLoad, 1.35);
  EXPECT_EQ(d.UserDefinedLoadModFactors[0][1].LiveLoad, 0.0);
  EXPECT_EQ(d.AppliedLoadModFactors[3][1].LiveLoad, 1.5);
  EXPECT_EQ(d.UserDefinedK1[2][0], 0.57);
  // A high row, well beyond the row 14 used in the round trips, shows that the defaults reach that
  // far into the array.
  EXPECT_EQ(d.ReactionMultiplier[199][14][0], 0.0);
  EXPECT_EQ(d.ReactionMultiplier[199][14][2], 1.0);
  EXPECT_EQ(d.VariableArray[17].Code, SL3);
  EXPECT_EQ(d.Bearing, QStringLiteral("35 70"));
  EXPECT_EQ(d.RestraintsYAxis.Top, QStringLiteral("SPN"));
  // Unlike the applied headings, this reaction heading starts empty.
  EXPECT_TRUE(d.ReactionsLoadCombHeading[0].isEmpty());
}

}  // namespace
