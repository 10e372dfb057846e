/*
 * Decides which cells of the supports grid can be edited for one axis of a member, and carries the
 * edits out on the member itself. Three flags link the steps: p_Changed records edits that affect
 * the span text, p_ValidEntry is false while a new support shares its place with another, and
 * p_Deleted lets the next row change pass. LeaveRow reads the last two, and FinishEditing, run for
 * the whole member, takes the changed state of each axis from its caller. Grid rows count from 0,
 * the member's supports from 1.
 */
#include "VeskCompSupportEditRules.h"

#include <cmath>

#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompSupportMaterial.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

namespace {

bool OneOf(MemberTypeSet kind, std::initializer_list<MemberTypeSet> kinds) {
  for (MemberTypeSet k : kinds)
    if (k == kind) return true;
  return false;
}

}  // namespace

QString SupportTypeName(int code) {
  static const char* const names[] = {"Free", "Pin", "Fixed", "Spring", "X-Roller"};
  return code >= 0 && code < 5 ? QLatin1String(names[code]) : QString();
}

QString SupportAlignmentName(int code) {
  static const char* const names[] = {"Left", "Center", "Right"};
  return code >= 0 && code < 3 ? QLatin1String(names[code]) : QString();
}

VeskCompSupportEditRules::VeskCompSupportEditRules(VeskCompMemberClass* member, bool xSet)
    : p_Member(member), p_XSet(xSet) {}

bool VeskCompSupportEditRules::canEdit() const {
  return p_Member && OneOf(p_Member->memberType(), {mt_Comp, mt_CompAltSize, mt_CompAltGeo});
}

// Wider than canEdit by the three draft kinds. For those, type, alignment and grid node can be
// edited, while the Distance cell and adding, copying, inserting, removing and clearing stay
// closed.
bool VeskCompSupportEditRules::canEditSupport() const {
  return p_Member && OneOf(p_Member->memberType(), {mt_Comp, mt_CompAltSize, mt_CompAltGeo, mt_CompDraft,
                                                    mt_CompDraftAltSize, mt_CompDraftAltGeo});
}

bool VeskCompSupportEditRules::hasVariable() const {
  return p_Member && p_Member->SpanStringHasDimensionVariable(p_XSet);
}

int VeskCompSupportEditRules::count() const { return p_Member ? p_Member->GetNumberOfMemberXYSupports(p_XSet) : 0; }

VeskCompMemberSupportClass* VeskCompSupportEditRules::support(int row) const {
  // Turns the grid row into the member's number, so row 0 is support 1. Without a member count()
  // is 0, and the null pointer is never followed.
  return row >= 0 && row < count() ? p_Member->GetMemberXYSupport(p_XSet, row + 1) : nullptr;
}

// Sorting can move a support to another row, so a row number kept across an edit may be stale;
// this finds the row again from the pointer, or gives -1.
int VeskCompSupportEditRules::RowOf(const VeskCompMemberSupportClass* s) const {
  for (int r = 0; r < count(); ++r)
    if (support(r) == s) return r;
  return -1;
}

bool VeskCompSupportEditRules::CellEditable(int row, int column) const {
  if (!support(row)) return false;
  switch (column) {
    case sc_Distance: return canEdit() && !hasVariable();
    // The first and last supports keep their alignment: of four rows only 1 and 2 are open.
    // ApplySameValueToAll skips the same two ends.
    case sc_Alignment: return canEditSupport() && row != 0 && row != count() - 1;
    case sc_Type:
    case sc_GridNode: return canEditSupport();
    case sc_LateralFixed:
    case sc_Material:
    case sc_CADFile: return true;
    default: return false;
  }
}

namespace {
// The Distance column's rule: whole millimetres along the member.
TVeskNumberRule DistanceRule() {
  return TVeskNumberRule::Between(QStringLiteral("Distance"), 0, kMaxSupportDistance, true);
}
}  // namespace

QString VeskCompSupportEditRules::DistanceMessage() { return DistanceRule().message; }

bool VeskCompSupportEditRules::ReadDistance(const QString& text, int& distance, QString& message) {
  // The suite's one reading of a typed number: "1500.0" and "1e3" read;
  // "2,5" reads as 2.5, no whole number; "nan" and "inf" never read.
  double value = 0;
  if (DistanceRule().Read(text, value)) {
    // The rule admits whole numbers only, so the cast loses nothing. On failure distance is left
    // untouched.
    distance = int(value);
    return true;
  }
  message = DistanceMessage();
  return false;
}

bool VeskCompSupportEditRules::DistanceFree(double distance) const {
  // A lone support has nothing to collide with. With more, the one being moved is compared too:
  // given supports at 0 and 3000, typing 3000 is refused for either, and 2999 is accepted.
  if (count() == 1) return true;
  for (int r = 0; r < count(); ++r)
    if (std::fabs(support(r)->baseDistance() - distance) <= 1e-6) return false;
  return true;
}

