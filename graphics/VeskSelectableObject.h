#pragma once
// The base of every model object that draws itself. Its drawing data is lazy:
// editing sets three update flags, and drawing rebuilds the 2D faces, then
// the 3D faces, then the object's display list, clearing each flag when its
// step succeeds. Subclasses fill the face lists; the base decides when that
// happens and how faces become 3D geometry and colours.
#include <QFont>

#include <cstdint>

#include "VeskFace.h"
#include "VeskGeometryTypes.h"
#include "VeskObject.h"

class IVeskOpenGL;
class TVeskCanvas;
class TVeskPaintBox;
class VeskCADDataClass;
class VeskSystemDataClass;

// The material colours of the settings that faces are drawn in.
struct TVeskMaterialColors {
  TColor TimberColor = 0, CSTTimberColor = 0, LVLTimberColor = 0, GLBTimberColor = 0, MIBTimberColor = 0,
         MIBFlTimberColor = 0, MTBTimberColor = 0, MTBFlTimberColor = 0, MIBCSTTimberColor = 0,
         MCLTimberColor = 0, RTTimberColor = 0, SSTTimberColor = 0, RFSTimberColor = 0, GlueGapColor = 0;
  TColor SteelColor = 0, EASteelColor = 0, UASteelColor = 0, UBSteelColor = 0, UCSteelColor = 0,
         TFBSteelColor = 0, CHSteelColor = 0, CHSSteelColor = 0, RBSteelColor = 0, CFZSSteelColor = 0,
         CFCSSteelColor = 0, RHSSteelColor = 0, SHSSteelColor = 0, ITSteelColor = 0, MSFSteelColor = 0,
         LSBSteelColor = 0, SPSteelColor = 0, THSteelColor = 0;
  TColor ConcreteColor = 0, EAConcreteColor = 0, UBConcreteColor = 0, CHConcreteColor = 0,
         CHSConcreteColor = 0, RHSConcreteColor = 0, SHSConcreteColor = 0, ITConcreteColor = 0,
         UAConcreteColor = 0, SPConcreteColor = 0, MSFConcreteColor = 0, TFBConcreteColor = 0,
         UDOConcreteColor = 0;
};

// What drawing reads of the user's settings.
struct TVeskDrawSettings {
  bool DrawSolid = true;           // 3D faces filled and culled, else outlines
  bool DrawTransparent = false;    // concrete is seen through to its bars
  double TransparencyIndex = 0.5;  // alpha of objects drawn transparent
  TColor SelectedColor = 33023;    // selected objects and labels
  double PixelsPerInch = 1.0;      // scale of pixel sizes: device resolution over 96
  double NodeSize = 6.0;           // 3D node symbol, points
  double LabelSize = 8.0;          // 3D labels, points
  QFont SystemFont;                // 3D labels
  bool ShowCoordinateSystem = false;  // section views draw their axes
  bool ShowNode = true;               // outline editors mark every node
  bool ShowNodeNumber = true;         // and write its number
  bool DrawSelected = true;           // the selected object is drawn in SelectedColor
  bool PrintToPrinter = false;        // drawing for a printed page: no selection colour
  bool PrintColor = false;            // printed pages keep the material colours, else black
  bool PrintToPDF = false;            // drawing for a PDF page
  TVeskMaterialColors Materials;
  // The settings these were read from, for an object whose drawing reads
  // more of them (a wall's leaves and spans); none for the defaults.
  const VeskSystemDataClass* Source = nullptr;
};

// What drawing reads of the settings record; defaults alone without one.
TVeskDrawSettings VeskDrawSettingsFrom(const VeskSystemDataClass* systemData);

// Whether a selected object is drawn as selected: on the screen, never on
// paper or in a file drawn from it, which switch DrawSelected off.
inline bool DrawnSelected(const TVeskDrawSettings& settings, bool selected) { return selected && settings.DrawSelected; }

// The pen colour of a drawn face: a printed page takes the face colour only
// when printing in colour, else black; the screen marks the selected object.
TColor DrawPenColor(const TVeskDrawSettings& settings, bool selected, TColor faceColor);

#pragma pack(push, 4)
struct VeskSelectableObjectSaveDataType {
  std::int32_t recordSize = 0;
  bool UpdateDrawingPoints = true;
  bool UpdateFacePoints = true;
  bool UpdateGLDisplayList = true;
  bool DrawTransparent = false;
  bool DrawTexture = false;
  double VerticalOffset = 0;
  double HorizontalOffset = 0;
  bool LabelSelected = false;
  std::int32_t LabelHorizontalOffset = 0;
  std::int32_t LabelVerticalOffset = 0;
  TPoint3D ClickPoint;
};
#pragma pack(pop)

class VeskSelectableObjectClass : public VeskObjectClass {
  VESK_CLASS(VeskSelectableObjectClass)
 public:
  explicit VeskSelectableObjectClass(VeskObjectClass* parent);
  ~VeskSelectableObjectClass() override;

