#include "VeskMessages.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <deque>

struct VeskHeadlessMessageService::Data {
  mutable QMutex mutex;
  QList<VeskMessageRecord> records;
  std::deque<bool> queuedAnswers;
};

VeskHeadlessMessageService::VeskHeadlessMessageService() : d_(std::make_unique<Data>()) {}
VeskHeadlessMessageService::~VeskHeadlessMessageService() = default;

void VeskHeadlessMessageService::record(VeskMessageKind kind, const QString& text, bool answer) {
  Data& d = *d_;
  QMutexLocker lock(&d.mutex);
  d.records.append(VeskMessageRecord{kind, text, answer});
}

void VeskHeadlessMessageService::showError(const QString& text) {
  record(VeskMessageKind::mk_Error, text, false);
}

void VeskHeadlessMessageService::showInformation(const QString& text) {
  record(VeskMessageKind::mk_Information, text, false);
}

bool VeskHeadlessMessageService::askYesNo(const QString& text, bool defaultYes) {
  bool answer = defaultYes;
  {
    Data& d = *d_;
    QMutexLocker lock(&d.mutex);
    if (!d.queuedAnswers.empty()) {
      answer = d.queuedAnswers.front();
      d.queuedAnswers.pop_front();
    }
  }
  record(VeskMessageKind::mk_Question, text, answer);
  return answer;
}

QList<VeskMessageRecord> VeskHeadlessMessageService::records() const {
  Data& d = *d_;
  QMutexLocker lock(&d.mutex);
  return d.records;
}

QStringList VeskHeadlessMessageService::texts(VeskMessageKind kind) const {
  QStringList out;
  for (const VeskMessageRecord& r : records())
    if (r.Kind == kind) out.append(r.Text);
  return out;
}

int VeskHeadlessMessageService::count() const {
  Data& d = *d_;
  QMutexLocker lock(&d.mutex);
  return static_cast<int>(d.records.size());
}

void VeskHeadlessMessageService::clear() {
  Data& d = *d_;
  QMutexLocker lock(&d.mutex);
  d.records.clear();
  d.queuedAnswers.clear();
}

void VeskHeadlessMessageService::queueAnswer(bool yes) {
  Data& d = *d_;
  QMutexLocker lock(&d.mutex);
  d.queuedAnswers.push_back(yes);
}

namespace {
std::atomic<VeskMessageService*> gInstalled{nullptr};
}  // namespace

VeskHeadlessMessageService& VeskHeadlessMessages() {
  static VeskHeadlessMessageService service;
  return service;
}

VeskMessageService& VeskMessages() {
  VeskMessageService* s = gInstalled.load();
  return s ? *s : VeskHeadlessMessages();
}

VeskMessageService* InstallVeskMessageService(VeskMessageService* service) {
  return gInstalled.exchange(service);
}

void ShowErrorMessage(const QString& text) { VeskMessages().showError(text); }
void ShowInformationMessage(const QString& text) { VeskMessages().showInformation(text); }
bool AskYesNo(const QString& text, bool defaultYes) { return VeskMessages().askYesNo(text, defaultYes); }
