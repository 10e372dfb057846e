/*
 * Writes old footing files byte by byte into the test folder, loads them, and checks both the
 * model and the bytes left on disk. Files of versions 1 and 2 are expected to be version 3 after a
 * load; a version 3 file must come back byte for byte. Where a load is refused, the tests look for
 * an exception, a message to the user naming the file, or an unchanged file. The bytes have to be
 * on disk before Load() runs, and the disk is looked at only afterwards, since loading may itself
 * replace the file.
 */
#include <QDir>

#include "FootingLegacyBytes.h"
#include "FootingTestSupport.h"
#include "LegacyFootingFile.h"
#include "VeskExceptions.h"
#include "VeskZEZStream.h"

namespace {

using footing_legacy_test::Footing;
using footing_legacy_test::StreamedFile;
using footing_test::ReadFileBytes;
using footing_test::WriteFileBytes;

// The name is appended to folder without a separator, so folder must already end in one.
class LegacyFootingFileTest : public footing_test::FootingFileTest {
 protected:
  QString Fot(const QString& name = QStringLiteral("Job.FOT")) const { return folder + name; }
  // Reads the first streamed integer, which is where StreamedFile puts the version. A file that
  // cannot be opened gives -1, so a comparison with 3 fails instead of reading from a closed file.
  std::int32_t VersionOnDisk(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    ZEZReader reader(f);
    return reader.ReadInteger();
  }
};

TEST_F(LegacyFootingFileTest, AVersion1FileOfTwoRecordsGivesTwoFootingsWithJoinedNotes) {
  // Version 1 has neither version nor count in front: the records simply follow each other, so two
  // of 17136 bytes make 34272.
  const QByteArray file = footing_legacy_test::Version1Footing("P1", "Pour ", "with slab") +
                          footing_legacy_test::Version1Footing("P2", "", "");
  ASSERT_EQ(file.size(), 34272);
  ASSERT_TRUE(WriteFileBytes(Fot(), file));
  std::unique_ptr<DodeDizuModelClass> model = Load();
  ASSERT_EQ(model->numberOfMembers(), 2);
  const DodeDizuMemberClass& p1 = *model->GetFootMember(1);
  EXPECT_EQ(p1.markName(), QStringLiteral("P1"));
  // The two parts lie at bytes 242 and 498 and are joined with nothing between them; the blank
  // comes from the end of "Pour ".
  EXPECT_EQ(p1.note(), QStringLiteral("Pour with slab"));
  EXPECT_EQ(p1.footingType(), est_Square);
  EXPECT_EQ(p1.foundingDepth(), 500);
  // The width is the 120 stored at byte 16124, not the 600 stored as diameter at byte 156.
  EXPECT_EQ(p1.minWidth(), 120);
  EXPECT_FALSE(p1.lockDepth());   // LockWidth was set
  // The record builder sets no byte for this flag, so true is what the conversion supplies.
  EXPECT_TRUE(p1.includeWtFooting());
  EXPECT_EQ(p1.footSoilName(), QStringLiteral("Sand"));
  ASSERT_EQ(p1.numberOfLoadCollections(), 1);
  const DodeDizuMemberLoadClass& axial = *p1.GetLoadCollection(1)->GetMemberLoad(1);
  // The entry was stored with reaction 0, which stands for the axial force and becomes reaction 1
  // with the axial flag set.
  EXPECT_EQ(axial.reactionNumber(), 1);
  EXPECT_TRUE(axial.useAxialForce());
  EXPECT_EQ(axial.HOffset(), 75);
  EXPECT_EQ(model->GetFootMember(2)->markName(), QStringLiteral("P2"));
  EXPECT_EQ(VersionOnDisk(Fot()), 3);
}

TEST_F(LegacyFootingFileTest, AnyFirstValueButTwoAndThreeIsReadAsVersion1) {
  QByteArray file = footing_legacy_test::Version1Footing("P1", "", "");
  // The mark starts at byte 4, so overwriting bytes 0 and 1 damages no field. It makes the start
  // look like a streamed file whose version is 1.
  file[0] = char(2);  // a streamed integer 1 in the unread first bytes
  file[1] = char(1);
  ASSERT_TRUE(WriteFileBytes(Fot(), file));
  EXPECT_EQ(Load()->numberOfMembers(), 1);
  // First bytes of no number and a size of no whole record: no known file.
  ASSERT_TRUE(WriteFileBytes(Fot(), footing_legacy_test::Version1Footing("P1", "", "").left(17000)));
  // 17000 bytes are 136 short of one record, so the size cannot be that of a version 1 file.
  EXPECT_THROW(Load(), EReadError);
  EXPECT_TRUE(VeskHeadlessMessages().informations().last().contains(Fot()));
}

TEST_F(LegacyFootingFileTest, AVersion2FileBecomesVersion3WithTheFootingsWeightIncluded) {
  ASSERT_TRUE(WriteFileBytes(Fot(), StreamedFile(2, {Footing{"F1"}, Footing{"F2"}})));
  std::unique_ptr<DodeDizuModelClass> model = Load();
  ASSERT_EQ(model->numberOfMembers(), 2);
  EXPECT_EQ(model->GetFootMember(1)->markName(), QStringLiteral("F1"));
  EXPECT_EQ(model->GetFootMember(2)->markName(), QStringLiteral("F2"));
  // Field 13 is missing from a version 2 stream; the value true is filled in while converting.
  EXPECT_TRUE(model->GetFootMember(2)->includeWtFooting());
  EXPECT_EQ(VersionOnDisk(Fot()), 3);
  // Reads the converted file again without the model, to show that the flag was written and not
  // just set in memory. This list counts from 0, the model's footings from 1.
  const std::vector<TFootingRecord> records = ReadFotFile(Fot());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(records[0].IncludeWtFooting);
  EXPECT_TRUE(records[1].IncludeWtFooting);
  EXPECT_EQ(records[1].Mark, QStringLiteral("F2"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Job.FOT")});  // no work file left
}

TEST_F(LegacyFootingFileTest, AVersion3FileIsReadWithoutBeingRewritten) {
  // The builder writes field 13 as false for version 3, so a load that wrongly applied the version
  // 2 default would be noticed below.
  const QByteArray file = StreamedFile(3, {Footing{"F1"}});
  ASSERT_TRUE(WriteFileBytes(Fot(), file));
  std::unique_ptr<DodeDizuModelClass> model = Load();
  ASSERT_EQ(model->numberOfMembers(), 1);
  const DodeDizuMemberClass& f = *model->GetFootMember(1);
  EXPECT_FALSE(f.includeWtFooting());
  EXPECT_EQ(f.footingType(), est_Rectangle);
  EXPECT_EQ(f.minBredth(), 450);
  const DodeDizuMemberLoadClass& load = *f.GetLoadCollection(1)->GetMemberLoad(1);
  EXPECT_EQ(load.markName(), QStringLiteral("B1"));
  EXPECT_EQ(load.reactionNumber(), 2);
  // A reaction number other than 0 selects the gravity force.
  EXPECT_TRUE(load.useGravityForce());
  // Entry 1 of field 26 holds 100, -50, 0, 2: the offsets across and along, then 0 for left and 2
  // for top.
  EXPECT_EQ(load.HAlignement(), ha_Left);
  EXPECT_EQ(load.VAlignement(), va_Top);
  EXPECT_EQ(load.VOffset(), -50);
  EXPECT_EQ(ReadFileBytes(Fot()), file);
}

TEST_F(LegacyFootingFileTest, AStoredBearingPressureTheSoilDoesNotGiveGetsASoilOfItsOwn) {
  // F1 and F2 differ only in the case of the soil's name, F3 stores just what Sand gives, and F4
  // names a soil that is not in the list.
  ASSERT_TRUE(WriteFileBytes(Fot(), StreamedFile(3, {Footing{"F1", "Sand", 150}, Footing{"F2", "sand", 150},
                                                     Footing{"F3", "Sand", 100}, Footing{"F4", "Rock", 250}})));
  std::unique_ptr<DodeDizuModelClass> model = Load();
  ASSERT_EQ(model->numberOfMembers(), 4);
  DodeDizuSoilStrataDataClass& soils = *model->soilStrataData();
  // Sand's one row answers 100 kPa at 600 mm; the footings stored 150.
  const DodeDizuMemberClass& f1 = *model->GetFootMember(1);
  EXPECT_EQ(f1.footSoilName(), QStringLiteral("Sand 1"));
  EXPECT_EQ(f1.bearingPressure(), 150);
  EXPECT_EQ(f1.footSoil()->frictionAngle(), 15);  // a copy of Sand
  // Compares pointers: the second footing must share the soil made for the first. A further copy
  // for it would push the count of soils below above 4.
  EXPECT_EQ(model->GetFootMember(2)->footSoil(), f1.footSoil());
  EXPECT_EQ(model->GetFootMember(3)->footSoilName(), QStringLiteral("Sand"));
  // An unknown soil: soil 1 with the stored pressure.
  EXPECT_EQ(model->GetFootMember(4)->bearingPressure(), 250);
  EXPECT_EQ(soils.numberOfSoils(), 4);
  // The links survive saving and reading.
  model->SaveToFile(folder + QStringLiteral("Job"), nullptr);
  std::unique_ptr<DodeDizuModelClass> back = Load();
  EXPECT_EQ(back->GetFootMember(1)->bearingPressure(), 150);
  EXPECT_EQ(back->GetFootMember(4)->bearingPressure(), 250);
}

TEST_F(LegacyFootingFileTest, AFileCutInsideARecordFailsNamingFileAndRecord) {
  const QByteArray whole = StreamedFile(2, {Footing{"F1"}, Footing{"F2"}});
  // The last 20 bytes belong to the ten numbers that end the second record, so the first record is
  // still whole and the error must name footing 2.
  const QByteArray cut = whole.left(whole.size() - 20);
  ASSERT_TRUE(WriteFileBytes(Fot(), cut));
  try {
    Load();
    // FAIL() returns from the test, so the checks after the catch block run only when Load() has
    // thrown.
    FAIL() << "a cut file was read";
  } catch (const EVeskException& e) {
    EXPECT_TRUE(e.message().contains(Fot())) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("footing 2"))) << e.message().toStdString();
  }
  EXPECT_EQ(ReadFileBytes(Fot()), cut);
  // Must be an ASSERT, because last() may not be called on an empty list.
  ASSERT_FALSE(VeskHeadlessMessages().informations().isEmpty());
  EXPECT_TRUE(VeskHeadlessMessages().informations().last().contains(Fot()));
}

TEST_F(LegacyFootingFileTest, ANumberThatIsNotFiniteIsDamage) {
  footing_legacy_test::FixedFooting second;
  // The infinity sits in the second record behind a sound first one, which shows that the message
  // counts records.
  second.Text(4, "P2").Float(176, std::numeric_limits<double>::infinity());  // MassOfConcrete
  const QByteArray file = footing_legacy_test::Version1Footing("P1", "", "") + second.bytes();
  ASSERT_TRUE(WriteFileBytes(Fot(), file));
  try {
    Load();
    FAIL() << "an infinite mass was taken";
  } catch (const EVeskException& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("footing 2"))) << e.message().toStdString();
  }
  EXPECT_EQ(ReadFileBytes(Fot()), file);
}

