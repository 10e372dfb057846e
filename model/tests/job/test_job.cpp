// The job, its file, the older ini file and the one-line description.
#include <QImage>

#include "../../../core/tests/UnderFilePermissions.h"
#include "../../../graphics/tests/SvgDisguisedPictures.h"
#include "JobTestSupport.h"
#include "VeskJob.h"
#include "VeskModel.h"
#include "VeskTextUtils.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace job_test;

namespace {

// As with the client library, this is copied into the job folder before it is loaded, so the
// shared file is never converted in place.
const QString OldJob = QStringLiteral(ZURI_TEST_DATA_DIR "/OldHouse.VJB");

class JobTest : public JobFolderTest {};

std::unique_ptr<VeskJobClass> Load(const QString& db, const QString& folder, const QString& name) {
  return LoadJobFile(db, folder, name, nullptr, nullptr);
}

}  // namespace

TEST_F(JobTest, NewJobDefaults) {
  VeskJobClass job(nullptr);
  EXPECT_EQ(job.creationDate(), VeskToday());
  // A date of 0.0 means none set; the job file writes it as 30/12/1899.
  EXPECT_EQ(job.completionDate(), 0.0);
  EXPECT_EQ(job.dueDate(), 0.0);
  EXPECT_EQ(job.designTime(), 0.0);
  EXPECT_EQ(job.savedDateTime(), 0.0);
  EXPECT_TRUE(job.addressAsClients());
  EXPECT_TRUE(job.zipJobFiles());
  EXPECT_FALSE(job.useAsTemplate());
  EXPECT_EQ(job.userPageCount(), 0);
  // Filling in the defaults does not count as a change; only the setter below turns the flag on.
  EXPECT_FALSE(job.modified());
  job.setStatus(QStringLiteral("A status longer than sixteen"));
  // The status holds 16 characters. The cut falls just after the blank following "longer", and
  // that blank is kept.
  EXPECT_EQ(job.status(), QStringLiteral("A status longer "));
  EXPECT_TRUE(job.modified());
}

TEST_F(JobTest, AddressFollowsTheClientOrTheSite) {
  VeskJobClass job(nullptr);
  // Both records get a suburb of their own, so the result shows which one was read. A new job
  // follows the client, so the first check needs no setter.
  job.client()->setSuburb(QStringLiteral("Kew"));
  job.jobSite()->setSuburb(QStringLiteral("Hawthorn"));
  EXPECT_EQ(job.suburb(), QStringLiteral("Kew"));
  job.setAddressAsClients(false);
  EXPECT_EQ(job.suburb(), QStringLiteral("Hawthorn"));
}

TEST_F(JobTest, DescriptionCommaRules) {
  VeskJobClass job(nullptr);
  // The cases fill the job site only; with the default setting the description would be taken from
  // the empty client.
  job.setAddressAsClients(false);
  struct Case {
    const char* name;
    const char* address;
    const char* address2;
    const char* suburb;
    const char* state;
    const char* postCode;
    const char* expected;
  };
  // A comma inside or at the end of a part is dropped, so "5, High St" and "Unit 2," become "5
  // High St" and "Unit 2"; the parts are then joined by ", ". Blank parts leave no empty place
  // between commas, no address at all leaves out " at ", and a blank name gives an empty
  // description even with an address.
  for (const Case& c : {
           Case{"House", "5, High St", "Unit 2,", "Kew", "VIC", "3101", "House at 5 High St, Unit 2, Kew, VIC, 3101"},
           Case{"House", "5 High St", "  ", "", "VIC", " ", "House at 5 High St, VIC"},
           Case{"House", "", "", "", "", "", "House"},
           Case{"  ", "5 High St", "", "Kew", "", "", ""},
       }) {
    SCOPED_TRACE(c.expected);
    // One job serves all cases, so each case sets every field, the empty ones too; otherwise a
    // part of the case before would remain in the text.
    job.setName(QString::fromLatin1(c.name));
    job.jobSite()->setAddress(QString::fromLatin1(c.address));
    job.jobSite()->setAddress2(QString::fromLatin1(c.address2));
    job.jobSite()->setSuburb(QString::fromLatin1(c.suburb));
    job.jobSite()->setState(QString::fromLatin1(c.state));
    job.jobSite()->setPostCode(QString::fromLatin1(c.postCode));
    EXPECT_EQ(job.jobStr(), QString::fromLatin1(c.expected));
  }
}

