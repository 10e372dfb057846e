#pragma once
// What one connection repair tab works on: the joints or members it walks,
// the library it maps names onto (bolts, steel or welds), the names of the
// item's part of the tab's kind and the calls of its Update. The eighteen
// tabs share one presenter; whatever differs between them is data here.
#include <functional>
#include <vector>

#include <QString>

#include "ConnectionPartTypes.h"

class VeskObjectClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
class ZoziRuvururModelClass;

// A joint (joint tabs) with its member, or a member alone (member tabs).
struct VeskConnectUpdateItem {
  ZoziRuvururMemberClass* member = nullptr;
  ZoziRuvururJointClass* joint = nullptr;
  bool operator==(const VeskConnectUpdateItem& o) const { return member == o.member && joint == o.joint; }
};

// The names of one choice, in slot order: bolt group, bolt, length;
// material, size, grade; or the weld alone.
struct VeskConnectNames {
  QString slot[3];
};
// Which slots a replacement changes.
struct VeskConnectReplaceFlags {
  bool slot[3] = {false, false, false};
};

enum class VeskConnectLibrary { Bolts, Steel, Welds };

struct VeskConnectUpdateDescriptor {
  VeskConnectLibrary library = VeskConnectLibrary::Bolts;
  JointElementTypeSet kind = jet_JointTopBolt;
  int levels() const { return library == VeskConnectLibrary::Welds ? 1 : 3; }

  // ---- texts ----
  QString currentHeading, availableHeading;
  QString listLabels[3], editCaptions[3], missingCaptions[3];
  QString countSingular, countPlural, sameSingular, samePlural, noItem;
  std::function<QString(const VeskConnectUpdateItem&)> listCaption, sameCaption, topCaption;
  // The controls' names, as the frame's form names them.
  const char* sameList = "";
  const char* updateAction = "";
  const char* edits[3] = {"", "", ""};
  const char* ticks[3] = {"", "", ""};
  const char* lists[3] = {"", "", ""};

  // ---- the data ----
  // Every item the tab takes in model order, whatever its state.
  std::function<std::vector<VeskConnectUpdateItem>(const ZoziRuvururModelClass&)> items;
  // The part's missing set holds a name (listed in update mode only).
  std::function<bool(const VeskConnectUpdateItem&)> hasMissing;
  // The item's mark icon: still missing names of the kind.
  std::function<bool(const VeskConnectUpdateItem&)> iconMissing;
  std::function<VeskConnectNames(const VeskConnectUpdateItem&)> current, missing;
  std::function<VeskObjectClass*(const VeskConnectUpdateItem&, int level)> linked;
  // The library materials the tab offers (steel tabs).
  std::function<bool(const VeskObjectClass* material)> offered;
  std::function<bool(const VeskConnectUpdateItem& other, const VeskConnectUpdateItem& current)> sameMissing;
  std::function<bool(const VeskConnectUpdateItem&, const VeskConnectNames&, const VeskConnectReplaceFlags&)>
      sameForReplacement;
  std::function<void(const VeskConnectUpdateItem&, const VeskConnectNames& current, const VeskConnectNames& missing,
                     const VeskConnectNames& newNames)>
      updateOne;
  std::function<void(ZoziRuvururModelClass&, const VeskConnectNames& current, const VeskConnectNames& missing,
                     const VeskConnectNames& newNames)>
      updateAll;
  std::function<void(const VeskConnectUpdateItem&, const VeskConnectNames& current, const VeskConnectNames& newNames,
                     const VeskConnectReplaceFlags&)>
      replaceOne;
  std::function<void(ZoziRuvururModelClass&, const VeskConnectNames& current, const VeskConnectNames& newNames,
                     const VeskConnectReplaceFlags&)>
      replaceAll;
};

// The bolts of the joints' top, bottom, column or rafter cap plate bolts.
const VeskConnectUpdateDescriptor& ConnectJointBoltUpdateDescriptor(JointElementTypeSet kind);
// The steel of the joints' column haunch, rafter, rafter haunch or cleat.
const VeskConnectUpdateDescriptor& ConnectJointMaterialUpdateDescriptor(JointElementTypeSet kind);
// The steel of the members' own columns.
const VeskConnectUpdateDescriptor& ConnectMemberMaterialUpdateDescriptor();
// The joints' end plate, cleat, stiffener and cap plate welds.
const VeskConnectUpdateDescriptor& ConnectJointWeldUpdateDescriptor(JointElementTypeSet kind);
// The columns' flange or web weld.
const VeskConnectUpdateDescriptor& ConnectMemberWeldUpdateDescriptor(JointElementTypeSet kind);
