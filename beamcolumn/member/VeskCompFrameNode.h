/*
 * Joins a drawable node with a load owner and one flat record of support data. The accessors work
 * directly on frameNodeData, while the loads live in the inherited VeskCompFrameLoadOwner part, so
 * code that clears, copies or saves a node has to deal with both. Colours, label font and
 * visibility are not stored per node but looked up when drawing.
 */
#pragma once
// A node of an imported frame model, with the load, action and result lines
// of the source file that belong to it, its supports and the restraints the
// frame names.
#include <QString>

#include "VeskCompFrameLoad.h"
#include "VeskCompMemberTypes.h"
#include "VeskFieldTable.h"
#include "VeskNode.h"

class VeskCompSystemDataClass;

// Each row gives type, name, default, XML name and save rule. The constructor's reset and the XML
// methods work from this one list, and SaveIt writes the record built from it, so adding or moving
// a row also changes the snapshot.
#define VESK_FIELDS_VeskCompFrameNode(X)                                     \
  X(std::int32_t, RefCount, 0, "", Never)                                    \
  X(bool, HasSupport, false, "HasSupport", IfChanged)                        \
  X(bool, IsDesigned, false, "IsDesigned", IfChanged)                        \
  X(MemberSupportTypeSet, SupportTypeX, mst_Spring, "SupportTypeX", IfChanged) \
  X(MemberSupportTypeSet, SupportTypeY, mst_Spring, "SupportTypeY", IfChanged) \
  X(str20, RestraintList, str20(), "", Never)
VESK_RECORD(VeskCompFrameNodeSaveDataType, VESK_FIELDS_VeskCompFrameNode)

class VeskCompFrameNodeClass : public VeskNodeClass, public VeskCompFrameLoadOwner {
  VESK_CLASS(VeskCompFrameNodeClass)
 public:
  explicit VeskCompFrameNodeClass(VeskObjectClass* parent);


  bool hasSupport() const { return frameNodeData.HasSupport; }
  // Like the other setters here, this is a plain assignment: it does not mark the node as modified
  // or ask for a redraw or recalculation. A caller that needs this must do it itself.
  void setHasSupport(bool value) { frameNodeData.HasSupport = value; }
  bool isDesigned() const { return frameNodeData.IsDesigned; }
  void setIsDesigned(bool value) { frameNodeData.IsDesigned = value; }
  // A plain stored number; no code in this class raises, lowers or tests it.
  std::int32_t refCount() const { return frameNodeData.RefCount; }
  void setRefCount(std::int32_t value) { frameNodeData.RefCount = value; }
  MemberSupportTypeSet supportTypeX() const { return frameNodeData.SupportTypeX; }
  void setSupportTypeX(MemberSupportTypeSet value) { frameNodeData.SupportTypeX = value; }
  MemberSupportTypeSet supportTypeY() const { return frameNodeData.SupportTypeY; }
  void setSupportTypeY(MemberSupportTypeSet value) { frameNodeData.SupportTypeY = value; }
  QString restraintList() const { return frameNodeData.RestraintList.ToString(); }
  // Cut to 20 characters.
  void setRestraintList(const QString& value) { frameNodeData.RestraintList.Assign(value); }

  // ---- display by the beam/column settings ----
  TColor GetNodeColor(const TVeskDrawSettings& settings) const override;
  TColor GetLabelColor(const TVeskDrawSettings& settings) const override;
  int GetLabelFontSize(const TVeskDrawSettings& settings) const override;
  QFont GetLabelFont(const TVeskDrawSettings& settings) const override;
  bool GetShowNode(const TVeskDrawSettings& settings) const override;
  bool GetShowLabel(const TVeskDrawSettings& settings) const override;

  // Clears the loads along with the lists of the base class, so no load outlives a reset of the
  // node.
  void CreateLists() override {
    VeskNodeClass::CreateLists();
    p_Loads.ClearAllLoads();
  }
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskCompFrameNodeSaveDataType frameNodeData;

 private:
  // Returns a reference to the model's settings or to a shared default set. Look it up anew for
  // each use, because the answer depends on the node's current ancestors.
  const VeskCompSystemDataClass& compSettings() const;
};
