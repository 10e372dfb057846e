#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DynamicLoadDataCollection.h"
#include "LegacyBytes.h"
#include "VeskExceptions.h"

using namespace legacy_test;  // NOLINT: this folder's test support

namespace {

// One record of mark "B1" about X in the layout of a generation: three
// base cases, working stress 1, strength 2 and serviceability 1
// combinations, one strength and one deflection system factor. factor3
// is base case 3's factor in both strength combinations.
void DldRecord(Bytes& b, int g, const char* strength3a = "1.2", const char* strength3b = "1.5") {
  b.Str("B1").Bool(true).Int(3).Int(2).Int(1).Int(1);  // 1: mark, X axis, base cases, counts
  auto flags = [](Bytes& x) { x.Times(10, [](Bytes& y) { y.Bool(true).Bool(false); }); };
  if (g >= 3) {
    b.Int(1).Str("1.1*");  // 2: one strength factor and its ten flag pairs
    flags(b);
    b.Int(1).Str("0.9");  // 3: one deflection factor
  } else {
    b.Int(1).Int(1);  // counts, then one pair per combination (largest count 2)
    for (int n = 0; n < 2; ++n) {
      b.Str(n == 0 ? "1.1*" : "").Str(n == 0 ? "0.9" : "");
      flags(b);
    }
  }
  for (const char* type : {"U", "P", "U"}) {  // 4: base load cases
    b.Str(type).Str("1.5").Str("0").Str("Top").Str("0.5").Str("1");
    if (g >= 2) b.Bool(false);  // ApplyJ2
    if (g >= 4) b.Bool(true);   // _calculate
  }
  b.Bool(false).Str("").Str("");  // 5: loop span
  if (g >= 6) b.Int(2);           //    uplift spans
  b.Str("1").Str("1").Str("1").Str("1").Str("1").Str("1").Str("");  // 6: working stress: 3 factors, K1, SF, DF, empty number
  b.Str("1.2").Str("1.5").Str(strength3a).Str("0.57").Str("1").Str("1").Str("2");  // 7: strength 1
  b.Str("1.2").Str(" 1 .5").Str(strength3b).Str("0.8").Str("1").Str("1").Str("3");  //    strength 2
  b.Str("1").Str("0.7").Str("").Str("1").Str("1").Str("1").Str("4");  //    serviceability
  for (int k = 0; k < 2; ++k) b.Ext(9).Int(360).Ext(12).Int(250);  // 8: limits of combinations 1, 2
  if (g == 4 || g == 5) b.Times(8, [](Bytes& x) { x.Bool(false); });
}

QByteArray DldFile(int g, const char* strength3a = "1.2", const char* strength3b = "1.5") {
  Bytes b;
  b.Int(g).Int(1);
  DldRecord(b, g, strength3a, strength3b);
  return b.data();
}

// The oldest generation: one fixed record of 9,888 bytes.
QByteArray OldestDldRecord() {
  QByteArray r(kOldestDynamicLoadRecordSize, '\0');
  auto text = [&](int at, const char* t) {
    r[at] = char(qstrlen(t));
    for (int i = 0; t[i]; ++i) r[at + 1 + i] = t[i];
  };
  auto int32 = [&](int at, std::int32_t v) { qToLittleEndian(v, r.data() + at); };
  text(0, "B1");   // mark
  r[11] = 1;       // Y axis
  int32(12, 3);    // base cases
  int32(16, 2);    // strength combinations
  int32(20, 1);    // serviceability
  int32(24, 1);    // working stress
  int32(28, 1);    // strength system factors
  int32(32, 1);    // deflection system factors
  text(36, "1.1*");
  text(97, "0.9");
  r[1012 + 2] = 1;          // factor 1 applies to shear
  text(1268, "U");          // base case 1 type
  text(1268 + 3, "1.5");    // magnitude
  text(4951 + 175, "1");    // working-stress combination 1: K1
  text(6471 + 7 * 2, "0");  // strength combination 1, base case 3 factor
  text(9511, "");           // deflection number 1 empty
  qToLittleEndian(9.0, r.data() + 9632);  // limit 1 of combination 1
  int32(9640, 360);
  return r;
}

class DynamicLoadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path() + QLatin1Char('/');
  }
  QString Path() const { return folder + QStringLiteral("Job.DLD"); }
  QTemporaryDir dir;
  QString folder;
};

