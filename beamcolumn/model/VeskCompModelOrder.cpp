// The order members are calculated in: a member that takes a reaction, axial
// load or moment from another comes after it.
#include <QHash>
#include <optional>
#include <QSet>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "CompMemberDependencyOrder.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompModel.h"
#include "VeskCompCalculationData.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {

// Follows the marks named in applied loads from member to member, and uses those links to order,
// calculate, invalidate and rename members. UpdateDependiciesList walks towards the members a
// design reads from, and CalculateMember runs through its result; UpdateDependiciesFromList and
// UnsetDesignsTakenFrom walk the other way, to the members that read a changed one. Ordering goes
// through OrderMembersByDependency, where false means the links form a circle. InputErrorCodes is
// shared state: a calculation run stops at the first member after which it is not empty, so it has
// to be cleared beforehand.
const QString kReferenceTokens[] = {QStringLiteral("R>"), QStringLiteral("A>"), QStringLiteral("M>")};

// Calls f(mark) for every mark an applied load's magnitude refers to.
template <class F>
void ForEachReferencedMark(const VeskCompMemberClass& member, F f) {
  member.ForEachLoadReference([&f](const QString& token, const QString& word) {
    const QString mark = VeskCompMemberClass::ReferencedMark(token, word);
    if (!mark.isEmpty()) f(mark);
    return false;
  });
}

// Marks are compared without regard to case, so sets and hashes here hold this key and never the
// mark as typed.
QString MarkKeyOf(const QString& mark) { return mark.toUpper(); }

}  // namespace

// Lists the marks in the order they are first met, each once and in its first spelling. The
// separator also follows the last mark, so with "," two marks give "B1,B2," and no marks give an
// empty string.
QString MemberDependencyOnString(const VeskCompMemberClass& member, const QString& separator, bool incSource) {
  QStringList marks;
  QSet<QString> seen;
  auto add = [&](const QString& mark) {
    if (seen.contains(MarkKeyOf(mark))) return;
    seen.insert(MarkKeyOf(mark));
    marks << mark;
  };
  ForEachReferencedMark(member, [&](const QString& mark) {
    // The part before the tilde goes in ahead of the full mark: "B1~2" gives "B1" and then "B1~2".
    if (incSource && mark.contains(u'~')) add(mark.left(mark.indexOf(u'~')));
    add(mark);
  });
  QString text;
  for (const QString& m : marks) text += m + separator;
  return text;
}

// Rebuilds each load's magnitude text piece by piece: out collects the finished part and from is
// the first character of text not yet copied. Text outside a matching mark is copied unchanged.
void ReplaceMemberNameInLoads(VeskCompMemberClass& member, const QString& oldMark, const QString& newMark) {
  for (VeskCompMemberLoadCollectionClass* loads : {member.memberLoadsX(), member.memberLoadsY()}) {
    if (!loads) continue;
    // Loads are numbered from 1, so the last number is included.
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) {
      VeskCompMemberLoadClass* load = loads->GetMemberLoad(i);
      const QString text = load->magnitude();
      QString out;
      qsizetype from = 0;
      for (;;) {
        // The next reference, whichever token comes first.
        qsizetype at = -1;
        QString token;
        for (const QString& t : kReferenceTokens) {
          const qsizetype p = text.indexOf(t, from, Qt::CaseInsensitive);
          if (p >= 0 && (at < 0 || p < at)) at = p, token = t;
        }
        if (at < 0) break;
        // The mark starts two characters after the start of "A>", but three after that of "R>" or
        // "M>", whose next character is copied as it stands. With "R>" found at 4, the mark starts
        // at 7.
        const qsizetype markAt = at + (token == QLatin1String("A>") ? 2 : 3);
        const VeskTokenSplit split = SplitAtToken(text.mid(at), token);
        // The word ends where the split's remainder begins, counted from the end of the text: with
        // 12 characters in text and 4 in After, wordEnd is 8, whatever at is.
        const qsizetype wordEnd = at + (text.size() - at - split.After.size());
        out += text.mid(from, markAt - from);
        // A reference cut off at the end of the text can put markAt beyond wordEnd; the mark is
        // then empty instead of being read with a negative length.
        const QString mark = markAt <= wordEnd ? text.mid(markAt, wordEnd - markAt).trimmed() : QString();
        // The whole mark has to match, so renaming "B1" leaves a reference to "B10" alone.
        if (mark.compare(oldMark, Qt::CaseInsensitive) == 0) {
          out += newMark;
          from = markAt + mark.size();
        } else {
          // The mark is not copied here. It stays ahead of from and goes out with the next piece
          // or with the tail. As markAt lies beyond at, the search moves on and the loop ends.
          from = markAt;
        }
      }
      out += text.mid(from);
      // Loads whose text did not change are not written to.
      if (out != text) load->setMagnitude(out);
    }
  }
}