TEST_F(JobTest, FileCarriesEveryAttributeAndReadsBack) {
  VeskJobClass job(nullptr);
  job.setName(QStringLiteral("Job"));
  // The brief holds its line break as the literal characters #13#10, next to an ampersand and
  // quotes that the file has to encode.
  job.setBrief(QStringLiteral("Deck & \"stairs\"#13#10second line"));
  job.setDueDate(TextToDateTime(QStringLiteral("15/03/2024")));
  job.setUseAsTemplate(true);
  job.setUserPageCount(12);
  job.builder()->setName(QStringLiteral("Bob <Builds>"));
  job.jobSite()->setSuburb(QStringLiteral("Hawthorn"));
  // The path is given without an extension; SaveToFile() adds .3VJB.
  job.SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
  const QString text = ReadXml(Job(".3VJB"));
  // In the brief, & is stored as ^1^ and a quote as ^2^, while #13#10 stays as it is. True is
  // written as -1 and false as 0. Empty texts and unset dates are written too, so each attribute
  // is present even in a job that hardly uses it.
  for (const char* attribute :
       {"RefNo=\"\"", "Brief=\"Deck ^1^ ^2^stairs^2^#13#10second line\"", "Brief2=\"\"", "Status=\"\"",
        "InvoiceNumber=\"\"", "ProjectType=\"\"", "PhotoPath=\"\"", "CompletionDate=\"30/12/1899\"",
        "DueDate=\"15/03/2024\"", "DesignTime=\"30/12/1899\"", "AddressAsClients=\"-1\"", "ZipJobFiles=\"-1\"",
        "UseAsTemplate=\"-1\"", "UserPageCount=\"12\"", "UseUserPageCount=\"0\"", "SavedDateTime=\"30/12/1899\"",
        "VersionNumber=\"3064\""})
    EXPECT_TRUE(text.contains(QString::fromLatin1(attribute))) << attribute;
  // The order of the records in the file is checked at two places: the client before the
  // architect, and the building surveyor before the job site.
  EXPECT_LT(text.indexOf(QStringLiteral("<VeskClientClass")), text.indexOf(QStringLiteral("<VeskArchitectClass")));
  EXPECT_LT(text.indexOf(QStringLiteral("<VeskBuildingSurveyorClass")), text.indexOf(QStringLiteral("<VeskJobDataClass")));
  // The client library does not go into the job file, although a loaded job has one (checked
  // below).
  EXPECT_FALSE(text.contains(QStringLiteral("VeskClientCollectionClass")));

  auto read = Load(dataBase, jobFolder, QStringLiteral("Job"));
  EXPECT_EQ(read->name(), QStringLiteral("Job"));
  // The comparison is with the text in memory, so the encoding of & and quotes must be undone
  // completely on reading.
  EXPECT_EQ(read->brief(), job.brief());
  EXPECT_EQ(read->dueDate(), job.dueDate());
  EXPECT_EQ(read->creationDate(), VeskToday());
  EXPECT_TRUE(read->useAsTemplate());
  EXPECT_EQ(read->userPageCount(), 12);
  EXPECT_EQ(read->builder()->name(), QStringLiteral("Bob <Builds>"));
  EXPECT_EQ(read->jobSite()->suburb(), QStringLiteral("Hawthorn"));
  EXPECT_NE(read->clientCollection(), nullptr);

  // A snapshot copies the records and the fields.
  auto copy = read->Duplicate(nullptr);
  // The builder is a record of its own inside the job, so this shows that the copy took its
  // contents along and not just the job's plain fields.
  EXPECT_EQ(static_cast<VeskJobClass*>(copy.get())->builder()->name(), QStringLiteral("Bob <Builds>"));
  EXPECT_EQ(static_cast<VeskJobClass*>(copy.get())->userPageCount(), 12);
}

