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
#include <span>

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

 private:
  QObject* owner_;
  const VeskSystemDataClass* settings_;
  VeskDimmerSettings dimmer_;
  bool showErrors_, autoFix_;
  QStringList* messages_;
  bool ok_ = true;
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
    if (row.runs && !row.runs(ctx)) continue;
    if (!row.fails(ctx)) continue;
    std::function<QString()> correct;
    // A correction the row itself still refuses is no correction.
    if (row.correct)
      correct = [&] {
        const QString line = row.correct(ctx);
        return row.fails(ctx) && !IsConnectNotChangedLine(line) ? ConnectNotChangedLine(row.message(ctx)) : line;
      };
    run.Problem(row.message(ctx), row.code >= 0 ? row.code : code, correct);
  }
  return run.ok();
}

inline const QString kCRLF = QStringLiteral("\r\n");
inline const QString kCR = QStringLiteral("\r");
