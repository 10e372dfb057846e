/*
 * Answers two needs of the connection checks: stepping a dimension to the next table size, and
 * recording what each check found. A ConnectCheckRun takes its factors and dialog settings once,
 * at construction. A failed check then goes through Problem, which shows the message, may try a
 * correction and otherwise stores the code and the first failure. The codes collected this way can
 * afterwards be widened with their parent codes by AddParentValidationCodes.
 */
#include "ConnectValidationRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "ZoziRuvururSystemData.h"

namespace {
constexpr std::array<int, 22> kGauges{10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70,
                                      80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180};
constexpr std::array<int, 20> kOffsets{0, 5, 8, 10, 12, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100};

// Past the table's last entry, the next 10 mm above: the table's end would
// be a value the rule asking for more refuses.
template <std::size_t N>
int NextAbove(const std::array<int, N>& table, double x) {
  // Strictly above, so a value already in the table moves on: gauge 60 gives 70. The tables must
  // stay ascending for the first hit to be the nearest.
  for (int v : table)
    if (v > x) return v;
  // For gauges, 180 gives 190 and 187 also gives 190.
  return static_cast<int>(std::floor(x / 10)) * 10 + 10;
}
}  // namespace

int NextGaugeAbove(double x) { return NextAbove(kGauges, x); }

int NextGaugeBelow(double x) {
  for (auto it = kGauges.rbegin(); it != kGauges.rend(); ++it)
    if (*it < x) return *it;
  // At 10 or less nothing is smaller, so the result is 10 and may not be below x; a caller
  // stepping down must not expect progress here.
  return kGauges.front();
}

int NextOffsetAbove(double x) { return NextAbove(kOffsets, x); }

namespace {
constexpr double kMinimumEdgeFactor = 1.5;
}  // namespace

// The setting can raise the pitch but not take it under 2.5 diameters: for diameter 20, a kM of 2
// gives 50 and 3 gives 60.
double ConnectMinimumPitch(double diameter, double kM) { return std::max(kM, 2.5) * diameter; }

void AddParentValidationCodes(VeskInputCheckSet& codes) {
  struct Rule {
    std::initializer_list<int> any;
    int parent;
  };
  // Order matters, as one pass must climb several levels: 64 adds 63, which the later row turns
  // into 31.
  const Rule rules[] = {{{64, 65}, 63},         {{53, 54}, 52},         {{50, 51}, 49},
                        {{32, 34, 61, 62, 63}, 31}, {{35}, 30},          {{47, 48, 49, 52}, 46},
                        {{36, 56, 57, 58}, 55}, {{40, 41, 42, 43, 44, 45}, 59}};
  for (const Rule& r : rules)
    if (codes.ContainsAny(r.any)) codes.Include(r.parent);
}

ConnectCheckRun::ConnectCheckRun(QObject* owner, const VeskSystemDataClass* settings, bool showErrors,
                                 bool autoFix, QStringList* messages)
    : owner_(owner), settings_(settings), showErrors_(showErrors), autoFix_(autoFix), messages_(messages) {
  if (settings) {
    dimmer_ = VeskDimmerSettings{settings->systemData.ShowDimmerForm, settings->systemData.DimmerFormColor,
                                 settings->systemData.DimmerAlphaBlendValue};
    if (const ZoziRuvururSystemDataClass* c = settings->connectSystemData()) {
      // Table 9.6.2: a sawn or machine flame cut edge, the edges the joint's
      // plates and cleat ends have, keeps 1.5 df whatever the setting (only a
      // rolled edge may go to 1.25 df, and the joint does not say which is).
      kE_ = std::max(kMinimumEdgeFactor, double(c->connectData.EndEdgeDistanceFactor));
      kS_ = std::max(kMinimumEdgeFactor, double(c->connectData.SideEdgeDistanceFactor));
      kM_ = c->connectData.MinimumBoltSpacingFactor;
    }
  }
}

void ConnectCheckRun::Show(const QString& message) const {
  if (showErrors_) MessageDialogDimmed(owner_, &dimmer_, message, VeskMsgDlgType::mtError, mbOK);
}

QString ConnectNotChangedLine(const QString& message) { return QStringLiteral("Not changed: ") + message.simplified(); }
bool IsConnectNotChangedLine(const QString& line) { return line.startsWith(QStringLiteral("Not changed: ")); }

bool ConnectCheckRun::Problem(const QString& message, int code, const std::function<QString()>& correct) {
  Show(message);
  if (correct && autoFix_) {
    triedCorrection_ = true;
    const QString line = correct();
    Corrected(line);
    // A refused correction falls through and is recorded as a failure.
    if (!IsConnectNotChangedLine(line)) {
      // Corrected and carrying on: no code is stored and ok_ keeps its value.
      if (!stopAfterCorrection_) return true;
      stopped_ = true;
      failedAt_ = at_;
      correctedMessage_ = message;
      ok_ = false;
      return false;
    }
  } else if (autoFix_) {
    // Correcting, the entry it could not correct and what the user may do.
    Corrected(ConnectNotChangedLine(message) + QStringLiteral(" Auto fix has no correction for it: change the entry ") +
              QStringLiteral("as the message says."));
  }
  if (code >= 0) InputValidationCodes.Include(code);
  // Later problems still add their codes but leave the first failure in place.
  if (ok_) {
    failedAt_ = at_;
    failure_ = message;
  }
  ok_ = false;
  return false;
}

bool ConnectCheckRun::PartResult(bool passed, int code) {
  if (passed) return true;
  if (code >= 0) InputValidationCodes.Include(code);
  ok_ = false;
  return false;
}
