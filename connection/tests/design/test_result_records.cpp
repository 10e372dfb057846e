// The calculation records of a joint: the ratio that decides it, the
// aggregates the reports read, result lines and snapshots.
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "ConnectionTestSupport.h"
#include "VeskExceptions.h"
#include "VeskStream.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCriticalFactors.h"

using namespace connection_test;

namespace {

// googletest builds a new fixture object for each test, so data starts with no records in every
// test and nothing a test adds carries over to the next.
class ResultRecordsTest : public ::testing::Test {
 protected:
  // Runs before each test body, so the classes are registered by the time a snapshot is restored.
  void SetUp() override { RegisterConnectionClasses(); }
  // Every ratio a check writes, set below 0.5.
  static void FillLow(ZoziRuvururCalculationRecordSaveDataType& r) {
    // Sixteen ratios get 0.3. The column end plate, cleat, column web bending and
    // DiagonalStiffener ratios are not in the list and keep the value the record was constructed
    // with. A new ratio that should start at a known low value has to be added here.
    for (double* v : {&r.FlangeWeld, &r.WebWeld, &r.BoltShear, &r.BoltTension, &r.EndPlateFlexure, &r.EndPlateShear,
                      &r.ColumnWebTensStiffener, &r.ColumnWebCompStiffener, &r.ColumnWebDiagStiffener, &r.WebTension,
                      &r.StiffenedColTensFlange, &r.CapPlateTension, &r.CapPlateColumnBoltShear,
                      &r.CapPlateColumnWeldShear, &r.CapPlateRafterBoltShear, &r.CapPlateRafterWeldShear})
      *v = 0.3;
    // One ratio stands above the rest, so a maximum of 0.45 is recognisable: it says that the
    // larger value a test set was left out of the maximum, and that nothing else rose above this
    // weld.
    r.FlangeWeld = 0.45;
  }
  ZoziRuvururCalculationDataClass data{nullptr};
};

}  // namespace