TEST_F(JobTest, OldLineBreaksOfBriefsBeforeVersion3002) {
  // The two versions lie on either side of the limit: in a file of 3001 the old mark @& turns into
  // #13#10, while from 3002 on the same characters are the user's text and stay.
  for (const auto& [version, expected] :
       {std::pair{3001, "one#13#10two"}, std::pair{3002, "one@&two"}}) {
    SCOPED_TRACE(version);
    // &amp; is only the XML spelling; the reader sees "one@&two".
    ASSERT_TRUE(WriteXml(Job(".3VJB"), QStringLiteral("<VeskJobClass Name=\"Job\" Brief=\"one@&amp;two\" "
                                                      "Brief2=\"a@&amp;b\" VersionNumber=\"%1\"/>")
                                           .arg(version)));
    auto job = Load(dataBase, jobFolder, QStringLiteral("Job"));
    EXPECT_EQ(job->brief(), QString::fromLatin1(expected));
  }
}

TEST_F(JobTest, OlderIniJobConverts) {
  // No .3VJB lies beside the copy, so the load has to fall back to the older form.
  ASSERT_TRUE(QFile::copy(OldJob, jobFolder + QStringLiteral("OldHouse.VJB")));
  auto job = Load(dataBase, jobFolder, QStringLiteral("OldHouse"));
  // The name comes from inside the file; the file name has no blank.
  EXPECT_EQ(job->name(), QStringLiteral("Old House"));
  EXPECT_EQ(job->refNo(), QStringLiteral("R-17"));
  EXPECT_EQ(job->status(), QStringLiteral("Not Started"));
  EXPECT_EQ(job->invoiceNumber(), QStringLiteral("INV 9"));
  EXPECT_EQ(DateToText(job->creationDate()), QStringLiteral("03/02/2001"));
  // 15 can only be a day, so this date settles that the day comes first, which 03/02/2001 alone
  // would leave open.
  EXPECT_EQ(DateToText(job->dueDate()), QStringLiteral("15/03/2001"));
  EXPECT_EQ(job->completionDate(), 0.0);
  EXPECT_TRUE(job->addressAsClients());
  EXPECT_EQ(job->client()->name(), QStringLiteral("Mary Brown"));
  EXPECT_EQ(job->client()->addressMap(), QStringLiteral("45 B2"));
  EXPECT_EQ(job->client()->emailAddress(), QStringLiteral("mary@example.com"));
  EXPECT_EQ(job->jobSite()->suburb(), QStringLiteral("Hawthorn"));
  EXPECT_EQ(job->builder()->phone(), QStringLiteral("03 9222 3333"));
  EXPECT_EQ(job->buildingSurveyor()->name(), QStringLiteral("Sue Surveys"));
  EXPECT_EQ(job->geologist()->name(), QStringLiteral("Geo Pty"));
  EXPECT_EQ(job->architect()->suburb(), QStringLiteral("Fitzroy"));
  // The job follows its client's address, so the description says Kew although the site's suburb
  // is Hawthorn.
  EXPECT_EQ(job->jobStr(), QStringLiteral("Old House at 5 High St, Kew, VIC, 3101"));
  EXPECT_TRUE(Errors().isEmpty());

  // Neither file: an empty job.
  auto none = Load(dataBase, jobFolder, QStringLiteral("Nothing"));
  // A job without any file is not an error: the load gives an object with an empty name instead of
  // null or an exception.
  EXPECT_TRUE(none->name().isEmpty());
}

