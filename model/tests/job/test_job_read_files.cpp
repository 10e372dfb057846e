// The files a job reads from folders of their own, in its project backup and
// back from it: the backup keeps every file of the jobs it holds, the
// restore replaces nothing in the job's folder, and neither follows a link
// out of its folders.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <map>

#include "JobTestSupport.h"
#include "VeskJobFiles.h"

using namespace job_test;

namespace {

// A picture whose style sheet and image are the files named (no style
// sheet for none), as a user's drawing program writes one.
QByteArray PictureLinking(const QString& styleSheet, const QStringList& images) {
  QByteArray svg = "<?xml version=\"1.0\"?>\n";
  if (!styleSheet.isEmpty()) svg += "<?xml-stylesheet type=\"text/css\" href=\"" + styleSheet.toUtf8() + "\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" "
         "height=\"100\">";
  for (const QString& image : images)
    svg += "<image width=\"10\" height=\"10\" xlink:href=\"" + image.toUtf8() + "\"/>";
  return svg + "</svg>";
}

bool WritePng(const QString& file, Qt::GlobalColor colour) {
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(colour);
  return picture.save(file, "PNG");
}

// Every file below a folder, by its name below it, with its bytes.
// Links are not followed.
std::map<QString, QByteArray> FilesBelow(const QString& folder) {
  std::map<QString, QByteArray> files;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
    files[name] = ReadBytes(dir.filePath(name));
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks))
    for (const auto& [name, bytes] : FilesBelow(dir.filePath(sub))) files[sub + u'/' + name] = bytes;
  return files;
}

QStringList LeftOutFiles(const VeskReadFilesCopy& done) {
  QStringList files;
  for (const VeskReadFileLeftOut& out : done.leftOut) files << out.file;
  files.sort();
  return files;
}

QString LeftOutText(const VeskReadFilesCopy& done) {
  QStringList lines;
  for (const VeskReadFileLeftOut& out : done.leftOut) lines << out.file + QStringLiteral(": ") + out.why;
  return lines.join(u'\n');
}

QStringList Sorted(QStringList names) {
  names.sort();
  return names;
}

QByteArray RedPng() {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("red.png"));
  return WritePng(file, Qt::red) ? ReadBytes(file) : QByteArray();
}

class JobReadFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    VeskHeadlessMessages().clear();
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  // A folder of its own below the test's.
  QString Folder(const QString& name) const {
    const QString folder = QFileInfo(root.path()).canonicalFilePath() + u'/' + name + u'/';
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
  }
  QTemporaryDir root;
};

}  // namespace

