// The member's report and schedule texts: span summary, size text, schedule
// note, restraint notes, the ratio record, load-angle factors and the marks
// its loads depend on.
#include <cmath>

#include "CalculationCombinationData.h"
#include "CommonRestraintData.h"
#include "CriticalValues.h"
#include "MemberMaterialNotes.h"
#include "MemberRestraintData.h"
#include "MemberScheduleDataRecord.h"
#include "SpanRestraintData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

namespace {

// std::nearbyint follows the current rounding mode, which by default sends halves to the even
// number: 2400.5 reads 2400 and 2401.5 reads 2402.
QString TextWhole(double value) { return QString::number(std::int64_t(std::nearbyint(value))); }

bool TextIsBlank(const QString& text) { return text.trimmed().isEmpty(); }

bool ShowsSpanSummary(MemberTypeSet type) {
  switch (type) {
    case mt_Comp: case mt_CompAltSize: case mt_CompAltGeo: case mt_CompFrameAltGeo:
    case mt_CompDraft: case mt_CompDraftAltSize: case mt_CompDraftAltGeo:
      return true;
    default:
      return false;
  }
}

// Without a rule, as when no settings are passed, the number still prints, formatted with the
// caller's own count of decimals.
QString TextByRule(const VeskRoundingClass* rule, double value, int decimals) {
  return rule ? rule->GetString(value) : FormatFloatDecimals(decimals, decimals, value, 0);
}

// The marks referred to by prefix (e.g. "R>") in one magnitude text; the
// mark starts at character markStart (1-based) of the reference word.
QStringList ReferencedMarks(const QString& text, const QString& prefix, int markStart) {
  QStringList marks;
  QString rest = text;
  while (rest.contains(prefix)) {
    const VeskTokenSplit split = SplitAtToken(rest, prefix);
    // With markStart 4 the first three characters of the word are dropped, so a word R>1B7 yields
    // B7. A mark that comes out blank or is already listed is left out.
    const QString mark = split.Word.mid(markStart - 1).trimmed();
    if (!mark.isEmpty() && !marks.contains(mark)) marks << mark;
    if (split.After.isEmpty()) break;
    rest = split.After;
  }
  return marks;
}

}  // namespace

// ---- span summary ----

