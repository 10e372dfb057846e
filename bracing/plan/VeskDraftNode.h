#pragma once
// A node of the framing plan: a point where spans, lines and walls meet,
// with the restraint a beam/column member gets where it rests on it.
#include "VeskCompMemberTypes.h"
#include "VeskFieldTable.h"
#include "VeskNode.h"

class VeskBracingSystemDataClass;
class VeskSystemDataClass;

#define VESK_FIELDS_VeskDraftNode(X)                                 \
  X(std::int32_t, RefCount, 0, "", Never)                            \
  X(bool, IsDesigned, false, "", Never)                              \
  X(bool, ToIgnore, false, "", Never)                                \
  X(MemberSupportTypeSet, SupportType, mst_Pin, "SupportType", IfChanged)
VESK_RECORD(VeskDraftNodeSaveDataType, VESK_FIELDS_VeskDraftNode)

class VeskDraftNodeClass : public VeskNodeClass {
  VESK_CLASS(VeskDraftNodeClass)
 public:
  using VeskNodeClass::VeskNodeClass;

  std::int32_t refCount() const { return draftNodeData.RefCount; }
  void setRefCount(std::int32_t value) { draftNodeData.RefCount = value; }
  bool isDesigned() const { return draftNodeData.IsDesigned; }
  void setIsDesigned(bool value) { draftNodeData.IsDesigned = value; }
  bool toIgnore() const { return draftNodeData.ToIgnore; }
  void setToIgnore(bool value) { draftNodeData.ToIgnore = value; }
  MemberSupportTypeSet supportType() const { return draftNodeData.SupportType; }
  // A new value marks the node modified, to redraw and to calculate.
  void setSupportType(MemberSupportTypeSet value);
  // Supported unless free.
  bool IsSupported() const override { return supportType() != mst_Free; }
  void PasteSupportPropertiesTo(VeskDraftNodeClass* target) const;
  // A wall span's node follows its wall and is not moved by hand.
  bool canMove() const;

  int GetClickListIndex() const override { return 29; }
  // An outline's first node red, its last blue; otherwise the selection
  // colour when selected, else the node colour of the bracing settings
  // (their default without them).
  TColor NodeColor(const TVeskDrawSettings& settings, const VeskBracingSystemDataClass* bracing) const;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass*) const override {
    return NodeColor(settings, p_BuildSettings);
  }
  TColor GetNodeColor(const TVeskDrawSettings& settings) const override {
    return NodeColor(settings, p_BuildSettings);
  }
  // In 3D by the bracing settings' switches for nodes and their numbers,
  // and their node colour; without them shown, in the default colour.
  bool GetShowNode(const TVeskDrawSettings&) const override;
  bool GetShowLabel(const TVeskDrawSettings&) const override;
  void BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData);
  using VeskNodeClass::BuildOpenGL;
  // Shown when selected or when the plane shows nodes (only wall nodes when
  // it shows those only): an open circle for a supported node, a dot for a
  // free one, a bar under a fixed one, and the number as a clickable label.
  // A floor shown above or below the current one draws filled in its
  // colour and cannot be clicked.
  void DrawOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane) override;
  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane);

  static constexpr int kLabelClickList = 50;
  // r and d of the marker: screen pixels, or sizes of the CAD font.
  static void MarkerSizes(TVeskPaintBox& pb, const TVeskDrawSettings& settings, bool toCAD, double& r, double& d);
  // Drawing into CAD data writes in the settings' CAD font.
  static void UseCADFont(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, const VeskCADDataClass* cadData);
  // A floor shown below or above in its colour, else the selection colour
  // when selected, else black; none for the settings' defaults.
  static TColor MarkerPenColor(const TVeskDrawSettings& settings, const VeskBracingSystemDataClass* bracing,
                               bool selected);
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskDraftNodeSaveDataType draftNodeData;

 private:
  // The bracing settings while a 3D build with them runs.
  const VeskBracingSystemDataClass* p_BuildSettings = nullptr;

 protected:
  // The drawing with the bracing settings, none for their defaults.
  virtual void DrawNodeOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                               const VeskBracingSystemDataClass* bracing, VeskCADDataClass* cadData,
                               VeskCoordinateSystemClass& plane);
  // The plane's switch when it has one, else the settings'.
  static bool ShowsNodes(const TVeskDrawSettings& settings, VeskCoordinateSystemClass& plane);
};

// The kind of item that made the node.
class VeskDraftSpanNodeClass : public VeskDraftNodeClass {
  VESK_CLASS(VeskDraftSpanNodeClass)
 public:
  using VeskDraftNodeClass::VeskDraftNodeClass;
};
class VeskConstructionSpanNodeClass : public VeskDraftNodeClass {
  VESK_CLASS(VeskConstructionSpanNodeClass)
 public:
  using VeskDraftNodeClass::VeskDraftNodeClass;
};
class VeskPipeNodeClass : public VeskDraftNodeClass {
  VESK_CLASS(VeskPipeNodeClass)
 public:
  using VeskDraftNodeClass::VeskDraftNodeClass;
};

using VeskDraftNodeListClass = VeskOwningList<VeskDraftNodeClass>;