// A control character in an old record's text would cut it where it is
// stored: the file is refused naming the footing and the character, and
// stays as it was; the notes keep their line breaks.
TEST_F(LegacyFootingFileTest, AControlCharacterInAnOldRecordsTextRefusesTheFile) {
  footing_legacy_test::FixedFooting second;
  // The text is two characters long, "P" and U+0001, hence position 2 in the message, counted from
  // 1.
  second.Text(4, "P\x01");  // Mark
  const QByteArray file = footing_legacy_test::Version1Footing("P1", "Pour\r\n", "with slab") + second.bytes();
  ASSERT_TRUE(WriteFileBytes(Fot(), file));
  try {
    Load();
    FAIL() << "a mark with a control character was taken";
  } catch (const EVeskException& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("footing 2"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("control character (U+0001) at position 2")))
        << e.message().toStdString();
  }
  EXPECT_EQ(ReadFileBytes(Fot()), file);
  // The first footing's notes with their line break read as before.
  ASSERT_TRUE(WriteFileBytes(Fot(), footing_legacy_test::Version1Footing("P1", "Pour\r\n", "with slab")));
  EXPECT_EQ(Load()->GetFootMember(1)->note(), QStringLiteral("Pour\r\nwith slab"));
}

TEST_F(LegacyFootingFileTest, AVersion2FileInAReadOnlyFolderStaysAsItWas) {
  const QByteArray file = StreamedFile(2, {Footing{"F1"}});
  // The body reports through its return value; skipped and passed are told apart after the run.
  const legacy_test::UserRun run = legacy_test::RunAsNormalUser([&](const QString& f) {
    if (!WriteFileBytes(f + QStringLiteral("Job.FOT"), file)) return false;
    // On Unix a folder without write permission still lets its files be read, but none can be
    // created, renamed or deleted in it. The file therefore has to be written first.
    QFile::setPermissions(f, QFile::ReadOwner | QFile::ExeOwner);
    bool named = false;
    try {
      DodeDizuModelClass model(nullptr);
      ConvertFotFile(model, QString(), f, nullptr, QStringLiteral("Job"));
    } catch (const EVeskException& e) {
      // Stays false when nothing is thrown, so a conversion that claims success fails the test
      // too.
      named = e.message().contains(f + QStringLiteral("Job.FOT"));
    }
    const bool told = !VeskHeadlessMessages().informations().isEmpty() &&
                      VeskHeadlessMessages().informations().last().contains(f + QStringLiteral("Job.FOT"));
    const bool same = ReadFileBytes(f + QStringLiteral("Job.FOT")) == file;
    // Write permission is given back after the comparison, as the folder's contents could not be
    // removed without it.
    QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return named && told && same;
  });
  if (run == legacy_test::UserRun::skipped) GTEST_SKIP() << "no user without write rights";
  EXPECT_EQ(run, legacy_test::UserRun::passed);
}

