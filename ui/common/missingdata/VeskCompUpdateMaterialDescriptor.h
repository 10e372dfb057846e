#pragma once
// What one beam/column material repair frame works on: the items it walks,
// its texts and the single and model-wide calls of its Update. The frames
// share one presenter; whatever differs between them is data here.
#include <functional>
#include <vector>

#include <QString>

#include "MaterialDataSet.h"

class VeskCompMaterialDataClass;
class VeskCompMemberClass;
class VeskCompMemberSpanClass;
class VeskCompModelClass;

// A member (member frames) or one of its spans (span frames).
struct VeskCompUpdateMaterialItem {
  VeskCompMemberClass* member = nullptr;
  VeskCompMemberSpanClass* span = nullptr;
  int position = 0;  // the span's place in its member, from 1
  bool operator==(const VeskCompUpdateMaterialItem& o) const { return member == o.member && span == o.span; }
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
  std::function<VeskCompMaterialDataClass*(const VeskCompUpdateMaterialItem&)> data;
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
};

// The span material frame: spans of members that give each span its own material.
const VeskCompUpdateMaterialDescriptor& SpanMaterialUpdateDescriptor();
// The member material frame: members with one material for all spans.
const VeskCompUpdateMaterialDescriptor& MemberMaterialUpdateDescriptor();
