#pragma once
// Process-wide message service of the core library.
//
// The helpers of core show error boxes, information boxes and Yes/No questions,
// but core has no user interface. They talk to the one installed
// VeskMessageService instead; the GUI installs a real implementation at
// start-up. Until then (and in tests) a headless default records every text
// and answers every question with the default the caller gave, never blocking.
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

enum class VeskMessageKind { mk_Error, mk_Information, mk_Question };

// One message as the headless service recorded it.
struct VeskMessageRecord {
  VeskMessageKind Kind = VeskMessageKind::mk_Information;
  QString Text;
  bool Answer = false;  // questions only: the answer that was given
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
};

// The default service: records every message and answers questions with the
// caller's default, or with the next answer queued by queueAnswer().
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

  // Every message since the last clear(), oldest first.
  QList<VeskMessageRecord> records() const;
  // The texts of the recorded messages of one kind, oldest first.
  QStringList texts(VeskMessageKind kind) const;
  QStringList errors() const { return texts(VeskMessageKind::mk_Error); }
  QStringList informations() const { return texts(VeskMessageKind::mk_Information); }
  QStringList questions() const { return texts(VeskMessageKind::mk_Question); }
  int count() const;
  // Forgets the records and any queued answers.
  void clear();
  // The next question is answered with this instead of the caller's default.
  void queueAnswer(bool yes);

 private:
  void record(VeskMessageKind kind, const QString& text, bool answer);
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

// Shorthands for VeskMessages().showError / showInformation / askYesNo.
void ShowErrorMessage(const QString& text);
void ShowInformationMessage(const QString& text);
bool AskYesNo(const QString& text, bool defaultYes);
