/*
 * Walks the marks of a converted job one by one, either to find one by name or to fill the
 * caller's parallel lists, and then puts those lists in the requested order. Both walks open the
 * file through the same method, whose failure is remembered in the run and shortens later finds.
 * Section texts are built from the mark and the timber properties file, while reference texts are
 * picked out of the load magnitudes. The calculation order is worked out from those reference
 * texts, so they have to be collected before the ordering starts.
 */
#include "LegacyMarkList.h"

#include <QDir>

#include "BeamDetailsStream.h"
#include "LegacyCompFile.h"
#include "VeskExceptions.h"
#include "VeskLegacyIniFile.h"
#include "VeskMessages.h"
#include "VeskTextUtils.h"

std::unique_ptr<LegacyCompFile> LegacyMarkRun::OpenLegacyMarkFile(const QString& folder, const QString& name) {
  try {
    return OpenLegacyCompFile(folder, name, archiver);
  } catch (const EVeskException&) {
    ShowErrorMessage(QStringLiteral("An error occured while opening ") + LegacyCompDataFile(folder, name) +
                     QStringLiteral("\nData has not been fully loaded.\nto Ignore last Mark, save and try again"));
    // Set to 1, not counted up, so repeated failures still leave out just one mark. A null result
    // without an exception passes through with no message and leaves this value alone.
    p_IgnoreLastMark = 1;
    return nullptr;
  }
}

bool LegacyMarkRun::FindLegacyMark(const QString& folder, const QString& name, TBeamDetails& details,
                                   const QString& markName, bool showErrors) {
  const std::unique_ptr<LegacyCompFile> file = OpenLegacyMarkFile(folder, name);
  if (!file) return false;
  try {
    // Marks are numbered from 1. The caller's details serves as the working record for each mark
    // tried, so after a false result it may hold a different mark.
    for (int i = 1; i <= file->count - p_IgnoreLastMark; ++i) {
      ReadLegacyMark(*file, i, details);
      if (!details.MarkDeleted && details.BM_Mark == markName) return true;
    }
  } catch (const EVeskException&) {
    if (showErrors) ShowErrorMessage(QStringLiteral("[3] An error has occured reading in mark ") + markName);
  }
  return false;
}

namespace {

template <class F>
void ForEachList(const LegacyMarkListRequest& r, QStringList* dates, F f) {
  for (QStringList* l : {r.marks, r.descriptions, r.statuses, r.references, r.scheduleNumbers, dates})
    if (l) f(*l);
}

}  // namespace

bool LegacyMarkRun::ReadLegacyMarkList(const QString& folder, const QString& name,
                                       const LegacyMarkListRequest& request) {
  const std::unique_ptr<LegacyCompFile> file = OpenLegacyMarkFile(folder, name);
  if (!file || !request.marks) return false;
  QStringList references, dates;
  LegacyMarkListRequest r = request;
  // Ordering by calculation needs the references even if the caller did not ask for them. The
  // local list stands in, and since r is a copy the caller's request is not changed.
  if (r.mode == 2 && !r.references) r.references = &references;
  ForEachList(r, nullptr, [](QStringList& l) { l.clear(); });
  bool ok = true;
  TBeamDetails d;
  QString lastSchedule;
  try {
    // Goes through the full count; the mark left out by finds is still listed here.
    for (int i = 1; i <= file->count; ++i) {
      // Reading comes before the first append, so a mark that fails to read adds to no list. The
      // marks before it stay in the lists and are still sorted below, although the result is
      // false.
      ReadLegacyMark(*file, i, d);
      if (d.MarkDeleted) continue;
      *r.marks << d.BM_Mark;
      // The number leads and the mark follows, as in "45000.500000;B1", so that mode 3 can sort on
      // it.
      dates << QString::number(d.DateMarkLastEdited, 'f') + QLatin1Char(';') + d.BM_Mark;
      if (r.descriptions)
        *r.descriptions << (r.withSectionText ? LegacySectionText(d, r.timberFolder) + QStringLiteral(", ") +
                                                    d.Description
                                              : d.Description);
      if (r.statuses)
        *r.statuses << (d.CalculationQuerry   ? QStringLiteral("2")
                        : d.CalculatedOkXAxis ? QStringLiteral("0")
                                              : QStringLiteral("1"));
      // A mark with a dash takes the schedule number of the last mark without one: B2 with "5"
      // gives B2-1 "5" as well. The number is remembered even when B2 itself is not printed and
      // lists "-1".
      if (!d.BM_Mark.contains(u'-')) lastSchedule = d.DisplayOnScheduleNumber;
      if (r.scheduleNumbers) *r.scheduleNumbers << (d.PrintToSched ? lastSchedule : QStringLiteral("-1"));
      if (r.references)
        *r.references << LoadReferenceMarks(d.LoadsX, d.NumberOfLoadsX) + QLatin1Char(' ') +
                             LoadReferenceMarks(d.LoadsY, d.NumberOfLoadsY);
    }
  } catch (const EVeskException&) {
    ShowErrorMessage(QStringLiteral("An error has occured reading in all of the marks"));
    ok = false;
  }
  if (r.mode == 1) {
    SortParallelListsNatural(*r.marks, r.descriptions, r.statuses, r.references, r.scheduleNumbers);
  } else if (r.mode == 2) {
    OrderMarksByLoadReferences(*r.marks, *r.references, r.descriptions, r.statuses, r.scheduleNumbers);
  } else if (r.mode == 3) {
    try {
      SortParallelListsByLeadingNumber(dates, *r.marks, r.descriptions, r.statuses, r.references, r.scheduleNumbers);
    } catch (const std::invalid_argument&) {
    }
  }
  return ok;
}

