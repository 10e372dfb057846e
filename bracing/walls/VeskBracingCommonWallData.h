#pragma once
// One leaf of a wall, outer or inner: drawn as a solid face with holes for
// its openings or as a wire frame of lines. Its faces are built from the
// wall's geometry; only the solid flag and the lines are kept here.
#include "VeskBracingConstants.h"
#include "VeskCoordinateSystem.h"
#include "VeskObjectList.h"
#include "VeskSelectableObject.h"

class VeskBracingWallSolidLineClass : public VeskSolidLineClass {
  VESK_CLASS(VeskBracingWallSolidLineClass)
 public:
  using VeskSolidLineClass::VeskSolidLineClass;
  // Named for picking, then built as a solid line.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
};
class VeskBracingOutWallSolidLineClass : public VeskBracingWallSolidLineClass {
  VESK_CLASS(VeskBracingOutWallSolidLineClass)
 public:
  using VeskBracingWallSolidLineClass::VeskBracingWallSolidLineClass;
};
class VeskBracingInWallSolidLineClass : public VeskBracingWallSolidLineClass {
  VESK_CLASS(VeskBracingInWallSolidLineClass)
 public:
  using VeskBracingWallSolidLineClass::VeskBracingWallSolidLineClass;
};

class VeskBracingSystemDataClass;
class VeskBracingWallDataClass;
class VeskSystemDataClass;

#pragma pack(push, 4)
struct VeskBracingCommonWallDataSaveDataType {
  std::int32_t recordSize = 0;
  bool ShowSolidWall = false;
};
#pragma pack(pop)

class VeskBracingCommonWallDataClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBracingCommonWallDataClass)
 public:
  using VeskSelectableObjectClass::VeskSelectableObjectClass;

  bool showSolidWall() const { return leafData.ShowSolidWall; }
  // A new value redraws the leaf.
  void setShowSolidWall(bool value);
  int numberOfSolidLines() const { return p_Lines.count(); }
  VeskBracingWallSolidLineClass* GetSolidLine(int i) const { return p_Lines.GetItem(i); }
  // A line of the leaf's kind.
  VeskBracingWallSolidLineClass* CreateAndAddSolidLine();
  void ClearSolidLines() { p_Lines.Clear(); }

  // ---- faces (views/) ----
  // The wall it belongs to; none outside one.
  VeskBracingWallDataClass* wall() const;
  // The face whose heights the leaf takes: the outer leaf's front, the
  // inner leaf's back.
  virtual WallPlaneTypeSet leafFace() const { return wpt_FrontOut; }
  // Solid: the outline with a hole for each opening; else the wire frame.
  bool UpdateDrawingPoints() override;
  // Solid leaves only: the outline extruded through the leaf (metres).
  bool UpdateFacePoints() override;
  // The selection colour while the wall is selected, else the definition's
  // leaf colour (unless both its leaves are black, none chosen), else the
  // settings' fill colour of the leaf.
  TColor LeafColor(const TVeskDrawSettings& settings, const VeskBracingSystemDataClass* bracing) const;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  // Solid or wire frame by the settings, then the wall's panels.
  void BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData);
  using VeskSelectableObjectClass::BuildOpenGL;
  void ClearSelected() override;
  void SetSelectedState(bool state) override;
  void ResetOpenGL() override;

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskBracingCommonWallDataSaveDataType leafData;

 protected:
  virtual std::unique_ptr<VeskBracingWallSolidLineClass> MakeSolidLine();
  // mm through the leaf.
  double LeafThickness() const;

 private:
  void BuildWireFrame(const QList<TPoint3D>& front, double thickness);
  VeskOwningList<VeskBracingWallSolidLineClass> p_Lines;
  // The bracing settings while a 3D build with them runs.
  const VeskBracingSystemDataClass* p_BuildSettings = nullptr;
};

class VeskBracingOutWallDataClass : public VeskBracingCommonWallDataClass {
  VESK_CLASS(VeskBracingOutWallDataClass)
 public:
  using VeskBracingCommonWallDataClass::VeskBracingCommonWallDataClass;

 protected:
  std::unique_ptr<VeskBracingWallSolidLineClass> MakeSolidLine() override;
};

class VeskBracingInWallDataClass : public VeskBracingCommonWallDataClass {
  VESK_CLASS(VeskBracingInWallDataClass)
 public:
  using VeskBracingCommonWallDataClass::VeskBracingCommonWallDataClass;
  WallPlaneTypeSet leafFace() const override { return wpt_BackOut; }
  // Behind the outer leaf and the gap.
  void ApplyOpenGLTranslation(IVeskOpenGL& gl) override;

 protected:
  std::unique_ptr<VeskBracingWallSolidLineClass> MakeSolidLine() override;
};