QString VeskCompMemberClass::GetSpansString(bool useBase, bool showAdditional) const {
  QString text;
  // Tracks whether the bracket opened by the prefix still needs closing. The spacing step at the
  // end relies on it, so a branch that closes the bracket itself must clear it.
  bool open = false;
  const int n = numberOfMemberSpans();
  auto len = [&](int i) {
    const VeskCompMemberSpanClass* s = GetMemberSpan(i);
    // A span that can't be found reads as 0 rather than breaking the line.
    return s ? TextWhole(useBase ? s->baseLength() : s->spanLength()) : QStringLiteral("0");
  };
  auto cantilever = [&](int i) {
    const VeskCompMemberSpanClass* s = GetMemberSpan(i);
    return s && s->isCantilever();
  };
  if (ShowsSpanSummary(memberType()) && n >= 1) {
    const QString prefix = useBase ? QStringLiteral("(Base") : QStringLiteral("(Design");
    open = true;
    text = prefix + (isColumn() ? QStringLiteral(" Column Height") : QStringLiteral(" Span")) +
           (n >= 2 ? QStringLiteral("s") : QString()) + QStringLiteral(" = ");
    if (n == 1) {
      if (cantilever(1)) {
        // Assigns instead of appending, so the span heading built above is thrown away and only
        // the bracket and the Base or Design word are kept.
        text = prefix + QStringLiteral(" Cantilever of ") + len(1) + QStringLiteral(" mm.");
        const VeskCompMemberSupportClass* first = GetMemberSupport(1);
        const VeskCompMemberSupportClass* second = GetMemberSupport(2);
        // The first support is tested before the second, so if both were fixed only the first end
        // would be named.
        if (showAdditional && first && first->actualSupportType() == mst_Fixed)
          text += (isColumn() ? QStringLiteral(" Top") : QStringLiteral(" Left")) + QStringLiteral(" end Fixed");
        else if (showAdditional && second && second->actualSupportType() == mst_Fixed)
          text += (isColumn() ? QStringLiteral(" Bottom") : QStringLiteral(" Right")) + QStringLiteral(" end Fixed");
      } else {
        text += len(1) + QStringLiteral(" mm.");
      }
    } else {
      // The small c marks the free side of an end cantilever. Spans of 900, 3000 and 900 with both
      // ends cantilevered read "c900 3000 900c".
      for (int i = 1; i <= n; ++i) {
        if (cantilever(i)) {
          if (i == 1) text += QStringLiteral("c") + len(i);
          else if (i == n) text += QLatin1Char(' ') + len(i) + QStringLiteral("c");
        } else {
          text += len(i);
        }
        // A last cantilever brings its own leading blank, so none is added in front of it here;
        // adding one would double the gap.
        if (i < n && !cantilever(i + 1)) text += QLatin1Char(' ');
      }
      if (!compData.ContinuesBeam) {
        // The marker closes the summary's bracket itself.
        text += QStringLiteral(" - not continuous )");
        open = false;
      } else if (useBase) {
        text += QStringLiteral(" (T") + (isColumn() ? QStringLiteral("V") : QStringLiteral("H")) +
                QStringLiteral("L >= ") + TextWhole(baseLength()) + QStringLiteral(" mm)");
      } else {
        text += QStringLiteral(" (") + TextWhole(memberLength()) + QStringLiteral(" mm continuous)");
      }
    }
    // A pitch within 1e-6 of zero counts as level and prints nothing. The sign is dropped, so a
    // fall to either side reads the same.
    if (showAdditional && std::fabs(compData.Pitch) > 1e-6)
      text += QStringLiteral(" at ") + FormatFloatDecimals(2, 2, std::fabs(compData.Pitch), 0) + QStringLiteral(" Deg");
  }
  // Every "(" gets one ")": the spacing text closes an open summary, and
  // stands without brackets where nothing was opened.
  if (showAdditional && compData.ShowSpacing && compData.Spacing != 0) {
    // The blank separates the spacing from a summary. A member type without a summary starts
    // directly with "spaced at".
    if (!TextIsBlank(text)) text += QLatin1Char(' ');
    text += QStringLiteral("spaced at ") + QString::number(compData.Spacing) + QStringLiteral(" mm c.c");
    // A single 3000 mm design span with no pitch and a spacing of 450 ends as "(Design Span = 3000
    // mm. spaced at 450 mm c.c)".
    if (open) text += QLatin1Char(')');
  } else if (open && !TextIsBlank(text)) {
    text += QLatin1Char(')');
  }
  return text;
}

QString VeskCompMemberClass::GetSpacingString() const {
  if (compData.Spacing == 0) return QString();
  return QStringLiteral("(Spaced at ") + QString::number(compData.Spacing) + QStringLiteral(" mm c.c)");
}

// ---- size text ----

void VeskCompMemberClass::GetFrameMemberScheduleRecord(SpanScheduleDataRecord& record) const {
  // The record is cleared before the type test, so a member that is not a frame hands back an
  // empty record instead of the caller's old values.
  record = SpanScheduleDataRecord();
  if (memberType() != mt_CompFrame) return;
  const VeskCompMaterialDataClass* material = materialData();
  // Without material the count is 1 and no prefix is added. With a count of 2, a size of 200UB25
  // becomes 2/200UB25.
  const int n = material ? material->numberOf() : 1;
  record = MaterialScheduleRecord(material, n);
  // The count goes in front of the size the family appends.
  if (n > 1) record.Size = QString::number(n) + QLatin1Char('/') + record.Size;
}