// Every ratio counts, however large: an unstiffened column flange at 1.7
// fails the joint unless a tension stiffener is applied (its stiffened check
// then stands in), and a bare panel at 1.4 unless a diagonal stiffener is
// applied, whose own ratio then counts.
TEST_F(ResultRecordsTest, TheLargestRatioTakesEveryCheck) {
  using R = ZoziRuvururCalculationRecordSaveDataType;
  // Each row changes one ratio of a low record and, where it names one, sets one flag. The 1.7 in
  // ColumnWebTensStiffener is expected back as 1.7 when bare, but as 0.45 with
  // TensionStiffenerApplied, since the stiffened check beside it is only 0.3.
  const struct {
    const char* name;
    // A pointer to member names the field without a record, so one loop can write a different
    // field for each row.
    double R::*field;
    double value;
    double expected;
    // Rows that give no flag get a null pointer here, and the loop then leaves the record's flags
    // as constructed.
    bool R::*applied = nullptr;
  } cases[] = {
      {"web tension 1.7", &R::ColumnWebTensStiffener, 1.7, 1.7},
      {"web tension 1.7, stiffened", &R::ColumnWebTensStiffener, 1.7, 0.45, &R::TensionStiffenerApplied},
      {"web tension 0.9", &R::ColumnWebTensStiffener, 0.9, 0.9},
      {"panel shear 1.4, diagonal stiffener applied", &R::ColumnWebDiagStiffener, 1.4, 0.45,
       &R::DiagonalStiffenerApplied},
      {"diagonal stiffener", &R::DiagonalStiffener, 1.21, 1.21, &R::DiagonalStiffenerApplied},
      {"column end plate flexure", &R::ColumnEndPlateFlexure, 2.79, 2.79},
      {"column end plate shear", &R::ColumnEndPlateShear, 1.1, 1.1},
      {"column end plate flange weld", &R::ColumnEndPlateFlangeWeld, 1.2, 1.2},
      {"column end plate web weld", &R::ColumnEndPlateWebWeld, 1.3, 1.3},
      {"cleat column bolts", &R::CleatColumnBoltShear, 1.62, 1.62},
      {"cleat column bolt bearing", &R::CleatColumnBoltBearing, 1.1, 1.1},
      {"cleat column weld", &R::CleatColumnWeld, 1.14, 1.14},
      {"cleat rafter weld", &R::CleatRafterWeld, 1.2, 1.2},
      {"cleat leg net section", &R::CleatLegNetShear, 1.03, 1.03},
      {"cleat leg block shear", &R::CleatLegBlockShear, 1.07, 1.07},
      {"column web bending", &R::ColumnWebBending, 2.11, 2.11},
      {"cap plate tension", &R::CapPlateTension, 1.2, 1.2},
      {"cap plate column bolts", &R::CapPlateColumnBoltShear, 1.1, 1.1},
      {"cap plate column weld", &R::CapPlateColumnWeldShear, 1.05, 1.05},
      {"cap plate rafter bolts", &R::CapPlateRafterBoltShear, 1.3, 1.3},
      {"cap plate rafter weld", &R::CapPlateRafterWeldShear, 0.8, 0.8},
      {"panel shear", &R::ColumnWebDiagStiffener, 1.4, 1.4},
      {"stiffened flange", &R::StiffenedColTensFlange, 1.01, 1.01},
      {"bolt tension", &R::BoltTension, 0.99, 0.99},
  };
  for (const auto& c : cases) {
    // A new record for each row: a ratio or a flag left from an earlier row would change the
    // maximum of the later ones.
    ZoziRuvururCalculationRecordClass record(nullptr);
    // The low values go in before the row's own. The other way round, a field that FillLow also
    // writes, such as BoltTension at 0.99, would be put back to 0.3.
    FillLow(record.recordData);
    record.recordData.*c.field = c.value;
    if (c.applied) record.recordData.*c.applied = true;
    EXPECT_DOUBLE_EQ(record.maximumStressRatio(), c.expected) << c.name;
  }
}

TEST_F(ResultRecordsTest, ARatioThatIsNotANumberFailsTheJoint) {
  ZoziRuvururCalculationRecordClass record(nullptr);
  FillLow(record.recordData);
  // Comparisons with a NaN are false, so a maximum built on "greater than" alone would pass over
  // this ratio and return 0.45, a pass.
  record.recordData.BoltShear = std::numeric_limits<double>::quiet_NaN();
  const double m = record.maximumStressRatio();
  // The result must be an ordinary number above 1, so that later comparisons and further maxima
  // still see a failure instead of meeting the NaN again.
  EXPECT_TRUE(std::isfinite(m));
  EXPECT_GT(m, 1.0);
}

