// Damaged or hostile job files: counts beyond what the file holds or a job
// can hold, numbers past their type and files of a later version are
// refused with the file's name and the reason, before anything is made,
// and the job's files stay byte for byte as they were.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "../legacy/LegacyBytes.h"
#include "BeamColumnTestSupport.h"
#include "CompJobLimits.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompModel.h"
#include "VeskCompModelLoad.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskMessages.h"

namespace {

using legacy_test::Bytes;
using legacy_test::WriteFileBytes;

class CompFileBoundsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  void SetUp() override {
    ASSERT_TRUE(jobDir.isValid());
    ASSERT_TRUE(dbDir.isValid());
    folder = jobDir.path() + QLatin1Char('/');
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
  }
  std::unique_ptr<VeskCompModelClass> Load() {
    return LoadCompModelFile(nullptr, dbDir.path() + QLatin1Char('/'), folder, QStringLiteral("Job"), nullptr, nullptr);
  }
  std::map<QString, QByteArray> Files() const {
    std::map<QString, QByteArray> files;
    for (const QString& f : QDir(folder).entryList(QDir::Files)) {
      QFile file(folder + f);
      if (file.open(QIODevice::ReadOnly)) files[f] = file.readAll();
    }
    return files;
  }
  // The load is refused with a message holding each of the texts, and the
  // folder is as it was.
  void ExpectRefused(const QStringList& texts) {
    const auto before = Files();
    try {
      Load();
      ADD_FAILURE() << "loaded";
    } catch (const EVeskException& e) {
      for (const QString& t : texts) EXPECT_TRUE(e.message().contains(t)) << e.message().toStdString();
    }
    EXPECT_EQ(Files(), before);
  }
  void WriteMarks(int version, int count) {
    Bytes b;
    b.Int(version).Int(count);
    for (int i = 1; i <= count; ++i) legacy_test::TimberMark(b, QByteArray("B" + QByteArray::number(i)).constData(), 0);
    ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Job.NBM"), b.data()));
  }
  void WriteAncillary(int count, int records, std::int32_t schedule = 0) {
    Bytes anc;
    anc.Int(2).Int(count);
    for (int i = 0; i < records; ++i) anc.Str("A").Str("").Str("").Str("").Int(schedule);
    ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Job.ANC"), anc.data()));
  }
  // A model file of empty member elements, in the writer's UTF-16; its size.
  qsizetype WriteEmptyMarks(int members) {
    VeskCompModelClass empty(nullptr);
    QByteArray saved = empty.SaveToBytes(nullptr);
    const QByteArray mark("\xFF\xFE", 2);
    const bool withMark = saved.startsWith(mark);
    if (withMark) saved.remove(0, 2);
    QString text(reinterpret_cast<const QChar*>(saved.constData()), saved.size() / 2);
    const qsizetype close = text.lastIndexOf(QStringLiteral("</"));
    EXPECT_GT(close, 0);
    text.insert(close, QStringLiteral("<veskCompMemberClass/>").repeated(members));
    QByteArray bytes = withMark ? mark : QByteArray();
    bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_TRUE(WriteFileBytes(folder + QStringLiteral("Job.3NBM"), bytes));
    return bytes.size();
  }
  QTemporaryDir jobDir, dbDir;
  QString folder;
};

TEST_F(CompFileBoundsTest, AScheduleCountBeyondTheJobOrTheFileIsRefused) {
  // The 72-byte job file that asked for 2147483647 schedules.
  const QByteArray huge = "[ClientData]\r\nNumberOfMemberScheduleHeading=2147483647\r\nMemberScheduleHeading0=A\r\n";
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Job.VJB"), huge));
  WriteMarks(32, 1);
  ExpectRefused({folder + QStringLiteral("Job.VJB"), QStringLiteral("2147483647 schedules")});
  // Within the job's limit, but more than the file names.
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Job.VJB"),
                             "[ClientData]\r\nNumberOfMemberScheduleHeading=3\r\nMemberScheduleHeading0=A\r\n"));
  ExpectRefused({folder + QStringLiteral("Job.VJB"), QStringLiteral("3 schedules")});
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("Job.VJB"),
                             "[ClientData]\r\nNumberOfMemberScheduleHeading=2\r\nMemberScheduleHeading0=A\r\n"
                             "MemberScheduleHeading1=B\r\n"));
  std::unique_ptr<VeskCompModelClass> model = Load();
  EXPECT_EQ(model->numberOfMemberSchedules(), 2);
  EXPECT_EQ(model->numberOfMembers(), 1);
}