QString VeskCompMemberClass::GetSizeString(const QString& separator) const {
  if (memberType() == mt_CompAnc) return materialData() ? materialData()->crossSectionSize() : QString();
  if (memberType() == mt_CompFrame) {
    SpanScheduleDataRecord record;
    GetFrameMemberScheduleRecord(record);
    return MaterialSizeText(materialData(), record);
  }
  const int n = numberOfMemberSpans();
  if (n == 0) return QString();
  // One material throughout needs no span numbers, so the first span speaks for the rest. The test
  // for zero spans above has to come first, as span 1 is used without a null check.
  if (hasSameMaterial()) return GetMemberSpan(1)->GetSizeString();
  // Spans of one material are grouped; the no-break space keeps "Span" and
  // its numbers on one line.
  const QChar noBreak(0x00A0);
  // One slot more than there are spans, so the flags can be indexed by the 1-based span number;
  // slot 0 stays unused.
  QList<bool> listed(n + 1, false);
  QStringList groups;
  // Each span not yet listed opens a group and collects the later spans that match it. Materials
  // A, B, A give "A (Spans 1, 3)" and "B (Span 2)", with the groups in the order of their first
  // span.
  for (int j = 1; j <= n; ++j) {
    if (listed[j]) continue;
    listed[j] = true;
    QString list = QString::number(j);
    int count = 1;
    const VeskCompMaterialDataClass* mj = GetMemberSpan(j)->materialData();
    for (int k = j + 1; k <= n; ++k)
      if (!listed[k] && mj->HasSameMaterial(GetMemberSpan(k)->materialData())) {
        listed[k] = true;
        list += QStringLiteral(", ") + QString::number(k);
        ++count;
      }
    groups << GetMemberSpan(j)->GetSizeString() + (count > 1 ? QStringLiteral(" (Spans") : QStringLiteral(" (Span")) +
                  noBreak + list + QLatin1Char(')');
  }
  return groups.join(separator);
}

// ---- schedule note ----

