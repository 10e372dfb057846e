/*
 * Expands a member load written as a pattern into a series of single loads. UpdateLoadList drives
 * it: it removes the series built earlier from that load, picks an expansion by load case, then
 * sorts and renumbers the list. The expansions get their loads from AddSingleLoadFor, which copies
 * the source load and links to it, and then overwrite only what differs, such as magnitude and
 * location. That link is how the series is found again for updating or removal.
 */
#include "VeskCompMemberSingleLoadCollection.h"

#include <cmath>

#include "VeskCompMemberInterfaces.h"
#include "VeskTextUtils.h"

VESK_CLASS_IMPL(VeskCompMemberSingleLoadCollectionClass, VeskCompMemberLoadCollectionClass)

namespace single_loads {

// Runs of spaces count as one separator, so "100  600" gives two items and item numbers stay
// reliable.
QStringList Items(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Item i (1-based) as a whole number; 0 when absent or not one.
int IntItem(const QStringList& items, int i) { return i >= 1 && i <= items.size() ? StrToIntOrZero(items[i - 1]) : 0; }

}  // namespace single_loads

VeskCompMemberSingleLoadCollectionClass::VeskCompMemberSingleLoadCollectionClass(VeskObjectClass* parent)
    : VeskCompMemberLoadCollectionClass(parent) {}

VeskCompMemberLoadClass* VeskCompMemberSingleLoadCollectionClass::CreateAndAddMemberLoad() {
  return AddLoad(VeskCompMemberLoadClass::CreateMemberLoad(VeskCompMemberSingleLoadClass::StaticClassInfo(), this));
}

VeskCompMemberSingleLoadClass* VeskCompMemberSingleLoadCollectionClass::GetSingleMemberLoad(int ind) const {
  int n = 0;
  for (int i = 1; i <= numberOfMemberLoads(); ++i) {
    auto* s = dynamic_cast<VeskCompMemberSingleLoadClass*>(GetMemberLoad(i));
    // The count moves only for loads that are to be applied, as the tests before it stop the
    // expression early. An ind of 0 or less matches nothing.
    if (s && s->toApply() && ++n == ind) return s;
  }
  return nullptr;
}

void VeskCompMemberSingleLoadCollectionClass::RemoveSingleMemberLoads(const VeskCompMemberLoadClass* memberLoad) {
  // Runs from the end, because a removal moves the later loads down and a forward loop would skip
  // the next one. A null argument matches the unlinked single loads.
  for (int i = numberOfMemberLoads(); i >= 1; --i) {
    auto* s = dynamic_cast<VeskCompMemberSingleLoadClass*>(GetMemberLoad(i));
    if (s && s->memberLoad() == memberLoad) RemoveMemberLoad(s);
  }
}

void VeskCompMemberSingleLoadCollectionClass::UpdateBasicLoadProperties(VeskCompMemberLoadClass* memberLoad) {
  if (!memberLoad) return;
  for (int i = 1; i <= numberOfMemberLoads(); ++i) {
    auto* s = dynamic_cast<VeskCompMemberSingleLoadClass*>(GetMemberLoad(i));
    if (!s || s->memberLoad() != memberLoad) continue;
    memberLoad->PasteBasicPropertiesTo(s);
    s->FixUp();
  }
}

void VeskCompMemberSingleLoadCollectionClass::SortSingleLoads() {
  // Unlinked loads count as 0 and come first. Loads with own numbers 1, 2, 3 linked to loads 2, 1,
  // 2 end up in the order 2, 1, 3.
  loads().Sort([](const VeskCompMemberLoadClass* a, const VeskCompMemberLoadClass* b) {
    const auto* sa = dynamic_cast<const VeskCompMemberSingleLoadClass*>(a);
    const auto* sb = dynamic_cast<const VeskCompMemberSingleLoadClass*>(b);
    const int na = sa ? sa->memberLoadNumber() : 0, nb = sb ? sb->memberLoadNumber() : 0;
    if (na != nb) return na < nb;
    return a->number() < b->number();
  });
}

void VeskCompMemberSingleLoadCollectionClass::FixUp() { VeskCompMemberLoadCollectionClass::FixUp(); }

VeskCompMemberSingleLoadClass* VeskCompMemberSingleLoadCollectionClass::AddSingleLoadFor(
    VeskCompMemberLoadClass* memberLoad) {
  // The cast holds because CreateAndAddMemberLoad creates its loads from the single load's class
  // info.
  auto* s = static_cast<VeskCompMemberSingleLoadClass*>(CreateAndAddMemberLoad());
  // The link must be set before FixUp, which drops the pointer and finds it again by the number
  // stored here. Without that number the load would end up unlinked and RemoveSingleMemberLoads
  // would miss it at the next rebuild.
  s->setMemberLoad(memberLoad);
  memberLoad->PastePropertiesTo(s, true);
  s->FixUp();
  return s;
}

void VeskCompMemberSingleLoadCollectionClass::UpdateLoadList(VeskCompMemberLoadClass* memberLoad) {
  if (!memberLoad) return;
  // Done before the load case is tested, so a load changed to a plain case loses the series it
  // had.
  RemoveSingleMemberLoads(memberLoad);
  if (!memberLoad->isLoadCaseDMS()) return;
  const QString c = memberLoad->loadCase().trimmed().toUpper();
  if (c == QStringLiteral("D"))
    ExpandD(memberLoad);
  else if (c == QStringLiteral("M"))
    ExpandM(memberLoad);
  else
    ExpandS(memberLoad);
  // Sorting uses the loads' present numbers to keep a series in the order it was added, so
  // renumbering has to wait until the list is in its final order.
  SortSingleLoads();
  RenumberComponents();
}

void VeskCompMemberSingleLoadCollectionClass::ExpandD(VeskCompMemberLoadClass* memberLoad) {
  using single_loads::IntItem;
  using single_loads::Items;
  const IVeskCompLoadPositionTexts* texts = CompLoadPositionTexts();
  const IVeskCompMemberLoadPositions* member = FindCompAncestor<IVeskCompMemberLoadPositions>(this);
  if (!texts || !member) return;
  QString magnitudes = memberLoad->magnitude();
  // Text from the first apostrophe on is not part of the magnitudes: "5 10'x" becomes "5 10".
  if (const qsizetype q = magnitudes.indexOf(QLatin1Char('\'')); q >= 0) magnitudes = magnitudes.left(q);
  magnitudes = magnitudes.toUpper();
  const QString location = memberLoad->location();
  QString pattern, placement;
  // A location may be a pattern in braces followed by its placement, or a placement alone. Text
  // ahead of the opening brace is not used.
  const qsizetype open = location.indexOf(QLatin1Char('{'));
  if (open >= 0) {
    const qsizetype close = location.indexOf(QLatin1Char('}'), open + 1);
    if (close < 0) return;  // an unclosed pattern places nothing
    pattern = location.mid(open + 1, close - open - 1);
    placement = location.mid(close + 1);
  } else {
    placement = location;
  }
  const QStringList q = Items(texts->ExpandLoadPositions(*member, placement));
  const QStringList p = Items(texts->ExpandLoadPositions(*member, pattern));
  // The expanded placement reads as start, step and end. A missing start or step is 0, and a
  // missing end is the member's length rounded to a whole number. A negative step places nothing.
  const int s = IntItem(q, 1), t = IntItem(q, 2);
  const int e = q.size() >= 3 ? IntItem(q, 3) : int(std::nearbyint(member->loadMemberLength()));
  if (memberLoad->isLoadTypePAM()) {
    if (t > 0) {
      // For start 100, step 600, end 2000 and pattern "300 400", the rounds start at 100, 700,
      // 1300 and 1900, and the first gives "100 400 800". The sums are 64-bit so that a large step
      // cannot overflow before the comparison with the end.
      for (qint64 k = 0; s + k <= e; k += t) {
        qint64 at = s + k;
        QString positions = QString::number(at);
        for (const QString& item : p) {
          const int step = StrToIntOrZero(item);
          // The start point is already in the list, so a zero item would only repeat it; negative
          // and unreadable items are skipped too.
          if (step <= 0) continue;
          at += step;
          positions += QLatin1Char(' ') + QString::number(at);
        }
        // A fresh copy for each round, so a change the filter makes to the magnitudes for one
        // position does not reach the next.
        QString kept = magnitudes;
        if (texts->FilterLoadPositions(*member, kept, positions, e, true)) {
          VeskCompMemberSingleLoadClass* single = AddSingleLoadFor(memberLoad);
          single->setMagnitude(kept);
          single->setLocation(positions);
        }
      }
    } else if (t == 0 && s >= 0 && e >= s) {
      VeskCompMemberSingleLoadClass* single = AddSingleLoadFor(memberLoad);
      // Without a step there is one load at the start position, and it takes only the first
      // magnitude.
      single->setMagnitude(Items(magnitudes).value(0));
      single->setLocation(QString::number(s));
    }
    return;
  }
  // Distributed loads: the pattern holds the offsets of the load's ends.
  if (open < 0) return;
  // Adds one distributed load at the given positions, or none when the range check refuses them.
  // One that lies only partly on the member is kept with load type "S".
  const auto place = [&](const QString& positions) {
    bool allOnMember = false;
    if (!texts->CheckLoadPositionsRange(*member, positions, allOnMember)) return;
    VeskCompMemberSingleLoadClass* single = AddSingleLoadFor(memberLoad);
    single->setMagnitude(magnitudes);
    single->setLocation(positions);
    if (!allOnMember) single->setLoadType(QStringLiteral("S"));
  };
  if (t > 0) {
    for (qint64 k = 0; s + k <= e; k += t) {
      QStringList positions;
      // Here each item is an offset from the round's start, not from the item before as with point
      // loads: start 0, step 600 and pattern "0 900" give "0 900", then "600 1500".
      for (const QString& item : p) positions << QString::number(s + k + StrToIntOrZero(item));
      place(positions.join(QLatin1Char(' ')));
    }
  } else if (t == 0) {
    place(p.join(QLatin1Char(' ')));
  }
}

void VeskCompMemberSingleLoadCollectionClass::ExpandM(VeskCompMemberLoadClass* memberLoad) {
  const IVeskCompLoadPositionTexts* texts = CompLoadPositionTexts();
  if (!texts) return;
  // One load for each magnitude in the list; they all keep the location copied from the source
  // load.
  for (const QString& item : texts->SplitBracedList(memberLoad->magnitude())) {
    VeskCompMemberSingleLoadClass* single = AddSingleLoadFor(memberLoad);
    single->setMagnitude(item);
  }
}

void VeskCompMemberSingleLoadCollectionClass::ExpandS(VeskCompMemberLoadClass* memberLoad) {
  const IVeskCompLoadPositionTexts* texts = CompLoadPositionTexts();
  if (!texts) return;
  const QStringList magnitudes = texts->SplitBracedList(memberLoad->magnitude());
  // Without a magnitude there is no load to place; the member's input check
  // refuses the row rather than dropping it silently.
  if (magnitudes.isEmpty()) return;
  const QStringList locations = texts->SplitBracedList(memberLoad->location());
  for (int j = 0; j < locations.size(); ++j) {
    VeskCompMemberSingleLoadClass* single = AddSingleLoadFor(memberLoad);
    single->setLocation(locations[j]);
    // A short magnitude list repeats its last entry: magnitudes 5 and 3 over three locations give
    // 5, 3, 3. Magnitudes beyond the last location are not used.
    single->setMagnitude(j < magnitudes.size() ? magnitudes[j] : magnitudes.last());
  }
}