void VeskCompSupportEditRules::PlaceAt(VeskCompMemberSupportClass* s, double distance) {
  // The distance is horizontal; the node stands along the pitched member.
  const double cosPitch = p_Member->DCosPitch();
  // At a pitch of 60 degrees the cosine is 0.5, so a distance of 1500 lies 3000 along the member.
  // For a vertical member the cosine is about zero; the distance is then taken as the length along
  // it, which avoids the division.
  const double along = std::fabs(cosPitch) > 1e-9 ? distance / cosPitch : distance;
  p_Member->UpdateSupportNodes(s, p_Member->PointAlongMember(along));
  p_Member->SetToCalculate();
}

bool VeskCompSupportEditRules::MoveSupport(VeskCompMemberSupportClass* s, const QString& text, QString& message) {
  message.clear();
  int distance = 0;
  if (!s || !ReadDistance(text, distance, message)) return false;
  // A taken distance returns false with an empty message, whereas text that cannot be read returns
  // false with the rule's message.
  if (!DistanceFree(distance)) return false;
  p_Member->SetSupportsSelected(p_XSet, false);
  p_Member->SetAxialSupportSelected(false);
  // The support now goes to a free place, so LeaveRow will let the row go.
  p_ValidEntry = true;
  p_Changed = true;
  PlaceAt(s, distance);
  // Sorting needs the new position, so it follows PlaceAt. The pointer s is used afterwards
  // because the row may have changed.
  p_Member->SortSupports(p_XSet);
  s->setSelected(true);
  return true;
}

VeskCompMemberSupportClass* VeskCompSupportEditRules::NewSupportAt(double distance,
                                                                   const VeskSystemDataClass* settings) {
  const double cosPitch = p_Member->DCosPitch();
  const double along = std::fabs(cosPitch) > 1e-9 ? distance / cosPitch : distance;
  VeskCompMemberSupportClass* s = p_Member->CreateAndAddMemberSupport(p_XSet, p_Member->PointAlongMember(along));
  s->setRotationAngle(p_Member->supportPitch());
  // Copy passes null settings and pastes the material of its original instead.
  if (settings) s->material()->UpdateDefaultMaterialData(settings);
  s->FixUp();
  p_Changed = true;
  return s;
}

VeskCompMemberSupportClass* VeskCompSupportEditRules::Add(const VeskSystemDataClass* settings) {
  if (!canEdit()) return nullptr;
  p_ValidEntry = true;
  // Checked before the new support exists, because it is itself placed at 0 and would always be
  // found. With supports at 0 and 3000 the entry is invalid until it is moved; on an empty axis it
  // is valid at once.
  for (int r = 0; r < count() && p_ValidEntry; ++r)
    if (std::fabs(support(r)->baseDistance()) <= 1e-6) p_ValidEntry = false;
  return NewSupportAt(0, settings);
}

VeskCompMemberSupportClass* VeskCompSupportEditRules::Copy(VeskCompMemberSupportClass* current) {
  if (!canEdit() || !current) return nullptr;
  VeskCompMemberSupportClass* s = NewSupportAt(current->baseDistance(), nullptr);
  current->PastePropertiesTo(s, false);
  // The copy stands exactly where its original does, so it must be given another distance before
  // its row can be left.
  p_ValidEntry = false;
  return s;
}

VeskCompMemberSupportClass* VeskCompSupportEditRules::Insert(const VeskCompMemberSupportClass* current,
                                                             const VeskSystemDataClass* settings, QString& message) {
  message.clear();
  if (!canEdit() || !current) return nullptr;
  const double distance = p_Member->GetSupportInsertDistanceIn(p_XSet, current);
  // Zero or less means there is no room for a support here; nothing has been created yet, so the
  // member stays as it was.
  if (distance <= 0) {
    message = QStringLiteral("There is not enough space to insert new support.");
    return nullptr;
  }
  VeskCompMemberSupportClass* s = NewSupportAt(distance, settings);
  p_Member->SortSupports(p_XSet);
  return s;
}

void VeskCompSupportEditRules::Remove(VeskCompMemberSupportClass* s) {
  // RowOf also turns away a support that belongs to the other axis or has already been removed.
  if (!canEdit() || RowOf(s) < 0) return;
  p_Deleted = true;
  p_Changed = true;
  // A waiting copy may be the one removed: nothing waits any more.
  p_ValidEntry = true;
  p_Member->RemoveMemberSupport(p_XSet, s);
}

