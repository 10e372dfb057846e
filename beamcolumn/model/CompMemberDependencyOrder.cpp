/*
 * Orders the members by moving one at a time: for the member at position p, the first dependency
 * standing later is pulled in front of it and p is tried again, until nothing it needs stands
 * behind it. Member ids are indexes into the list as it was at construction, so the list itself is
 * rewritten only at the end and one object serves one Run.
 */
#include "CompMemberDependencyOrder.h"

#include <algorithm>
#include <unordered_set>

#include "VeskCompModel.h"

namespace {
QString OrderKeyOf(const QString& mark) { return mark.toUpper(); }
}  // namespace

CompMemberDependencyOrder::CompMemberDependencyOrder(std::vector<VeskCompMemberClass*>& list) : p_List(list) {
  const int n = int(list.size());
  p_Items.resize(size_t(n));
  p_Position.resize(size_t(n));
  p_Order.resize(size_t(n));
  for (int i = 0; i < n; ++i) {
    p_Order[size_t(i)] = i;
    p_Position[size_t(i)] = i;
    const QString key = OrderKeyOf(list[size_t(i)]->markName());
    // With duplicate marks, compared without case, the first member in the list answers for the
    // mark.
    if (!p_ByMark.contains(key)) p_ByMark.insert(key, i);
    const QString deps = MemberDependencyOnString(*list[size_t(i)], QStringLiteral(" "), true);
    p_Items[size_t(i)] = deps.split(u' ', Qt::SkipEmptyParts);
    if (list[size_t(i)]->sourceMember()) p_Alternatives[list[size_t(i)]->sourceMember()].push_back(i);
  }
}

bool CompMemberDependencyOrder::Run(QString& path) {
  const int n = int(p_Order.size());
  int p = 0;
  while (p < n) {
    const int at = p_Order[size_t(p)];
    bool moved = false;
    for (const QString& d : p_Items[size_t(at)]) {
      const auto found = p_ByMark.constFind(OrderKeyOf(d));
      // Unknown marks, members already placed and a member naming itself (its position equals p)
      // ask for no move.
      if (found == p_ByMark.cend() || p_Position[size_t(*found)] <= p) continue;
      const QString mark = p_List[size_t(at)]->markName();
      // Two members needing each other are found on the third try: with A needing B and B needing
      // A, the moves A-B and B-A are recorded first, then A asks for B again and the search from B
      // reaches A with the path "B, A".
      if (FindLoadingCycle(mark, d, p, path)) return false;
      RecordMove(mark, d);
      MoveTo(*found, p);
      moved = true;
      break;
    }
    if (!moved) ++p;
  }
  std::vector<VeskCompMemberClass*> ordered;
  ordered.reserve(p_List.size());
  for (int i : p_Order) ordered.push_back(p_List[size_t(i)]);
  p_List = std::move(ordered);
  return true;
}

bool CompMemberDependencyOrder::FindLoadingCycle(const QString& mark, const QString& dependency, int p,
                                                 QString& path) const {
  path.clear();
  QString c = dependency;
  std::unordered_set<int> visited;
  for (;;) {
    const auto byFirst = p_MovesByFirst.constFind(OrderKeyOf(c));
    if (byFirst == p_MovesByFirst.cend()) return false;
    const std::vector<int>& indexes = *byFirst;
    // RecordMove appends rising indexes, so the vector is sorted as the binary search needs.
    const auto next = std::upper_bound(indexes.begin(), indexes.end(), p);
    if (next == indexes.end()) return false;
    // The same move again: the moves loop past the mark.
    if (!visited.insert(*next).second) return false;
    const auto& move = p_Moves[size_t(*next)];
    path += c + QStringLiteral(", ");
    if (move.second.compare(mark, Qt::CaseInsensitive) == 0) {
      path += mark;
      return true;
    }
    c = move.second;
  }
}

void CompMemberDependencyOrder::RecordMove(const QString& first, const QString& second) {
  p_MovesByFirst[OrderKeyOf(first)].push_back(int(p_Moves.size()));
  p_Moves.emplace_back(first, second);
}

// The moved member's alternatives standing after it come along, directly
// behind it.
void CompMemberDependencyOrder::MoveTo(int id, int p) {
  std::vector<int> group{id};
  if (const auto alts = p_Alternatives.find(p_List[size_t(id)]); alts != p_Alternatives.end())
    for (int a : alts->second)
      if (a != id && p_Position[size_t(a)] > p) group.push_back(a);
  std::sort(group.begin() + 1, group.end(),
            [&](int a, int b) { return p_Position[size_t(a)] < p_Position[size_t(b)]; });
  int target = p;
  for (int g : group) {
    // Read afresh for each one, as the shift before may have changed it: order 0 1 2 3 with 3
    // moved to p = 1 and 2 as its alternative becomes 0 3 1 2, then 0 3 2 1.
    const int from = p_Position[size_t(g)];
    for (int k = from; k > target; --k) {
      p_Order[size_t(k)] = p_Order[size_t(k - 1)];
      p_Position[size_t(p_Order[size_t(k)])] = k;
    }
    p_Order[size_t(target)] = g;
    p_Position[size_t(g)] = target;
    ++target;
  }
}