bool IsRoundTimber(const QString& timberFolder, const QString& timberName) {
  return TLegacyIniFile(QDir(timberFolder).filePath(QStringLiteral("TimbProp.dta")))
      .ReadBool(timberName, QStringLiteral("Round Timber"), false);
}

bool IsManufacturedTimber(const QString& timberFolder, const QString& timberName) {
  if (timberName.isEmpty()) return false;
  return TLegacyIniFile(QDir(timberFolder).filePath(QStringLiteral("TimbProp.dta")))
      .ReadBool(timberName, QStringLiteral("Manufactured"), false);
}

QString LegacySectionText(const TBeamDetails& d, const QString& timberFolder) {
  const QString none = QStringLiteral("No section selected");
  // Prefixes the count only above one: 2 gives "2/" before the text, 1 gives the text alone.
  auto numbered = [](int n, const QString& text) { return n > 1 ? QStringLiteral("%1/").arg(n) + text : text; };
  if (d.mat == QLatin1String("T")) {
    const TTimberRecord& t = d.TimberRecord;
    if (t.Timber.isEmpty()) return none;
    // When grade and timber have the same name it is written once.
    const bool same = t.Grade == t.Timber;
    const QString gradeTimber = same ? t.Grade : t.Grade + QLatin1Char(' ') + t.Timber;
    const QString timberGrade = same ? t.Grade : t.Timber + QLatin1Char(' ') + t.Grade;
    // Round is tested before manufactured, so a timber flagged as both gets its size and no count.
    // For depth 190, width 45, grade F7 and timber Pine, two pieces read "190-45 F7 Pine" if
    // round, "2/Pine F7" if manufactured, and "2/190x45 F7 Pine" otherwise.
    if (IsRoundTimber(timberFolder, t.Timber))
      return QStringLiteral("%1-%2 ").arg(t.Depth).arg(t.Width) + gradeTimber;
    if (IsManufacturedTimber(timberFolder, t.Timber)) return numbered(t.NumberOf, timberGrade);
    return numbered(t.NumberOf, QStringLiteral("%1x%2 ").arg(t.Depth).arg(t.Width) + gradeTimber);
  }
  if (d.mat == QLatin1String("S")) {
    const TSteelRecord& s = d.SteelRecord;
    if (s.SectionName.isEmpty()) return none;
    return numbered(s.NumberOf, s.SectSize + QLatin1Char(' ') + s.SectGrade + QLatin1Char(' ') + s.SectionName);
  }
  return none;
}

