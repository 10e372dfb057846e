// The shape data of a tapered, curved or pitched timber span: its checks,
// the heights it derives from the member's first span, copies and files.
#include <cmath>
#include <numbers>

#include "BeamColumnTestSupport.h"
#include "CompSpanTestSupport.h"
#include "CurvedBeamData.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

using namespace beamcolumn_test;

namespace curved_beam_test {

// A member whose spans the shape data reads; only the first one counts.
class CurvedBeamTestMember : public CompMemberStandInClass {
 public:
  using CompMemberStandInClass::CompMemberStandInClass;
  // The count and GetMemberSpan follow the same flag, so the member never reports a span that it
  // then fails to hand out.
  int numberOfMemberSpans() const override { return withSpan ? 1 : 0; }
  // Spans are numbered from 1; index 0 or 2 gives nullptr. The const_cast is needed because this
  // const method must return a pointer through which the span can be changed. The span still
  // belongs to the member, so callers must not delete it.
  IVeskCompMemberSpan* GetMemberSpan(int i) const override {
    return withSpan && i == 1 ? const_cast<CompSpanStandInClass*>(&span) : nullptr;
  }
  CompSpanStandInClass span{this};
  // Clearing this gives a member without spans, for which the shape can derive no height and falls
  // back on the stored ones.
  bool withSpan = true;
};

// Shapes made by Tapered hang on the fixture's member and read its first span when a height is
// asked for. A test can therefore change the span or withSpan after making a shape and still
// affect its heights.
class CurvedBeamDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    // The derived heights expected below all rest on this length of 6000.
    member.span.end = 6000;
  }
  // Stores both heights, 300 and 400, whichever one is in use; useStart only selects which counts
  // as given. On a tapered shape the other stored value is then hidden by the derived one, so a
  // test can tell the two apart.
  std::unique_ptr<CurvedBeamDataClass> Tapered(CurvedBeamTypeSet type, bool useStart) {
    auto c = std::make_unique<CurvedBeamDataClass>(&member);
    c->setCurvedBeamType(type);
    c->setTaperPitch(5);
    c->setStartHeight(300);
    c->setEndHeight(400);
    c->setUseStartHeight(useStart);
    return c;
  }
  CurvedBeamTestMember member{nullptr};
};

// The defaults matter to files as well: a shape that still has them writes no attributes, so a
// changed default would alter what a file without attributes means.
TEST_F(CurvedBeamDataTest, ANewShapeIsValidAndWritesNothing) {
  CurvedBeamDataClass c(nullptr);
  EXPECT_EQ(c.curvedBeamType(), cbt_None);
  EXPECT_EQ(c.radius(), 5000);
  EXPECT_EQ(c.depthAtApex(), 100);
  EXPECT_EQ(c.numberOfSegments(), 2);
  EXPECT_TRUE(c.useStartHeight());
  EXPECT_EQ(c.curveLength(), 5000);
  EXPECT_TRUE(c.Validate(nullptr, nullptr, true));
  EXPECT_TRUE(Attributes(c).isEmpty());
}

