#pragma once
// Position and magnitude texts of member loads: a location expanded into
// whole-millimetre positions along the member, positions off the member
// dropped with their magnitudes, brace lists split, and user factor texts
// recognised. The member is read through IVeskCompMemberLoadPositions (its
// X axis).
#include <QString>
#include <QStringList>

#include "VeskCompMemberInterfaces.h"

// Blank-separated whole-millimetre positions, "0" when nothing results. An
// integer 1 .. 9 (or up to the span count) is the far end of that span; 0
// is 0; other integers are millimetres, a negative last one counted back
// from the end. A real of magnitude below 1 is that fraction of the member,
// a real whose whole part names a span a place in it, a real above 9 mm.
QString ExpandLoadPositions(const IVeskCompMemberLoadPositions& member, const QString& text);
// Keeps the expanded positions from 0 to limit with their magnitudes (the
// i-th position the i-th magnitude, the last one for the rest; a single
// magnitude comes back as it was). Positions come back expanded only with
// keepExpanded. True when any position remains.
bool FilterLoadPositions(const IVeskCompMemberLoadPositions& member, QString& magnitudes, QString& positions,
                         int limit, bool keepExpanded);
// Start and end pairs of load segments with the magnitudes at them: a
// segment that runs past an end of the member is cut there, its magnitude
// at the cut written as the straight-line formula between its two ends
// ("(2+300*((5-2)/(1500)))"). False (texts only trimmed) when no segment
// reaches onto the member.
bool ClipLoadPositions(const IVeskCompMemberLoadPositions& member, QString& magnitudes, QString& positions,
                       bool expand);
// True when the list reaches onto the member (last above 0, first below its
// rounded length); allOnMember when none lies off it.
bool CheckLoadPositionsRange(const IVeskCompMemberLoadPositions& member, const QString& positions,
                             bool& allOnMember);
// The brace-enclosed items, trimmed, in order; a text without braces is one
// item; an empty item ends the list.
QStringList SplitBracedList(const QString& text);
// The text holds "AU", "AF", "SU" or "SF".
bool IsUserFactorString(const QString& text);

// The functions above as the member's single loads reach them.
class LoadPositionTexts : public IVeskCompLoadPositionTexts {
 public:
  QString ExpandLoadPositions(const IVeskCompMemberLoadPositions& member, const QString& text) const override {
    return ::ExpandLoadPositions(member, text);
  }
  bool FilterLoadPositions(const IVeskCompMemberLoadPositions& member, QString& magnitudes, QString& positions,
                           int limit, bool keepExpanded) const override {
    return ::FilterLoadPositions(member, magnitudes, positions, limit, keepExpanded);
  }
  bool CheckLoadPositionsRange(const IVeskCompMemberLoadPositions& member, const QString& positions,
                               bool& allOnMember) const override {
    return ::CheckLoadPositionsRange(member, positions, allOnMember);
  }
  QStringList SplitBracedList(const QString& text) const override { return ::SplitBracedList(text); }
  bool IsUserFactorString(const QString& text) const override { return ::IsUserFactorString(text); }
};