TEST_F(ResultRecordsTest, AggregatesRunOverEveryRecordAndStartFromNothing) {
  // With no records the aggregates give zero or false, so callers need not test for an empty joint
  // first.
  EXPECT_EQ(data.maximumStressRatio(), 0.0);
  EXPECT_FALSE(data.doublePlatesRequired());
  EXPECT_FALSE(data.columnWebCompStiffenerRequired());
  EXPECT_EQ(data.maxWebTension(), 0.0);

  auto* a = data.CreateAndAddData();
  FillLow(a->recordData);
  // Written after FillLow, which put 0.3 here. Both records need a negative value: the larger of
  // -0.2 and -0.1 is -0.1, so the 0 expected below can only come from a floor at zero.
  a->recordData.WebTension = -0.2;
  a->recordData.ColumnWebTensStiffener = -0.4;
  a->recordData.MinFlangeWeldSize = 6;
  auto* b = data.CreateAndAddData();
  FillLow(b->recordData);
  b->recordData.BoltShear = 0.85;
  b->recordData.WebTension = -0.1;
  b->recordData.ColumnWebTensStiffener = -0.3;
  // Set on the second record alone: one record that needs the plates is enough for the whole
  // joint.
  b->recordData.DoublePlatesRequired = true;
  b->recordData.MinFlangeWeldSize = 8;
  b->recordData.MinWebWeldSize = 5;
  ASSERT_EQ(data.numberOfData(), 2);
  // Records are numbered from 1, so 2 is the last of two, and a number past the end gives null
  // rather than an error.
  EXPECT_EQ(data.GetData(2), b);
  EXPECT_EQ(data.GetData(3), nullptr);
  EXPECT_DOUBLE_EQ(data.maximumStressRatio(), 0.85);
  EXPECT_EQ(data.maxWebTension(), 0.0);  // negative ratios give 0
  EXPECT_EQ(data.maxColumnWebTensStiffener(), 0.0);
  // The larger of 6 and 8. Each record holds the least size it needs, so the joint needs the
  // greatest of them.
  EXPECT_EQ(data.minflangeWeldSize(), 8);
  EXPECT_EQ(data.minWebWeldSize(), 5);
  EXPECT_TRUE(data.doublePlatesRequired());
  data.ClearData();
  EXPECT_EQ(data.numberOfData(), 0);
}

