#pragma once
// The rule every entry check of a connection member follows, the rows its
// checks are written as, and the standard sizes corrections round to.
//
// A problem is shown (when messages are on), corrected through the part's
// setter with one line (when correcting and the check has a correction), or
// else recorded as a validation code and the run fails; once failed, later
// checks are skipped.
#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <span>
#include <tuple>

#include "VeskMessages.h"

class QObject;
class VeskInputCheckSet;
class VeskSystemDataClass;

// Standard gauges and offsets (mm); a value equal to an entry moves on.
int NextGaugeAbove(double x);
int NextGaugeBelow(double x);
int NextOffsetAbove(double x);

// AS 4100 Cl 9.6.1: bolt centres never below 2.5 df, whatever the setting.
double ConnectMinimumPitch(double diameter, double kM);

// Adds to a failed validation the codes of the input pages that hold the
// recorded ones, each rule once, in order (64 thus brings 63 and 31).
void AddParentValidationCodes(VeskInputCheckSet& codes);

// The line a correcting run gives for a check it could not correct: the
// check's own message after "Not changed: ".
QString ConnectNotChangedLine(const QString& message);
bool IsConnectNotChangedLine(const QString& line);

// One validation run.
class ConnectCheckRun {
 public:
  ConnectCheckRun(QObject* owner, const VeskSystemDataClass* settings, bool showErrors, bool autoFix,
                  QStringList* messages);

  QObject* owner() const { return owner_; }
  const VeskSystemDataClass* settings() const { return settings_; }
  const VeskDimmerSettings* dimmer() const { return &dimmer_; }
  bool showErrors() const { return showErrors_; }
  bool autoFix() const { return autoFix_; }
  bool ok() const { return ok_; }
  // The bolt factors of the connection settings (end, side, spacing).
  double kE() const { return kE_; }
  double kS() const { return kS_; }
  double kM() const { return kM_; }

  // A problem: message, then correction (returning its line) or code.
  // False when the run has failed.
  bool Problem(const QString& message, int code, const std::function<QString()>& correct = {});
  // A part's own validation showed its messages; records code when it failed
  // (no code when code < 0).
  bool PartResult(bool passed, int code);
  // Shows a message without deciding anything.
  void Show(const QString& message) const;
  // A correction made outside a check row: its line, once however often
  // the run comes to it.
  void Corrected(const QString& line) {
    if (messages_ && !messages_->contains(line)) messages_->append(line);
  }
  void Fail() { ok_ = false; }

  // Where a table's row stands in a run (row, code, joint), so that Auto fix
  // can tell a check a correction broke from one it never reached.
  using RowKey = std::tuple<const void*, int, int>;
  void setJoint(int index) { joint_ = index; }
  void AtRow(const void* row, int code) { at_ = {row, code, joint_}; }
  void PassedRow(const void* row, int code) { passed_.insert({row, code, joint_}); }
  bool Passed(const RowKey& key) const { return std::get<0>(key) && passed_.count(key) > 0; }
  // The first check that failed the run (no row when it was no table's) and
  // its message.
  const RowKey& failedAt() const { return failedAt_; }
  const QString& failure() const { return failure_; }
  // Auto fix one correction at a time: the run stops once a check took its
  // correction, which stopped() then says, with that check's row and message.
  void StopAfterCorrection() { stopAfterCorrection_ = true; }
  bool stopped() const { return stopped_; }
  // A correction was written, taken or not.
  bool triedCorrection() const { return triedCorrection_; }
  const QString& corrected() const { return correctedMessage_; }

 private:
  QObject* owner_;
  const VeskSystemDataClass* settings_;
  VeskDimmerSettings dimmer_;
  bool showErrors_, autoFix_;
  QStringList* messages_;
  bool ok_ = true;
  bool stopAfterCorrection_ = false, stopped_ = false, triedCorrection_ = false;
  int joint_ = 0;
  RowKey at_{nullptr, -1, 0}, failedAt_{nullptr, -1, 0};
  std::set<RowKey> passed_;
  QString failure_, correctedMessage_;
  double kE_ = 2.0, kS_ = 1.5, kM_ = 2.0;
};

// One check of a table: when it runs, when it fails, what it says, how it
// corrects (none when empty) and its code.
template <class Ctx>
struct ConnectCheckRow {
  const char* id;
  std::function<bool(const Ctx&)> runs;
  std::function<bool(const Ctx&)> fails;
  std::function<QString(const Ctx&)> message;
  std::function<QString(const Ctx&)> correct;
  int code;
};

// The rows in order while the run holds; code is the code of the rows
// that have none of their own (-1), as a table run for each bolt group.
template <class Ctx>
bool RunCheckTable(ConnectCheckRun& run, const Ctx& ctx, std::span<const ConnectCheckRow<Ctx>> rows, int code = -1) {
  for (const ConnectCheckRow<Ctx>& row : rows) {
    if (!run.ok()) break;
    const int rowCode = row.code >= 0 ? row.code : code;
    if ((row.runs && !row.runs(ctx)) || !row.fails(ctx)) {
      run.PassedRow(&row, rowCode);
      continue;
    }
    std::function<QString()> correct;
    // A correction the row itself still refuses is no correction.
    if (row.correct)
      correct = [&] {
        const QString line = row.correct(ctx);
        return row.fails(ctx) && !IsConnectNotChangedLine(line) ? ConnectNotChangedLine(row.message(ctx)) : line;
      };
    run.AtRow(&row, rowCode);
    run.Problem(row.message(ctx), rowCode, correct);
    run.AtRow(nullptr, -1);
  }
  return run.ok();
}

inline const QString kCRLF = QStringLiteral("\r\n");
inline const QString kCR = QStringLiteral("\r");