QString VeskCompMemberClass::GetScheduleNote(const VeskSystemDataClass* settings) const {
  QString text;
  // Blank lines are dropped here, so a note that doesn't apply leaves no empty row in the
  // schedule.
  auto addLine = [&text](const QString& line) {
    if (!TextIsBlank(line)) text += line + QStringLiteral("\r\n");
  };
  if (memberType() == mt_CompAnc) {
    if (!TextIsBlank(note())) text += GetDecodedNotes(note());
  } else {
    const int n = numberOfMemberSpans();
    // With one material for the whole member the notes are asked of the member once; otherwise
    // they are asked of each span and grouped.
    if (compData.ApplyMaterialToAllSpans) {
      addLine(GetWeightAndCostNote(settings));
      addLine(GetReinForcementNote(settings));
      addLine(GetITNote(settings));
      addLine(GetLaminationNote());
      // The prefix goes on while the text holds only material notes. Moved below the connections
      // or the user's note, it could end up in front of those instead.
      if (!TextIsBlank(text) && n > 1) text.prepend(QStringLiteral("All spans - "));
    } else {
      using SpanNote = QString (*)(const VeskCompMemberSpanClass&, const VeskSystemDataClass*);
      // The lambdas capture nothing, so they convert to plain function pointers and one grouping
      // loop serves the four kinds of note. The order of this array is the order of the lines in
      // the schedule.
      const SpanNote kinds[] = {
          [](const VeskCompMemberSpanClass& s, const VeskSystemDataClass* st) { return s.GetWeightAndCostNote(st); },
          [](const VeskCompMemberSpanClass& s, const VeskSystemDataClass* st) { return s.GetReinForcementNote(st); },
          [](const VeskCompMemberSpanClass& s, const VeskSystemDataClass* st) { return s.GetITNote(st); },
          [](const VeskCompMemberSpanClass& s, const VeskSystemDataClass*) { return s.GetLaminationNote(); }};
      // The flags start afresh for each kind, because two spans may share their weight note and
      // yet differ in their reinforcement note.
      for (SpanNote kind : kinds) {
        // Spans with the same note (ignoring case) share one line.
        QList<bool> listed(n + 1, false);
        for (int i = 1; i <= n; ++i) {
          if (listed[i]) continue;
          listed[i] = true;
          const QString spanNote = kind(*GetMemberSpan(i), settings);
          if (spanNote.isEmpty()) continue;
          QStringList numbers{QString::number(i)};
          // Later spans are compared with the span that opened the line. If spans 1 and 3 agree
          // and span 2 differs, the result is "Spans 1,3 - " with the shared note, then "Span 2 -
          // " with its own.
          for (int j = i + 1; j <= n; ++j)
            if (!listed[j] && kind(*GetMemberSpan(j), settings).compare(spanNote, Qt::CaseInsensitive) == 0) {
              listed[j] = true;
              numbers << QString::number(j);
            }
          // A single-span member gets the bare note, since a span number would tell the reader
          // nothing.
          if (n < 2)
            text += spanNote + QStringLiteral("\r\n");
          else
            text += (numbers.size() > 1 ? QStringLiteral("Spans ") : QStringLiteral("Span ")) + numbers.join(',') +
                    QStringLiteral(" - ") + spanNote + QStringLiteral("\r\n");
        }
      }
    }
    QStringList connections;
    const_cast<VeskCompMemberClass*>(this)->UpdateConnectionsStrings(connections);
    for (const QString& line : connections) addLine(line);
    // The cut at the asterisk below works on the joined text. An asterisk in an earlier line
    // therefore removes the rest of that line and everything after it, this note included.
    if (!TextIsBlank(note())) text += GetDecodedNotes(note());
  }
  // What follows a "*" is for the designer only.
  if (!TextIsBlank(text) && text.contains(QLatin1Char('*'))) text.truncate(text.indexOf(QLatin1Char('*')));
  return text;
}

// ---- restraints ----

namespace {

// Finds the rule behind a restraint index: 1 and 2 are the bending restraints of the X and Y axis,
// 3 and 4 the column restraints of the same axes. The top flag matters only for bending. Null
// comes back when the span or its data is absent, and the callers test for that.
CommonRestraintDataClass* RestraintRuleFor(const VeskCompMemberSpanClass* span, int index, bool top) {
  if (!span) return nullptr;
  if (index == 3) return span->columnRestraintData() ? span->columnRestraintData()->xAxisData() : nullptr;
  if (index == 4) return span->columnRestraintData() ? span->columnRestraintData()->yAxisData() : nullptr;
  const SpanRestraintDataClass* pair = span->GetSpanXYRestraintData(index != 2);
  if (!pair) return nullptr;
  // The cast gives both arms of the conditional the common base pointer type.
  return top ? static_cast<CommonRestraintDataClass*>(pair->topData()) : pair->bottomData();
}

}  // namespace

