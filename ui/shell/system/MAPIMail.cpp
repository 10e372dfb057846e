/*
 * Composes mail by running the desktop's mail program with the message as command line arguments.
 * The sending functions first check that a client and a default handler exist, telling the user
 * what is lacking, then fill a TMAPIMail and call Send. Send builds the arguments, waits for the
 * program and turns its exit code into the MAPI numbers that MAPIErrorText words. The tool paths
 * and the support address are held in function-local statics, so a change applies to the whole
 * process from the next call on.
 */
#include "MAPIMail.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskJobModules.h"
#include "VeskMessageDialogs.h"

namespace {
VeskMailTools& MailToolsStore() {
  static VeskMailTools tools;
  return tools;
}

QString& SupportAddressStore() {
  static QString address = QStringLiteral("support@zuriruvoz.example");
  return address;
}

// A set path is taken as it stands, without a search. When the search finds nothing the result is
// empty, which RunsAsProgram refuses.
QString ProgramOrPath(const QString& set, const char* name) {
  return set.isEmpty() ? QStandardPaths::findExecutable(QLatin1String(name)) : set;
}

// The isFile test matters because a folder can carry the execute permission too.
bool RunsAsProgram(const QString& path) {
  const QFileInfo info(path);
  return !path.isEmpty() && info.isFile() && info.isExecutable();
}

// The bare address: MAPI's "smtp:" form is not the mail client's.
QString BareAddress(QString address) {
  address = address.trimmed();
  if (address.startsWith(QLatin1String("smtp:"), Qt::CaseInsensitive)) address = address.mid(5);
  return address;
}

// The cheap file test comes first; the second test starts a process and may block for seconds.
// Only the first failure is reported.
bool CheckMailClients() {
  if (!HasMailClient()) {
    ShowMessageNoDimmer(QStringLiteral("It looks like you do not have any mail client programs installed.\r\nYou "
                                       "cannot send email without mail client installed."));
    return false;
  }
  if (!HasDefaultMailClient()) {
    ShowMessageNoDimmer(QStringLiteral("It looks like you do not have default mail client program set.\r\nYou "
                                       "cannot send email without default mail client set."));
    return false;
  }
  return true;
}

// The prefix added here is taken off again by BareAddress when the arguments are built.
QString SmtpAddress(const QString& address) {
  return address.contains(QLatin1String("smtp:")) ? address : QStringLiteral("smtp:") + address;
}

// ASCII only: an accented letter or a plus sign makes the address invalid.
bool IsMailPartCharacter(QChar c) {
  return c == u'-' || c == u'.' || c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') ||
         (c >= u'A' && c <= u'Z');
}
}  // namespace

void SetVeskMailTools(const VeskMailTools& tools) { MailToolsStore() = tools; }

// Looked up afresh on each call, so nothing found earlier is cached.
VeskMailTools VeskMailToolsInUse() {
  return {ProgramOrPath(MailToolsStore().MailProgram, "xdg-email"),
          ProgramOrPath(MailToolsStore().MimeProgram, "xdg-mime")};
}

void SetVeskSupportEmailAddress(const QString& address) { SupportAddressStore() = address; }
QString VeskSupportEmailAddress() { return SupportAddressStore(); }

// The code is the index into the table, so the order of the rows must not change. Code 2 gives
// "General MAPI failure" and 11 "Attachment not found"; 0, 7, negative codes and those from 27 up
// fall through to the unknown text.
QString MAPIErrorText(int code) {
  static const char* const texts[] = {nullptr,
                                      "User cancelled request",
                                      "General MAPI failure",
                                      "Logon failure",
                                      "Disk full",
                                      "Insufficient memory",
                                      "Access denied",
                                      nullptr,
                                      "Too many sessions",
                                      "Too many files open",
                                      "Too many recipients",
                                      "Attachment not found",
                                      "Failed to open attachment",
                                      "Failed to write attachment",
                                      "Unknown recipient",
                                      "Invalid recipient type",
                                      "No messages",
                                      "Invalid message",
                                      "Text too large.",
                                      "Invalid session",
                                      "Type not supported",
                                      "Ambiguous recipient",
                                      "Message in use",
                                      "Network failure",
                                      "Invalid edit fields",
                                      "Invalid recipients",
                                      "Not supported"};
  if (code > 0 && code < int(std::size(texts)) && texts[code]) return QString::fromLatin1(texts[code]);
  return QStringLiteral("Unknown Error Code: ") + QString::number(code);
}

TMAPIMail::TMAPIMail(QObject* parent) : QObject(parent) {}

// Options come first and the plain recipients last, whatever their order in the list. An empty
// subject or body leaves its option out altogether.
QStringList TMAPIMail::Arguments() const {
  QStringList args = {QStringLiteral("--utf8")};
  QStringList to;
  for (const QString& r : recipients) {
    // Each text is limited as the mail system limits it.
    const QString recipient = r.left(500);
    // The copy mark is cut off before the address is bared: "cc:smtp:NAME" becomes "--cc" followed
    // by NAME. Recipients without a mark are percent-encoded into a mailto address, with "@" left
    // readable.
    if (recipient.startsWith(QLatin1String("CC:"), Qt::CaseInsensitive))
      args << QStringLiteral("--cc") << BareAddress(recipient.mid(3));
    else if (recipient.startsWith(QLatin1String("BCC:"), Qt::CaseInsensitive))
      args << QStringLiteral("--bcc") << BareAddress(recipient.mid(4));
    else
      to << QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(BareAddress(recipient), "@"));
  }
  if (!subject.isEmpty()) args << QStringLiteral("--subject") << subject;
  if (!body.isEmpty()) args << QStringLiteral("--body") << body;
  for (const QString& a : attachments) args << QStringLiteral("--attach") << a.left(500);
  return args + to;
}