TEST_F(JobTest, AJobFileThatCannotBeReadIsReportedAndNeverReplaced) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool unreadable;
  };
  // One version above the 3064 that this program writes, and otherwise a complete job, so only the
  // version can be the reason for the refusal.
  const QString newer = QStringLiteral("<VeskJobClass Name=\"Job\" VersionNumber=\"3065\"/>");
  // The size is doubled because QString counts 16-bit units while QByteArray counts bytes.
  const QByteArray newerBytes(reinterpret_cast<const char*>(newer.utf16()), newer.size() * 2);
  for (const Case& c : {Case{"damaged", QByteArray("<VeskJobClass Name=\"Job\"><VeskClientClass"), false},
                        Case{"too new", newerBytes, false}, Case{"unreadable", QByteArray("<x/>"), true}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteBytes(Job(".3VJB"), c.bytes));
    // A readable older job lies beside the bad file. A load that fell back to it would open
    // without an exception and reach ADD_FAILURE(), and the next save would then replace the newer
    // file.
    ASSERT_TRUE(WriteBytes(Job(".VJB"), "[ClientData]\r\nJob=Old\r\n"));
    // Kept as a function so that the same check runs directly or through UnderFilePermissions(),
    // which the unreadable case needs.
    const auto refused = [&] {
      try {
        Load(dataBase, jobFolder, QStringLiteral("Job"));
        ADD_FAILURE() << "the job opened";
      } catch (const EVeskException& e) {
        // Only the unreadable case is required to name the file in its message; for the others the
        // exception itself is enough.
        if (c.unreadable) {
          EXPECT_TRUE(e.message().contains(Job(".3VJB"))) << e.message().toStdString();
        }
      }
    };
    if (c.unreadable) {
      QFile::setPermissions(Job(".3VJB"), QFile::Permissions());
      UnderFilePermissions(refused);
    } else {
      refused();
    }
    // Read permission has to be back before the bytes are compared. They must be exactly those
    // written, so a refused load may not repair or rewrite the file.
    QFile::setPermissions(Job(".3VJB"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadBytes(Job(".3VJB")), c.bytes);
  }
}

TEST_F(JobTest, OlderRevisionsMoveIntoTheJobModelOnly) {
  ASSERT_TRUE(WriteXml(Job(".3VJB"),
                       QStringLiteral("<VeskJobClass Name=\"Job\" VersionNumber=\"3040\">"
                                      "<VeskRevisionClass Name=\"A\"/><VeskRevisionClass Name=\"B\"/>"
                                      "</VeskJobClass>")));
  auto job = Load(dataBase, jobFolder, QStringLiteral("Job"));
  // The records are created by class name, so without the registered class there is nothing to
  // count. The load stands before this check and has to succeed in either case.
  if (!VeskObjectClass::GetClassReferenceByName(QStringLiteral("VeskRevisionClass")))
    GTEST_SKIP() << "revisions are not registered in this build";
  ASSERT_EQ(job->numberOfOldRevisions(), 2);
  // A model that is not a VeskModelClass has no place for revisions. Offering it first shows that
  // such a call does not use them up: the real model still gets both.
  VeskBaseModelClass other(nullptr);
  job->UpdateDataVer50(&other);
  VeskModelClass model(nullptr);
  job->UpdateDataVer50(&model);
  ASSERT_EQ(model.numberOfRevisions(), 2);
  EXPECT_EQ(model.GetRevision(2)->name(), QStringLiteral("B"));
  // The job keeps its own list after handing the revisions over; they disappear only from the
  // file, at the next save.
  EXPECT_EQ(job->numberOfOldRevisions(), 2);
  // The next save of the job file drops them.
  job->SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
  EXPECT_FALSE(ReadXml(Job(".3VJB")).contains(QStringLiteral("VeskRevisionClass")));
}