QString VeskCompMemberClass::GetRestraintReportString(int spanNumber, int index, bool top) const {
  const VeskCompMemberSpanClass* span = GetMemberSpan(spanNumber);
  const CommonRestraintDataClass* rule = RestraintRuleFor(span, index, top);
  if (!rule) return QString();
  // Only discrete restraints at unique locations are listed by distance; for other rules the
  // rule's own text is used.
  if (!rule->discreteLocations() || rule->locationType() != mrlt_UniqueLocations) return rule->reportString();
  QStringList distances;
  bool more = false;
  for (int i = 1; i <= GetNumberOfRestraints(index); ++i) {
    const VeskCompMemberRestraintClass* r = GetRestraint(i, index);
    if (!r) continue;
    // Bending restraints hold a type for top and for bottom, so one that leaves the requested side
    // unrestrained is skipped. Axial restraints, index 3 and 4, are not filtered this way.
    if (index == 1 || index == 2)
      if ((top ? r->topType() : r->bottomType()) == mrt_Unrestrained) continue;
    const double d = r->distance();
    // Distances and span ends are compared on the same scale along the member. The tolerance keeps
    // a restraint lying exactly on a span end: for a span from 3000 to 6000, one at 3000 is
    // listed. The span can't be null here, as a null span gives no rule and has already returned.
    if (!compData.ApplyRestraintToAllSpans && (d < span->IOnLength() - 1e-6 || d > span->JOnLength() + 1e-6)) continue;
    // The list stops at five distances. The dots need a sixth that passes the filters above, so
    // exactly five print without them.
    if (distances.size() == 5) {
      more = true;
      break;
    }
    distances << XMLRealText(d);
  }
  return QStringLiteral("Unique loc = ") + distances.join(QStringLiteral(", ")) + (more ? QStringLiteral(", ...") : QString());
}

bool VeskCompMemberClass::GetPrintRestraintToSched(int spanNumber, int index, bool top) const {
  // The member's own flag wins over the spans, and holds even where the span has no rule for this
  // index.
  if (restraintData() && restraintData()->printToSched()) return true;
  const CommonRestraintDataClass* rule = RestraintRuleFor(GetMemberSpan(spanNumber), index, top);
  return rule && rule->printToSched();
}

bool VeskCompMemberClass::GetPrintRestraintToComps(int spanNumber, int index, bool top) const {
  // Same precedence as for the schedule, but with the separate flags for the computations, so a
  // restraint can appear in one and not in the other.
  if (restraintData() && restraintData()->printToComps()) return true;
  const CommonRestraintDataClass* rule = RestraintRuleFor(GetMemberSpan(spanNumber), index, top);
  return rule && rule->printToComps();
}

namespace {

// Whether any span of either axis prints its restraints; the member's axis
// is put back afterwards.
bool AnySpanPrints(VeskCompMemberClass& m, bool member, bool (VeskCompMemberClass::*spanPrints)(int, int, bool) const) {
  if (member) return true;
  // The loop below switches the member's current axis, which is shared state other methods read,
  // so it is saved here.
  const LoadAxisTypeSet saved = m.currentAxis();
  bool result = false;
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    m.setCurrentAxis(axis);
    const int index = axis == lat_XAxis ? 1 : 2;
    // When one set of restraints serves all spans, looking at span 1 is enough. The minimum gives
    // 0 for a member without spans, so the loop doesn't run.
    const int last = m.compData.ApplyRestraintToAllSpans ? std::min(1, m.numberOfMemberSpans()) : m.numberOfMemberSpans();
    for (int j = 1; j <= last && !result; ++j)
      result = (m.*spanPrints)(j, index, true) || (m.*spanPrints)(j, index, false) ||
               (m.*spanPrints)(j, index + 2, true);
    // Leaves by break and not by return, because the saved axis still has to be put back below.
    if (result) break;
  }
  m.setCurrentAxis(saved);
  return result;
}

}  // namespace

// Not const, since the search changes the current axis on the way even though it restores it.
bool VeskCompMemberClass::printRestraintsToSched() {
  return AnySpanPrints(*this, restraintData() && restraintData()->printToSched(),
                       &VeskCompMemberClass::GetPrintRestraintToSched);
}

bool VeskCompMemberClass::printRestraintsToComps() {
  return AnySpanPrints(*this, restraintData() && restraintData()->printToComps(),
                       &VeskCompMemberClass::GetPrintRestraintToComps);
}

