/*
 * Routes the messages of code that has no user interface to one process-wide service. The
 * shorthands at the end read the installed pointer and call that service, or the headless one when
 * the pointer is null. The headless service answers from a queue or with the given default and
 * records the exchange, keeping both lists under one mutex. A VeskKeptMessages installs itself for
 * its lifetime, keeps told texts and passes questions to the service it replaced, so nested ones
 * must end in reverse order.
 */
#include "VeskMessages.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <deque>

// The switch compares the whole flag value, so a combination such as mbYes | mbNo (1 | 2 = 3)
// matches no case and gives mrNone, as an empty set does.
int VeskModalResultOf(VeskMsgDlgButtons button) {
  switch (button.toInt()) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbClose: return mrClose;
    default: return mrNone;
  }
}

// The default button need not be offered: Buttons of mbYes | mbNo with DefaultButton left at mbOK
// gives mrNone, not mrOk.
int VeskDefaultAnswer(const VeskMessageRequest& request) {
  if (!request.DefaultButton || !request.Buttons.testFlags(request.DefaultButton)) return mrNone;
  return VeskModalResultOf(request.DefaultButton);
}

int VeskMessageService::showDialog(const VeskMessageRequest& request) {
  // Tested first, so an error that also offers Yes is shown, not asked.
  if (request.DialogType == VeskMsgDlgType::mtError) {
    showError(request.Text);
    return VeskDefaultAnswer(request);
  }
  // Only Yes or No can come back from here: when Cancel is offered too, a refusal is still mrNo.
  if (request.Buttons.testFlag(mbYes))
    return askYesNo(request.Text, request.DefaultButton == VeskMsgDlgButtons(mbYes)) ? mrYes : mrNo;
  showInformation(request.Text);
  return VeskDefaultAnswer(request);
}

struct VeskHeadlessMessageService::Data {
  mutable QMutex mutex;
  QList<VeskMessageRecord> records;
  std::deque<int> queuedResults;
};

VeskHeadlessMessageService::VeskHeadlessMessageService() : d_(std::make_unique<Data>()) {}
VeskHeadlessMessageService::~VeskHeadlessMessageService() = default;

void VeskHeadlessMessageService::record(VeskMessageRecord r) {
  Data& d = *d_;
  QMutexLocker lock(&d.mutex);
  d.records.append(std::move(r));
}

std::optional<int> VeskHeadlessMessageService::takeQueued() {
  Data& d = *d_;
  QMutexLocker lock(&d.mutex);
  if (d.queuedResults.empty()) return std::nullopt;
  const int r = d.queuedResults.front();
  d.queuedResults.pop_front();
  return r;
}

void VeskHeadlessMessageService::showError(const QString& text) {
  VeskMessageRecord r{VeskMessageKind::mk_Error, text, false, {}, mrOk};
  r.Request.DialogType = VeskMsgDlgType::mtError;
  r.Request.Text = text;
  record(std::move(r));
}

void VeskHeadlessMessageService::showInformation(const QString& text) {
  VeskMessageRecord r{VeskMessageKind::mk_Information, text, false, {}, mrOk};
  r.Request.DialogType = VeskMsgDlgType::mtInformation;
  r.Request.Text = text;
  record(std::move(r));
}

bool VeskHeadlessMessageService::askYesNo(const QString& text, bool defaultYes) {
  const std::optional<int> queued = takeQueued();
  // A queued result other than mrYes counts as No: a queued mrCancel returns false and is recorded
  // as mrNo.
  const bool answer = queued ? *queued == mrYes : defaultYes;
  VeskMessageRecord r{VeskMessageKind::mk_Question, text, answer, {}, answer ? mrYes : mrNo};
  r.Request.DialogType = VeskMsgDlgType::mtConfirmation;
  r.Request.Text = text;
  r.Request.Buttons = mbYes | mbNo;
  r.Request.DefaultButton = defaultYes ? mbYes : mbNo;
  record(std::move(r));
  return answer;
}

int VeskHeadlessMessageService::showDialog(const VeskMessageRequest& request) {
  const int result = takeQueued().value_or(VeskDefaultAnswer(request));
  record(VeskMessageRecord{VeskMessageKind::mk_Dialog, request.Text, result == mrYes, request, result});
  return result;
}

QList<VeskMessageRecord> VeskHeadlessMessageService::records() const {
  Data& d = *d_;
  QMutexLocker lock(&d.mutex);
  return d.records;
}

QStringList VeskHeadlessMessageService::texts(VeskMessageKind kind) const {
  QStringList out;
  // Walks a copy taken by records(), so the mutex is not held while the texts are gathered.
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
  d.queuedResults.clear();
}

void VeskHeadlessMessageService::queueAnswer(bool yes) { queueResult(yes ? mrYes : mrNo); }

void VeskHeadlessMessageService::queueResult(int modalResult) {
  Data& d = *d_;
  QMutexLocker lock(&d.mutex);
  d.queuedResults.push_back(modalResult);
}

namespace {
std::atomic<VeskMessageService*> gInstalled{nullptr};
}  // namespace

VeskHeadlessMessageService& VeskHeadlessMessages() {
  static VeskHeadlessMessageService service;
  return service;
}

VeskMessageService& VeskMessages() {
  // Loaded once, so the test and the use see the same pointer even if another thread installs a
  // service in between.
  VeskMessageService* s = gInstalled.load();
  return s ? *s : VeskHeadlessMessages();
}

VeskMessageService* InstallVeskMessageService(VeskMessageService* service) {
  return gInstalled.exchange(service);
}

VeskKeptMessages::VeskKeptMessages(bool alsoShown)
    : p_Previous(InstallVeskMessageService(this)), p_AlsoShown(alsoShown) {}
VeskKeptMessages::~VeskKeptMessages() { InstallVeskMessageService(p_Previous); }

// Falls back to the headless service directly: VeskMessages() would return this object while it is
// installed, and the call would recurse without end.
VeskMessageService& VeskKeptMessages::Previous() { return p_Previous ? *p_Previous : VeskHeadlessMessages(); }

void VeskKeptMessages::Keep(const QString& text) {
  const QString trimmed = text.trimmed();
  // An empty p_First is still open: a blank text, then " A ", then "B" leave "A" as first and "B"
  // as last.
  if (p_First.isEmpty()) p_First = trimmed;
  if (!trimmed.isEmpty()) p_Last = trimmed;
}

void VeskKeptMessages::showError(const QString& text) {
  Keep(text);
  if (p_AlsoShown) Previous().showError(text);
}

void VeskKeptMessages::showInformation(const QString& text) {
  Keep(text);
  if (p_AlsoShown) Previous().showInformation(text);
}

bool VeskKeptMessages::askYesNo(const QString& text, bool defaultYes) { return Previous().askYesNo(text, defaultYes); }

int VeskKeptMessages::showDialog(const VeskMessageRequest& request) {
  // A box with OK alone tells and asks nothing.
  if (request.Buttons == mbOK) {
    // Buttons must equal mbOK exactly; mbOK | mbHelp goes to the previous service and is not kept.
    Keep(request.Text);
    if (!p_AlsoShown) return VeskDefaultAnswer(request);
  }
  return Previous().showDialog(request);
}

void ShowErrorMessage(const QString& text) { VeskMessages().showError(text); }
void ShowInformationMessage(const QString& text) { VeskMessages().showInformation(text); }
bool AskYesNo(const QString& text, bool defaultYes) { return VeskMessages().askYesNo(text, defaultYes); }
