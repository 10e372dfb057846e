#pragma once
// The drawable cross-section every section shape derives from: steel and
// concrete sizes, manufactured timber codes and the material an element
// chose. A shape fills the inherited face list in UpdateDrawingPoints with
// its outline in millimetres in the section plane (x across the width, y up
// the depth, the bottom on y = 0); this class draws those faces on a paint
// box, scaled into a rectangle of any canvas or a CAD block, and as a prism
// in the 3D view, and hands copies of them, whole or cut at a depth, to the
// members that draw the section.
#include <cstdint>
#include <memory>

#include "VeskCoordinateSystem.h"
#include "VeskMaterialNode.h"
#include "VeskSelectableObject.h"

class TVeskCanvas;

#pragma pack(push, 4)
struct VeskCommonMaterialDataSaveDataType {
  std::int32_t recordSize = 0;
  bool Import = false;        // copied with its material into an import target
  double MemberRotation = 0;  // carried in snapshots only
  bool DrawSingle = false;    // read by the element data that draw the section
  bool DrawNodes = false;     // DrawTo also draws the section nodes
  bool UseUserLength = false;
  double UserLength = 0;  // length of the 3D prism when UseUserLength, mm
};
#pragma pack(pop)

class VeskCommonMaterialDataClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskCommonMaterialDataClass)
 public:
  explicit VeskCommonMaterialDataClass(VeskObjectClass* parent);
  ~VeskCommonMaterialDataClass() override;

  // ---- the vocabulary every shape answers ----
  virtual TPoint3D GetoffsetPoint() const { return TPoint3D{}; }
  virtual double GetactualDepth() const { return 0; }
  virtual double GetactualWidth() const { return 0; }
  virtual double GetrotationAngle() const { return 0; }
  // The extent of all faces each turned by rotationAngle about the origin;
  // the empty rectangle (Left 100000, Top -100000, ...) without faces.
  virtual TVeskRectF GetboundingRectR() const;
  virtual void SetdrawNodes(bool value) { materialData.DrawNodes = value; }
  // Called last by DrawCrossSection with its scale and rectangle.
  virtual void DrawShapeToCanvas(TVeskCanvas& /*outCanvas*/, const TVeskRect& /*outRect*/,
                                 VeskCADDataClass* /*CADData*/, double /*rotation*/, double /*scale*/,
                                 const TVeskRectF& /*rect*/) {}
  virtual void UpdateFaceListForRoots(VeskFaceListClass& /*fl*/) {}
  virtual void UpdateFaceListForJoint(VeskFaceListClass& /*fl*/) {}
  virtual void UpdateFaceListForHaunch(VeskFaceListClass& /*fl*/) {}
  virtual void DrawCrossSectionToCAD(TVeskCanvas& /*outCanvas*/, VeskCADDataClass* /*CADData*/) {}

  TPoint3D offsetPoint() const { return GetoffsetPoint(); }
  double actualDepth() const { return GetactualDepth(); }
  double actualWidth() const { return GetactualWidth(); }
  double rotationAngle() const { return GetrotationAngle(); }
  TVeskRectF boundingRectR() const { return GetboundingRectR(); }

  // ---- faces and nodes ----
  // Brings the faces up to date when they are flagged out of date.
  void RefreshData();
  VeskFaceClass* GetFace(int i) const {  // 1-based, none outside the list
    return i >= 1 && i <= faceList().count() ? faceList().GetItem(i) : nullptr;
  }
  int numberOfFaces() const { return faceList().count(); }
  VeskMaterialNodeClass* CreateAndAddNode(const TPoint3D& pt);
  void ClearNodeList() { p_NodeList.Clear(); }
  // Sets selected of every node.
  void SetNodeState(bool state);
  VeskMaterialNodeClass* GetNode(int i) const {  // 1-based, none outside the list
    return i >= 1 && i <= p_NodeList.count() ? p_NodeList.GetItem(i) : nullptr;
  }
  int numberOfNodes() const { return p_NodeList.count(); }
  // Made on first use: a library holds thousands of sizes, few ever drawn.
  VeskCoordinateSystemClass* coordinateSystem() const;

  // Twice the larger side of boundingRectR: the default prism length.
  double UnitLength() const;
  // The same from the faces as they are, without rebuilding them.
  double GetViewExtent() const;
  // Copies (no parent) of every face.
  void UpdateFaceList(VeskFaceListClass& fl);
  // Copies of the 2D faces; of the 2D-and-3D faces when there is none.
  void CopyFaceList(VeskFaceListClass& fl);
  // The outline kept when cutDepth is taken off the top or the bottom; holes
  // the cut opens become part of the outline.
  void UpdateFaceListWithCut(VeskFaceListClass& fl, double cutDepth, bool fromTop);
  // Centres an unzoomed paint box on the section.
  void SetPaintBox(TVeskPaintBox& pb);
  // The section scaled to fit outRect (canvas pixels), or into a new CAD
  // block inserted into the main block. A section without extent draws
  // nothing.
  void DrawCrossSection(TVeskCanvas& outCanvas, const TVeskRect& outRect, double rotation, bool drawHorizontalAxis,
                        VeskCADDataClass* CADData);
  // Extent of the drawn faces turned by -rotation about the centre of
  // boundingRect.
  void GetRotatedBoundingRect(TVeskRectF& rect, double rotation) const;
  void DrawSectionAxis(TVeskCanvas& canvas, const TVeskRect& rect, double rotation);

  // ---- overrides ----
  void SetToRedraw() override;
  TVeskVolumeF boundingVolume() const override;
  // The prism of the 3D faces along +x.
  bool UpdateFacePoints() override;
  void ApplyOpenGLRotation(IVeskOpenGL& gl) override;
  void ResetOpenGL() override;
  void Draw(TVeskPaintBox& pb, TVeskCanvas& outCanvas, VeskObjectClass* selectedObject,
            const TVeskDrawSettings& settings, const TPoint& offsetPoint) override;
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  // ---- record ----
  bool import() const { return materialData.Import; }
  void setImport(bool value) { materialData.Import = value; }
  bool drawSingle() const { return materialData.DrawSingle; }
  void setDrawSingle(bool value) { materialData.DrawSingle = value; }
  bool drawNodes() const { return materialData.DrawNodes; }
  bool useUserLength() const { return materialData.UseUserLength; }
  void setUseUserLength(bool value) { materialData.UseUserLength = value; }
  double userLength() const { return materialData.UserLength; }
  void setUserLength(double value) { materialData.UserLength = value; }

  VeskCommonMaterialDataSaveDataType materialData;

 private:
  // The extent of the faces, each turned by angle about the origin.
  TVeskRectF RotatedExtent(double angle) const;
  void DrawFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
                 const TPoint3D* offset);

  mutable std::unique_ptr<VeskCoordinateSystemClass> p_CoordinateSystem;
  VeskMaterialNodeListClass p_NodeList;
};