QString CircularLoadingMessage(const QString& path) {
  return QStringLiteral(
             "A circular loading condition was found (i.e. The applied reaction results from the reaction from the "
             "current Mark).\r\nCheck the actions from one member to another for the following list of members: "
             "\r\n") +
         path;
}

// ---- ordering ----

bool VeskCompModelClass::OrderMembersByDependency(QObject* owner, VeskSystemDataClass* settings,
                                                  std::vector<VeskCompMemberClass*>& list) {
  // The list is both the input and the place where callers find the order afterwards. They use it
  // only when the result is true.
  CompMemberDependencyOrder order(list);
  QString path;
  if (order.Run(path)) return true;
  // Without an owner there is no dialog, and the caller learns of the circle from the result
  // alone.
  if (!owner) return false;
  // Declared outside the if because the dialog gets a pointer into it, which has to stay valid
  // until the call returns. Without settings that pointer is null.
  std::optional<VeskDimmerSettings> dimmer;
  if (settings)
    dimmer = VeskDimmerSettings{settings->systemData.ShowDimmerForm, settings->systemData.DimmerFormColor,
                                settings->systemData.DimmerAlphaBlendValue};
  ShowMessageDialog(owner, dimmer ? &*dimmer : nullptr, CircularLoadingMessage(path));
  return false;
}

// The silent form: with no owner, a circle shows no message.
bool VeskCompModelClass::OrderMembersForCalculation() { return SortByDependencies(nullptr, nullptr); }

// Works out the order on a copy of the member pointers and then applies it to p_MemberList. A
// circle returns before the sort, so the stored order stays as it was.
bool VeskCompModelClass::SortByDependencies(QObject* owner, VeskSystemDataClass* settings) {
  std::vector<VeskCompMemberClass*> list = CompMembers();
  if (!OrderMembersByDependency(owner, settings, list)) return false;
  std::unordered_map<const VeskMemberClass*, size_t> rank;
  for (size_t i = 0; i < list.size(); ++i) rank.emplace(list[i], i);
  p_MemberList.Sort([&](const VeskMemberClass* a, const VeskMemberClass* b) {
    const auto ra = rank.find(a), rb = rank.find(b);
    // A member that is not in the ordered list ranks as SIZE_MAX. Such members come after the
    // ranked ones and count as equal among themselves, which keeps the comparison consistent.
    return (ra == rank.end() ? SIZE_MAX : ra->second) < (rb == rank.end() ? SIZE_MAX : rb->second);
  });
  return true;
}

// ---- dependencies ----

