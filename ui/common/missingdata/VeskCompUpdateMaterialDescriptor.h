#pragma once
// What one beam/column material repair frame works on: the items it walks,
// its texts and the single and model-wide calls of its Update. The frames
// share one presenter; whatever differs between them is data here.
#include <functional>
#include <vector>

#include <QString>

#include "LongitudinalBarGroupTypes.h"
#include "MaterialDataSet.h"

class VeskCompMaterialDataClass;
class VeskCompMemberClass;
class VeskCompMemberSpanClass;
class VeskCompModelClass;

class VeskObjectClass;

// A member (member frames) or one of its spans (span frames), and the part
// of it whose names the frame repairs: a built-up piece, a cope, a haunch,
// a facia or the crossing members; none for the material itself.
struct VeskCompUpdateMaterialItem {
  VeskCompMemberClass* member = nullptr;
  VeskCompMemberSpanClass* span = nullptr;
  int position = 0;  // the span's place in its member, from 1
  VeskObjectClass* part = nullptr;
  int partIndex = 0;  // a piece's place in its section, from 1
  bool operator==(const VeskCompUpdateMaterialItem& o) const {
    return member == o.member && span == o.span && part == o.part;
  }
};

struct VeskCompUpdateMaterialDescriptor {
  // Count label: count, " faulty" in update mode, then one of these.
  QString countSingular, countPlural;
  // Same-data count label.
  QString sameSingular, samePlural;
  QString applyToAllReplace, applyToAllUpdate;
  QString noItem;
  // The eligible items in model order, whatever their state.
  std::function<std::vector<VeskCompUpdateMaterialItem>(const VeskCompModelClass&)> items;
  // The item's material choice: whether it has one, its kind, its current
  // names, the missing names of a kind and the linked library object of a
  // kind and level (the presenter's levels: material, code, grade, depth,
  // width).
  std::function<bool(const VeskCompUpdateMaterialItem&)> present;
  std::function<SpanMaterialTypeSet(const VeskCompUpdateMaterialItem&)> kind;
  std::function<void(const VeskCompUpdateMaterialItem&, MaterialDataSetClass&)> currentSet;
  std::function<MaterialDataSetClass*(const VeskCompUpdateMaterialItem&, SpanMaterialTypeSet)> missingSet;
  std::function<VeskObjectClass*(const VeskCompUpdateMaterialItem&, SpanMaterialTypeSet, int level)> linked;
  // The library materials a kind offers; every one when unset.
  std::function<bool(SpanMaterialTypeSet, const VeskObjectClass* material)> offered;
  // The item's own linked material is offered too, whatever the filter.
  bool offerLinked = false;
  // The candidates of the same-data list; the items when unset.
  std::function<std::vector<VeskCompUpdateMaterialItem>(const VeskCompModelClass&)> candidates;
  std::function<bool(const VeskCompUpdateMaterialItem&)> hasMissing;
  std::function<QString(const VeskCompUpdateMaterialItem&)> listCaption, topCaption;
  // Lacks the same library names as the current item, by that item's kind.
  std::function<bool(const VeskCompUpdateMaterialItem& other, const VeskCompUpdateMaterialItem& current)> sameMissing;
  std::function<bool(const VeskCompUpdateMaterialItem&, const MaterialDataSetClass&, const ReplaceMaterialDataRecord&)>
      sameForReplacement;
  std::function<void(const VeskCompUpdateMaterialItem&, const MaterialDataSetClass& current,
                     const MaterialDataSetClass& missing, const MaterialDataSetClass& newSet)>
      updateOne;
  std::function<void(VeskCompModelClass&, const MaterialDataSetClass& current, const MaterialDataSetClass& missing,
                     const MaterialDataSetClass& newSet)>
      updateAll;
  std::function<void(const VeskCompUpdateMaterialItem&, const MaterialDataSetClass& current,
                     const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord&)>
      replaceOne;
  std::function<void(VeskCompModelClass&, const MaterialDataSetClass& current, const MaterialDataSetClass& newSet,
                     const ReplaceMaterialDataRecord&)>
      replaceAll;

  // ---- the rules in which the frames differ ----
  // Timber depth and width names are repaired too.
  bool dimensions = true;
  // Update mode needs a steel grade chosen (replace mode always does).
  bool steelGradeNeeded = true;
  // The grade tick of a steel item is shown (else it goes with the size).
  bool steelGradeTick = true;
  // Replace mode may switch the kind; the radio buttons show where this holds.
  bool kindsSwitchable = true;
  std::function<bool(const VeskCompUpdateMaterialItem&)> kindsVisible;
  // Timber manufactured codes are repaired too (else graded timber only).
  bool timberCodes = true;
  // The kinds chosen by a grade of the library's own support grades alone,
  // with no material; none when unset.
  std::function<bool(SpanMaterialTypeSet)> gradeOnly;
  // With nothing listed the last item stays shown.
  bool keepLastItem = false;
  // The editor frame's own refresh (control styles) runs first.
  bool refreshBaseFirst = true;
};

// The span material frame: spans of members that give each span its own material.
const VeskCompUpdateMaterialDescriptor& SpanMaterialUpdateDescriptor();
// The member material frame: members with one material for all spans.
const VeskCompUpdateMaterialDescriptor& MemberMaterialUpdateDescriptor();
// The built-up pieces of span materials and of member materials.
const VeskCompUpdateMaterialDescriptor& SpanBuildUpUpdateDescriptor();
const VeskCompUpdateMaterialDescriptor& MemberBuildUpUpdateDescriptor();
// The cope and the haunch at the left (one) or right end of steel or
// timber spans.
const VeskCompUpdateMaterialDescriptor& CopeUpdateDescriptor(bool left);
const VeskCompUpdateMaterialDescriptor& HaunchUpdateDescriptor(bool left);
// The facia of cantilevered spans and members, and the crossing members of spans.
const VeskCompUpdateMaterialDescriptor& SpanFaciaUpdateDescriptor();
const VeskCompUpdateMaterialDescriptor& SpanCrossingUpdateDescriptor();
const VeskCompUpdateMaterialDescriptor& MemberFaciaUpdateDescriptor();
// The reinforcement steel of concrete members with one material (spans
// false) or of concrete spans: the data of one side of each bar group
// (bars false) or each bar of that side.
const VeskCompUpdateMaterialDescriptor& ReinforcementUpdateDescriptor(bool spans, bool bars, BarSubgroupTypeSet side);
// The applied reinforcement of the members' holes, timber or steel.
const VeskCompUpdateMaterialDescriptor& HoleReinforcementUpdateDescriptor();
// The base plates of the members that can carry one: SST timber or MSF steel.
const VeskCompUpdateMaterialDescriptor& BasePlateUpdateDescriptor();
// The bearing material of every X then Y support of every member: graded
// timber, or a steel or concrete support grade.
const VeskCompUpdateMaterialDescriptor& SupportMaterialUpdateDescriptor();