TEST_F(LegacyFootingFileTest, FileNamesAreFoundIgnoringCaseAndBlankSoilValuesTakeTheirDefaults) {
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("job.fot"), StreamedFile(3, {Footing{"F1", "Loam", 100}})));
  // [Soil] lists the names and each name has a section with its values. Loam's mass is blank and
  // Peat's is no number: two cases with different defaults, 16 and 20.
  ASSERT_TRUE(WriteFileBytes(db + QStringLiteral("soiltype.DTA"),
                             "[Soil]\r\nLoam=\r\nPeat=\r\n[Loam]\r\nSoil Mass=\r\nFriction Angle=28\r\n"
                             "[Peat]\r\nSoil Mass=x\r\n"));
  std::unique_ptr<DodeDizuModelClass> model = Load();
  ASSERT_EQ(model->numberOfMembers(), 1);
  DodeDizuSoilStrataDataClass& soils = *model->soilStrataData();
  ASSERT_EQ(soils.numberOfSoils(), 4);  // Loam, Peat, then Sand and Stiff clays
  EXPECT_EQ(soils.GetSoil(1)->name(), QStringLiteral("Loam"));
  EXPECT_EQ(soils.GetSoil(1)->soilMass(), 16);   // blank: the file's default
  EXPECT_EQ(soils.GetSoil(1)->frictionAngle(), 28);
  EXPECT_EQ(soils.GetSoil(2)->soilMass(), 20);   // no number: the soil's own default
  // The plain name shows that the stored 100 kPa agreed with Loam; a differing pressure would have
  // led to a copy under another name.
  EXPECT_EQ(model->GetFootMember(1)->footSoilName(), QStringLiteral("Loam"));
}

}  // namespace
