/*
 * Works on one restraint list of the member, chosen by listIndex, and keeps no copy of the points:
 * rows are read from the member at each call. Changes follow one pattern: test whether the action
 * is allowed, call Edit so the owner can record an undo step, then alter the member. validEntry
 * links the actions: a new point still waiting for its distance turns it off, which blocks Add,
 * Copy and Insert until CommitDistance accepts a distance or Clear runs.
 */
#include "CompRestraintPointsRules.h"

#include <cmath>

#include "VeskCompMember.h"
#include "VeskMaths.h"
#include "VeskNumberEntry.h"

int CompRestraintPointsRules::count() const { return member ? member->GetNumberOfRestraints(listIndex) : 0; }

// Rows run from 1 to count(). Without a member count() is 0, so the member is never touched here
// when it is null.
VeskCompMemberRestraintClass* CompRestraintPointsRules::point(int row) const {
  return row >= 1 && row <= count() ? member->GetRestraint(row, listIndex) : nullptr;
}

// Returns 0, which is no valid row, for a point that is not in the list.
int CompRestraintPointsRules::rowOf(const VeskCompMemberRestraintClass* p) const {
  for (int i = 1; i <= count(); ++i)
    if (point(i) == p) return i;
  return 0;
}

QStringList CompRestraintPointsRules::typeNames() { return {"Full", "Partial", "Lateral", "Unrestrained"}; }

// A type outside the four names gives an empty text, as QStringList::value does not fail on a bad
// index.
QString CompRestraintPointsRules::typeText(MemberRestraintTypeSet type) { return typeNames().value(int(type)); }

// A point at 1500 with sign -1 shows as "-1500"; decimals are rounded away in the text only.
QString CompRestraintPointsRules::distanceText(const VeskCompMemberRestraintClass& p) {
  return QString::asprintf("%.0f", p.distance() * p.sign());
}

QString CompRestraintPointsRules::sourceText(const VeskCompMemberRestraintClass& p) {
  return p.atPointLoad() ? QStringLiteral("Point load") : QStringLiteral("User defined");
}

// Changes nothing but the message. On a member 6000 long, 0 and 6000 pass and 6000.5 is refused.
// Text that is no number gets the range message; only a missing member refuses without one.
bool CompRestraintPointsRules::CheckDistance(const VeskCompMemberRestraintClass* p, const QString& text,
                                             QString& message) const {
  message.clear();
  if (!member) return false;
  // The suite's one reading of a typed number: "2,5", "1500.0" and "1e3"
  // read, "nan" and "inf" do not.
  double value = 0;
  if (!ReadVeskNumber(text, value)) {
    message = VeskRangeMessage(QStringLiteral("Distance"), 0, member->memberLength());
    return false;
  }
  // Also a list's only point stays on the member: one placed beyond it
  // would be dropped by the next layout.
  if (!std::isfinite(value) || value < 0 || value > member->memberLength()) {
    message = QStringLiteral("Member restraint can not be placed outside span.");
    return false;
  }
  if (member->RestraintAlreadyExistsOnDistance(p, listIndex, value)) {
    message = QStringLiteral("Member restraint already exists on this position.");
    return false;
  }
  return true;
}

bool CompRestraintPointsRules::CommitDistance(VeskCompMemberRestraintClass* p, const QString& text,
                                              QString& message) {
  if (!p || p->atPointLoad()) return false;
  const bool valid = CheckDistance(p, text, message);
  // Stored for a refused distance too, so a bad entry also blocks adding, copying and inserting.
  validEntry = valid;
  if (!valid) return false;
  double value = 0;
  ReadVeskNumber(text, value);
  // An unchanged distance needs no undo step, but a point whose sign is not positive goes on,
  // because the sign has to become 1 as well.
  if (std::fabs(value - p->distance()) <= 1e-6 && p->sign() > 0) return true;
  Edit();
  member->UpdateRestraintNodes(p, member->PointAlongMember(value), listIndex);
  p->setSign(1);
  member->SetModified();
  member->SetToCalculate();
  return true;
}