// A stored line holds 255 characters: a longer sum carries on in the next
// lines, broken at a space where it has one, and loses nothing.
TEST_F(ResultRecordsTest, AResultLineLongerThanALineCarriesOnInTheNextLines) {
  ZoziRuvururCalculationRecordClass record(nullptr);
  // No space to break at, so the text is cut at the limit: 300 characters become 255 and 45. The
  // call returns the first of the lines it adds.
  auto* line = record.CreateAndAddResultInfo(crt_BoltShear, QString(300, QLatin1Char('x')));
  ASSERT_EQ(record.numberOfResultInfo(), 2);
  EXPECT_EQ(record.GetResultInfo(1), line);
  EXPECT_EQ(line->resultType(), crt_BoltShear);
  // The continuation keeps the type of its first line, so picking lines by type finds the whole
  // sum.
  EXPECT_EQ(record.GetResultInfo(2)->resultType(), crt_BoltShear);
  EXPECT_EQ(line->description(), QString(255, QLatin1Char('x')));
  EXPECT_EQ(record.GetResultInfo(2)->description(), QString(45, QLatin1Char('x')));

  QStringList words;
  // Ten words of 8 characters and fifty of 9, with 59 separators of 2, make 648 characters: too
  // long for two lines of 255 and short enough for three.
  for (int i = 0; i < 60; ++i) words << QStringLiteral("a = %1.25").arg(i);
  const QString sum = words.join(QStringLiteral(", "));
  ASSERT_GT(sum.size(), 255 * 2);
  ZoziRuvururCalculationRecordClass wrapped(nullptr);
  wrapped.CreateAndAddResultInfo(crt_EndPlateFlexure, sum);
  EXPECT_EQ(wrapped.numberOfResultInfo(), 3);
  QStringList back;
  for (int i = 1; i <= wrapped.numberOfResultInfo(); ++i) {
    const QString text = wrapped.GetResultInfo(i)->description();
    EXPECT_LE(text.size(), 255);
    EXPECT_FALSE(text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '))) << text.toStdString();
    back << text;
  }
  // Joining with one space gives the sum back exactly, so each break takes away the single space
  // it falls on and no other character.
  EXPECT_EQ(back.join(QLatin1Char(' ')), sum);

  ZoziRuvururCalculationRecordClass shortLine(nullptr);
  shortLine.CreateAndAddResultInfo(crt_BoltShear, QStringLiteral("\r\nResulting stress ratio f/F = 0.50 "));
  ASSERT_EQ(shortLine.numberOfResultInfo(), 1);
  // Text that fits is stored as given: the leading line break and the trailing space are not
  // trimmed.
  EXPECT_EQ(shortLine.GetResultInfo(1)->description(), QStringLiteral("\r\nResulting stress ratio f/F = 0.50 "));
}

TEST_F(ResultRecordsTest, SnapshotsCarryTheRecordsAndRefuseADamagedSize) {
  auto* r = data.CreateAndAddData();
  r->recordData.BoltTension = 0.77;
  r->recordData.TopBoltInTension = true;
  VeskMemoryStream stream;
  data.SaveIt(stream);
  {
    VeskMemoryStream copy;
    copy.Write(stream.data().constData(), stream.data().size());
    // The restored object comes back through its base class and is owned by this pointer; the cast
    // below only borrows it.
    std::unique_ptr<VeskObjectClass> back = VeskObjectClass::RestoreFromStream(copy, nullptr, true);
    auto* restored = dynamic_cast<ZoziRuvururCalculationDataClass*>(back.get());
    ASSERT_NE(restored, nullptr);
    ASSERT_EQ(restored->numberOfData(), 1);
    EXPECT_DOUBLE_EQ(restored->GetData(1)->recordData.BoltTension, 0.77);
    EXPECT_TRUE(restored->GetData(1)->recordData.TopBoltInTension);
  }
  const struct {
    const char* name;
    std::unique_ptr<VeskObjectClass> object;
    qsizetype recordSize;
  } cases[] = {
      {"ZoziRuvururCalculationRecordClass", std::make_unique<ZoziRuvururCalculationRecordClass>(nullptr),
       qsizetype(sizeof(ZoziRuvururCalculationRecordSaveDataType))},
      {"ZoziRuvururResultInfoClass", std::make_unique<ZoziRuvururResultInfoClass>(nullptr),
       qsizetype(sizeof(ZoziRuvururResultInfoSaveDataType))},
      {"ZoziRuvururCriticalFactorsClass", std::make_unique<ZoziRuvururCriticalFactorsClass>(nullptr),
       qsizetype(sizeof(ZoziRuvururCriticalFactorsSaveDataType))},
      {"ZoziRuvururCalculationDataClass", std::make_unique<ZoziRuvururCalculationDataClass>(nullptr),
       qsizetype(sizeof(ZoziRuvururCalculationDataSaveDataType))},
  };
  for (const auto& c : cases) {
    VeskMemoryStream s;
    c.object->SaveIt(s);
    QByteArray bytes = s.data();
    // Counts back from the end to the first byte of the object's saved structure. This holds while
    // an empty object writes nothing after that structure; a class that comes to save more behind
    // it needs another offset here.
    const qsizetype at = bytes.size() - c.recordSize;
    ASSERT_GE(at, 0) << c.name;
    // Adding one changes the byte whatever it held, as the cast wraps at the top of the range.
    bytes[at] = char(bytes[at] + 1);
    VeskMemoryStream damaged;
    damaged.Write(bytes.constData(), bytes.size());
    try {
      VeskObjectClass::RestoreFromStream(damaged, nullptr, true);
      // Reached only when the restore did not throw. The failure is not fatal, so the remaining
      // classes are still tried.
      ADD_FAILURE() << c.name << ": no error raised";
    } catch (const EDBBlobSize& e) {
      // The error carries the class name, which tells which kind of record was refused.
      EXPECT_EQ(e.message(), QLatin1String(c.name));
    }
  }
}

// A record made again writes the same snapshot bytes wherever it was made:
// what lay in its memory before (here all zeros, then all ones) never
// reaches a snapshot, so a mark designed again after Cancel compares equal
// to the mark before it.
TEST_F(ResultRecordsTest, ARecordWritesTheSameBytesWhateverMemoryItWasMadeIn) {
  struct Case {
    const char* name;
    size_t size;
    // The lambdas below capture nothing, so they convert to this plain function pointer.
    VeskObjectClass* (*make)(void*);
  };
  const Case cases[] = {
      {"calculation record", sizeof(ZoziRuvururCalculationRecordClass),
       [](void* at) -> VeskObjectClass* { return ::new (at) ZoziRuvururCalculationRecordClass(nullptr); }},
      {"result line", sizeof(ZoziRuvururResultInfoClass),
       [](void* at) -> VeskObjectClass* { return ::new (at) ZoziRuvururResultInfoClass(nullptr); }},
      {"critical factors", sizeof(ZoziRuvururCriticalFactorsClass),
       [](void* at) -> VeskObjectClass* { return ::new (at) ZoziRuvururCriticalFactorsClass(nullptr); }},
      {"calculation data", sizeof(ZoziRuvururCalculationDataClass),
       [](void* at) -> VeskObjectClass* { return ::new (at) ZoziRuvururCalculationDataClass(nullptr); }},
  };
  for (const Case& c : cases) {
    QByteArray written[2];
    for (int fill : {0x00, 0xFF}) {
      // Units of max_align_t give the alignment that placement new needs. The division rounds down
      // and the extra unit makes up for it: with 16-byte units, 40 bytes take 40 / 16 + 1 = 3
      // units, 48 bytes.
      auto memory = std::make_unique<std::max_align_t[]>(c.size / sizeof(std::max_align_t) + 1);
      // The fill has to come before the construction, so that a byte the constructor leaves alone
      // still shows it.
      std::memset(memory.get(), fill, c.size);
      VeskObjectClass* object = c.make(memory.get());
      VeskMemoryStream s;
      object->SaveIt(s);
      written[fill ? 1 : 0] = s.data();
      // The array's owner frees raw memory and knows nothing of the object in it, so the
      // destructor is called by hand while that memory still exists.
      object->~VeskObjectClass();
    }
    // A field or padding byte that is saved without being set would read 00 in one snapshot and FF
    // in the other.
    EXPECT_EQ(written[0], written[1]) << c.name;
  }
}

// A check builds its T-stubs on the stack, then copies them into the record
// whole: what lay in that memory (all zeros, then all ones) never reaches
// the record's snapshot, so the joint designed again after Cancel writes the
// same bytes. An end plate's pair outside the flange and inside it, in
// modes of 250.5, 301.25 and 402 kN and 180, 190.75 and 260 kN.
TEST_F(ResultRecordsTest, ATStubBuiltInUsedMemoryLeavesNoneOfItInTheRecord) {
  using Taken = ConnectTStubTaken;
  QByteArray written[2];
  for (int fill : {0x00, 0xFF}) {
    auto stub = std::make_unique<std::max_align_t[]>(sizeof(Taken) / sizeof(std::max_align_t) + 1);
    auto part = std::make_unique<std::max_align_t[]>(sizeof(Taken::Part) / sizeof(std::max_align_t) + 1);
    std::memset(stub.get(), fill, sizeof(Taken));
    std::memset(part.get(), fill, sizeof(Taken::Part));
    // Made as the check makes them: the T-stub default-initialised, its
    // parts from their values.
    Taken* t = ::new (stub.get()) Taken;
    t->parts[0] = *::new (part.get()) Taken::Part{tsk_Outside, 250.5, 301.25, 402, false};
    // Built in the same memory as the first part, which has already been copied into the T-stub
    // and is no longer needed.
    t->parts[1] = *::new (part.get()) Taken::Part{tsk_Inside, 180, 190.75, 260, true};
    t->count = 2;
    t->by = ttb_TStub;
    t->capacity = 180;
    ZoziRuvururCalculationRecordClass record(nullptr);
    // The whole T-stub is assigned at once, so any byte left unset in it could travel into the
    // record along with its values.
    record.recordData.EndPlateTStub = *t;
    VeskMemoryStream s;
    record.SaveIt(s);
    written[fill ? 1 : 0] = s.data();
  }
  EXPECT_EQ(written[0], written[1]);
}