QString VeskCompMemberClass::GetScheduleRestraintNotes() {
  // This search restores the axis before it returns, so the value saved below is still the
  // caller's.
  if (!printRestraintsToSched()) return QString();
  QString text;
  const LoadAxisTypeSet saved = currentAxis();
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    setCurrentAxis(axis);
    // An axis without spans adds no heading. That is why the minor heading checks for empty text:
    // it begins with a line break only when the major axis has written something before it.
    if (numberOfMemberSpans() < 1) continue;
    const bool major = axis == lat_XAxis;
    if (major)
      text += QStringLiteral("Restraints Major axis :");
    else if (text.isEmpty())
      text += QStringLiteral("Restraints Minor :");
    else
      text += QStringLiteral("\r\nRestraints Minor axis :");
    auto addSpan = [&](int j) {
      const int index = major ? 1 : 2;
      auto line = [&](int i, bool top, const QString& label) {
        // Each line asks for its own permission, so a span may show its top restraint without the
        // bottom or axial one.
        if (GetPrintRestraintToSched(j, i, top)) text += QStringLiteral("\r\n") + label + GetRestraintReportString(j, i, top);
      };
      line(index, true, QStringLiteral("      Bending - Top : "));
      line(index, false, QStringLiteral("      Bending - Bot  : "));
      line(major ? 3 : 4, true, QStringLiteral("                Axial      : "));
    };
    // With shared restraints span 1 stands for the whole member and is written without a span
    // heading.
    if (compData.ApplyRestraintToAllSpans) {
      addSpan(1);
    } else {
      for (int j = 1; j <= numberOfMemberSpans(); ++j) {
        const int index = major ? 1 : 2;
        // Asks the same questions as the three lines of addSpan, so that a span heading is never
        // left with nothing under it. Adding 2 turns the bending index into the axial one: 1 to 3,
        // 2 to 4. A new line in addSpan needs its test here too.
        const bool prints = (restraintData() && restraintData()->printToSched()) ||
                            GetPrintRestraintToSched(j, index, true) || GetPrintRestraintToSched(j, index, false) ||
                            GetPrintRestraintToSched(j, index + 2, true);
        if (!prints) continue;
        text += QStringLiteral("\r\nSpan ") + QString::number(j);
        addSpan(j);
      }
    }
  }
  setCurrentAxis(saved);
  return text;
}

// ---- ratios ----

namespace member_texts {

// The largest deflection is over the limit of the heading it came from (the
// last heading of that name decides), or the calculation found a deflection
// over its combination's limit (a long span's, L/ratio, a cantilever's):
// either is never scheduled as within it.
// The largest deflection is a cantilever's tip: some combination's
// cantilever column of the summary holds it.
bool MaxDeflectionAtCantilever(const VeskCompMemberClass& m) {
  for (const VeskCompCalculationDataClass* data : {m.calculationDataX(), m.calculationDataY()}) {
    if (!data || !data->summary().CantDeflectionFound) continue;
    // The tip is recognised by its value: a cell of -12.3 matches a maximum of 12.3, as signs are
    // dropped from the cell. The margin of 1e-9 means a rounded copy of the maximum would not
    // match.
    for (int c = 1; c <= kSummaryCombinations; ++c)
      if (std::fabs(std::fabs(data->GetOutPutValues(c, 8)) - m.compData.MaxDeflection) <= 1e-9) return true;
  }
  return false;
}

bool DeflectionExceedsItsLimit(const VeskCompMemberClass& m) {
  const QString from = m.compData.MaxDeflectionFrom.ToString();
  const bool cantilever = MaxDeflectionAtCantilever(m);
  bool exceeds = false;
  if (const VeskCompAppliedLCFactorsCollectionClass* applied = m.appliedLCFactorsCollection())
    for (int k = 1; k <= applied->numberOfLoadCombinationFactors(); ++k)
      if (applied->GetCombinedHeading(k).compare(from, Qt::CaseInsensitive) == 0) {
        // A cantilever is judged by the cantilever limit of the combination. If the maximum is not
        // at a tip, or the combination has no factors, the applied span limit is used.
        const VeskCompLoadCombinationFactorsClass* h = cantilever ? applied->GetLoadCombinationFactors(k) : nullptr;
        const double limit = h ? h->deflLimitCan() : m.GetAppliedDeflectionLimit(k);
        // Plain assignment lets a later heading of the same name overrule an earlier one. The test
        // is strict, so a deflection of 12 against a limit of 12 is within it.
        exceeds = limit < m.compData.MaxDeflection;
      }
  // This pass can only raise the result to true; it never clears what the heading comparison
  // found.
  for (const VeskCompCalculationDataClass* data : {m.calculationDataX(), m.calculationDataY()})
    if (data && data->summary().DeflectionExceeded) exceeds = true;
  return exceeds;
}

// Some combination of either axis checked a deflection: a ratio against
// its limit, or a deflection found over it. A column under axial load alone
// has none.
bool DeflectionChecked(const VeskCompMemberClass& m) {
  for (const VeskCompCalculationDataClass* data : {m.calculationDataX(), m.calculationDataY()}) {
    if (!data) continue;
    // A deflection found over its limit counts as checked even if no combination carries a ratio
    // for it.
    if (data->summary().DeflectionExceeded) return true;
    for (int c = 1; c <= data->numberOfCombinationData(); ++c) {
      const CalculationCombinationDataClass* cd = data->GetCombinationData(c);
      const CriticalValuesClass* v = cd ? cd->GetCriticalValues(at_Deflect) : nullptr;
      // A ratio of exactly zero counts as no check at all.
      if (v && std::fabs(v->checkRatio()) > 0) return true;
    }
  }
  return false;
}

}  // namespace member_texts