// A picture the job prints links files named as the job's own, or as the
// files of another job the backup folder holds: they are not kept and are
// named, and every file of the jobs in the backup is the job's own, byte
// for byte, whatever the letter case, zipped or not. What else the picture
// links is kept.
TEST_F(JobReadFilesTest, ABackupKeepsEveryFileOfTheJobsItHoldsWhateverAPictureLinks) {
  const struct {
    const char* what;
    bool zipped;
    const char* styleSheet;
    const char* image;
  } cases[] = {
      {"the job file and its model", false, "Job.3VJB", "Job.3MOD"},
      {"the job file and a module the archive may hold", true, "Job.3VJB", "Job.3NBM"},
      {"other letters", false, "JOB.3vjb", "job.3MOD"},
      {"the archive and the lock", true, "Job.zip", "Job.LOC"},
      {"another job's backup in the folder", false, "Other.3VJB", "Other.3MOD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString at = QString::fromLatin1(c.what).replace(u' ', u'-').replace(u'\'', u'-');
    const QString jobs = Folder(at + QStringLiteral("/jobs")), pictures = Folder(at + QStringLiteral("/pic"));
    const QString backup = Folder(at + QStringLiteral("/backup"));
    for (const char* e : {".3VJB", ".3MOD", ".LOC"})
      ASSERT_TRUE(WriteBytes(jobs + QStringLiteral("Job") + QLatin1String(e), QByteArray("the job's ") + e));
    for (const char* e : {".3VJB", ".3MOD"})
      ASSERT_TRUE(WriteBytes(backup + QStringLiteral("Other") + QLatin1String(e), QByteArray("the other job's ") + e));
    const std::map<QString, QByteArray> other = FilesBelow(backup);
    const QString styleSheet = QLatin1String(c.styleSheet), image = QLatin1String(c.image);
    ASSERT_TRUE(WriteBytes(pictures + QStringLiteral("picture.svg"),
                           PictureLinking(styleSheet, {image, QStringLiteral("logo.png")})));
    ASSERT_TRUE(WriteBytes(pictures + styleSheet, "rect { fill: red }"));
    ASSERT_TRUE(WritePng(pictures + image, Qt::red));
    ASSERT_TRUE(WritePng(pictures + QStringLiteral("logo.png"), Qt::blue));

    const QStringList jobFiles = BackupJob(jobs, QStringLiteral("Job"), backup, c.zipped);
    const VeskReadFilesCopy done =
        BackupJobReadFiles({pictures + QStringLiteral("picture.svg")}, backup, QStringLiteral("Job"), jobFiles);
    EXPECT_EQ(LeftOutFiles(done), Sorted({pictures + image, pictures + styleSheet}));
    for (const VeskReadFileLeftOut& out : done.leftOut)
      EXPECT_EQ(out.why, QStringLiteral("its name is that of a job's file")) << out.file.toStdString();
    EXPECT_EQ(done.copied, (QStringList{QStringLiteral("picture.svg"), QStringLiteral("logo.png")}));
    // The backup holds the job's files, the other job's and the picture's.
    QStringList names = {QStringLiteral("Job.3VJB"), QStringLiteral("Other.3MOD"), QStringLiteral("Other.3VJB"),
                         QStringLiteral("logo.png"), QStringLiteral("picture.svg")};
    names << (c.zipped ? QStringLiteral("Job.zip") : QStringLiteral("Job.3MOD"));
    EXPECT_EQ(Names(backup), Sorted(names));
    for (const auto& [name, bytes] : other) EXPECT_EQ(ReadBytes(backup + name), bytes) << name.toStdString();
    EXPECT_EQ(ReadBytes(backup + QStringLiteral("Job.3VJB")), ReadBytes(jobs + QStringLiteral("Job.3VJB")));
    // The job's model, from the archive where the job is zipped.
    QTemporaryDir unpacked;
    if (c.zipped) {
      ASSERT_TRUE(QFile::copy(backup + QStringLiteral("Job.zip"), unpacked.filePath(QStringLiteral("Job.zip"))));
      ASSERT_TRUE(ExtractJobArchive(unpacked.path(), QStringLiteral("Job")));
    }
    EXPECT_EQ(ReadBytes((c.zipped ? unpacked.path() + u'/' : backup) + QStringLiteral("Job.3MOD")),
              ReadBytes(jobs + QStringLiteral("Job.3MOD")));
  }
}

// A backup folder the user chose holds links out of it where the job's
// files and those it reads would go: nothing is written through them. The
// job's file takes the place of its link; a file it reads is left out.
TEST_F(JobReadFilesTest, ABackupWritesNothingOutsideTheBackupFolder) {
  const QString pictures = Folder(QStringLiteral("pic")), backup = Folder(QStringLiteral("backup"));
  const QString outside = Folder(QStringLiteral("outside")), jobs = Folder(QStringLiteral("jobs"));
  ASSERT_TRUE(WriteBytes(jobs + QStringLiteral("Job.3VJB"), "the job"));
  ASSERT_TRUE(WriteBytes(outside + QStringLiteral("Job.3VJB"), "outside"));
  ASSERT_TRUE(QFile::link(outside + QStringLiteral("Job.3VJB"), backup + QStringLiteral("Job.3VJB")));
  ASSERT_TRUE(QDir().mkpath(pictures + QStringLiteral("img")));
  ASSERT_TRUE(WriteBytes(pictures + QStringLiteral("picture.svg"),
                         PictureLinking(QString(), {QStringLiteral("img/flange.png"), QStringLiteral("logo.png")})));
  ASSERT_TRUE(WritePng(pictures + QStringLiteral("img/flange.png"), Qt::red));
  ASSERT_TRUE(WritePng(pictures + QStringLiteral("logo.png"), Qt::blue));
  ASSERT_TRUE(WritePng(pictures + QStringLiteral("photo.png"), Qt::green));
  ASSERT_TRUE(WriteBytes(outside + QStringLiteral("logo.png"), "outside"));
  ASSERT_TRUE(WriteBytes(outside + QStringLiteral("photo.png"), "outside"));
  ASSERT_TRUE(QFile::link(outside, backup + QStringLiteral("img")));
  ASSERT_TRUE(QFile::link(outside + QStringLiteral("logo.png"), backup + QStringLiteral("logo.png")));
  ASSERT_TRUE(QFile::link(outside + QStringLiteral("photo.png"), backup + QStringLiteral("photo.png")));
  const std::map<QString, QByteArray> before = FilesBelow(outside);

  const QStringList jobFiles = BackupJob(jobs, QStringLiteral("Job"), backup, false);
  const VeskReadFilesCopy done =
      BackupJobReadFiles({pictures + QStringLiteral("picture.svg"), pictures + QStringLiteral("photo.png")}, backup,
                         QStringLiteral("Job"), jobFiles);
  EXPECT_EQ(FilesBelow(outside), before);
  EXPECT_FALSE(QFileInfo(backup + QStringLiteral("Job.3VJB")).isSymLink());
  EXPECT_EQ(ReadBytes(backup + QStringLiteral("Job.3VJB")), QByteArray("the job"));
  EXPECT_EQ(done.copied, QStringList{QStringLiteral("picture.svg")});
  EXPECT_EQ(LeftOutFiles(done), (QStringList{pictures + QStringLiteral("img/flange.png"),
                                             pictures + QStringLiteral("logo.png"), pictures + QStringLiteral("photo.png")}));
  for (const VeskReadFileLeftOut& out : done.leftOut)
    EXPECT_EQ(out.why, QStringLiteral("its name leads out of the backup folder")) << out.file.toStdString();
}

// A backup's picture restored into a job folder that holds files of the
// names it and its links have: nothing there is replaced, a file of the
// same bytes counts as restored, and the picture is not copied where it
// would draw another file of its link's name. The backup's picture links
// another job's file and a picture of the folder.
TEST_F(JobReadFilesTest, ARestoreReplacesNothingInTheJobsFolder) {
  const QByteArray picture = PictureLinking(QStringLiteral("Other.3VJB"), {QStringLiteral("existing.png")});
  const QString pictureWhy = QStringLiteral(
      "it links Other.3VJB, existing.png, whose name another file in the job's folder has: it would draw that file");
  const QString taken = QStringLiteral("another file of its name is in the job's folder");
  const struct {
    const char* what;
    std::map<QString, QByteArray> there;  // the job folder's files before
    QStringList copied;
    QList<VeskReadFileLeftOut> leftOut;
  } cases[] = {
      {"another job's file and a picture of the folder",
       {{QStringLiteral("Other.3VJB"), "the other job"}, {QStringLiteral("existing.png"), "the folder's picture"}},
       {},
       {{QStringLiteral("Other.3VJB"), taken}, {QStringLiteral("existing.png"), taken},
        {QStringLiteral("picture.svg"), pictureWhy}}},
      {"the folder's own picture",
       {{QStringLiteral("picture.svg"), "the folder's own"}},
       {},
       {{QStringLiteral("picture.svg"), taken}}},
      {"the same files there", {{QStringLiteral("Other.3VJB"), "style"}, {QStringLiteral("existing.png"), RedPng()}},
       {QStringLiteral("picture.svg")}, {}},
      {"nothing there", {}, {QStringLiteral("picture.svg"), QStringLiteral("Other.3VJB"), QStringLiteral("existing.png")}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString at = QString::fromLatin1(c.what).replace(u' ', u'-').replace(u'\'', u'-');
    const QString backup = Folder(at + QStringLiteral("/backup")), jobs = Folder(at + QStringLiteral("/jobs"));
    ASSERT_TRUE(WriteBytes(backup + QStringLiteral("picture.svg"), picture));
    ASSERT_TRUE(WriteBytes(backup + QStringLiteral("Other.3VJB"), "style"));
    ASSERT_TRUE(WritePng(backup + QStringLiteral("existing.png"), Qt::red));
    for (const auto& [name, bytes] : c.there) ASSERT_TRUE(WriteBytes(jobs + name, bytes));
    const std::map<QString, QByteArray> inBackup = FilesBelow(backup);

    const VeskReadFilesCopy done =
        RestoreJobReadFiles({root.path() + QStringLiteral("/gone/picture.svg")}, backup, jobs);
    EXPECT_EQ(Sorted(done.copied), Sorted(c.copied));
    QStringList expected, got;
    for (const VeskReadFileLeftOut& out : c.leftOut) expected << out.file + QStringLiteral(": ") + out.why;
    for (const VeskReadFileLeftOut& out : done.leftOut) got << out.file + QStringLiteral(": ") + out.why;
    EXPECT_EQ(Sorted(got), Sorted(expected));
    // What was there is as it was; what came is the backup's.
    const std::map<QString, QByteArray> after = FilesBelow(jobs);
    for (const auto& [name, bytes] : c.there) EXPECT_EQ(after.at(name), bytes) << name.toStdString();
    EXPECT_EQ(after.size(), c.there.size() + size_t(c.copied.size()));
    for (const QString& name : c.copied) EXPECT_EQ(after.at(name), inBackup.at(name)) << name.toStdString();
    EXPECT_EQ(FilesBelow(backup), inBackup);
  }
}

// Links in the backup folder leading out of it are never followed, for a
// file the job reads or one a picture links; a link within it is. Nor is a
// link of the job's folder leading out of it written through.
TEST_F(JobReadFilesTest, ARestoreFollowsNoLinkOutOfItsFolders) {
  const QString outsideWhy = QStringLiteral("the backup's file is no file within the backup folder");
  const struct {
    const char* what;
    const char* read;  // the file the job reads, gone from its folder
    std::map<QString, QString> backupLinks, jobLinks;  // name -> target below the outside folder, or inside "."
    QStringList copied;
    QList<VeskReadFileLeftOut> leftOut;
  } cases[] = {
      {"a read file", "portal.txt", {{QStringLiteral("portal.txt"), QStringLiteral("secret.txt")}}, {}, {},
       {{QStringLiteral("portal.txt"), outsideWhy}}},
      {"a picture", "picture.svg", {{QStringLiteral("picture.svg"), QStringLiteral("secret.svg")}}, {}, {},
       {{QStringLiteral("picture.svg"), outsideWhy}}},
      {"a picture's linked file", "site.svg", {{QStringLiteral("logo.png"), QStringLiteral("secret.png")}}, {},
       {QStringLiteral("site.svg"), QStringLiteral("img/flange.png")}, {}},
      {"a picture's linked folder", "site.svg", {{QStringLiteral("img"), QStringLiteral("img")}}, {},
       {QStringLiteral("site.svg"), QStringLiteral("logo.png")}, {}},
      {"a link within the backup folder", "alias.txt", {{QStringLiteral("alias.txt"), QStringLiteral("./real.txt")}}, {},
       {QStringLiteral("alias.txt")}, {}},
      {"the job folder's linked folder", "site.svg", {}, {{QStringLiteral("img"), QString()}},
       {QStringLiteral("site.svg"), QStringLiteral("logo.png")},
       {{QStringLiteral("img/flange.png"), QStringLiteral("its folder leads out of the job's folder")}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString at = QString::fromLatin1(c.what).replace(u' ', u'-').replace(u'\'', u'-');
    const QString backup = Folder(at + QStringLiteral("/backup")), jobs = Folder(at + QStringLiteral("/jobs"));
    const QString outside = Folder(at + QStringLiteral("/outside"));
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("img")));
    for (const char* name : {"secret.txt", "secret.svg", "secret.png", "img/flange.png"})
      ASSERT_TRUE(WriteBytes(outside + QLatin1String(name), QByteArray("outside ") + name));
    ASSERT_TRUE(WriteBytes(backup + QStringLiteral("real.txt"), "inside"));
    ASSERT_TRUE(WriteBytes(backup + QStringLiteral("site.svg"),
                           PictureLinking(QString(), {QStringLiteral("logo.png"), QStringLiteral("img/flange.png")})));
    for (const auto& [name, target] : c.backupLinks)
      ASSERT_TRUE(QFile::link(target.startsWith(u'.') ? backup + target.mid(2) : outside + target, backup + name));
    if (!c.backupLinks.count(QStringLiteral("logo.png"))) ASSERT_TRUE(WritePng(backup + QStringLiteral("logo.png"), Qt::red));
    if (!c.backupLinks.count(QStringLiteral("img"))) {
      ASSERT_TRUE(QDir().mkpath(backup + QStringLiteral("img")));
      ASSERT_TRUE(WritePng(backup + QStringLiteral("img/flange.png"), Qt::blue));
    }
    for (const auto& [name, target] : c.jobLinks) ASSERT_TRUE(QFile::link(outside + target, jobs + name));
    const std::map<QString, QByteArray> before = FilesBelow(outside);

    const VeskReadFilesCopy done =
        RestoreJobReadFiles({root.path() + QStringLiteral("/gone/") + QLatin1String(c.read)}, backup, jobs);
    EXPECT_EQ(FilesBelow(outside), before);
    EXPECT_EQ(Sorted(done.copied), Sorted(c.copied)) << LeftOutText(done).toStdString();
    // Nothing of the outside folder came into the job's.
    for (const auto& [name, bytes] : FilesBelow(jobs))
      EXPECT_FALSE(bytes.startsWith("outside")) << name.toStdString();
    if (QString::fromLatin1(c.read) == QLatin1String("alias.txt"))
      EXPECT_EQ(ReadBytes(jobs + QStringLiteral("alias.txt")), QByteArray("inside"));
    for (const VeskReadFileLeftOut& out : c.leftOut)
      EXPECT_TRUE(done.leftOut.contains(out)) << out.file.toStdString() << " among " << LeftOutText(done).toStdString();
  }
}

// Two jobs restored into one folder, each with a moved picture linking its
// own logo: the second's picture is not copied where it would print the
// first's logo, the first's logo stays, and both are named.
TEST_F(JobReadFilesTest, TwoJobsRestoredIntoOneFolderKeepTheFirstsPictureAndNameTheSeconds) {
  for (const char* second : {"site.svg", "plan.svg"}) {
    SCOPED_TRACE(second);
    const QString at = QLatin1String(second);
    QString backups[2], pictures[2];
    const char* names[] = {"plan.svg", second};
    const Qt::GlobalColor colours[] = {Qt::red, Qt::blue};
    for (int i = 0; i < 2; ++i) {
      pictures[i] = Folder(at + QStringLiteral("/pic") + QString::number(i));
      backups[i] = Folder(at + QStringLiteral("/backup") + QString::number(i));
      const QString job = QStringLiteral("Job") + QString::number(i);
      ASSERT_TRUE(WriteBytes(pictures[i] + QLatin1String(names[i]),
                             PictureLinking(QString(), {QStringLiteral("logo.png")}) + QByteArray(i, ' ')));
      ASSERT_TRUE(WritePng(pictures[i] + QStringLiteral("logo.png"), colours[i]));
      EXPECT_EQ(BackupJobReadFiles({pictures[i] + QLatin1String(names[i])}, backups[i], job, {}).copied.size(), 2);
    }
    const QString jobs = Folder(at + QStringLiteral("/jobs"));
    for (const QString& folder : pictures) ASSERT_TRUE(QDir(folder).removeRecursively());
    const VeskReadFilesCopy first = RestoreJobReadFiles({pictures[0] + QLatin1String(names[0])}, backups[0], jobs);
    ASSERT_EQ(Sorted(first.copied), (QStringList{QStringLiteral("logo.png"), QStringLiteral("plan.svg")}));
    const std::map<QString, QByteArray> restored = FilesBelow(jobs);

    const VeskReadFilesCopy done = RestoreJobReadFiles({pictures[1] + QLatin1String(names[1])}, backups[1], jobs);
    EXPECT_TRUE(done.copied.isEmpty());
    EXPECT_EQ(FilesBelow(jobs), restored);
    // A picture of another name would draw the first's logo; one of the
    // same name is not copied at all.
    EXPECT_EQ(LeftOutFiles(done),
              at == QLatin1String(names[0]) ? QStringList{at} : Sorted({QStringLiteral("logo.png"), at}))
        << LeftOutText(done).toStdString();
  }
}