  // ---- drawing data ----
  // Compiles the 3D faces into the object's display list; true when the 3D
  // faces were up to date.
  virtual bool MakeOpenGLList(IVeskOpenGL& gl, const TVeskDrawSettings& settings);
  // Rebuild the 2D drawing faces (millimetres) and the 3D faces (metres).
  // The base empties the list and reports done; a subclass returns false
  // while it cannot build them yet.
  virtual bool UpdateDrawingPoints();
  virtual bool UpdateFacePoints();
  // Runs the two updates as their flags ask, the 3D faces only after the 2D.
  virtual void RecalculateDrawingData();
  virtual VeskFaceClass* CreateAndAddFace();
  // The colours and appearance changed: compile the list again.
  virtual void ResetOpenGL() { objectData.UpdateGLDisplayList = true; }
  void SetToRedraw() override;

  // ---- drawing ----
  // The click list of a paint box that the object's shapes go to; -1 none.
  virtual int GetClickListIndex() const { return -1; }
  virtual TColor GetDrawColor(const TVeskDrawSettings& settings) const;
  virtual TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const;
  virtual void ApplyOpenGLRotation(IVeskOpenGL& /*gl*/) {}
  virtual void ApplyOpenGLTranslation(IVeskOpenGL& /*gl*/) {}
  // Subclasses draw on the canvas shifted by offsetPoint.
  virtual void Draw(TVeskPaintBox& pb, TVeskCanvas& outCanvas, VeskObjectClass* selectedObject,
                    const TVeskDrawSettings& settings, const TPoint& offsetPoint);
  // Subclasses draw on the paint box and, with CAD data, add the same lines to it.
  virtual void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
                      VeskCADDataClass* cadData);
  // Puts the object into a 3D view from inside its model-building event.
  virtual void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings);
  // The name of the object's display list, unique among living objects.
  std::uint32_t displayListName() const { return p_DisplayListName; }

  // ---- labels ----
  virtual int GetLabelType() const { return 0; }
  virtual std::int32_t labelNumber() const;
  virtual void SetLabelSelectedState(bool state) { objectData.LabelSelected = state; }
  // Appends a circular hole to a face outline, joined by a slit of Dummy points.
  void CutHoleIntoFaceOutline(VeskFaceClass& face, double outlineX, double outlineY, double centreX,
                              double centreY, double startAngle, double endAngle, double radius);

  // ---- extent ----
  // The union of the 2D faces' extents (after rebuilding them when asked).
  TVeskRectF boundingRect() const override;
  TVeskVolumeF boundingVolume() const override;
  virtual TVeskRectF GetBoundingRectOnPlane(VeskObjectClass* plane) const;

  // ---- persistence ----
  void CreateLists() override;
  void ClearLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // ---- properties ----
  VeskFaceListClass& faceList() { return p_FaceList; }
  const VeskFaceListClass& faceList() const { return p_FaceList; }
  VeskFaceListClass& allFacesList() { return p_AllFacesList; }
  const VeskFaceListClass& allFacesList() const { return p_AllFacesList; }
  bool updateDrawingPoints() const { return objectData.UpdateDrawingPoints; }
  void setUpdateDrawingPoints(bool value) { objectData.UpdateDrawingPoints = value; }
  bool updateFacePoints() const { return objectData.UpdateFacePoints; }
  void setUpdateFacePoints(bool value) { objectData.UpdateFacePoints = value; }
  bool updateGLDisplayList() const { return objectData.UpdateGLDisplayList; }
  void setUpdateGLDisplayList(bool value) { objectData.UpdateGLDisplayList = value; }
  bool drawTransparent() const { return objectData.DrawTransparent; }
  virtual void setDrawTransparent(bool value) { objectData.DrawTransparent = value; }
  bool drawTexture() const { return objectData.DrawTexture; }
  void setDrawTexture(bool value) { objectData.DrawTexture = value; }
  double verticalOffset() const { return objectData.VerticalOffset; }
  void setVerticalOffset(double value) { objectData.VerticalOffset = value; }
  double horizontalOffset() const { return objectData.HorizontalOffset; }
  void setHorizontalOffset(double value) { objectData.HorizontalOffset = value; }
  bool labelSelected() const { return objectData.LabelSelected; }
  void setLabelSelected(bool value) { objectData.LabelSelected = value; }
  std::int32_t labelHorizontalOffset() const { return objectData.LabelHorizontalOffset; }
  void setLabelHorizontalOffset(std::int32_t value);
  std::int32_t labelVerticalOffset() const { return objectData.LabelVerticalOffset; }
  void setLabelVerticalOffset(std::int32_t value);
  TPoint3D clickPoint() const { return objectData.ClickPoint; }
  void setClickPoint(const TPoint3D& value) { objectData.ClickPoint = value; }

  VeskSelectableObjectSaveDataType objectData;

 private:
  void UpdateDrawingPointsStep();
  void SetFaceGLColor(IVeskOpenGL& gl, const TVeskDrawSettings& settings, const VeskFaceClass* face) const;

  // Held in place: libraries create thousands of these objects while loading.
  VeskFaceListClass p_FaceList;
  VeskFaceListClass p_AllFacesList;
  std::uint32_t p_DisplayListName;
};

// Decoding of a clicked label number n = kind x 100000 + owner x 1000 + own.
std::int32_t LabelNumberKind(std::int32_t n);
std::int32_t LabelNumberThousands(std::int32_t n);
std::int32_t LabelNumberUnits(std::int32_t n);