TEST_F(DynamicLoadFileTest, EveryGenerationUpgradesToSixAndReloadsWithoutConversion) {
  for (int g = 1; g <= 6; ++g) {
    SCOPED_TRACE(g);
    ASSERT_TRUE(WriteFileBytes(Path(), DldFile(g)));
    DynamicLoadDataCollectionClass loads(nullptr);
    ASSERT_TRUE(loads.Load(folder, QStringLiteral("Job")));
    ASSERT_EQ(loads.numberOfDynamicLoadData(), 1);
    const DynamicLoadDataClass* d = loads.GetDynamicLoadData(1);
    EXPECT_EQ(d->GetMarkName(), QStringLiteral("B1"));
    EXPECT_EQ(d->GetAxis(), LA_Xaxis_);
    EXPECT_EQ(d->GetNumOfBaseLoadCases(), 3);
    EXPECT_EQ(d->GetSysFactEQN(1, 1), QStringLiteral("1.1*"));
    EXPECT_EQ(d->GetBaseTyp(2), QStringLiteral("P"));
    EXPECT_EQ(d->GetK1str(2, QStringLiteral("LS1")), QStringLiteral("0.8"));
    EXPECT_EQ(d->GetAllowDeflectRatio(2, 2), 250.0);
    EXPECT_EQ(d->DLD.LoopSpan.NumUpliftSpans, g == 6 ? 2 : 0);
    bool error = false;
    EXPECT_EQ(d->GetCF(2, 2, error, QStringLiteral("LS1")), 1.5);  // " 1 .5": blanks removed
    EXPECT_FALSE(error);
    const QByteArray upgraded = ReadFileBytes(Path());
    Bytes six;
    six.Int(6);
    EXPECT_TRUE(upgraded.startsWith(six.data()));
    if (g == 6) EXPECT_EQ(upgraded, DldFile(6));  // the current generation is never rewritten
    DynamicLoadDataCollectionClass again(nullptr);
    ASSERT_TRUE(again.Load(folder, QStringLiteral("Job")));
    EXPECT_EQ(ReadFileBytes(Path()), upgraded);
    EXPECT_EQ(again.GetDynamicLoadData(1)->DLD.BaseLoads[1]._mag, d->DLD.BaseLoads[1]._mag);
  }
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Job.DLD"});
}

TEST_F(DynamicLoadFileTest, GenerationOneAppliesJ2UnlessAStrengthFactorIsZero) {
  struct Row {
    const char* first;
    const char* second;
    bool applyJ2;
  };
  for (const Row& r : {Row{"1.2", "0", false}, Row{"0", "1.2", false}, Row{"1.2", "x", true}, Row{"1.2", "1.5", true}}) {
    SCOPED_TRACE(std::string(r.first) + " " + r.second);
    ASSERT_TRUE(WriteFileBytes(Path(), DldFile(1, r.first, r.second)));
    DynamicLoadDataCollectionClass loads(nullptr);
    ASSERT_TRUE(loads.Load(folder, QStringLiteral("Job")));
    EXPECT_EQ(loads.GetDynamicLoadData(1)->GetApplyJ2(3), r.applyJ2);
  }
}

TEST_F(DynamicLoadFileTest, TheOldestGenerationIsReadByItsOffsets) {
  for (bool firstAboveSix : {false, true}) {
    QByteArray bytes = OldestDldRecord();
    if (firstAboveSix) {
      // The mark "B1" read as a stream's first value, 66: above 6, so still
      // the oldest generation.
      Bytes first;
      first.Int('B');
      ASSERT_EQ(first.data(), bytes.left(2));
    }
    ASSERT_TRUE(WriteFileBytes(Path(), bytes));
    DynamicLoadDataCollectionClass loads(nullptr);
    ASSERT_TRUE(loads.Load(folder, QStringLiteral("Job")));
    ASSERT_EQ(loads.numberOfDynamicLoadData(), 1);
    const DynamicLoadDataClass* d = loads.GetDynamicLoadData(1);
    EXPECT_EQ(d->GetMarkName(), QStringLiteral("B1"));
    EXPECT_EQ(d->GetAxis(), LA_Yaxis_);
    EXPECT_EQ(d->GetSysFactEQN(1, 2), QStringLiteral("0.9"));
    EXPECT_TRUE(d->GetSFcheck(1, 2));
    EXPECT_EQ(d->GetBaseMag(1), QStringLiteral("1.5"));
    EXPECT_EQ(d->GetK1str(1, QStringLiteral("PS1")), QStringLiteral("1"));
    bool error = false;
    EXPECT_EQ(d->GetCF(1, 3, error, QStringLiteral("LS1")), 0.0);
    EXPECT_EQ(d->GetAllowDeflect(1, 1), 9.0);
    EXPECT_EQ(d->GetAllowDeflectRatio(1, 1), 360.0);
    EXPECT_EQ(d->GetDefNumInt(1, QStringLiteral("PS1")), 1);  // empty: its own number
    EXPECT_FALSE(d->GetApplyJ2(1));
  }
}