// Blocks the caller until the mail program ends, for at most about 40 seconds before it is given
// up. LastError is set on every path.
bool TMAPIMail::Send() {
  const QString program = VeskMailToolsInUse().MailProgram;
  if (!RunsAsProgram(program)) {
    LastError = 2;
    return false;
  }
  QProcess process;
  process.setProgram(program);
  process.setArguments(Arguments());
  process.start();
  if (!process.waitForStarted(10000) || !process.waitForFinished(30000)) {
    // The short wait after the kill lets the process end before the QProcess is destroyed.
    process.kill();
    process.waitForFinished(1000);
    LastError = 2;
    return false;
  }
  // xdg-email: 2 a file that does not exist, others a failure of the client.
  const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  // Exit code 2 becomes 11, "Attachment not found"; any other failure, including the -1 of a
  // crash, becomes 2, the general failure.
  LastError = code == 0 ? 0 : code == 2 ? 11 : 2;
  return LastError == 0;
}

bool HasMailClient() { return RunsAsProgram(VeskMailToolsInUse().MailProgram); }

// Asks which application handles mailto links. Only the printed answer counts, not the exit code:
// blank output means that no default is set.
bool HasDefaultMailClient() {
  const QString mime = VeskMailToolsInUse().MimeProgram;
  if (!RunsAsProgram(mime)) return false;
  QProcess process;
  process.start(mime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
  if (!process.waitForStarted(10000) || !process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished(1000);
    return false;
  }
  return !QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed().isEmpty();
}

bool SendMailTo(QObject*, VeskSystemDataClass*, const QString& address, const QString& attachment,
                const QString& body, const QString& subject) {
  if (!CheckMailClients()) return false;
  TMAPIMail mail;
  mail.subject = subject;
  mail.body = body;
  mail.recipients << SmtpAddress(address);
  // A path that is not an existing file is left out, and the message is composed without it.
  if (!attachment.isEmpty() && QFileInfo(attachment).isFile()) mail.attachments << attachment;
  mail.requestReceipt = true;
  mail.editDialog = true;
  mail.Send();
  return true;
}

bool SendEnquiryMail(QObject*, VeskSystemDataClass*, const QString& applicationCaption) {
  if (!CheckMailClients()) return false;
  TMAPIMail mail;
  mail.subject = QStringLiteral("Enquiry - ") + applicationCaption;
  mail.body = QStringLiteral("\r\n(Message body text goes here)\r\n\r\n\r\n\r\n\r\n");
  mail.recipients << SmtpAddress(VeskSupportEmailAddress());
  mail.editDialog = true;
  mail.Send();
  return true;
}

// Splits at the first "@"; a second one ends up in the domain, where the character test refuses
// it. Doubled dots are refused before the split.
bool IsValidEmailAddress(const QString& text) {
  if (!text.contains(u'@') || text.contains(QLatin1String(".."))) return false;
  const qsizetype at = text.indexOf(u'@');
  const QString local = text.left(at), domain = text.mid(at + 1);
  // An address with nothing before the "@" reaches nobody.
  if (local.isEmpty()) return false;
  for (const QString& part : {local, domain})
    for (QChar c : part)
      if (!IsMailPartCharacter(c)) return false;
  // The length test comes first, which keeps the index size - 2 valid. The last test wants two
  // characters after the final dot: domain "a.bc" passes, while "ab.c" has the length but fails.
  return domain.size() >= 4 && domain.contains(u'.') && !domain.startsWith(u'.') && !domain.endsWith(u'.') &&
         domain.at(domain.size() - 2) != u'.';
}

// Joined without a separator, so GetTempFolder has to end in a slash. The result ends in one as
// well, and SendJobFilesMail appends file names to it directly.
QString JobMailFolder() { return GetTempFolder() + QStringLiteral("Vesk email job data/"); }

bool SendJobFilesMail(const QString& jobFolder, const QString& workingFolder, const QString& jobName) {
  if (!CheckMailClients()) return false;
  const QString folder = JobMailFolder();
  // Cleared before copying, so that files of an earlier job cannot mix with this one's.
  if (QDir(folder).exists()) DeleteFolder(folder, true);
  CreateFolder(folder);
  // The job file and each module's model file.
  QStringList extensions{VeskJobClass::Extension()};
  for (const VeskJobModuleInfo& module : JobModuleTable()) extensions << QString::fromLatin1(module.extension);
  for (const QString& extension : extensions) {
    const QString name = jobName + extension;
    // Decided file by file: one mail can take some files from the working folder and others from
    // the job folder. A file found in neither is skipped.
    const QString from = QFileInfo(JobFilePath(workingFolder, name)).isFile() ? workingFolder : jobFolder;
    if (QFileInfo(JobFilePath(from, name)).isFile())
      CopyFileWithMessage(JobFilePath(from, name), folder + name, true);
  }
  // Has to follow the copying, since it works on the gathered files.
  PackJobArchive(folder, jobName, false, false);
  TMAPIMail mail;
  mail.subject = QStringLiteral("Current job files e-mail");
  mail.body = QStringLiteral("Please enter your message...");
  mail.recipients << SmtpAddress(VeskSupportEmailAddress());
  const QString archive = folder + jobName + QStringLiteral(".zip");
  // The job file and the archive are attached together or not at all, depending on whether the
  // archive exists.
  if (QFileInfo(archive).isFile()) mail.attachments << folder + jobName + VeskJobClass::Extension() << archive;
  mail.requestReceipt = true;
  mail.editDialog = true;
  return mail.Send();
}