bool VeskCompModelClass::UpdateDependiciesList(QObject* owner, VeskSystemDataClass* settings,
                                               VeskCompMemberClass* member, std::vector<VeskCompMemberClass*>& list) {
  // Collects the member and everything it reads from, directly or through others, then puts the
  // list in calculation order. If A reads B and B reads C, the list grows as A, B, C and is
  // ordered as C, B, A. No member gives an empty list and true.
  list.clear();
  if (!member) return true;
  list.push_back(member);
  const std::vector<VeskCompMemberClass*> all = CompMembers();
  std::unordered_set<const VeskCompMemberClass*> inList{member};
  // Each member is searched once, in the order it joined: a member already
  // searched can add nothing new on a later look.
  for (size_t i = 0; i < list.size(); ++i) {
    VeskCompMemberClass* a = list[i];
    for (VeskCompMemberClass* b : all)
      if (b != a && !inList.count(b) && a->DependsOnMember(b->markName(), -1)) {
        list.push_back(b);
        inList.insert(b);
      }
  }
  return OrderMembersByDependency(owner, settings, list);
}

bool VeskCompModelClass::UpdateDependiciesFromList(VeskCompMemberClass* member,
                                                   std::vector<VeskCompMemberClass*>& list, int suppNumber,
                                                   bool incAlternatives) {
  // The reverse search: collects the members that read from this one, directly or through others,
  // in the order they are reached and without sorting them. If B reads A and C reads B, starting
  // at A gives A, B, C. Both ways out return true.
  list.clear();
  const std::vector<VeskCompMemberClass*> all = CompMembers();
  // The applied flags of the whole model are cleared before the null test, so even a call without
  // a member resets them. Callers that need the old flags have to save them, as DependentMembers
  // does.
  for (VeskCompMemberClass* m : all) m->setApplied(false);
  if (!member) return true;
  std::unordered_set<const VeskCompMemberClass*> inList;
  auto append = [&](VeskCompMemberClass* m) {
    if (inList.insert(m).second) list.push_back(m);
  };
  if (incAlternatives) {
    // Starting from an alternative, the search goes back to its source, so the primary and its
    // sibling alternatives all become starting points. If the source is not a composite member,
    // the given member stands in as primary.
    VeskCompMemberClass* primary = member;
    if (member->isAlternative())
      if (auto* s = dynamic_cast<VeskCompMemberClass*>(member->sourceMember())) primary = s;
    for (VeskCompMemberClass* m : all)
      if (m == primary || m->sourceMember() == primary) append(m);
    // Has an effect only when the loop above did not meet the primary; append ignores a member it
    // already holds.
    append(primary);
  } else {
    append(member);
  }
  // Each member is searched once, in the order it joined.
  for (size_t j = 0; j < list.size(); ++j) {
    VeskCompMemberClass* jm = list[j];
    // The support number applies at each step of the chain, not just to the members that read the
    // starting one directly.
    for (VeskCompMemberClass* k : all)
      if (k != jm && !inList.count(k) && k->DependsOnMember(jm->markName(), suppNumber)) append(k);
    jm->setApplied(true);
  }
  return true;
}

// A support number below 1 asks for references to any of the member's supports.
QList<const VeskCompMemberClass*> VeskCompModelClass::DependentMembers(const VeskCompMemberClass& member,
                                                                      int supportNumber,
                                                                      bool includeAlternatives) const {
  // The answer includes the member asked about, which comes first when alternatives are left out.
  // The const casts are needed because the search writes the applied flags, which are put back
  // before returning.
  std::vector<VeskCompMemberClass*> list;
  auto* self = const_cast<VeskCompModelClass*>(this);
  // The search marks the members it reaches as applied; a question leaves
  // the flags as they were (a mark's snapshot holds them).
  const std::vector<VeskCompMemberClass*> all = self->CompMembers();
  std::vector<bool> applied;
  applied.reserve(all.size());
  for (const VeskCompMemberClass* m : all) applied.push_back(m->applied());
  self->UpdateDependiciesFromList(const_cast<VeskCompMemberClass*>(&member), list, supportNumber < 1 ? -1 : supportNumber,
                                  includeAlternatives);
  // Flags are restored by position, so this must use the same list they were read from.
  for (size_t i = 0; i < all.size(); ++i) all[i]->setApplied(applied[i]);
  QList<const VeskCompMemberClass*> out;
  for (VeskCompMemberClass* m : list) out.append(m);
  return out;
}

