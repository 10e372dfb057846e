#pragma once
// Process-wide message service of the core library.
//
// The helpers of core and the data and calculation code of every module show
// error boxes, information boxes, questions and the system's message dialogs,
// but none of them has a user interface. They talk to the one installed
// VeskMessageService instead; the GUI installs a real implementation at
// start-up. Until then (and in tests) a headless default records every message
// and answers with the default the caller gave, never blocking.
#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QObject;

// Dialog types of the system's message form, in the order of their number.
enum class VeskMsgDlgType { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

// Button kinds of the message form; each kind is one bit.
enum VeskMsgDlgBtn : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
  mbAll = 1u << 7,
  mbNoToAll = 1u << 8,
  mbYesToAll = 1u << 9,
  mbHelp = 1u << 10,
  mbClose = 1u << 11,
};
Q_DECLARE_FLAGS(VeskMsgDlgButtons, VeskMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(VeskMsgDlgButtons)
constexpr int VeskMsgDlgBtnCount = 12;

// The answers of a dialog: the modal result of the button that closed it.
enum VeskModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrClose = 8,
  mrAll = 12,
  mrNoToAll = 13,
  mrYesToAll = 14,
};

// How a dialog finds the window it stays in front of.
enum VeskPopupMode : int { pmNone = 0, pmAuto = 1, pmExplicit = 2 };

// The modal result of one button kind; mrNone for Help (which closes nothing)
// and for anything that is not exactly one kind.
int VeskModalResultOf(VeskMsgDlgButtons button);

using TColor = std::int32_t;  // 0x00BBGGRR

// The user's settings for the dimming window behind a message dialog.
struct VeskDimmerSettings {
  bool ShowDimmerForm = false;
  TColor DimmerFormColor = 0;
  std::int32_t DimmerAlphaBlendValue = 0;  // low byte: 0 transparent .. 255 opaque
};

// Everything one message dialog needs.
struct VeskMessageRequest {
  VeskMsgDlgType DialogType = VeskMsgDlgType::mtCustom;
  QString Text;
  VeskMsgDlgButtons Buttons = mbOK;
  VeskMsgDlgButtons DefaultButton = mbOK;  // one kind; it need not be among Buttons
  QString HelpKeyword;
  int PopupMode = pmAuto;
  // The window or component the dialog is shown for (not owned; only valid
  // during the call).
  QObject* Owner = nullptr;
  // Show a dimming window over the owner's window while the dialog is open,
  // when SystemData is given and asks for one.
  bool Dimmed = false;
  std::optional<VeskDimmerSettings> SystemData;
  // The dialog sits on its dimming window (else it belongs to the main window
  // and the dimming window only covers the owner).
  bool DimmerIsPopupParent = false;
  bool RepaintMainWindow = false;  // repaint the main window after the dialog
  // The platform's own message box rather than the system's message form.
  bool PlatformBox = false;
  QString Caption;  // platform box only
};

enum class VeskMessageKind { mk_Error, mk_Information, mk_Question, mk_Dialog };

// One message as the headless service recorded it.
struct VeskMessageRecord {
  VeskMessageKind Kind = VeskMessageKind::mk_Information;
  QString Text;
  bool Answer = false;  // questions only: the answer that was given
  VeskMessageRequest Request;
  int Result = mrNone;  // the modal result that was given
};

class VeskMessageService {
 public:
  virtual ~VeskMessageService() = default;
  // An error box: error icon, OK button.
  virtual void showError(const QString& text) = 0;
  // A plain information box, OK button.
  virtual void showInformation(const QString& text) = 0;
  // A confirmation box with Yes and No; true for Yes. defaultYes names the
  // button that is the default (and the answer of a service that cannot ask).
  virtual bool askYesNo(const QString& text, bool defaultYes) = 0;
  // A message dialog; returns the modal result of the button that closed it.
  // A service that only knows the three calls above gets the dialog mapped
  // onto them: errors to showError, dialogs with Yes to askYesNo, the rest
  // to showInformation.
  virtual int showDialog(const VeskMessageRequest& request);
};

