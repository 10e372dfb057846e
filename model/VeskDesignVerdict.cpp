/*
 * Turns the outcome of a design into one of four verdicts, and a verdict into a headline, a
 * calculation status and the lines to print. SetDesignedVerdict stores the status and the checks
 * not made on the member, and MemberVerdict later reads the verdict back from that status, so the
 * two mappings must agree.
 */
#include "VeskDesignVerdict.h"

#include <QRegularExpression>

VeskVerdict DecideVerdict(bool designed, bool failed, const QStringList& checksNotMade) {
  if (!designed) return VeskVerdict::NotDesigned;
  // A failure decides whatever else was left out; the checks not made are
  // still named beneath it.
  if (failed) return VeskVerdict::NotAdequate;
  // With no failure, a single check not made is enough to turn Adopt into NotFullyChecked.
  return checksNotMade.isEmpty() ? VeskVerdict::Adopt : VeskVerdict::NotFullyChecked;
}

QString VerdictHeadline(VeskVerdict verdict) {
  switch (verdict) {
    case VeskVerdict::NotDesigned: return QStringLiteral("NOT DESIGNED");
    case VeskVerdict::NotAdequate: return QStringLiteral("NOT ADEQUATE");
    case VeskVerdict::NotFullyChecked: return QStringLiteral("NOT FULLY CHECKED");
    case VeskVerdict::Adopt: return QStringLiteral("ADOPT");
  }
  // Reached only by a value outside the enum; the switch has no default.
  return QString();
}

CalculationStatusTypeSet VerdictStatus(VeskVerdict verdict) {
  switch (verdict) {
    case VeskVerdict::NotAdequate: return cst_CalculationFailed;
    case VeskVerdict::NotFullyChecked: return cst_CalculationNotFullyChecked;
    case VeskVerdict::Adopt: return cst_CalculationPass;
    case VeskVerdict::NotDesigned: break;
  }
  // NotDesigned shares the held status, which MemberVerdict turns back into NotDesigned.
  return cst_CalculationHeld;
}

void SetDesignedVerdict(VeskMemberClass& member, bool failed, const QStringList& checksNotMade) {
  // Passing true means the status is never held here, so call this only once a design has been
  // made.
  member.setCalculationStatus(VerdictStatus(DecideVerdict(true, failed, checksNotMade)));
  member.setChecksNotMade(checksNotMade);
}

VeskVerdict MemberVerdict(const VeskMemberClass& member, bool designed) {
  // The flag outranks the stored status: a member with a stored pass that is not designed still
  // reads as NotDesigned.
  if (!designed) return VeskVerdict::NotDesigned;
  switch (member.calculationStatus()) {
    case cst_CalculationPass: return VeskVerdict::Adopt;
    case cst_CalculationFailed: return VeskVerdict::NotAdequate;
    case cst_CalculationNotFullyChecked: return VeskVerdict::NotFullyChecked;
    default: return VeskVerdict::NotDesigned;
  }
}

QList<VeskVerdictLine> VerdictLines(VeskVerdict verdict, const QString& subject, const QStringList& failures,
                                    const QStringList& checksNotMade, const QString& notDesignedReason) {
  QList<VeskVerdictLine> out;
  if (verdict == VeskVerdict::NotDesigned) {
    // The reason line by line, as the window's message gives it.
    static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
    // Blank lines are dropped: "a\n\nb" gives "a" after the caution text and "b" on an indented
    // line of its own. An empty reason leaves the caution text alone.
    const QStringList lines = notDesignedReason.split(breaks, Qt::SkipEmptyParts);
    out.append({QStringLiteral("CAUTION : ") + QString::fromLatin1(kNotDesignedText) +
                    (lines.isEmpty() ? QString() : QStringLiteral(" - ") + lines[0]),
                false, true});
    for (qsizetype i = 1; i < lines.size(); ++i) out.append({QStringLiteral("    ") + lines[i], false, true});
    return out;
  }
  out.append({VerdictHeadline(verdict) + QStringLiteral(" : ") + subject, true, true, verdict == VeskVerdict::Adopt});
  // Failures are listed only under NotAdequate; other verdicts ignore the list.
  if (verdict == VeskVerdict::NotAdequate)
    for (const QString& f : failures) out.append({QStringLiteral("    ") + f, false, true});
  // This applies to every designed verdict, so a failed member shows its failures first and then
  // the checks not made.
  if (!checksNotMade.isEmpty()) {
    out.append({QString::fromLatin1(kChecksNotMadeCaption), false, true});
    for (const QString& check : checksNotMade) out.append({QStringLiteral("    ") + check});
  }
  return out;
}
