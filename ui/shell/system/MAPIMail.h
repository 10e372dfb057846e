#pragma once
// Mail through the user's own mail client: the message is handed to the
// desktop's "xdg-email", which opens the client's compose window with it, so
// the user edits and sends it there. Nothing is sent without the user.
#include <QObject>
#include <QString>
#include <QStringList>

class VeskSystemDataClass;

// The programs that stand for the mail system: "xdg-email" composes,
// "xdg-mime" tells the default client. Found on the PATH unless set (tests
// set their own).
struct VeskMailTools {
  QString MailProgram;
  QString MimeProgram;
};
void SetVeskMailTools(const VeskMailTools& tools);
VeskMailTools VeskMailToolsInUse();
// The address of the "Send email..." enquiry.
void SetVeskSupportEmailAddress(const QString& address);
QString VeskSupportEmailAddress();

// The texts of the mail result codes ("Unknown Error Code: " + n for others).
QString MAPIErrorText(int code);

class TMAPIMail : public QObject {
  Q_OBJECT
 public:
  explicit TMAPIMail(QObject* parent = nullptr);

  QString subject;
  QString body;
  QString senderName;
  QString senderAddress;
  // One recipient each; "CC:" or "BCC:" in front (any case) for copies.
  QStringList recipients;
  // Full file names.
  QStringList attachments;
  bool editDialog = true;
  bool resolveNames = false;
  bool requestReceipt = false;
  int LastError = 0;

  // Hands the message to the mail client; LastError 0 and true when it took it.
  bool Send();
  // The argument list handed to the mail program (recipients as "mailto:"
  // addresses, so no text can pass for an option).
  QStringList Arguments() const;
};

// Whether the mail program is there.
bool HasMailClient();
// Whether the desktop names a default mail client.
bool HasDefaultMailClient();

// The enquiry to one address; false when no mail client could take it.
bool SendMailTo(QObject* owner, VeskSystemDataClass* settings, const QString& address, const QString& attachment,
                const QString& body, const QString& subject);
// The enquiry to the support address.
bool SendEnquiryMail(QObject* owner, VeskSystemDataClass* settings, const QString& applicationCaption);

// The folder the job's files are gathered in for mailing: "Vesk email job
// data" in the temporary folder.
QString JobMailFolder();
// "Send current job email...": copies the job's files (the working folder's
// copy first, else the job folder's) into the mail folder, packs the module
// files and hands the job file and the archive to the mail client, addressed
// to support. The folder of the mail before is removed first; this one stays
// until the next, since the mail client reads the attachments after this
// returns. False when no mail client could take it.
bool SendJobFilesMail(const QString& jobFolder, const QString& workingFolder, const QString& jobName);

bool IsValidEmailAddress(const QString& text);
