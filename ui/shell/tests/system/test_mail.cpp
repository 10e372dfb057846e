// Mail through the mail client: the address check, and the message handed
// to a fake mail program that records its arguments.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "MAPIMail.h"
#include "VeskZip.h"
#include "VeskMessages.h"

namespace {

// One row of the address table. The address is kept as the raw bytes of the literal and decoded in
// the loop that uses it.
struct MailAddressCase {
  const char* address;
  bool valid;
};

// Puts two shell scripts in place of the real mail tools, so a test can read back exactly what the
// mail client was started with. The tool paths and the recorded messages live outside the fixture,
// which is why they are set or cleared on both sides of each test.
class FakeMailTools : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Has to be set before the first script is written, because the path becomes part of the
    // script text. The script's ">" empties the file on every run, so only the latest call can be
    // read back.
    args = dir.filePath(QStringLiteral("args"));
    // Each argument on a line of its own, so the test sees the list.
    Script(QStringLiteral("xdg-email"), QStringLiteral("printf '%s\\n' \"$@\" > '") + args + QStringLiteral("'"));
    // Any query gets a desktop file name as its answer, which counts as a default mail client
    // being set.
    Script(QStringLiteral("xdg-mime"), QStringLiteral("echo mail-client.desktop"));
    SetVeskMailTools({dir.filePath(QStringLiteral("xdg-email")), dir.filePath(QStringLiteral("xdg-mime"))});
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    SetVeskMailTools({});
    VeskHeadlessMessages().clear();
  }
  // Writing a name again replaces the earlier script, so a test can change one tool's answer
  // halfway through.
  void Script(const QString& name, const QString& line) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + line.toUtf8() + "\n");
    // Closed before anything runs it, since Linux refuses to execute a file that is still open for
    // writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // Gives an empty list when the client never ran. A run without arguments would give one empty
  // string instead, so the two can be told apart. It does not wait: the client must have finished
  // by the time the tested call returns.
  QStringList Recorded() const {
    QFile f(args);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // The last argument ends in a newline too, so "a\nb\n" splits into "a", "b" and an empty
    // piece, which is dropped here.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  QTemporaryDir dir;
  QString args;
};

}  // namespace

TEST(MailAddress, IsValidEmailAddressFollowsTheRules) {
  const MailAddressCase cases[] = {
      {"john.smith@example.com", true},
      {"first_last-name@my-firm.co.nz", true},   // underscores and hyphens on both sides
      {"a@b_c.com", true},
      {"a@b.co", true},                          // four characters after "@"
      {"a@b.c", false},                          // three characters after "@"
      {"a@abc", false},                          // no point
      {"john..smith@example.com", false},        // two points in a row
      {"john@example..com", false},
      {"john@example.c", false},                 // last point before a single character
      {"john@.example.com", false},              // starts with a point
      {"john@example.com.", false},              // ends with a point
      {"john@ex@ample.com", false},              // a second "@"
      {"john smith@example.com", false},         // a blank
      {"john@exämple.com", false},               // beyond A to Z
      {"johnexample.com", false},                // no "@"
      {"@example.com", false},                   // nobody before the "@"
      {"", false},
  };
  // Decoding as UTF-8 lets the row with "ä" reach the check as one letter outside A to Z, not as
  // two stray characters.
  for (const MailAddressCase& c : cases)
    EXPECT_EQ(IsValidEmailAddress(QString::fromUtf8(c.address)), c.valid) << c.address;
}

TEST(MailAddress, ErrorTextsOfTheResultCodes) {
  EXPECT_EQ(MAPIErrorText(1), QStringLiteral("User cancelled request"));
  EXPECT_EQ(MAPIErrorText(18), QStringLiteral("Text too large."));
  EXPECT_EQ(MAPIErrorText(26), QStringLiteral("Not supported"));
  // 7 lies between known codes and 99 lies above the ones tested here. Both must fall back to the
  // text that carries the number.
  EXPECT_EQ(MAPIErrorText(7), QStringLiteral("Unknown Error Code: 7"));
  EXPECT_EQ(MAPIErrorText(99), QStringLiteral("Unknown Error Code: 99"));
}

TEST_F(FakeMailTools, SendMailToHandsTheClientAnArgumentList) {
  const QString attachment = dir.filePath(QStringLiteral("job file.3VJB"));
  // Opening for writing creates the empty file, and the temporary closes it at once. It must
  // exist, because a missing attachment is dropped from the arguments.
  QFile(attachment).open(QIODevice::WriteOnly);
  // The blanks, the semicolon and the backquotes would be split or run if the command went through
  // a shell. As list entries, the text and the file name each arrive whole.
  ASSERT_TRUE(SendMailTo(nullptr, nullptr, QStringLiteral("ann@firm.com.au"), attachment, QStringLiteral("Hello; `rm -rf ~`"),
                         QStringLiteral("Enquiry")));
  EXPECT_EQ(Recorded(), QStringList({QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Enquiry"),
                                     QStringLiteral("--body"), QStringLiteral("Hello; `rm -rf ~`"),
                                     QStringLiteral("--attach"), attachment,
                                     QStringLiteral("mailto:ann@firm.com.au")}));
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
  // A missing attachment is left out without a message.
  ASSERT_TRUE(SendMailTo(nullptr, nullptr, QStringLiteral("smtp:ann@firm.com.au"), dir.filePath(QStringLiteral("none")),
                         QString(), QStringLiteral("Enquiry")));
  // The empty text drops "--body" together with its value, and the "smtp:" prefix is taken off the
  // address.
  EXPECT_EQ(Recorded(), QStringList({QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Enquiry"),
                                     QStringLiteral("mailto:ann@firm.com.au")}));
}