void VeskCompMemberClass::GetScheduleDataRecord(const VeskSystemDataClass* settings,
                                                MemberScheduleDataRecord& record) const {
  record = MemberScheduleDataRecord();
  // Filled before the early returns below, so a member kept off the ratio schedule, or a frame
  // without a critical member, still reports that it is not fully checked. The values are this
  // member's own, not the critical member's.
  record.NotFullyChecked = notFullyChecked();
  record.NotFullyCheckedString = notFullyCheckedText();
  if (!compData.ShowFFInSchedule) return;
  const VeskCompMemberClass* m = this;
  if (memberType() == mt_CompFrame || memberType() == mt_CompFrameAltGeo)
    m = dynamic_cast<const VeskCompMemberClass*>(criticalMember());
  // For a frame the figures come from its critical member. If there is none, or it is of another
  // class, the cast gives null and the record keeps only the fields set above.
  if (!m) return;
  const VeskRoundingClass* ratio = settings ? settings->stressRatioRound() : nullptr;
  const VeskRoundingClass* distance = settings ? settings->distanceRound() : nullptr;
  const VeskCompMemberSaveDataType& d = m->compData;
  // An allowable stress that is zero, negative, infinite or not a number is replaced by 1.0.
  // Infinity would pass the test for being positive, hence the separate finite test.
  const double limit = std::isfinite(m->allowableStress()) && m->allowableStress() > 0 ? m->allowableStress() : 1.0;
  record.Maxf_F = d.Maxf_F;
  record.f_FString = QStringLiteral("Max stress ratio (") + d.Maxf_FAxis.ToString() + QStringLiteral(") = ") +
                     CheckRatioText(ratio, d.Maxf_F, limit) + QLatin1Char(' ') + d.Maxf_FFrom.ToString();
  // The number is stored even when it is zero, while its text stays empty unless the ratio is
  // positive.
  record.DynamicRatio = d.MaxDynamics;
  if (d.MaxDynamics > 0)
    record.Dynamicstring = QStringLiteral("Dynamic ratio (") + d.MaxDynamicsAxis.ToString() + QStringLiteral(")     = ") +
                           CheckRatioText(ratio, d.MaxDynamics, limit);
  record.MaxDefection = d.MaxDeflection;
  // Judged on the member the figures came from, so a frame's text and its numbers describe the
  // same member.
  record.DeflectionChecked = member_texts::DeflectionChecked(*m);
  if (!record.DeflectionChecked) {
    record.DeflectionString = QStringLiteral("Deflection not checked");
  } else {
    // A cantilever's deflection has no span maximum: no axis or heading.
    const QString axis = d.MaxDeflectionAxis.ToString(), from = d.MaxDeflectionFrom.ToString();
    record.DeflectionString = QStringLiteral("Max deflection") +
                              (axis.isEmpty() ? QString() : QStringLiteral(" (") + axis + QLatin1Char(')')) +
                              QStringLiteral("    = ") + TextByRule(distance, d.MaxDeflection, 0) + QStringLiteral(" mm") +
                              (from.isEmpty() ? QString() : QStringLiteral(" from ") + from);
  }
  record.DeflectionExceeds = member_texts::DeflectionExceedsItsLimit(*m);
}

