// Importing marks from another job: names that clash or break the rules are
// asked again, alternatives follow their new primary, Cancel takes back only
// what was added, and the source job's folder is never touched.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "EditorTestSupport.h"
#include "VeskJob.h"
#include "VeskMemberImport.h"
#include "VeskZip.h"

using namespace editor_test;

namespace {

// Every file below Folder with a digest of its bytes and its time stamp.
QMap<QString, QByteArray> FolderPrint(const QString& folder) {
  // The map is sorted by path, so two prints compare equal whatever order the iterator gave the
  // files in. Only files are listed: an empty folder left behind would not show.
  QMap<QString, QByteArray> print;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    // The time stamp is joined to the digest so that a file written again with the very same bytes
    // still changes the print.
    print[file] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) +
                  QByteArray::number(QFileInfo(file).lastModified().toMSecsSinceEpoch());
  }
  return print;
}

// Holds the current model with B1 in use and D1 deleted, and writes source jobs into a temporary
// folder for the import to read. The database has a folder of its own, so a print of the jobs
// folder covers the jobs alone.
class MemberImport : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ASSERT_TRUE(jobs.isValid() && dataBase.isValid());
    folder = jobs.path() + u'/';
    module->setCurrentMember(module->Add(QStringLiteral("B1")));
    // The deleted mark is no longer counted as a member, yet its name stays refused for an
    // imported mark, which the first test relies on.
    module->DeleteMember(module->Add(QStringLiteral("D1")), false);
    module->setCurrentMember(Mark(QStringLiteral("B1")));
  }
  // Writes job Name with its beam marks, packed into its archive or not.
  void WriteSourceJob(const QString& name, bool packed, const QStringList& primaries) {
    // The packing flag is set before the job file is saved, so that the saved file carries it.
    auto jobFile = CreateVeskJob(nullptr, nullptr, name, folder, dataBase.path() + u'/');
    jobFile->setZipJobFiles(packed);
    jobFile->SaveToFile(folder + name, nullptr);
    auto source = NewBeamModel();
    for (const QString& mark : primaries) {
      auto* primary = source->Add(mark);
      if (mark == QStringLiteral("B1")) {
        source->Add(QStringLiteral("B1~S1"), mt_CompAltSize, primary);
        source->Add(QStringLiteral("B1~S2"), mt_CompAltSize, primary);
      }
    }
    source->Add(QStringLiteral("F1"), mt_CompFrame);
    source->SaveToFile(folder + name, nullptr);
    if (packed) {
      const QString moduleFile = folder + name + QStringLiteral(".3TST");
      // The loose module file is removed once it is in the archive, leaving the archive as the one
      // place that holds the marks. A failed assertion here returns from this helper only, not
      // from the calling test.
      ASSERT_TRUE(WriteZipArchive(folder + name + QStringLiteral(".zip"), folder, {moduleFile}));
      QFile::remove(moduleFile);
    }
  }
  bool Open(VeskMemberImportClass& import, const QString& name, const QString& currentJob = QString()) {
    QString error;
    const bool ok = import.OpenSource(folder + name + QStringLiteral(".3VJB"), dataBase.path() + u'/', currentJob,
                                      job.get(), nullptr, &error);
    lastError = error;
    return ok;
  }
  QTemporaryDir jobs;
  QTemporaryDir dataBase;
  QString folder;
  QString lastError;
};

