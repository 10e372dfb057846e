#pragma once
// The one verdict rule of every module's members and joints. A design that
// did not run to its end on the member as it is now is not designed; one
// that ran and failed a check is not adequate; one that failed nothing but
// left a check its standard requires unmade is not fully checked; only a
// design that made every check and passed each is adopted. The headline,
// the status a mark list shows and the lines under a page's checks come
// from here, so no module reads a pass over a check it did not make.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "VeskMember.h"

enum class VeskVerdict : std::uint8_t { NotDesigned, NotAdequate, NotFullyChecked, Adopt };

// The verdict of a design: designed when it ran to its end, failed when a
// check it made exceeded its limit, checksNotMade what it could not make.
VeskVerdict DecideVerdict(bool designed, bool failed, const QStringList& checksNotMade);
// "NOT DESIGNED", "NOT ADEQUATE", "NOT FULLY CHECKED" or "ADOPT".
QString VerdictHeadline(VeskVerdict verdict);
// The status a member keeps for the verdict; a member not designed is held.
CalculationStatusTypeSet VerdictStatus(VeskVerdict verdict);
// Sets the status and the checks not made of a member whose design has just
// run to its end.
void SetDesignedVerdict(VeskMemberClass& member, bool failed, const QStringList& checksNotMade);
// The verdict a member's status gives: not designed unless designed (its
// results in hand) and its status one of a design run to its end.
VeskVerdict MemberVerdict(const VeskMemberClass& member, bool designed);

// What a check or a ratio that was never worked reads, never 0.00.
inline constexpr const char* kNotCheckedText = "not checked";
// What a mark the design refused reads, wherever it is named.
inline constexpr const char* kNotDesignedText = "not designed";
// The caption over the checks a design did not make.
inline constexpr const char* kChecksNotMadeCaption = "CAUTION : not fully checked - these checks were not made:";

// One line of a verdict as a page prints it: the headline a size larger,
// the headline and the failures bold; red unless adopted.
struct VeskVerdictLine {
  QString text;
  bool headline = false;
  bool bold = false;
  bool adopt = false;  // green; every other line of a verdict is red
};
// The lines of a verdict: the headline with its subject ("ADOPT : 250UB31.4
// for B1"), then for a failure each failure line indented, then, where
// checks were not made, the caption and each check indented. A member not
// designed prints "CAUTION : not designed" and the reason, line by line.
QList<VeskVerdictLine> VerdictLines(VeskVerdict verdict, const QString& subject, const QStringList& failures,
                                    const QStringList& checksNotMade, const QString& notDesignedReason = QString());