TEST_F(CompFileBoundsTest, AncillaryCountsAreBoundByTheFileAndTheJob) {
  WriteMarks(32, 1);
  // Ten bytes a record at least: 5,000 records cannot fit in 100 bytes.
  WriteAncillary(5000, 10);
  ExpectRefused({folder + QStringLiteral("Job.ANC"), QStringLiteral("5000 ancillary members")});
  // As many records as the count, past what a job holds, are refused before
  // a member is made.
  WriteAncillary(kMaxJobMarks, kMaxJobMarks);
  ExpectRefused({folder + QStringLiteral("Job.ANC"), QString::number(kMaxJobMarks + 1),
                 QStringLiteral("marks with its ancillary members")});
  WriteAncillary(3, 3, 1);
  EXPECT_EQ(Load()->numberOfMembers(), 4);
}

TEST_F(CompFileBoundsTest, AnAncillaryScheduleNumberOutsideTheJobsSchedulesIsRefused) {
  WriteMarks(32, 1);
  for (std::int32_t schedule : {2147483647, 2, -1}) {
    WriteAncillary(1, 1, schedule);
    ExpectRefused({folder + QStringLiteral("Job.ANC"), QStringLiteral("schedule number %1").arg(schedule)});
  }
}

TEST_F(CompFileBoundsTest, AModelFileOfMoreMarksThanAJobHoldsIsRefusedBeforeItIsRead) {
  // Empty member elements, in the writer's UTF-16, one past the limit.
  auto write = [&](int members) { WriteEmptyMarks(members); };
  // The job's count refuses first: 20,001 empty marks at 16,000 bytes each
  // are within the 500 MB a job's marks may take (31,250 marks).
  ASSERT_EQ(kMaxJobMarksInMemory, 31250);
  write(kMaxJobMarks + 1);
  ExpectRefused({folder + QStringLiteral("Job.3NBM"),
                 QStringLiteral("it gives 20001 marks, more than a job can hold (20000).")});
  write(3);
  EXPECT_EQ(Load()->numberOfMembers(), 3);
}

TEST_F(CompFileBoundsTest, MarksAreCountedWhereverAPieceOfTheFileEnds) {
  // Four member elements of the three kinds, in any case, and names that are
  // no member's: a longer name and one the file's end cuts.
  const QString text = QStringLiteral(
      "<?xml version=\"1.0\"?>\r\n<veskCompModelClass><VeskCompMemberClass/>\r\n"
      "<veskcompmultiframememberclass a=\"\u20ac\U0001D11E\">\t<VESKCOMPANCILLARYMEMBERCLASS\n/>"
      "<veskCompMemberClassX/><veskCompMemberClass></veskCompModelClass><veskCompMemberClass");
  QByteArray big;
  for (const QChar ch : text) big += char(ch.unicode() >> 8), big += char(ch.unicode() & 0xFF);
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {
      {"UTF-8", text.toUtf8()},
      {"UTF-16 with its mark", QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(text.utf16()),
                                                                        text.size() * 2)},
      {"UTF-16 big-endian", big},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    for (qint64 piece : {qint64(1), qint64(2), qint64(3), qint64(5), qint64(17), qint64(31), qint64(64), qint64(1) << 20}) {
      QBuffer input;
      input.setData(f.bytes);
      ASSERT_TRUE(input.open(QIODevice::ReadOnly));
      EXPECT_EQ(comp_model_load::CountMarkElements(input, piece), 4) << piece;
    }
  }
}

