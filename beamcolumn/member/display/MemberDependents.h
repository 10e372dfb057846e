#pragma once
// The members that depend on a member through reaction loads, found up a
// member's parents: the beam/column model answers for its members.
#include <QList>

class VeskCompMemberClass;

class IVeskCompMemberDependents {
 public:
  virtual ~IVeskCompMemberDependents() = default;
  // The members whose loads refer to member's reactions (at supportNumber,
  // or at any support below 1); alternatives too when asked.
  virtual QList<const VeskCompMemberClass*> DependentMembers(const VeskCompMemberClass& member, int supportNumber,
                                                            bool includeAlternatives) const = 0;
};
