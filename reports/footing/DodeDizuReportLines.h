#pragma once
// What the footing calculation pages and the design summaries write alike:
// the report lines of one mark, its missing entries, the size adopted and
// the restraint words.
#include <QString>
#include <QStringList>

#include "DodeDizuMember.h"
#include "ReportTextPrimitives.h"
#include "VeskFont.h"

class VeskSystemDataClass;

// Why a footing printed without its design was not designed, for the run's
// closing message.
inline QString FootNotDesignedReason(const DodeDizuMemberClass& m) {
  if (m.hasNoLoad()) return QString::fromLatin1(kFootingNoLoadText);
  const QString why = m.notDesignedReason().trimmed();
  return why.isEmpty() ? QStringLiteral("not designed") : why;
}

class DodeDizuReportLines {
 public:
  DodeDizuReportLines(TReportCursor& rc, DodeDizuMemberClass& member, const VeskSystemDataClass& settings)
      : rc(rc), m(member), st(settings) {}

 protected:
  TReportCursor& rc;
  DodeDizuMemberClass& m;
  const VeskSystemDataClass& st;

  QString Force(double v) const { return RoundedText(st, VeskRoundingRule::Force, v); }
  QString Moment(double v) const { return RoundedText(st, VeskRoundingRule::Moment, v); }
  QString Pressure(double v) const { return RoundedText(st, VeskRoundingRule::Pressure, v); }
  QString Inertia(double v) const { return RoundedText(st, VeskRoundingRule::Inertia, v); }
  QString Ratio(double v) const { return RoundedText(st, VeskRoundingRule::StressRatio, v); }
  void Line(const QString& text, const QString& alignment = QString());
  // The "=" column of the widest of the lines to be aligned, so that none of
  // them starts left of the block; the lines are then drawn with "=".
  void AlignEquals(const QStringList& lines);
  void Blank() { DrawBlankReportLine(rc); }
  void Styled(const QString& text, int styles, double larger, TColor colour = clBlack);
  // The missing-entry lines (when lines is set); true when any is missing.
  bool MissingEntries(bool lines);
  // "ADOPT : ..." for the result's sizes (a circle's prefix as given), or
  // "NOT ADEQUATE : ..." for a footing that fails a check.
  QString AdoptText(const DodeDizuCombinationDataSaveDataType& r, QString circlePrefix) const;
  // Under the size: each failed check and each load set that adds nothing.
  void VerdictNotes();
  // A table of columns, each two "W" widths right of the widest text of the
  // one before; the first heads rows are bold. The text continues below.
  void Columns(const QList<QStringList>& rows, int heads, const QString& alignment = QString());
  // "laterally", the second word for y, or both joined by " & ".
  static QString RestraintWords(const DodeDizuMemberLoadCombinationDataSaveDataType& c, const QString& yWord);

 private:
  int EqualsAt(const QString& text) const;
};