// The memory a file's marks may take grows with the file: 200 bytes of marks
// for a byte of file, at the least 1 MB of file counted, at 16,000 bytes a
// mark, up to the 31,250 marks of the job's 500 MB.
TEST_F(CompFileBoundsTest, TheMarksAFileMayMakeGrowWithTheFile) {
  struct Case {
    long long fileBytes, marks;
  };
  // 1,000,000 x 200 / 16,000 = 12,500; 2,000,000 x 200 / 16,000 = 25,000;
  // 2,500,000 x 200 = 500 MB: the job's bound.
  for (const Case& c : {Case{0, 12500}, Case{999'999, 12500}, Case{1'000'000, 12500}, Case{2'000'000, 25000},
                        Case{2'000'001, 25000}, Case{2'500'000, 31250}, Case{1LL << 62, 31250}})
    EXPECT_EQ(MarksAFileMayMake(c.fileBytes), c.marks) << c.fileBytes;
  // 200 MB from a file under 1 MB: 12,500 x 16,000.
  EXPECT_LE(MarksAFileMayMake(999'999) * kMarkMemoryBytes, 200'000'000);
}

TEST_F(CompFileBoundsTest, AFileUnder1MBOfMoreMarksThanItMayMakeIsRefused) {
  // 12,501 empty marks of 44 bytes: 550 KB, within the job's count and
  // memory, but past the 12,500 marks (200 MB) a file under 1 MB may make.
  const qsizetype bytes = WriteEmptyMarks(12501);
  ASSERT_LT(bytes, 1'000'000);
  ExpectRefused({folder + QStringLiteral("Job.3NBM"),
                 QStringLiteral("it gives 12501 marks, more than a file of %1 bytes may make (about 200 MB of marks, "
                                "12500 marks).")
                     .arg(bytes)});
}

TEST_F(CompFileBoundsTest, AnAncillaryFileOfMoreMarksThanItMayMakeIsRefused) {
  WriteMarks(32, 1);
  // 12,501 records of 10 bytes: 125 KB.
  WriteAncillary(12501, 12501);
  ExpectRefused({folder + QStringLiteral("Job.ANC"), QStringLiteral("it gives 12501 ancillary members"),
                 QStringLiteral("12500 marks")});
}

TEST_F(CompFileBoundsTest, AMarkFileOfALaterVersionLeavesTheModuleNotLoaded) {
  WriteMarks(33, 1);
  ExpectRefused({folder + QStringLiteral("Job.NBM"), QStringLiteral("not loaded")});
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Job.3NBM")));
  ASSERT_FALSE(VeskHeadlessMessages().informations().isEmpty());
  EXPECT_TRUE(VeskHeadlessMessages().informations().first().contains(QStringLiteral("later version")));
}

TEST_F(CompFileBoundsTest, ADeclinedConversionLeavesTheModuleNotLoadedUnlessTheFilesWereDeleted) {
  WriteMarks(20, 0);
  VeskHeadlessMessages().queueAnswer(false);  // no conversion
  VeskHeadlessMessages().queueAnswer(false);  // keep the files
  ExpectRefused({folder + QStringLiteral("Job.NBM")});
  VeskHeadlessMessages().queueAnswer(false);
  VeskHeadlessMessages().queueAnswer(true);  // delete them
  EXPECT_EQ(Load()->numberOfMembers(), 0);
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Job.NBM")));
}

// A stored span text the span entry would refuse opens, named with its mark
// and kept as stored, and the mark is held: the calculation's checks refuse
// it too until the spans are set.
TEST_F(CompFileBoundsTest, AMarkWhoseSpanTextTheEntryRefusesOpensHeldAndNamed) {
  const QString ten = QStringLiteral("1000 1000 1000 1000 1000 1000 1000 1000 1000 1000");
  {
    VeskCompModelClass model(nullptr);
    const struct {
      const char* mark;
      QString text;
    } marks[] = {{"B1", QStringLiteral("4200 3@1200")}, {"B2", ten}, {"B3", QStringLiteral("250000")}};
    for (const auto& m : marks) {
      VeskCompMemberClass* member = model.CreateAndAddCompMember(false);
      member->setMarkName(QString::fromLatin1(m.mark));
      member->setBM_lengthXAxis(m.text);
      member->setApplySameSpan(true);
      member->setCalculationStatus(cst_CalculationPass);
      member->setCalculated(true);
    }
    model.SaveToFile(folder + QStringLiteral("Job"), nullptr);
  }
  const auto before = Files();
  VeskHeadlessMessages().clear();
  std::unique_ptr<VeskCompModelClass> model = Load();
  ASSERT_EQ(model->numberOfMembers(), 3);
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  const QString message = VeskHeadlessMessages().records().front().Text;
  EXPECT_TRUE(message.contains(folder + QStringLiteral("Job.3NBM"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Mark \"B2\": X axis \"%1\" (it does not read as up to 9 spans)").arg(ten)))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Mark \"B3\": X axis \"250000\" (a span is longer than 200000 mm)")))
      << message.toStdString();
  EXPECT_FALSE(message.contains(QStringLiteral("\"B1\"")));
  VeskCompMemberClass* b1 = model->GetCompMember(1);
  VeskCompMemberClass* b2 = model->GetCompMember(2);
  for (VeskCompMemberClass* held : {b2, model->GetCompMember(3)}) {
    EXPECT_EQ(held->calculationStatus(), cst_CalculationHeld);
    EXPECT_FALSE(held->calculated());
    EXPECT_TRUE(held->validateEntries());
  }
  EXPECT_EQ(SpanTextRefusal(*b1, b1->BM_lengthXAxis()), QString());
  b2->setMemberType(mt_CompFrame);
  EXPECT_EQ(SpanTextRefusal(*b2, ten), QString()) << "a frame mark's spans come from its frame, not the entry";
  EXPECT_EQ(b2->BM_lengthXAxis(), ten);
  EXPECT_EQ(Files(), before);
  EXPECT_FALSE(ValidateSpanStrings(nullptr, *b2, nullptr, false, false, true));
  EXPECT_FALSE(ValidateSpanStrings(nullptr, *model->GetCompMember(3), nullptr, false, false, true));
}

}  // namespace