void CompRestraintPointsRules::Edit() {
  if (beforeEdit) beforeEdit();
}

void CompRestraintPointsRules::SelectOnly(VeskCompMemberRestraintClass* p) {
  if (!member) return;
  member->SetRestraintsSelected(false);
  if (p) p->setSelected(true);
}

// Callers must have checked the member and called Edit already.
VeskCompMemberRestraintClass* CompRestraintPointsRules::NewPointAt(double distance) {
  VeskCompMemberRestraintClass* p = member->CreateAndAddRestraint(member->PointAlongMember(distance), listIndex);
  // A bending point placed by hand restrains the top edge until retyped,
  // so that the next layout keeps it.
  if (hasTypes()) {
    p->setTopType(VeskCompMemberClass::DefaultRestraintTopType(listIndex));
    MemberRestraintSourceSet set = p->sourceType();
    set.include(mrst_UserDefinedTop);
    p->setSourceType(set);
  }
  p->setUniqueLocation(true);
  SelectOnly(p);
  return p;
}

VeskCompMemberRestraintClass* CompRestraintPointsRules::Add() {
  if (!member || !validEntry) return nullptr;
  Edit();
  VeskCompMemberRestraintClass* p = NewPointAt(0);
  // Counted after the new point is in. A first point may stay at distance 0, but from the second
  // on the user must enter a distance before going on.
  if (count() >= 2) validEntry = false;
  return p;
}

bool CompRestraintPointsRules::canCopy(const VeskCompMemberRestraintClass* p) const {
  return validEntry && p && !p->atPointLoad();
}

VeskCompMemberRestraintClass* CompRestraintPointsRules::Copy(VeskCompMemberRestraintClass* from) {
  if (!member || !canCopy(from)) return nullptr;
  Edit();
  // The copy starts on the same distance as its source, so validEntry goes off until it has been
  // given a place of its own.
  VeskCompMemberRestraintClass* p = member->CreateAndAddRestraint(member->PointAlongMember(from->distance()), listIndex);
  from->PastePropertiesTo(p, false);
  p->setUniqueLocation(true);
  SelectOnly(p);
  validEntry = false;
  return p;
}

VeskCompMemberRestraintClass* CompRestraintPointsRules::Insert(const VeskCompMemberRestraintClass* before,
                                                                QString& message) {
  if (!member || !canInsert(before)) return nullptr;
  // Looked up before Edit, so a refusal for lack of room leaves no undo step. The new point gets a
  // real distance at once, which is why validEntry stays on here.
  const double d = member->GetRestraintInsertDistanceIn(before, listIndex);
  if (d <= 0) {
    message = QStringLiteral("There is no enough space to insert new batten.");
    return nullptr;
  }
  Edit();
  VeskCompMemberRestraintClass* p = NewPointAt(d);
  member->SortRestraints(listIndex);
  return p;
}

void CompRestraintPointsRules::Delete(VeskCompMemberRestraintClass* p) {
  if (!member || !canDelete(p)) return;
  Edit();
  member->RemoveRestraint(listIndex, p);
  member->SetRestraintsSelected(false);
}

// A type set by hand also marks that edge as user defined. The flag is added to the set, so the
// mark of the other edge is kept.
void CompRestraintPointsRules::SetType(VeskCompMemberRestraintClass* p, bool top, MemberRestraintTypeSet type) {
  if (!p || !hasTypes() || (top ? p->topType() : p->bottomType()) == type) return;
  Edit();
  if (top) p->setTopType(type);
  else p->setBottomType(type);
  MemberRestraintSourceSet set = p->sourceType();
  set.include(top ? mrst_UserDefinedTop : mrst_UserDefinedBottom);
  p->setSourceType(set);
}

// An empty list returns before Edit, so clearing it adds no undo step.
void CompRestraintPointsRules::Clear(int code) {
  if (!member || count() == 0) return;
  Edit();
  member->ClearRestraints(code);
  validEntry = true;
}