void VeskCompSupportEditRules::Clear() {
  if (!canEdit()) return;
  p_Deleted = true;
  p_Changed = true;
  p_ValidEntry = true;
  p_Member->ClearSupports(p_XSet);
}

void VeskCompSupportEditRules::SetType(VeskCompMemberSupportClass* s, int code) {
  if (!s || code < mst_Free || code > mst_Xroller) return;
  s->setSupportType(static_cast<MemberSupportTypeSet>(code));
  p_Changed = true;
}

void VeskCompSupportEditRules::SetAlignment(VeskCompMemberSupportClass* s, int item) {
  // item is the position in the list offered, not an alignment code: 0 is Left and anything else
  // is Right, so Center is never set here.
  if (s) s->setHAlignement(item == 0 ? ha_Left : ha_Right);
}

void VeskCompSupportEditRules::SetLateralFixed(VeskCompMemberSupportClass* s, bool fixed) {
  if (!s) return;
  // At most one support of the axis is laterally fixed, so all are cleared first; passing false
  // therefore leaves none fixed.
  for (int r = 0; r < count(); ++r) support(r)->setLateralFixed(false);
  s->setLateralFixed(fixed);
}

void VeskCompSupportEditRules::SetGridNode(VeskCompMemberSupportClass* s, const QString& text) {
  if (s) s->setGridNode(text.left(80));
}

bool VeskCompSupportEditRules::ApplySameValueToAll(int column, const VeskCompMemberSupportClass* current,
                                                   VeskCompSupportEditRules& target) {
  if (!current || (column != sc_Alignment && column != sc_Type && column != sc_Material)) return false;
  // target may be the rules of the other axis, so rows, ends and the changed flag are all taken
  // from it. Only a type marks it as changed; alignment and material do not touch the span text.
  const int n = target.count();
  for (int r = 0; r < n; ++r) {
    VeskCompMemberSupportClass* s = target.support(r);
    if (s == current) continue;
    if (column == sc_Alignment) {
      if (r != 0 && r != n - 1) s->setHAlignement(current->HAlignement());
    } else if (column == sc_Type) {
      s->setSupportType(current->supportType());
      target.p_Changed = true;
    } else {
      current->PasteMaterialPropertiesTo(s);
      s->FixUp();
    }
  }
  return true;
}

bool VeskCompSupportEditRules::LeaveRow(QString& message) {
  message.clear();
  // Good for one row change only: the flag is used up here, and the next call depends on
  // p_ValidEntry again.
  if (p_Deleted) {
    p_Deleted = false;
    p_ValidEntry = true;
    return true;
  }
  if (p_ValidEntry) return true;
  message = QStringLiteral("Member support already exists on this position.");
  return false;
}

bool VeskCompSupportEditRules::FinishEditing(VeskCompMemberClass* member, const VeskSystemDataClass* settings,
                                             QObject* owner, bool changedX, bool changedY, bool& failedX) {
  failedX = false;
  if (!member) return false;
  // When the same span applies to both axes, only X is validated and updated.
  const bool bothAxes = !member->applySameSpan();
  // failedX tells the caller which axis to show. A false result with failedX false means that Y
  // failed or there was no member. Validation of both axes comes before any update below.
  if (!member->ValidateMemberSupportData(owner, settings, true, true)) {
    failedX = true;
    return false;
  }
  if (bothAxes && !member->ValidateMemberSupportData(owner, settings, false, true)) return false;
  for (bool xSet : {true, false}) {
    if (!xSet && !bothAxes) break;
    member->SetSupportsSelected(xSet, false);
    member->SetAxialSupportSelected(false);
    if (xSet ? changedX : changedY) {
      // The flag is kept in the member's data, so it is raised for this one call and lowered
      // again; left on, it would affect later updates.
      member->compData.UpdateSpansOnly = true;
      member->UpdateBM_lengthXAxis(xSet, true);
      member->compData.UpdateSpansOnly = false;
    }
    // Outside the test for changes, because edits of material or alignment do not set the changed
    // flag but still need this pass.
    member->UpdateDefaultRigidData(xSet, settings);
    member->UpdateAlternativeDefaultRigidData(xSet, settings);
    for (int i = 1; i <= member->GetNumberOfMemberXYSupports(xSet); ++i) member->GetMemberXYSupport(xSet, i)->FixUp();
    member->UpdateAlternativeSupportData();
  }
  // This kind of member also passes its load data to the frame model of its source member; a
  // missing link in that chain skips the step and the result is still true.
  if (member->memberType() == mt_CompFrameAltGeo)
    if (auto* source = dynamic_cast<VeskCompMemberClass*>(member->sourceMember()))
      if (auto* frame = dynamic_cast<VeskCompFrameModelClass*>(source->frameModel()))
        frame->UpdateMemberLoadData(*member, settings);
  return true;
}