TEST_F(MemberImport, AClashingOrBadNameIsAskedAgainAndAlternativesFollowTheNewMark) {
  WriteSourceJob(QStringLiteral("Src"), true, {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B-3")});
  const auto before = FolderPrint(jobs.path());
  VeskMemberImportClass import(module.get(), TestImportModule(), settings.get());
  ASSERT_TRUE(Open(import, QStringLiteral("Src"))) << lastError.toStdString();
  ASSERT_TRUE(import.sourceModel());
  // B1 with its two alternatives, B2, B-3 and the frame F1 make six.
  EXPECT_EQ(import.sourceModel()->numberOfMembers(), 6);
  import.SelectAll();
  VeskMemberClass* frame = import.sourceModel()->GetMemberByMarkName(QStringLiteral("F1"));
  EXPECT_EQ(VeskMemberImportClass::TickState(frame), 6);
  EXPECT_EQ(VeskMemberImportClass::TickState(import.sourceModel()->GetMemberByMarkName(QStringLiteral("B2"))), 2);

  // B1 is taken, the empty name and B-1 break the rules and D1 belongs to the deleted mark, so
  // four answers are refused with one error each; B5 is accepted.
  QStringList answers = {QStringLiteral("B1"), QString(), QStringLiteral("B-1"), QStringLiteral("D1"),
                         QStringLiteral("B5")};
  QStringList proposed;
  // The callback gets the proposed name by reference and overwrites it with the answer; returning
  // false cancels. B2 is free and valid, so it is copied without a question, and the marks copied
  // before the cancel stay in the model.
  const QStringList copied = import.CopySelected([&](QString& name) {
    proposed << name;
    if (answers.isEmpty()) return false;  // Cancel for the crafted "B-3"
    name = answers.takeFirst();
    return true;
  });
  EXPECT_EQ(copied, (QStringList{"B5", "B5~S1", "B5~S2", "B2"}));
  EXPECT_EQ(proposed.first(), QStringLiteral("B1"));
  EXPECT_EQ(proposed.last(), QStringLiteral("B-3"));
  EXPECT_EQ(VeskHeadlessMessages().errors().size(), 4);
  // The alternative must point at the new primary in the current model, not at B1 of the source.
  EXPECT_EQ(Mark(QStringLiteral("B5~S2"))->sourceMember(), Mark(QStringLiteral("B5")));
  EXPECT_FALSE(Mark(QStringLiteral("B-3")));
  EXPECT_FALSE(Mark(QStringLiteral("F1")));
  // Nothing was written, extracted or deleted beside the source job.
  EXPECT_EQ(FolderPrint(jobs.path()), before);
}

TEST_F(MemberImport, CancelRemovesOnlyTheAddedMarksWhateverTheModelSize) {
  for (int i = 1; i <= 300; ++i) module->Add(QStringLiteral("M%1").arg(i));
  module->setCurrentMember(Mark(QStringLiteral("M7")));
  WriteSourceJob(QStringLiteral("Src"), false, {QStringLiteral("B1"), QStringLiteral("B2")});
  VeskMemberImportClass import(module.get(), TestImportModule(), settings.get());
  ASSERT_TRUE(Open(import, QStringLiteral("Src")));
  import.SelectAll();
  import.Toggle(import.sourceModel()->GetMemberByMarkName(QStringLiteral("B1")));  // B1 and its alternatives off
  // An empty callback will do here, because B1, the one name that clashes, is ticked off and B2
  // needs no question.
  EXPECT_EQ(import.CopySelected({}), QStringList{QStringLiteral("B2")});
  // B1 and M1 to M300 make 301, and the copied B2 makes 302; the deleted D1 is not counted.
  EXPECT_EQ(module->numberOfMembers(), 302);
  import.RemoveAdded();
  EXPECT_EQ(module->numberOfMembers(), 301);
  EXPECT_FALSE(Mark(QStringLiteral("B2")));
  EXPECT_EQ(Current(), QStringLiteral("M7"));
}

TEST_F(MemberImport, TheJobInUseIsReadAsItLiesAndADamagedJobIsRefused) {
  WriteSourceJob(QStringLiteral("Src"), true, {QStringLiteral("X1")});
  // The open job is unpacked: its folder holds the newer file.
  auto unpacked = NewBeamModel();
  unpacked->Add(QStringLiteral("Y1"));
  unpacked->SaveToFile(folder + QStringLiteral("Src"), nullptr);
  VeskMemberImportClass import(module.get(), TestImportModule(), settings.get());
  // The job in use is given as SRC against Src on disk, so the two paths must match without regard
  // to case for the loose file with Y1 to be read instead of the archive.
  ASSERT_TRUE(Open(import, QStringLiteral("Src"), folder + QStringLiteral("SRC")));
  EXPECT_TRUE(import.sourceModel()->GetMemberByMarkName(QStringLiteral("Y1")));
  // With no job in use the archive is read, though the newer loose file still lies beside it.
  ASSERT_TRUE(Open(import, QStringLiteral("Src")));
  EXPECT_TRUE(import.sourceModel()->GetMemberByMarkName(QStringLiteral("X1")));

  QFile damaged(folder + QStringLiteral("Bad.3VJB"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("<not a job");
  damaged.close();
  EXPECT_FALSE(Open(import, QStringLiteral("Bad")));
  // The refused job also drops the model of the job opened before it.
  EXPECT_FALSE(import.sourceModel());
  EXPECT_TRUE(lastError.startsWith(QStringLiteral("The marks of the job")));
  EXPECT_EQ(ImportMarkCountText(1, true), QStringLiteral("1 Mark In Source Job"));
  EXPECT_EQ(ImportMarkCountText(3, false), QStringLiteral("3 Marks In Current Job"));
}

}  // namespace
