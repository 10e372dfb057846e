#pragma once
// A rigid point of a beam/column member, where it bears on a support or
// carries a point load: a top ("up") bearing, a bottom ("down") bearing and a
// web stiffener, all on the rigid data's node. The X and Y forms tell which
// axis it belongs to.
#include <QByteArray>
#include <QString>
#include <array>
#include <memory>

#include "VeskCommonTypes.h"
#include "VeskCompMemberElement.h"
#include "VeskCompMemberTypes.h"
#include "VeskFieldTable.h"
#include "VeskObjectLink.h"

class VeskCompMemberBearingClass;
class VeskCompMemberBearingUpClass;
class VeskCompMemberBearingDownClass;
class VeskCompMemberWebStiffnerClass;
class VeskSystemDataClass;
struct TBeamDetails;

// RigidLoadType holds the bits of MemberRigidLoadTypeSet.
#define VESK_FIELDS_VeskCompMemberRigidData(X)                                       \
  X(MemberRigidDataTypeSet, RigidDataType, mrd_Support, "RigidDataType", IfChanged)  \
  X(SpanMaterialTypeSet, SpanMaterialType, smt_Timber, "SpanMaterialType", IfChanged) \
  X(std::int32_t, InputIndex, 0, "", Never)                                          \
  X(std::int32_t, RigidLoadType, 0, "", Never)
VESK_RECORD(VeskCompMemberRigidDataSaveDataType, VESK_FIELDS_VeskCompMemberRigidData)

class VeskCompMemberRigidDataClass : public VeskCompMemberElementClass {
  VESK_CLASS(VeskCompMemberRigidDataClass)
 public:
  // Makes no parts: loading supplies them (CreateMemberRigidData makes them).
  explicit VeskCompMemberRigidDataClass(VeskObjectClass* parent);
  ~VeskCompMemberRigidDataClass() override;
  // A rigid data of the class with its up and down bearing and web stiffener.
  static std::unique_ptr<VeskCompMemberRigidDataClass> CreateMemberRigidData(const VeskClassInfo& kind,
                                                                             VeskObjectClass* parent);

  // A parked part is made again when asked for.
  VeskCompMemberBearingClass* bearingUp() const;
  VeskCompMemberBearingClass* bearingDown() const;
  VeskCompMemberWebStiffnerClass* webStiffner() const;
  // Each part that its snapshot makes again exactly, that nothing refers to
  // and no editor works on, is freed and kept as that snapshot (one copy for
  // the parts of the process that are alike); until asked for, the point
  // saves and copies as if it held it.
  void ParkParts();
  // The same for a point just read, before any fix-up: parts on the point's
  // own node (by its number) are parked as its fix-up would leave them.
  void ParkPartsAsRead();
  bool hasParkedParts() const;
  // Up bearing, down bearing, web stiffener as they are held: none while
  // missing or parked.
  std::array<VeskCompMemberElementClass*, 3> madeParts() const;
  // The bearing an editor works on; not owned.
  VeskCompMemberBearingClass* currentBearing() const { return p_CurrentBearing; }
  void setCurrentBearing(VeskCompMemberBearingClass* value) { p_CurrentBearing = value; }

  MemberRigidDataTypeSet rigidDataType() const { return rigidData.RigidDataType; }
  void setRigidDataType(MemberRigidDataTypeSet value);
  SpanMaterialTypeSet spanMaterialType() const { return rigidData.SpanMaterialType; }
  void setSpanMaterialType(SpanMaterialTypeSet value);
  std::int32_t inputIndex() const { return rigidData.InputIndex; }
  void setInputIndex(std::int32_t value) { rigidData.InputIndex = value; }
  bool hasRigidLoadType(MemberRigidLoadTypeSet kind) const { return rigidData.RigidLoadType & (1u << kind); }
  void includeRigidLoadType(MemberRigidLoadTypeSet kind) { rigidData.RigidLoadType |= std::int32_t(1u << kind); }
  void clearRigidLoadTypes() { rigidData.RigidLoadType = 0; }
  virtual bool onXAxis() const { return true; }

  void UpdateDefaultData(bool xAxis, const VeskSystemDataClass* settings);
  // Files written before rigid data had a down bearing: a new one, copied
  // from the up bearing.
  void UpdateModelVersion55();
  // Older binary jobs: bearing lengths from the record's "Bearing" text (the
  // first item for the first and last rigid data, the second for the others)
  // and the web stiffener from its steel data.
  void SetPropertiesFromRecord(const TBeamDetails& record, bool firstOrLast);
  // The bearings with their numbered prefixes, then the same fasteners up
  // and down; messages only when showMessages.
  bool Validate(const VeskObjectClass* owner, const VeskSystemDataClass* settings, bool showMessages,
                const QString& prefix) const;

  void ClearNodeReferences() override;
  void UpdateSaveData() override;
  void setRotationAngle(double value) override;
  void setDrawTransparent(bool value) override;
  void SetToRedraw() override;
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  // The applied plate bearings over and under the member.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // A bearing or web stiffener takes the place of the part of its class.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskCompMemberRigidDataSaveDataType rigidData;

 private:
  // Up bearing, down bearing, web stiffener, parked ones made again; none
  // while missing.
  std::array<VeskCompMemberElementClass*, 3> parts() const;
  // A part made from its parked snapshot, on the node it was parked on and
  // in that node's references when it was.
  std::unique_ptr<VeskCompMemberElementClass> PartFrom(const QByteArray& snapshot, bool referenced) const;
  // Part k, made again if parked.
  void Unpark(size_t k) const;
  // Part k kept as its snapshot (one copy for the process) when a part made
  // again from it gives the same snapshot; referenced: whether the node's
  // references held it. False when it stays held.
  bool ParkPart(size_t k, VeskCompMemberElementClass& part, bool referenced);
  // Part k as it is held or would be made again from its snapshot.
  template <class F>
  void WithPart(size_t k, F f) const;
  mutable std::unique_ptr<VeskCompMemberBearingUpClass> p_BearingUp;
  mutable std::unique_ptr<VeskCompMemberBearingDownClass> p_BearingDown;
  mutable std::unique_ptr<VeskCompMemberWebStiffnerClass> p_WebStiffner;
  // The snapshots of parked parts (up, down, stiffener); empty when not.
  mutable std::array<QByteArray, 3> p_Parked;
  // The node the parked parts hung on, and which of them its references held.
  mutable VeskObjectLink<VeskNodeClass> p_ParkedNode;
  mutable std::array<bool, 3> p_ParkedReferenced{};
  VeskCompMemberBearingClass* p_CurrentBearing = nullptr;
};

class VeskCompMemberXRigidDataClass : public VeskCompMemberRigidDataClass {
  VESK_CLASS(VeskCompMemberXRigidDataClass)
 public:
  explicit VeskCompMemberXRigidDataClass(VeskObjectClass* parent);
};

class VeskCompMemberYRigidDataClass : public VeskCompMemberRigidDataClass {
  VESK_CLASS(VeskCompMemberYRigidDataClass)
 public:
  explicit VeskCompMemberYRigidDataClass(VeskObjectClass* parent);
  bool onXAxis() const override { return false; }
};

// A member's owning list of rigid data of one axis, 1-based.
using VeskCompMemberRigidDataListClass = VeskOwningList<VeskCompMemberRigidDataClass>;

// The material settings the parts of a rigid point take their default
// sizes from; without settings, the settings' own defaults.
struct VeskMaterialSystemDataSaveDataType;
const VeskMaterialSystemDataSaveDataType& RigidPartSettings(const VeskSystemDataClass* settings);