// Marks the readers as needing calculation but leaves the member itself alone, though the search
// returns it too. With alternatives included, the member's siblings are in the list and are marked
// as well. A null member marks nothing.
void VeskCompModelClass::SetCalculationQuerryForDependiciesFrom(VeskCompMemberClass* member, bool incAlternatives) {
  std::vector<VeskCompMemberClass*> list;
  UpdateDependiciesFromList(member, list, -1, incAlternatives);
  for (VeskCompMemberClass* m : list)
    if (m != member) m->setCalculationStatus(cst_CalculationQuery);
}

// Starts from marks instead of members and spreads outwards through an index of who reads whom. If
// B2 reads B1 and B3 reads B2, passing "B1" makes the queue B1, B2, B3, and the designs of B2 and
// B3 are unset.
void VeskCompModelClass::UnsetDesignsTakenFrom(const QStringList& marks) {
  // The members that read each mark, found once.
  QHash<QString, std::vector<VeskCompMemberClass*>> readers;
  for (VeskCompMemberClass* m : CompMembers())
    ForEachReferencedMark(*m, [&](const QString& mark) {
      std::vector<VeskCompMemberClass*>& list = readers[MarkKeyOf(mark)];
      // All references of one member are visited before the next member's, so comparing with the
      // last entry is enough to keep it from being listed twice.
      if (list.empty() || list.back() != m) list.push_back(m);
    });
  QStringList queue;
  for (const QString& mark : marks) queue << MarkKeyOf(mark);
  // Holds each key that has been queued. Without it, members that read each other would be queued
  // for ever.
  QSet<QString> reached(queue.begin(), queue.end());
  // The queue grows inside this loop, so its size is read again on each pass and entries are
  // reached by index, not by iterator.
  for (qsizetype i = 0; i < queue.size(); ++i) {
    const auto it = readers.constFind(queue[i]);
    if (it == readers.constEnd()) continue;
    for (VeskCompMemberClass* reader : *it) {
      // Members that are not calculated keep their status, but their marks are still queued below,
      // because designs further along may depend on them.
      if (reader->calculated() && reader->calculationStatus() != cst_CalculationQuery)
        reader->setCalculationStatus(cst_CalculationQuery);
      const QString key = MarkKeyOf(reader->markName());
      if (!reached.contains(key)) {
        reached.insert(key);
        queue << key;
      }
    }
  }
  // The footings and joints on any of them, too.
  if (auto* job = GetParent<VeskModelClass>()) job->UnsetDesignsTakenFrom(*this, queue);
}

void VeskCompModelClass::DeleteMember(VeskMemberClass* member, bool withAlternatives) {
  // The readers have to be found before the base class takes the member out, as the search needs
  // its mark name. A member of another type casts to null and marks nothing.
  SetCalculationQuerryForDependiciesFrom(dynamic_cast<VeskCompMemberClass*>(member), withAlternatives);
  VeskCommonModelClass::DeleteMember(member, withAlternatives);
}

void VeskCompModelClass::RemoveMember(VeskMemberClass* member, bool withAlternatives) {
  // Same order as in DeleteMember, for the same reason: the readers are marked while the member is
  // still in the model.
  SetCalculationQuerryForDependiciesFrom(dynamic_cast<VeskCompMemberClass*>(member), withAlternatives);
  VeskCommonModelClass::RemoveMember(member, withAlternatives);
}

// ---- calculation ----

