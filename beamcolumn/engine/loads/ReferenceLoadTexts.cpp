/*
 * Turns references in a load's magnitude into one text per combination heading.
 * ComposeReferenceTexts takes them from left to right, looks up each member and has ValueOf read
 * its axial load, reaction or moment. Slot 0 gathers the combination 1 terms; the later slots are
 * shared by heading name, so terms from different members under one name join in one text.
 */
#include "ReferenceLoadTexts.h"

#include <cmath>

#include "LoadMagnitudeTexts.h"

namespace reference_load_texts {

const ReferencedHeading* AppliedNamed(const ReferencedMember& m, const QString& name) {
  for (const ReferencedHeading& h : m.appliedHeadings)
    if (h.name.compare(name, Qt::CaseInsensitive) == 0) return &h;
  return nullptr;
}

double Finite(double v) { return std::isfinite(v) ? v : 0; }

// The referenced value in combination j (1-based) from heading h.
double ValueOf(const ReferencedMember& m, const LoadReference& r, int reactionIndex, const ReferencedHeading& h,
               int j, double sign) {
  // A member not yet calculated, or a heading not applied to others, counts as 0 and still leaves
  // the reference valid.
  if (!m.calculated || !h.applyToOther) return 0;
  // The axial value comes from the heading itself, so j plays no part: a load of 10 with sign -1
  // gives 10, with sign 1 it gives -10.
  if (r.kind == LoadReferenceKind::Axial) return Finite(-h.elasticAxialLoad * sign);
  const auto& table = r.kind == LoadReferenceKind::Moment ? m.moments : m.reactions;
  if (reactionIndex < 1 || reactionIndex > table.size()) return 0;
  return Finite(sign * table[reactionIndex - 1][size_t(j - 1)]);
}

}  // namespace reference_load_texts

ReferenceComposition ComposeReferenceTexts(const QString& magnitude, const ReferencedMemberLookup& lookup,
                                           double sign,
                                           const std::array<double, kLoadCombinationCount>& multipliers) {
  using namespace reference_load_texts;
  ReferenceComposition out;
  const qsizetype quote = magnitude.indexOf(QLatin1Char('\''));
  QString text = quote < 0 ? magnitude : magnitude.left(quote);
  LoadReference r;
  while (HasLoadReference(text) && SplitNextLoadReference(text, r)) {
    const ReferencedMember* m = lookup ? lookup(r.mark) : nullptr;
    int reactionIndex = 0;
    if (m && r.kind != LoadReferenceKind::Axial && r.support >= 1 && r.support <= m->reactionIndexBySupport.size())
      reactionIndex = m->reactionIndexBySupport[r.support - 1];
    if (!m || (r.kind != LoadReferenceKind::Axial && reactionIndex <= 0)) {
      // An invalid reference ends the reading; what follows it only
      // attaches to an earlier reference's value.
      if (out.any) out.remaining = r.rest;
      return out;
    }
    out.any = true;
    // Stands in when the member has no applied headings; applyToOther is false, so v1 becomes 0.
    const ReferencedHeading none{QString(), false, 0};
    const ReferencedHeading& first = m->appliedHeadings.isEmpty() ? none : m->appliedHeadings.first();
    const double v1 = ValueOf(*m, r, reactionIndex, first, 1, sign);
    if (out.names[0].isEmpty()) {
      out.names[0] = first.name;
      out.marks[0] = r.mark;
    }
    out.texts[0] += ReferenceTermText(r.before, v1, multipliers[0]);
    for (int j = 2; j <= kLoadCombinationCount; ++j) {
      if (j > m->headingNames.size()) break;
      const ReferencedHeading* q = AppliedNamed(*m, m->headingNames[j - 1]);
      if (!q || !q->applyToOther) continue;
      const double vj = ValueOf(*m, r, reactionIndex, *q, j, sign);
      // Tested as printed to two decimals: 0.004 gives "0.00" and makes no term.
      if (QString::number(vj, 'f', 2) == QStringLiteral("0.00") || QString::number(vj, 'f', 2) == QStringLiteral("-0.00"))
        continue;
      // Slots fill from the front, so a slot already holding this name is met before an empty one.
      for (int t = 1; t < kLoadCombinationCount; ++t) {
        if (!out.names[size_t(t)].isEmpty() && out.names[size_t(t)].compare(q->name, Qt::CaseInsensitive) != 0)
          continue;
        if (out.names[size_t(t)].isEmpty()) out.marks[size_t(t)] = r.mark;
        out.names[size_t(t)] = q->name;
        // The multiplier follows j, the heading's number in the referenced member, not the slot t.
        out.texts[size_t(t)] += LaterReferenceTermText(r.before, vj, v1, multipliers[size_t(j - 1)]);
        break;
      }
    }
    // Overwritten for each valid reference, so only the text behind the last one stays.
    out.remaining = r.rest;
    text = r.rest;
  }
  return out;
}