// ---- load angle ----

QString VeskCompMemberClass::GetLoadAngleString(LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                                                const QString& loadType, double loadAngle) const {
  // Type A, in either case, divides by the cosine; other types multiply by it.
  const QString op = loadType.compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0 ? QStringLiteral("/") : QStringLiteral("*");
  const VeskRoundingClass* rule = settings ? settings->angleRound() : nullptr;
  auto zero = [](double a) { return std::fabs(a) <= 1e-6; };
  auto factor = [&](double angle) { return op + QStringLiteral("cos(") + TextByRule(rule, angle, 2) + QLatin1Char(')'); };
  const double p = compData.Pitch;
  // The pitch plays no part on the Y axis; only the load's own angle counts there.
  if (axis == lat_YAxis) return zero(loadAngle) ? QString() : factor(loadAngle);
  if (zero(loadAngle)) return zero(p) ? QString() : factor(p);
  // The factor uses the angle between member and load: a pitch of 20 and a load angle of 5 give
  // the cosine of 15. When the two are equal the factor would be 1, so the text is empty.
  const double e = std::fabs(p - loadAngle);
  return zero(e) ? QString() : factor(e);
}

// ---- dependencies ----

QString VeskCompMemberClass::GetDependencyOnString(const QString& separator, bool includeSource) const {
  QStringList marks;
  // Marks are compared whole: B1 is listed even when B10 already is.
  auto add = [&marks](const QString& mark) {
    if (!marks.contains(mark)) marks << mark;
  };
  for (const VeskCompMemberLoadCollectionClass* loads : {memberLoadsX(), memberLoadsY()}) {
    // The null test sits in the loop condition, so an axis without loads is passed over.
    for (int i = 1; loads && i <= loads->numberOfMemberLoads(); ++i) {
      const VeskCompMemberLoadClass* load = loads->GetMemberLoad(i);
      // A load that is switched off creates no dependency, even if its magnitude still names a
      // mark.
      if (!load || !load->toApply()) continue;
      const QString text = load->magnitude();
      // R> and M> have one more character before the mark, so the mark starts at the fourth; after
      // A> it follows directly, at the third.
      for (const auto& [prefix, start] : {std::pair{QStringLiteral("R>"), 4}, std::pair{QStringLiteral("A>"), 3},
                                          std::pair{QStringLiteral("M>"), 4}})
        for (const QString& mark : ReferencedMarks(text, prefix, start)) {
          // An alternative's mark is its source's, "~" and a suffix.
          if (includeSource && mark.contains(QLatin1Char('~'))) add(mark.left(mark.indexOf(QLatin1Char('~'))));
          // With includeSource on, B2~G1 lists B2 first and then B2~G1; with it off, only the full
          // mark.
          add(mark);
        }
    }
  }
  QString text;
  // The separator follows the last mark as well, so a caller that wants a clean end has to trim
  // it. No marks give an empty text.
  for (const QString& mark : marks) text += mark + separator;
  return text;
}