void VeskCompModelClass::CalculateMember(QObject* owner, VeskMemberClass* member, bool full, bool showErrors,
                                         VeskSystemDataClass* settings, VeskProgressClass* progress) {
  auto* m = dynamic_cast<VeskCompMemberClass*>(member);
  if (!m) {
    VeskCommonModelClass::CalculateMember(owner, member, full, showErrors, settings, progress);
    return;
  }
  // A frame alternative is calculated together with the other alternatives of its source instead
  // of through the dependency list. The source's status is updated once after the loop, even when
  // an input error ended it early.
  if (m->memberType() == mt_CompFrameAltGeo) {
    for (VeskCompMemberClass* x : CompMembers()) {
      if (x->memberType() != mt_CompFrameAltGeo || (x != m && x->sourceMember() != m->sourceMember())) continue;
      x->Calculate(full, x != m, showErrors, settings, progress);
      if (x != m) x->ClearUnusedResults();
      if (!InputErrorCodes.IsEmpty()) break;
    }
    if (m->sourceMember()) m->sourceMember()->UpdateCalculationStatus();
  } else {
    std::vector<VeskCompMemberClass*> list;
    // The list holds what m reads from, so in calculation order m comes last and finds the results
    // it needs ready.
    if (UpdateDependiciesList(owner, settings, m, list)) {
      for (VeskCompMemberClass* x : list) {
        x->Calculate(full, x != m, showErrors, settings, progress);
        // Results are trimmed for the members calculated on the way, but not for the one asked for
        // or the one that is current.
        if (x != m && x != currentMember()) x->ClearUnusedResults();
        if (InputErrorCodes.IsEmpty()) continue;
        // The loop breaks below before it reaches m, so m's state has to be set here. If m itself
        // caused the errors, its own calculation has already set it.
        if (x != m && !x->calculated()) {
          // A mark it reads could not be designed: neither is this one,
          // and it says which, never showing its design before.
          m->setCalculated(false);
          m->setCalculationStatus(cst_CalculationHeld);
          // The supplier's reason is carried along, giving "It takes a load from B2, which is not
          // designed: " and then that reason, or a plain full stop when there is none.
          const QString why = x->notDesignedReason().trimmed();
          m->setNotDesignedReason(QStringLiteral("It takes a load from %1, which is not designed").arg(x->markName()) +
                                  (why.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + why));
        }
        break;
      }
    } else {
      // The links form a circle, so no member was calculated; the code tells the caller the run
      // was halted.
      InputErrorCodes.Include(icc_CalculationHalted);
    }
  }
  const int kind = m->memberType();
  // These kinds update their own critical member. An alternative passes the update to its source,
  // which is where the choice is kept.
  if (kind == mt_Comp || kind == mt_CompFrame || kind == mt_CompDraft) m->UpdateCriticalMember();
  else if (m->sourceMember()) m->sourceMember()->UpdateCriticalMember();
}

// Returns an empty string when the member ends up calculated, otherwise the reason it was not.
QString VeskCompModelClass::DesignMember(QObject* owner, VeskCompMemberClass& member, VeskSystemDataClass* settings,
                                         bool afresh) {
  // A refusal ends the matter before any calculation, and the reason is stored on the member as
  // well as returned.
  const QString refusal = CompMemberDesignRefusal(member, settings);
  if (!refusal.isEmpty()) {
    member.SetToCalculate();
    member.setNotDesignedReason(refusal);
    return refusal;
  }
  if (afresh) {
    // The hold lasts until the closing brace, so it covers resetting the member but not the
    // calculation that follows.
    const DesignUnsetHold same(this, DesignUnsetHold::Ignore);
    member.SetToCalculate();
  }
  // Codes left from an earlier run would make CalculateMember stop after its first member, which
  // may be a supplier and not this one.
  ClearInputErrors();
  CalculateMember(owner, &member, true, false, settings, nullptr);
  if (member.calculated()) return {};
  return member.notDesignedReason().isEmpty() ? QStringLiteral("The calculation stopped on the member's input.")
                                              : member.notDesignedReason();
}

// ---- renaming ----