// A control character in an old record's text is refused before the file
// is upgraded, so the file stays as it was.
TEST_F(DynamicLoadFileTest, AControlCharacterInAnOldestRecordIsRefusedAndTheFileKept) {
  QByteArray bytes = OldestDldRecord();
  bytes[1 + 1268 + 3 + 1] = '\x07';  // base case 1's magnitude "1\a5"
  ASSERT_TRUE(WriteFileBytes(Path(), bytes));
  DynamicLoadDataCollectionClass loads(nullptr);
  try {
    loads.Load(folder, QStringLiteral("Job"));
    ADD_FAILURE() << "read";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("A text at byte 1271 of a load record: the text holds a control character "
                                          "(U+0007) at position 2"));
  }
  EXPECT_EQ(ReadFileBytes(Path()), bytes);
}

TEST_F(DynamicLoadFileTest, MissingOrDamagedFilesLoadNothing) {
  DynamicLoadDataCollectionClass none(nullptr);
  EXPECT_FALSE(none.Load(folder, QStringLiteral("Job")));
  EXPECT_EQ(none.numberOfDynamicLoadData(), 0);
  Bytes tooMany;
  tooMany.Int(6).Int(1).Str("B1").Bool(true).Int(81);  // 81 base cases: more than a record holds
  ASSERT_TRUE(WriteFileBytes(Path(), tooMany.data()));
  DynamicLoadDataCollectionClass damaged(nullptr);
  EXPECT_THROW(damaged.Load(folder, QStringLiteral("Job")), EReadError);
  // A generation-3 file cut short is not rewritten.
  const QByteArray cut = DldFile(3).left(60);
  ASSERT_TRUE(WriteFileBytes(Path(), cut));
  DynamicLoadDataCollectionClass cutLoads(nullptr);
  EXPECT_THROW(cutLoads.Load(folder, QStringLiteral("Job")), EReadError);
  EXPECT_EQ(ReadFileBytes(Path()), cut);
}

TEST(DynamicLoadFileReadOnly, ReadOnlyFolderKeepsTheOldFileByteForByte) {
  const UserRun run = RunAsNormalUser([](const QString& folder) {
    const QString path = folder + QStringLiteral("Job.DLD");
    if (!WriteFileBytes(path, DldFile(2))) return false;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    bool named = false;
    try {
      DynamicLoadDataCollectionClass loads(nullptr);
      loads.Load(folder, QStringLiteral("Job"));
    } catch (const EFileWriteError& e) {
      named = e.message().contains(path);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return named && ReadFileBytes(path) == DldFile(2);
  });
  if (run == UserRun::skipped) GTEST_SKIP() << "no folder could be made for a user without root rights";
  EXPECT_EQ(run, UserRun::passed);
}

TEST(DynamicLoadRecord, DeflectionNumbersAndFactorsReadAsTheirSets) {
  DynamicLoadDataClass d(nullptr);
  d.DLD.DeflectionNumber[2] = QStringLiteral("7");
  d.DLD.LSServiceDeflectionNumber[2] = QStringLiteral("8");
  d.DLD.CombFactors[0].DF = QStringLiteral("ws");
  d.DLD.LSServiceCombFactors[0].DF = QStringLiteral("ser");
  EXPECT_EQ(d.GetDefNumInt(4, QStringLiteral("PS1")), 4);  // empty fourth number
  EXPECT_EQ(d.GetDefNumInt(3, QStringLiteral("PS1")), 7);
  EXPECT_EQ(d.GetDefNumInt(3, QStringLiteral("LS1")), 8);
  EXPECT_EQ(d.GetDFstr(1, QStringLiteral("LS1")), QStringLiteral("ser"));
  d.DLD.NumOfBaseLoadCases = 81;
  EXPECT_EQ(d.GetNumOfBaseLoadCases(), 0);
}

}  // namespace
