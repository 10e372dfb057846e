// The old ".BDX" slab files: version 1 upgraded in place to version 3, a
// version 3 file read as it is, a damaged file left byte for byte, and a
// ".3BDK" winning over the old file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DidudiBdxFile.h"
#include "SlabTestSupport.h"
#include "VeskExceptions.h"
#include "VeskZEZStream.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoModelLoad.h"

namespace {

// A version-1 record written value by value as the old program did: no
// dates, no exposure and crack control.
void WriteVersion1Record(ZEZWriter& w, const QString& mark, int thickness) {
  w.WriteString(mark);
  for (int v : {2400, 32, 500, 300, 600}) w.WriteInteger(v);        // density, f'c, fsy, limits
  for (double v : {1.5, 3.0, 0.7, 0.4, 2.0}) w.WriteFloat(v);       // loads and factors
  for (int v : {thickness, 3600, 2, 1258}) w.WriteInteger(v);      // thickness, span, spans, Ast
  w.WriteFloat(1.0);                                                // tray
  for (int v : {12, 300, 25, 60, 120}) w.WriteInteger(v);         // bars, cover, bearings
  w.WriteString(QStringLiteral("Level 2"));
  w.WriteString(QStringLiteral("note"));
}

QByteArray Version1File(int records) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ZEZWriter w(buffer);
  w.WriteInteger(1);
  w.WriteInteger(records);
  for (int i = 0; i < records; ++i) WriteVersion1Record(w, QStringLiteral("S%1").arg(i + 1), 120 + 10 * i);
  return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(WriteFileBytes(path, bytes)); }

class BdxFile : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSlabTestClasses();
    ASSERT_TRUE(dir.isValid());
    job = dir.path() + QLatin1Char('/');
  }
  QTemporaryDir dir;
  QString job;
};

TEST_F(BdxFile, AVersion1FileBecomesVersion3AndGivesItsMarks) {
  WriteFile(job + QStringLiteral("Job.BDX"), Version1File(2));
  auto model = LoadDidudiModelFile(nullptr, QString(), job, nullptr, nullptr, QStringLiteral("Job"));
  ASSERT_EQ(model->numberOfMembers(), 2);
  const ZudoVevezoMemberClass* m = model->GetMember(2);
  EXPECT_EQ(m->markName(), QStringLiteral("S2"));
  EXPECT_EQ(m->thickness(), 130);
  EXPECT_EQ(m->fc(), 32);
  EXPECT_EQ(m->numberOf(), 2);
  EXPECT_DOUBLE_EQ(m->Tbm(), 1.0);
  EXPECT_EQ(m->reoCover(), 25);
  EXPECT_EQ(m->internalBearing(), 120);
  EXPECT_DOUBLE_EQ(m->deadLoad(), 1.5);
  EXPECT_EQ(m->description(), QStringLiteral("Level 2"));
  EXPECT_EQ(m->exposureType(), ect_A1);
  EXPECT_EQ(m->crackingType(), dct_Minor);
  // The file now reads as version 3: dates 0, classes 1.
  QByteArray bytes = ReadFileBytes(job + QStringLiteral("Job.BDX"));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  ZEZReader r(buffer);
  EXPECT_EQ(r.ReadInteger(), 3);
  EXPECT_EQ(r.ReadInteger(), 2);
  TDidudiInputRecord rec;
  ReadDidudiInputRecord(r, rec, 3);
  EXPECT_EQ(rec.Mark, QStringLiteral("S1"));
  EXPECT_EQ(rec.DateMarkCreated, 0);
  EXPECT_EQ(rec.ExposureClassification, 1);
  EXPECT_EQ(rec.DegreeofCrackingControl, 1);
  EXPECT_TRUE(QDir(job).entryList({QStringLiteral("TEMP*")}).isEmpty());
  // A version 3 file is read without a rewrite.
  const QByteArray v3 = ReadFileBytes(job + QStringLiteral("Job.BDX"));
  EXPECT_TRUE(ConvertBdxFile(job, QStringLiteral("Job")));
  EXPECT_EQ(ReadFileBytes(job + QStringLiteral("Job.BDX")), v3);
}

TEST_F(BdxFile, ADamagedFileRaisesAndStaysAsItWas) {
  QByteArray cut = Version1File(2);
  cut.chop(10);
  WriteFile(job + QStringLiteral("Job.BDX"), cut);
  EXPECT_THROW(LoadDidudiModelFile(nullptr, QString(), job, nullptr, nullptr, QStringLiteral("Job")), EVeskException);
  EXPECT_EQ(ReadFileBytes(job + QStringLiteral("Job.BDX")), cut);
  QByteArray version9 = Version1File(1);
  version9[1] = 9;  // the version integer's payload
  WriteFile(job + QStringLiteral("Job.BDX"), version9);
  EXPECT_THROW(ConvertBdxFile(job, QStringLiteral("Job")), EVeskException);
  EXPECT_EQ(ReadFileBytes(job + QStringLiteral("Job.BDX")), version9);
}

TEST_F(BdxFile, AModelFileWinsOverTheOldFile) {
  WriteFile(job + QStringLiteral("Job.BDX"), Version1File(2));
  {
    ZudoVevezoModelClass model(nullptr);
    model.CreateAndAddSlabMember()->setMarkName(QStringLiteral("NEW"));
    model.SaveToFile(job + QStringLiteral("Job"), nullptr);
  }
  const QByteArray old = ReadFileBytes(job + QStringLiteral("Job.BDX"));
  auto model = LoadDidudiModelFile(nullptr, QString(), job, nullptr, nullptr, QStringLiteral("Job"));
  ASSERT_EQ(model->numberOfMembers(), 1);
  EXPECT_EQ(model->GetMember(1)->markName(), QStringLiteral("NEW"));
  EXPECT_EQ(ReadFileBytes(job + QStringLiteral("Job.BDX")), old);
}

}  // namespace
