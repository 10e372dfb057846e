// Families of a module model: naming, counting, indexing and restructuring
// primaries and their alternatives.
#include "VeskCommonBaseModel.h"

namespace {
// Keeps families of members consistent: a family is a primary plus the alternatives whose source
// link points at it, all held in one flat member list. Marks are built from the primary's mark, a
// kind suffix and a number. The numbering methods sort the list by input index, walk it once per
// family, then sort it again with the last sorting index. The counting and lookup methods scan the
// list as it stands and change nothing.
QString AlternativePrefix(const QString& primaryMark, int kind) {
  if (IsSizeAlternativeKind(kind)) return primaryMark + QStringLiteral("~S");
  if (IsGeometryAlternativeKind(kind)) return primaryMark + QStringLiteral("~G");
  return primaryMark + u'~';
}
// Kinds whose members head a family when marks are renamed and renumbered.
bool IsRefreshPrimaryKind(int k) { return k == 0 || k == 3 || k == 5 || k == 9 || k == 11 || k == 13; }
}  // namespace

// Takes one more than the highest number in use, so gaps are not refilled: with B1~S1 and B1~S3
// present, the next size alternative of B1 is B1~S4. With none present the number is 1.
QString VeskCommonBaseModelClass::GetNextAlternativeMemberMarkName(const QString& primaryMark,
                                                                   MemberTypeSet kind) const {
  const QString prefix = AlternativePrefix(primaryMark, kind);
  int highest = 0;
  for (const auto& m : p_MemberList) {
    const QString mark = m->markName();
    if (!mark.startsWith(prefix, Qt::CaseSensitive)) continue;
    bool ok = false;
    // Whatever follows the prefix must be a whole number to count. For the plain prefix B1~, a
    // mark B1~S2 leaves S2, which does not convert and is passed over.
    const int n = mark.mid(prefix.size()).toInt(&ok);
    if (ok) highest = std::max(highest, n);
  }
  return prefix + QString::number(highest + 1);
}

void VeskCommonBaseModelClass::UpdateAlternativeIndexes(VeskMemberClass* member) {
  if (!member) return;
  // Numbers are handed out in list order, so the list must be in input order first; otherwise they
  // would follow whatever sorting is on display.
  SortByInputIndex();
  VeskMemberClass* primary = member->isBaseMember() ? member : member->sourceMember();
  if (primary) {
    primary->setAlternativeIndex(0);
    int n = 0;
    for (const auto& m : p_MemberList)
      if (m.get() != primary && m->isAlternative() && m->sourceMember() == primary) m->setAlternativeIndex(++n);
  }
  SortMemberList(lastSortingIndex());
}

// Expects the list to be in input order already. One counter serves both letters, so a size, a
// geometry and another size alternative of B1 become B1~S1, B1~G2 and B1~S3. The primary itself is
// left untouched.
void VeskCommonBaseModelClass::RefreshFamily(VeskMemberClass* primary, bool rename) {
  int n = 1;
  for (const auto& m : p_MemberList) {
    if (m.get() == primary || !m->isAlternative() || m->sourceMember() != primary) continue;
    if (rename) {
      const QString letter = IsSizeAlternativeKind(m->memberType()) ? QStringLiteral("~S") : QStringLiteral("~G");
      m->setMarkName(primary->markName() + letter + QString::number(n));
    }
    m->setAlternativeIndex(n);
    ++n;
  }
}

void VeskCommonBaseModelClass::RefreshAlternativeMembersMarkNames(VeskMemberClass* member) {
  SortByInputIndex();
  if (member) {
    // Either end of a family may be passed in: a heading kind stands for itself, an alternative
    // leads to its source. Other members rename nothing, though the list is still sorted.
    VeskMemberClass* primary = IsRefreshPrimaryKind(member->memberType()) ? member
                               : member->isAlternative()                    ? member->sourceMember()
                                                                            : nullptr;
    if (primary) RefreshFamily(primary, true);
  }
  SortMemberList(lastSortingIndex());
}

void VeskCommonBaseModelClass::UpdateAlternativeIndexesV23() {
  SortByInputIndex();
  for (const auto& m : p_MemberList) {
    if (IsRefreshPrimaryKind(m->memberType())) RefreshFamily(m.get(), true);
  }
  SortMemberList(lastSortingIndex());
}

// The primary must already carry its new mark when this is called, since the replacement text is
// read from it; the previous mark comes in as oldMark.
void VeskCommonBaseModelClass::RenameAlternativeMembers(VeskMemberClass* primary, const QString& oldMark) {
  if (!primary) return;
  for (const auto& m : p_MemberList) {
    if (m.get() == primary || !m->isAlternative() || m->sourceMember() != primary) continue;
    QString mark = m->markName();
    ReplaceText(mark, oldMark, primary->markName());
    m->setMarkName(mark);
  }
}

// Swaps roles, not objects: mark, type and creation date change places, while everything else
// stays with its own member. After promoting B1~S2, that object is called B1 and the former
// primary is called B1~S2.
void VeskCommonBaseModelClass::MakePrimaryMember(VeskMemberClass* alternative) {
  if (!alternative || !alternative->sourceMember()) return;
  VeskMemberClass* p = alternative->sourceMember();
  // The primary's values are copied first because the next assignments overwrite them.
  const QString mark = p->markName();
  const MemberTypeSet kind = p->memberType();
  const TDateTime created = p->dateCreated();
  p->setMarkName(alternative->markName());
  p->setMemberType(alternative->memberType());
  p->setDateCreated(alternative->dateCreated());
  alternative->setMarkName(mark);
  alternative->setMemberType(kind);
  alternative->setDateCreated(created);
  // The new head has no source. The loop below skips it, so it never becomes its own source, and
  // links both the old primary and its remaining alternatives to it.
  alternative->setSourceMember(nullptr);
  alternative->UpdateCriticalMember();
  for (const auto& m : p_MemberList)
    if (m.get() != alternative && (m.get() == p || m->sourceMember() == p)) m->setSourceMember(alternative);
}

int VeskCommonBaseModelClass::NumberOfAlternativeMembers(const VeskMemberClass* primary, bool inDeletedList) const {
  int n = 0;
  for (const auto& m : inDeletedList ? p_DeletedMemberList : p_MemberList)
    n += m.get() != primary && m->isAlternative() && m->sourceMember() == primary;
  return n;
}

int VeskCommonBaseModelClass::NumberOfAlternativeMembersToPrint(const VeskMemberClass* primary) const {
  int n = 0;
  for (const auto& m : p_MemberList)
    n += m.get() != primary && m->isAlternative() && m->sourceMember() == primary && m->printToSched();
  return n;
}

// A null primary counts the members of this kind that have no source.
int VeskCommonBaseModelClass::NumberOfMembersByType(MemberTypeSet kind, const VeskMemberClass* primary) const {
  int n = 0;
  for (const auto& m : p_MemberList) n += m->memberType() == kind && m->sourceMember() == primary;
  return n;
}

VeskMemberClass* VeskCommonBaseModelClass::GetFirstMembersByType(MemberTypeSet kind,
                                                                 const VeskMemberClass* primary) const {
  for (const auto& m : p_MemberList)
    if (m->memberType() == kind && m->sourceMember() == primary) return m.get();
  return nullptr;
}

// Matches on the source link alone, so the answer depends on the current list order.
VeskMemberClass* VeskCommonBaseModelClass::GetFirstAlternativeMember(const VeskMemberClass* primary) const {
  for (const auto& m : p_MemberList)
    if (m->sourceMember() == primary) return m.get();
  return nullptr;
}