QString LoadReferenceMarks(const std::vector<TBeamLoads>& loads, int count) {
  QString out;
  // The smaller of count and the actual size is used, so a count beyond the stored loads does not
  // read past them.
  for (int k = 0; k < std::min<int>(count, int(loads.size())); ++k) {
    const QString& magnitude = loads[size_t(k)].LR_Magnitude;
    // "R>" is followed by the reaction's digit before the mark.
    for (const auto& [token, skip] : {std::pair{QStringLiteral("R>"), 3}, std::pair{QStringLiteral("A>"), 2}}) {
      QString rest = magnitude;
      while (rest.contains(token)) {
        const VeskTokenSplit split = SplitAtToken(rest, token);
        out += split.Word.mid(skip) + QLatin1Char(' ');
        // Ends the loop when the remainder did not get shorter, since the same token would then be
        // found forever.
        if (split.After.size() >= rest.size()) break;
        rest = split.After;
      }
    }
  }
  return out;
}

namespace {

// Records that refersTo has been moved ahead of mark.
struct DependencyPair {
  QString mark;
  QString refersTo;
};

// Walks the pairs from start; a walk that comes back to mark is a cycle.
bool FindReferenceCycle(const std::vector<DependencyPair>& pairs, const QString& mark, const QString& start,
                        QString& path) {
  QString current = start;
  // The step limit ends a walk caught in a loop that does not pass through mark. With the pair B1
  // to B2 recorded, mark B2 and start B1 give the path "B1, B2" and true.
  for (size_t guard = 0; guard <= pairs.size(); ++guard) {
    const auto it = std::find_if(pairs.begin(), pairs.end(), [&](const DependencyPair& p) { return p.mark == current; });
    if (it == pairs.end()) return false;
    path += current + QStringLiteral(", ");
    if (it->refersTo == mark) {
      path += mark;
      return true;
    }
    current = it->refersTo;
  }
  return false;
}

}  // namespace

void OrderMarksByLoadReferences(QStringList& marks, QStringList& references, QStringList* descriptions,
                                QStringList* statuses, QStringList* scheduleNumbers) {
  std::vector<DependencyPair> pairs;
  // Moves the same row in every list present, which keeps them parallel; a list too short for
  // either position is left alone.
  auto move = [&](qsizetype from, qsizetype to) {
    for (QStringList* l : {&marks, &references, descriptions, statuses, scheduleNumbers})
      if (l && from < l->size() && to < l->size()) l->move(from, to);
  };
  // Each move puts one more mark before a mark that needs it; a chain longer
  // than every possible move would be a cycle the walk missed.
  qsizetype moves = 0;
  const qsizetype mostMoves = marks.size() * marks.size() + 1;
  // Position i is settled before going on. With B1 needing B2 and B2 needing B3, the order becomes
  // B2 B1 B3, then B3 B2 B1, all at position 0.
  for (qsizetype i = 0; i < marks.size() && moves < mostMoves; ++i) {
    bool again = true;
    while (again && moves < mostMoves) {
      again = false;
      for (const QString& referred : references.value(i).split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype at = marks.indexOf(referred);
        // Skips a name not in the list (-1), a mark naming itself, and one that already stands
        // earlier.
        if (at <= i) continue;
        QString path;
        if (FindReferenceCycle(pairs, marks[i], referred, path)) {
          ShowInformationMessage(
              QStringLiteral("A circuliar loading condition was found (i.e. Reaction 1 from B1 is applied to B2, "
                             "while Reaction 2 from B2 is applied to B1).\nCheck the actions from one member to "
                             "another for the following list of members: \n") +
              path);
          // The moves made so far remain in the lists.
          return;
        }
        pairs.push_back({marks[i], referred});
        move(at, i);
        // Alternatives are looked up as -1, -2 and so on, and the first number missing ends the
        // search.
        for (int n = 1;; ++n) {
          const qsizetype alt = marks.indexOf(referred + QStringLiteral("-%1").arg(n));
          if (alt <= 0) break;
          move(alt, i + n);
        }
        ++moves;
        again = true;
        // Another mark now stands at i, so the scan restarts with its references; the rest of the
        // old ones are looked at when i reaches the displaced mark.
        break;
      }
    }
  }
}
