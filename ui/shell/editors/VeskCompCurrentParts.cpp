/*
 * Turns the parts an editor picks on a mark into names and list positions, and turns those back
 * into objects when they are asked for. The setters go through NamesOf, which drops what was held
 * for another mark; the getters go through NamesFor, which reads without changing the record. Both
 * sides meet in VeskCompPartNames, whose lookups search the member passed in, so no part pointer
 * is kept between calls.
 */
#include "VeskCompCurrentParts.h"

#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompModel.h"

namespace {

// Positions run from 1 to count. With duplicate names the first one wins, and an empty name finds
// nothing, even if an item without a name exists.
template <class Item, class Get>
Item* NamedItem(int count, Get get, const QString& name) {
  if (name.isEmpty()) return nullptr;
  for (int i = 1; i <= count; ++i)
    if (Item* item = get(i); item && item->name() == name) return item;
  return nullptr;
}

}  // namespace

VeskCompMemberHoleClass* VeskCompPartNames::HoleOn(const VeskCompMemberClass& member) const {
  return NamedItem<VeskCompMemberHoleClass>(
      member.numberOfMemberHoles(), [&](int i) { return member.GetMemberHole(i); }, hole);
}

VeskCompSupportClass* VeskCompPartNames::SupportOn(const VeskCompMemberClass& member) const {
  switch (supportList) {
    // The axial support is known by its list alone, so its name stays empty.
    case AxialSupport:
      return member.axialMemberSupport();
    case XSupport:
    case YSupport: {
      const bool x = supportList == XSupport;
      return NamedItem<VeskCompMemberSupportClass>(
          member.GetNumberOfMemberXYSupports(x), [&](int i) { return member.GetMemberXYSupport(x, i); }, support);
    }
    case NoSupport:
      break;
  }
  return nullptr;
}

VeskCompMemberRigidDataClass* VeskCompPartNames::RigidDataOn(const VeskCompMemberClass& member) const {
  // The list value is tested before the index is used: -1 gives none, while 0 with index 2 gives
  // the second point of the Y list.
  return rigidListX < 0 ? nullptr : member.GetMemberXYRigidData(rigidListX == 1, rigidIndex);
}

VeskCompMemberBearingClass* VeskCompPartNames::BearingOn(const VeskCompMemberClass& member) const {
  VeskCompMemberRigidDataClass* point = RigidDataOn(member);
  if (!point) return nullptr;
  if (bearing == BearingUp) return point->bearingUp();
  if (bearing == BearingDown) return point->bearingDown();
  return nullptr;
}

VeskCompPartNames& VeskCompCurrentParts::NamesOf(const VeskCompMemberClass& member) {
  // Picking a hole on one mark after a support on another resets the whole record, so parts of two
  // marks never mix.
  if (p_Mark != member.markName()) {
    p_Mark = member.markName();
    p_Names = {};
  }
  return p_Names;
}

void VeskCompCurrentParts::setCurrentMemberHole(const VeskCompMemberClass& member,
                                                const VeskCompMemberHoleClass* hole) {
  NamesOf(member).hole = hole ? hole->name() : QString();
}

void VeskCompCurrentParts::setCurrentMemberSupport(const VeskCompMemberClass& member,
                                                   const VeskCompSupportClass* support) {
  VeskCompPartNames& names = NamesOf(member);
  // Cleared first, so a null support, or one that is not on this mark, reads as none.
  names.support.clear();
  names.supportList = VeskCompPartNames::NoSupport;
  if (support && support == member.axialMemberSupport()) {
    names.supportList = VeskCompPartNames::AxialSupport;
  } else if (support) {
    for (bool x : {true, false})
      for (int i = 1; i <= member.GetNumberOfMemberXYSupports(x); ++i)
        if (member.GetMemberXYSupport(x, i) == support) {
          names.supportList = x ? VeskCompPartNames::XSupport : VeskCompPartNames::YSupport;
          names.support = support->name();
        }
  }
  // The model's paste of support properties reads the same current support.
  if (auto* model = dynamic_cast<VeskCompModelClass*>(member.parent()))
    model->currentMemberSupport = dynamic_cast<VeskCompMemberSupportClass*>(names.SupportOn(member));
}

void VeskCompCurrentParts::setCurrentMemberRigidData(const VeskCompMemberClass& member,
                                                     VeskCompMemberRigidDataClass* point,
                                                     VeskCompMemberBearingClass* bearing) {
  VeskCompPartNames& names = NamesOf(member);
  // Reset before the search, so a point that is not on this mark leaves no point and no bearing
  // held.
  names.rigidListX = -1;
  names.rigidIndex = 0;
  names.bearing = VeskCompPartNames::NoBearing;
  if (!point) return;
  for (bool x : {true, false})
    for (int i = 1; i <= member.GetNumberOfMemberXYRigidData(x); ++i)
      if (member.GetMemberXYRigidData(x, i) == point) {
        names.rigidListX = x ? 1 : 0;
        names.rigidIndex = i;
      }
  // A point not found on the mark keeps its own current bearing untouched.
  if (names.rigidListX < 0) return;
  if (bearing && bearing == point->bearingUp()) names.bearing = VeskCompPartNames::BearingUp;
  if (bearing && bearing == point->bearingDown()) names.bearing = VeskCompPartNames::BearingDown;
  // Read back through the names just stored, so a bearing that belongs to another point arrives
  // here as null.
  point->setCurrentBearing(names.BearingOn(member));
}

VeskCompPartNames VeskCompCurrentParts::NamesFor(const VeskCompMemberClass& member) const {
  // The empty check keeps a cleared record from matching a member without a mark.
  return p_Mark == member.markName() && !p_Mark.isEmpty() ? p_Names : VeskCompPartNames{};
}

VeskCompMemberHoleClass* VeskCompCurrentParts::currentMemberHole(const VeskCompMemberClass& member) const {
  return NamesFor(member).HoleOn(member);
}

VeskCompSupportClass* VeskCompCurrentParts::currentMemberSupport(const VeskCompMemberClass& member) const {
  return NamesFor(member).SupportOn(member);
}

VeskCompMemberRigidDataClass* VeskCompCurrentParts::currentMemberRigidData(const VeskCompMemberClass& member) const {
  return NamesFor(member).RigidDataOn(member);
}

VeskCompMemberBearingClass* VeskCompCurrentParts::currentBearing(const VeskCompMemberClass& member) const {
  return NamesFor(member).BearingOn(member);
}

void VeskCompCurrentParts::Clear() {
  p_Mark.clear();
  p_Names = {};
}

VeskCompCurrentParts& CompCurrentParts() {
  static VeskCompCurrentParts parts;
  return parts;
}
