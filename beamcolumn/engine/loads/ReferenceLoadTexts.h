#pragma once
// The magnitude texts of a load that takes its value from other members'
// results ("R>1B2*1.5", "A>C1", "M>2B3"): per combination heading, the
// referenced values with the load's combination multipliers, ready to
// become the load's cases.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "VeskCompLoadTypes.h"  // kLoadCombinationCount

struct ReferencedHeading {
  QString name;
  bool applyToOther = true;
  double elasticAxialLoad = 0;
};

// What the references read of a referenced member.
struct ReferencedMember {
  bool calculated = false;
  // Its headings by index (1 .. 15) and those applied to it, heading 1 first.
  QStringList headingNames;
  QList<ReferencedHeading> appliedHeadings;
  // Reaction index of each support (support s at s - 1), 0 for none.
  QList<int> reactionIndexBySupport;
  // Elastic reaction and moment per reaction index (index r at r - 1), per
  // combination (combination j at j - 1), for the load's axis.
  QList<std::array<double, kLoadCombinationCount>> reactions;
  QList<std::array<double, kLoadCombinationCount>> moments;
};

// The member of a mark; none when the model has no such member.
using ReferencedMemberLookup = std::function<const ReferencedMember*(const QString& mark)>;

// What the reference pass reads beyond the loads: the referenced members
// (their Y results with yAxis), and the referring member.
struct ReferenceLoadContext {
  std::function<const ReferencedMember*(const QString& mark, bool yAxis)> lookup;
  // Axial loads refer with the sign turned when reactions count positive
  // downwards.
  bool axialReactsPositiveDown = true;
  // "*cos(22.50)" on a pitched member, the angle of referred moments.
  QString pitchText;
  QString mark;
};

struct ReferenceComposition {
  // Heading 1 first: the name each takes and its text.
  std::array<QString, kLoadCombinationCount> names;
  std::array<QString, kLoadCombinationCount> texts;
  // The mark of the member whose heading gave each its name.
  std::array<QString, kLoadCombinationCount> marks;
  // The text behind the last reference taken, appended to the cases.
  QString remaining;
  // At least one reference was valid.
  bool any = false;
};

// Reads the references of the magnitude (before its comment) in turn. sign
// is -1 for axial loads when reactions count positive downwards, else 1;
// multipliers are the load's combination multipliers. A reference to a
// member that does not exist, or to a support it lacks, ends the reading.
ReferenceComposition ComposeReferenceTexts(const QString& magnitude, const ReferencedMemberLookup& lookup,
                                           double sign,
                                           const std::array<double, kLoadCombinationCount>& multipliers);