void VeskCompModelClass::UpdateMemberLoadsOnRenameMember(VeskCompMemberClass* member) {
  // Call this after the marks have changed but while oldMarkName still holds the previous ones:
  // users are found by the old mark and rewritten to the new. The member's alternatives are
  // handled along with it.
  if (!member) return;
  struct Use {
    VeskCompMemberClass* user;
    VeskCompMemberClass* renamed;
  };
  std::vector<Use> uses;
  QStringList users;
  const std::vector<VeskCompMemberClass*> all = CompMembers();
  for (VeskCompMemberClass* x : all) {
    if (x != member && x->sourceMember() != member) continue;
    for (VeskCompMemberClass* k : all) {
      const int kind = k->memberType();
      if (k == x || !(kind == mt_Comp || kind == mt_CompAltGeo || kind == mt_CompDraft || kind == mt_CompDraftAltGeo))
        continue;
      // A member without an old mark has nothing that loads could still refer to.
      if (x->oldMarkName().isEmpty() || !k->DependsOnMember(x->oldMarkName(), -1)) continue;
      uses.push_back({k, x});
      // One user may read several renamed marks. It then has several entries in uses but is named
      // once in the question.
      if (!users.contains(k->markName())) users << k->markName();
    }
  }
  if (uses.empty()) return;
  const QString question =
      QStringLiteral("The mark (or its alternatives) you are renaming is used as a load for the members \"") +
      users.join(QStringLiteral(", ")) +
      QStringLiteral("\".\r\n Do you wish for the program to automatically change the mark label in these members?");
  const bool yes = MessageDialog(question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
  for (const Use& u : uses) {
    if (yes) ReplaceMemberNameInLoads(*u.user, u.renamed->oldMarkName(), u.renamed->markName());
    else u.user->setCalculated(false);
  }
}

// ---- sorting ----

namespace {

// Members not passed come before passed ones. Every status other than a pass
// counts alike, so the order is strict and weak as a sort needs.
int CompareCalculationStatus(const VeskMemberClass* a, const VeskMemberClass* b) {
  // Gives 0 when both or neither passed, 1 when only a passed and -1 when only b did.
  const bool pa = a->calculationStatus() == cst_CalculationPass, pb = b->calculationStatus() == cst_CalculationPass;
  return pa == pb ? 0 : pa ? 1 : -1;
}

double MaxRatioOf(const VeskCompMemberClass* m) {
  // A member without X data sorts as if its ratio were 0.
  const VeskCompCalculationDataClass* x = m->calculationDataX();
  return x ? x->summary().MaxRatio : 0;
}

}  // namespace

bool VeskCompModelClass::SortMemberList(int index) {
  // The base class sorts first for each index. Its result stands unless index 3 replaces it, which
  // gives false when the loads form a circle.
  bool result = VeskCommonModelClass::SortMemberList(index);
  if (index == 3) {
    result = OrderMembersForCalculation();
  } else if (index == 4) {
    p_MemberList.Sort([](const VeskMemberClass* a, const VeskMemberClass* b) {
      // Status decides first, then the ratio in rising order: a member that has not passed at 0.4
      // comes before passed ones at 0.8 and 0.95.
      if (const int s = CompareCalculationStatus(a, b)) return s < 0;
      const auto* ca = dynamic_cast<const VeskCompMemberClass*>(a);
      const auto* cb = dynamic_cast<const VeskCompMemberClass*>(b);
      const double ra = ca ? MaxRatioOf(ca) : 0, rb = cb ? MaxRatioOf(cb) : 0;
      if (ra != rb) return ra < rb;
      // The arguments are swapped, so equal ratios come in the reverse of natural mark order.
      return CompareNaturalText(b->markName(), a->markName());
    });
  } else if (index == 5) {
    // Only the critical-factor order of the results viewer: alternatives
    // stay where it puts them.
    p_MemberList.Sort([](const VeskMemberClass* a, const VeskMemberClass* b) {
      return CompareCalculationStatus(a, b) < 0;
    });
  }
  // These two orders place members one by one, which can part alternatives from their source, so
  // the numbering and grouping by source are done again.
  if (index == 3 || index == 4) {
    NumberSourceMembers();
    SortMembersBySource();
  }
  return result;
}