TEST_F(FakeMailTools, CopiesAndAddressesThatLookLikeOptions) {
  TMAPIMail mail;
  mail.recipients = {QStringLiteral("cc:bob@firm.com"), QStringLiteral("BCC:smtp:eve@firm.com"),
                     QStringLiteral("--attach=/etc/passwd")};
  ASSERT_TRUE(mail.Send());
  EXPECT_EQ(mail.LastError, 0);
  // "=" becomes %3D and "/" becomes %2F. With "mailto:" in front, the argument no longer starts
  // with "--", so the client cannot take it for an option.
  EXPECT_EQ(Recorded(), QStringList({QStringLiteral("--utf8"), QStringLiteral("--cc"), QStringLiteral("bob@firm.com"),
                                     QStringLiteral("--bcc"), QStringLiteral("eve@firm.com"),
                                     QStringLiteral("mailto:--attach%3D%2Fetc%2Fpasswd")}));
}

TEST_F(FakeMailTools, MissingClientsAreToldAndNothingIsSent) {
  SetVeskMailTools({dir.filePath(QStringLiteral("no-such-program")), dir.filePath(QStringLiteral("xdg-mime"))});
  EXPECT_FALSE(SendMailTo(nullptr, nullptr, QStringLiteral("a@bc.com"), QString(), QString(), QStringLiteral("x")));
  // The command "true" succeeds but prints nothing, so the mail program is found while no default
  // client is named.
  Script(QStringLiteral("xdg-mime"), QStringLiteral("true"));
  SetVeskMailTools({dir.filePath(QStringLiteral("xdg-email")), dir.filePath(QStringLiteral("xdg-mime"))});
  EXPECT_FALSE(SendEnquiryMail(nullptr, nullptr, QStringLiteral("ZURIruvoz")));
  // A message may be recorded as an information or as a dialog, so both lists are joined. Each
  // failed call must have added exactly one.
  EXPECT_EQ(VeskHeadlessMessages().informations() + VeskHeadlessMessages().dialogs(),
            QStringList({QStringLiteral("It looks like you do not have any mail client programs installed.\r\nYou "
                                        "cannot send email without mail client installed."),
                         QStringLiteral("It looks like you do not have default mail client program set.\r\nYou "
                                        "cannot send email without default mail client set.")}));
  EXPECT_TRUE(Recorded().isEmpty());
}

TEST_F(FakeMailTools, EnquiryGoesToTheSupportAddress) {
  // This address outlasts the test, so the job files test below asks for the current one instead
  // of spelling it out.
  SetVeskSupportEmailAddress(QStringLiteral("help@firm.com"));
  ASSERT_TRUE(SendEnquiryMail(nullptr, nullptr, QStringLiteral("ZURIruvoz")));
  const QStringList a = Recorded();
  ASSERT_GE(a.size(), 3);
  EXPECT_EQ(a.mid(1, 2), QStringList({QStringLiteral("--subject"), QStringLiteral("Enquiry - ZURIruvoz")}));
  EXPECT_EQ(a.last(), QStringLiteral("mailto:help@firm.com"));
}

TEST_F(FakeMailTools, TheCurrentJobGoesAsItsFileAndAnArchiveOfTheWorkingCopies) {
  const QString jobs = dir.filePath(QStringLiteral("jobs/")), work = dir.filePath(QStringLiteral("work/"));
  QDir().mkpath(jobs);
  QDir().mkpath(work);
  // The file is closed when the lambda returns, so its bytes are on disk before the mail is put
  // together.
  auto write = [](const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  write(jobs + QStringLiteral("Job.3VJB"), "job");
  write(jobs + QStringLiteral("Job.3NBM"), "saved beams");
  write(jobs + QStringLiteral("Job.3WND"), "wind");
  write(jobs + QStringLiteral("Job.LOC"), "lock");
  // Job.3NBM exists in both folders with different text, so its content shows which copy was
  // taken. Job.3WND has only a saved copy, which must still go.
  write(work + QStringLiteral("Job.3NBM"), "beams being edited");
  ASSERT_TRUE(SendJobFilesMail(jobs, work, QStringLiteral("Job")));
  const QString folder = JobMailFolder();
  EXPECT_EQ(Recorded(),
            QStringList({QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("Current job files e-mail"),
                         QStringLiteral("--body"), QStringLiteral("Please enter your message..."),
                         QStringLiteral("--attach"), folder + QStringLiteral("Job.3VJB"), QStringLiteral("--attach"),
                         folder + QStringLiteral("Job.zip"), QStringLiteral("mailto:") + VeskSupportEmailAddress()}));
  // The working copy goes, never the lock.
  EXPECT_EQ(ListZipArchive(folder + QStringLiteral("Job.zip")),
            QStringList({QStringLiteral("Job.3NBM"), QStringLiteral("Job.3WND")}));
  // The copies stay beside the archive, so the chosen version can be read without unpacking it.
  QFile beams(folder + QStringLiteral("Job.3NBM"));
  ASSERT_TRUE(beams.open(QIODevice::ReadOnly));
  EXPECT_EQ(beams.readAll(), QByteArray("beams being edited"));
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Job.LOC")));
  // The folder is still there after the sending, so the test clears it away itself.
  QDir(folder).removeRecursively();
}