// Each case breaks fields in an otherwise default record. Cases with an empty message show which
// fields a shape leaves unchecked, such as a radius of -1 on a single taper.
TEST_F(CurvedBeamDataTest, ChecksTheFieldsOfTheShapeInOrderAndRecordCode12) {
  const auto none = [](CurvedBeamDataSaveDataType&) {};
  const struct {
    const char* name;
    CurvedBeamTypeSet type;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(CurvedBeamDataSaveDataType&);
    const char* message;  // empty: valid
  } cases[] = {
      {"curved, 21 segments", cbt_Curved, [](CurvedBeamDataSaveDataType& d) { d.NumberOfSegments = 21; },
       "The value for Number Of Segments must be between 1 and 20."},
      {"the radius comes first", cbt_Curved,
       [](CurvedBeamDataSaveDataType& d) {
         // Both fields are out of range, and only the radius message is expected, which pins the
         // order of the checks.
         d.NumberOfSegments = 21;
         d.Radius = -1;
       },
       "The value for Radius thickness must be between 0 and 1000000."},
      {"a single taper ignores the radius", cbt_Single, [](CurvedBeamDataSaveDataType& d) { d.Radius = -1; }, ""},
      {"pitch", cbt_Double, [](CurvedBeamDataSaveDataType& d) { d.TaperPitch = 10.5; },
       "The value for Pitch must be between 0 and 10."},
      {"a curved taper has no pitch", cbt_CurvedTapered, [](CurvedBeamDataSaveDataType& d) { d.TaperPitch = 11; },
       ""},
      {"depth at the ridge", cbt_CurvedApex, [](CurvedBeamDataSaveDataType& d) { d.DepthAtApex = 44; },
       "The value for Depth at Ridge must be between 45 and 2000."},
      {"no shape checks nothing", cbt_None, [](CurvedBeamDataSaveDataType& d) { d.DepthAtApex = 0; }, ""},
      {"start height given", cbt_Single, [](CurvedBeamDataSaveDataType& d) { d.StartHeight = 99; },
       "The value for Start Height must be between 100 and 1000."},
      {"end height given: the start is not checked", cbt_Single,
       [](CurvedBeamDataSaveDataType& d) {
         // With the end height given, a start height of 99, one below the limit of 100, must pass.
         d.UseStartHeight = false;
         d.StartHeight = 99;
       },
       ""},
      {"end height given", cbt_Pitched,
       [](CurvedBeamDataSaveDataType& d) {
         d.UseStartHeight = false;
         d.EndHeight = 1001;
       },
       "The value for End Height must be between 100 and 1000."},
      {"curve length", cbt_CurvedTapered, [](CurvedBeamDataSaveDataType& d) { d.CurveLength = 20001; },
       "The value for Curve Length must be between 0 and 20000."},
      {"a plain curve has no curve length", cbt_Curved, [](CurvedBeamDataSaveDataType& d) { d.CurveLength = -1; },
       ""},
      {"valid pitched", cbt_Pitched, none, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With no owner there is no span to compare the radius with, so only the fixed ranges apply.
    CurvedBeamDataClass data(nullptr);
    // The record is filled directly, not through the setters, so the bad values reach the check
    // exactly as written and the type is in place before the case's change.
    data.curvedBeamData.CurvedBeamType = c.type;
    c.change(data.curvedBeamData);
    // Messages pile up across cases; without this a valid case would find the message of the case
    // before it.
    VeskHeadlessMessages().clear();
    // Setting the code beforehand makes a valid case prove that it is removed, not merely that it
    // was never added.
    InputValidationCodes.Include(12);  // each check clears it first
    const bool ok = data.ValidateAllData(nullptr, nullptr, true);
    EXPECT_EQ(ok, QString::fromLatin1(c.message).isEmpty());
    EXPECT_EQ(InputValidationCodes.Contains(12), !ok);
    EXPECT_EQ(materials_test::LastMessage(), QString::fromLatin1(c.message));
  }
  // Not shown unless asked; the code is recorded all the same.
  CurvedBeamDataClass quiet(nullptr);
  quiet.curvedBeamData.CurvedBeamType = cbt_Curved;
  quiet.curvedBeamData.NumberOfSegments = 0;
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(quiet.Validate(nullptr, nullptr, false));
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
  EXPECT_TRUE(InputValidationCodes.Contains(12));
  // The set of codes is shared between tests, so the code left by the failed check is taken out
  // again.
  InputValidationCodes.Exclude(12);
}

// A first span of L = 6000, pitch p = 5°, tan 5° = 0.087 488 663 5:
//   single taper: end = 300 + 6000·tan 5° = 300 + 524.93 = 824.93
//   double taper and pitched: end = 300 + 6000·tan 5° / 2 = 300 + 262.47 = 562.47
//   end height 400 given: single start = 400 − 524.93 = −124.93,
//                         double start = 400 − 262.47 = 137.53
TEST_F(CurvedBeamDataTest, TaperedShapesDeriveTheHeightNotGivenFromTheFirstSpan) {
  // The rise over the full span. A single taper uses all of it, while double and pitched shapes
  // peak at mid-span and use half: 524.93 / 2 = 262.47.
  const double rise = 6000 * std::tan(5 * std::numbers::pi / 180);
  ASSERT_NEAR(rise, 524.932, 1e-3);
  const struct {
    CurvedBeamTypeSet type;
    bool useStart;
    // The heights the getters should return, not the stored ones. A start of -124.932 is expected
    // as it is: the derivation does not clamp to the range that the check demands.
    double start, end;
  } cases[] = {
      {cbt_Single, true, 300, 824.932},       {cbt_Double, true, 300, 562.466},
      {cbt_Pitched, true, 300, 562.466},      {cbt_Single, false, -124.932, 400},
      {cbt_Double, false, 137.534, 400},      {cbt_Curved, true, 300, 400},  // not tapered: as stored
      {cbt_CurvedTapered, false, 300, 400},
  };
  for (const auto& c : cases) {
    // One number names the case: the last digit is useStart, the digits before it the shape type.
    SCOPED_TRACE(int(c.type) * 10 + int(c.useStart));
    auto data = Tapered(c.type, c.useStart);
    EXPECT_NEAR(data->startHeight(), c.start, 1e-3);
    EXPECT_NEAR(data->endHeight(), c.end, 1e-3);
    // The getters derive on each call and must not write the result back, or a later change of
    // span would start from a wrong height.
    EXPECT_EQ(double(data->curvedBeamData.StartHeight), 300) << "the stored values stay";
    EXPECT_EQ(double(data->curvedBeamData.EndHeight), 400);
  }
  // Outside a member, or in one without spans, the stored values.
  member.withSpan = false;
  // The same shape gives 824.932 while the member has its span.
  EXPECT_EQ(Tapered(cbt_Single, true)->endHeight(), 400);
  CurvedBeamDataClass alone(nullptr);
  // Assigning the record copies the values but not the owner, so this shape has no span to derive
  // from.
  alone.curvedBeamData = Tapered(cbt_Single, true)->curvedBeamData;
  EXPECT_EQ(alone.endHeight(), 400);
}

// The source derives its end height from the span, but the target has none. Copying the raw record
// would leave 400 there instead of 824.932, so the paste has to store what the source shows.
TEST_F(CurvedBeamDataTest, PastingStoresTheDerivedHeights) {
  auto from = Tapered(cbt_Single, true);
  from->setRadius(7000);
  from->setCurveLength(3000);
  CurvedBeamDataClass to(nullptr);  // outside a member: shows what it stores
  from->PastePropertiesTo(&to, false);
  EXPECT_EQ(to.curvedBeamType(), cbt_Single);
  EXPECT_EQ(to.radius(), 7000);
  EXPECT_EQ(to.taperPitch(), 5);
  EXPECT_EQ(to.curveLength(), 3000);
  // The start height is the given one, so it arrives unchanged.
  EXPECT_EQ(double(to.curvedBeamData.StartHeight), 300);
  EXPECT_NEAR(double(to.curvedBeamData.EndHeight), 824.932, 1e-3);
  EXPECT_NEAR(to.endHeight(), 824.932, 1e-3);
}

TEST_F(CurvedBeamDataTest, WritersMarkAChangeOnly) {
  CurvedBeamDataClass c(nullptr);
  // Set first, so that the test can see whether a writer clears it.
  c.setCalculated(true);
  c.setRadius(5000 + 1e-7);
  c.setNumberOfSegments(2);
  c.setCurvedBeamType(cbt_None);
  c.setUseStartHeight(true);
  EXPECT_FALSE(c.modified());
  EXPECT_TRUE(c.calculated());
  EXPECT_EQ(c.radius(), 5000) << "a change of 1e-6 or less is none";
  // A real change, from 100 to 600, marks the shape modified and drops the calculated state
  // together.
  c.setDepthAtApex(600);
  EXPECT_TRUE(c.modified());
  EXPECT_FALSE(c.calculated());
}

TEST_F(CurvedBeamDataTest, FilesAndSnapshotsKeepTheStoredShape) {
  // The end height is given and the member has a span, so startHeight() shows about 137.53 here
  // while the record holds 300. The file must carry the 300.
  auto data = Tapered(cbt_Pitched, false);
  data->setRadius(12000);
  data->setNumberOfSegments(4);
  data->setCurveLength(2500);
  data->setDepthAtApex(900);
  const auto a = Attributes(*data);
  EXPECT_EQ(a.value(QStringLiteral("CurvedBeamType")), QStringLiteral("cbt_Pitched"));
  EXPECT_EQ(a.value(QStringLiteral("UseStartHeight")), QStringLiteral("0"));
  EXPECT_EQ(a.value(QStringLiteral("StartHeight")), QStringLiteral("300")) << "stored, not derived";
  EXPECT_EQ(a.value(QStringLiteral("EndHeight")), QStringLiteral("400"));
  EXPECT_EQ(a.value(QStringLiteral("TaperPitch")), QStringLiteral("5"));

  // Both copies are made without an owner, so their getters return the stored values and show
  // directly what each route preserved.
  const auto fromFile = ReadBack<CurvedBeamDataClass>(*data);
  const auto fromSnapshot = SnapshotCopy<CurvedBeamDataClass>(*data, nullptr);
  for (const CurvedBeamDataClass* copy : {fromFile.get(), fromSnapshot.get()}) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->curvedBeamType(), cbt_Pitched);
    EXPECT_EQ(copy->radius(), 12000);
    EXPECT_EQ(copy->taperPitch(), 5);
    EXPECT_EQ(copy->depthAtApex(), 900);
    EXPECT_EQ(copy->numberOfSegments(), 4);
    EXPECT_EQ(copy->startHeight(), 300);  // outside a member: as stored
    EXPECT_EQ(copy->endHeight(), 400);
    EXPECT_FALSE(copy->useStartHeight());
    EXPECT_EQ(copy->curveLength(), 2500);
  }

  // Names are read without regard to case; a shape the program does not
  // know is an error.
  CurvedBeamDataClass read(nullptr);
  read.RestoreAttribute(QStringLiteral("curvedbeamtype"), QStringLiteral("CBT_CURVED"));
  EXPECT_EQ(read.curvedBeamType(), cbt_Curved);
  EXPECT_THROW(read.RestoreAttribute(QStringLiteral("CurvedBeamType"), QStringLiteral("cbt_Spiral")), EConvertError);
  // The failed read must leave the earlier shape in place.
  EXPECT_EQ(read.curvedBeamType(), cbt_Curved);

  // A snapshot record of the wrong size.
  VeskMemoryStream stream;
  data->SaveIt(stream);
  QByteArray bytes = stream.data();
  // The record is the last thing SaveIt writes, so its start is found by counting back its size
  // from the end of the stream. Anything written after it would shift this offset.
  const int at = bytes.size() - int(sizeof(CurvedBeamDataSaveDataType));
  materials_test::ExpectDamagedRecordRaises(bytes, at, nullptr, QStringLiteral("CurvedBeamDataClass"));
}

}  // namespace curved_beam_test