TEST_F(JobTest, PhotoIsOpenedOnlyAsARegularFileAndAFailureIsReportedOnce) {
  VeskJobClass job(nullptr);
  QImage image;
  const QString fifo = jobFolder + QStringLiteral("photo.png");
  // Opening a FIFO for reading waits until someone writes to it, and nobody does here, so a load
  // that opened it would hang the test.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  job.setPhotoPath(fifo);
  EXPECT_FALSE(job.LoadPhoto(image));  // would block if opened
  job.setPhotoPath(jobFolder);
  EXPECT_FALSE(job.LoadPhoto(image));
  // A path that is no regular file gives false quietly; only a file that was opened and could not
  // be read as a picture is reported.
  EXPECT_TRUE(Errors().isEmpty());

  ASSERT_TRUE(WriteBytes(jobFolder + QStringLiteral("bad.png"), "not a picture"));
  job.setPhotoPath(jobFolder + QStringLiteral("bad.png"));
  EXPECT_FALSE(job.LoadPhoto(image));
  EXPECT_FALSE(job.LoadPhoto(image));
  // Two failed loads of the same photo by the same job give one message.
  EXPECT_EQ(Errors().size(), 1);
  // The next job opened tells of its own photo (told once a process, it said nothing).
  VeskJobClass next(nullptr);
  next.setPhotoPath(jobFolder + QStringLiteral("bad.png"));
  EXPECT_FALSE(next.LoadPhoto(image));
  // The count grows from 1 to 2 for the same path, so what has been told is remembered in the job
  // object.
  EXPECT_EQ(Errors().size(), 2);

  QImage good(4, 3, QImage::Format_RGB32);
  good.fill(Qt::red);
  ASSERT_TRUE(good.save(jobFolder + QStringLiteral("good.png")));
  job.setPhotoPath(jobFolder + QStringLiteral("good.png"));
  // The job that failed before loads its new path, so an earlier failure does not block a later
  // photo.
  EXPECT_TRUE(job.LoadPhoto(image));
  EXPECT_EQ(image.size(), QSize(4, 3));
}

// The photo a saved job names is read back as a raster picture only: an SVG
// picture under a photo's name is refused, and told, without opening what
// it names outside its folder or the FIFO beside it.
TEST_F(JobTest, ReopenedJobReadsItsPhotoAsARasterPictureOnly) {
  TSvgDisguisedPictures pictures;
  ASSERT_TRUE(pictures.made);
  QStringList files = pictures.hostile();
  // The loop expects exactly one message for each file, which a FIFO does not give.
  files.removeAll(pictures.picture(QStringLiteral("pipe.png")));  // not read at all, and not told (above)
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    VeskJobClass job(nullptr);
    job.setName(QStringLiteral("Job"));
    job.setPhotoPath(file);
    // The path goes through a save and a load, so it is the reopened job's photo that is tested
    // and not the one just set.
    job.SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
    const auto reopened = Load(dataBase, jobFolder, QStringLiteral("Job"));
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->photoPath(), file);
    // Errors() grows over the whole loop, so each round measures from the count it finds. A new
    // job each time makes sure that the message is not held back as already told.
    const qsizetype told = Errors().size();
    QImage image;
    EXPECT_FALSE(reopened->LoadPhoto(image));
    EXPECT_TRUE(image.isNull());
    ASSERT_EQ(Errors().size(), told + 1);
    EXPECT_TRUE(Errors().last().contains(file));
  }
  // Asked after the last refused picture and before the good one is loaded, so the answer concerns
  // the refused ones alone.
  EXPECT_FALSE(pictures.opened());
  VeskJobClass job(nullptr);
  job.setName(QStringLiteral("Job"));
  job.setPhotoPath(pictures.good());
  job.SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
  const auto reopened = Load(dataBase, jobFolder, QStringLiteral("Job"));
  ASSERT_TRUE(reopened);
  QImage image;
  ASSERT_TRUE(reopened->LoadPhoto(image));
  EXPECT_EQ(image.size(), QSize(8, 6));
  // A pixel from the middle of the 8 by 6 picture shows that the contents were decoded and not
  // only the size.
  EXPECT_EQ(image.pixelColor(4, 3), QColor(Qt::red));
}