// The answer of a dialog nobody can see: the default button's modal result
// when that button is offered, else mrNone.
int VeskDefaultAnswer(const VeskMessageRequest& request);

// The default service: records every message and answers with the caller's
// default, or with the next answer queued by queueAnswer() or queueResult().
// Safe to call from any thread.
class VeskHeadlessMessageService : public VeskMessageService {
 public:
  VeskHeadlessMessageService();
  ~VeskHeadlessMessageService() override;
  VeskHeadlessMessageService(const VeskHeadlessMessageService&) = delete;
  VeskHeadlessMessageService& operator=(const VeskHeadlessMessageService&) = delete;

  void showError(const QString& text) override;
  void showInformation(const QString& text) override;
  bool askYesNo(const QString& text, bool defaultYes) override;
  int showDialog(const VeskMessageRequest& request) override;

  // Every message since the last clear(), oldest first.
  QList<VeskMessageRecord> records() const;
  // The texts of the recorded messages of one kind, oldest first.
  QStringList texts(VeskMessageKind kind) const;
  QStringList errors() const { return texts(VeskMessageKind::mk_Error); }
  QStringList informations() const { return texts(VeskMessageKind::mk_Information); }
  QStringList questions() const { return texts(VeskMessageKind::mk_Question); }
  QStringList dialogs() const { return texts(VeskMessageKind::mk_Dialog); }
  int count() const;
  // Forgets the records and any queued answers.
  void clear();
  // The next question or dialog is answered with this instead of the
  // caller's default (a dialog gets mrYes or mrNo).
  void queueAnswer(bool yes);
  // The next dialog (or question: true for mrYes) is answered with this
  // modal result.
  void queueResult(int modalResult);

 private:
  void record(VeskMessageRecord r);
  std::optional<int> takeQueued();
  struct Data;
  std::unique_ptr<Data> d_;
};

// The service in force: the installed one, else the headless default.
VeskMessageService& VeskMessages();

// Installs a service (not owned; it must outlive its installation) and returns
// the one installed before (nullptr when the default was in force). Passing
// nullptr restores the headless default.
VeskMessageService* InstallVeskMessageService(VeskMessageService* service);

// The headless default service, whether or not it is in force (for tests).
VeskHeadlessMessageService& VeskHeadlessMessages();

// While it lives, what is only told (errors, notes, boxes with OK alone) is
// kept instead of shown, and questions go on to the service that was in
// force: a report keeps why a member could not be calculated as the
// member's reason rather than showing box after box while it prints.
// AlsoShown keeps the first text and still shows everything as before: a
// window's design notes the reason it tells.
class VeskKeptMessages : public VeskMessageService {
 public:
  explicit VeskKeptMessages(bool alsoShown = false);
  ~VeskKeptMessages() override;
  VeskKeptMessages(const VeskKeptMessages&) = delete;
  VeskKeptMessages& operator=(const VeskKeptMessages&) = delete;

  void showError(const QString& text) override;
  void showInformation(const QString& text) override;
  bool askYesNo(const QString& text, bool defaultYes) override;
  int showDialog(const VeskMessageRequest& request) override;
  // The first text kept, its blanks and line breaks at either end trimmed.
  const QString& first() const { return p_First; }
  // The last one, trimmed alike: a check that stops at its first problem
  // tells it after any notice.
  const QString& last() const { return p_Last; }

 private:
  VeskMessageService& Previous();
  void Keep(const QString& text);
  VeskMessageService* p_Previous = nullptr;
  bool p_AlsoShown = false;
  QString p_First;
  QString p_Last;
};

// Shorthands for VeskMessages().showError / showInformation / askYesNo.
void ShowErrorMessage(const QString& text);
void ShowInformationMessage(const QString& text);
bool AskYesNo(const QString& text, bool defaultYes);
