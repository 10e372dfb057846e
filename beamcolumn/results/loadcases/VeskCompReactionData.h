#pragma once
// One reference of a point load's magnitude to another member's result
// ("R>", "A>", "M>"). Rebuilt by the point load before use, so snapshots
// carry nothing of it.
#include "VeskCompResultTypes.h"
#include "VeskObject.h"

class IVeskCompResultMember;

class VeskCompReactionDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCompReactionDataClass)
 public:
  explicit VeskCompReactionDataClass(VeskObjectClass* parent);

  // The referenced support's reaction number in that member, or 0.
  int reactionIndex() const { return p_ReactionIndex; }
  void setReactionIndex(int value) { p_ReactionIndex = value; }
  double location() const { return p_Location; }
  void setLocation(double value) { p_Location = value; }
  ReactionActionType reactionType() const { return p_ReactionType; }
  void setReactionType(ReactionActionType value) { p_ReactionType = value; }
  // The member of the mark; none when no member has it. Not owned.
  IVeskCompResultMember* reactionMember() const { return p_ReactionMember; }
  void setReactionMember(IVeskCompResultMember* value) { p_ReactionMember = value; }

 private:
  int p_ReactionIndex = 0;
  double p_Location = 0;
  ReactionActionType p_ReactionType = rat_None;
  IVeskCompResultMember* p_ReactionMember = nullptr;
};

class VeskCompReactionDataListClass : public VeskOwningList<VeskCompReactionDataClass> {};
