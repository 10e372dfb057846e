/*
 * Keeps an object's 2D faces, 3D faces and OpenGL display list current on demand, and picks the
 * colours they are drawn in. SetToRedraw raises three flags; Draw and DrawTo rebuild the faces
 * that are due, and BuildOpenGL then compiles the list as well. A step that reports failure keeps
 * its flag and is tried again at the next call. Asking for the extent can run the 2D step too, so
 * even a const query may change the face list. Snapshots hold the record but no faces.
 */
#include "VeskSelectableObject.h"

#include "VeskOpenGLAids.h"

#include <atomic>

#include "VeskFont.h"
#include "VeskMaterialSystemData.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskSelectableObjectClass, VeskObjectClass)

namespace {

// Names come from a process-wide counter and not from OpenGL, so an object can be constructed
// where no context is current. Counting starts at 1 because OpenGL does not accept 0 as a list
// name. The atomic keeps two threads from getting the same name.
std::uint32_t NextDisplayListName() {
  static std::atomic<std::uint32_t> next{1};
  return next++;
}

// Widens r by other; an empty other (Left > Right or Bottom > Top) is ignored.
void UnionWith(TVeskRectF& r, const TVeskRectF& other) {
  if (other.Left > other.Right || other.Bottom > other.Top) return;
  r.Left = std::min(r.Left, other.Left);
  r.Right = std::max(r.Right, other.Right);
  r.Top = std::max(r.Top, other.Top);
  r.Bottom = std::min(r.Bottom, other.Bottom);
}

}  // namespace

VeskSelectableObjectClass::VeskSelectableObjectClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_DisplayListName(NextDisplayListName()) {
  // The record's padding too: an object and its copy give the same snapshot
  // bytes, whatever the heap held before.
  ResetRecordBytes(objectData, [](VeskSelectableObjectSaveDataType& r) {
    r.UpdateDrawingPoints = true;
    r.UpdateFacePoints = true;
    r.UpdateGLDisplayList = true;
  });
}

VeskSelectableObjectClass::~VeskSelectableObjectClass() = default;

// ---------------------------------------------------------------------------
// Lists and persistence

void VeskSelectableObjectClass::CreateLists() {
  VeskObjectClass::CreateLists();
  objectData.UpdateDrawingPoints = true;
  objectData.UpdateFacePoints = true;
  objectData.UpdateGLDisplayList = true;
  p_FaceList.Clear();
  p_AllFacesList.Clear();
}

void VeskSelectableObjectClass::ClearLists() {
  VeskObjectClass::ClearLists();
  p_FaceList.Clear();
  p_AllFacesList.Clear();
}

void VeskSelectableObjectClass::SaveIt(VeskMemoryStream& stream) {
  // The base part goes first; RestoreIt reads in the same order, and the stream would be misread
  // if one of them changed alone.
  VeskObjectClass::SaveIt(stream);
  // The faces are not in the snapshot, so it says they are to be built
  // whether or not this object has drawn them: an object put back from it
  // takes the same bytes again, drawn or not.
  VeskSelectableObjectSaveDataType record = objectData;
  record.UpdateDrawingPoints = true;
  record.UpdateFacePoints = true;
  record.UpdateGLDisplayList = true;
  WriteSaveRecord(stream, record);
}

void VeskSelectableObjectClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Overwrites the whole record, flags included, so it has to come before the flags are set below.
  ReadSaveRecord(stream, objectData, "VeskSelectableObjectClass");
  // The faces are not in the snapshot: a restored object rebuilds them.
  objectData.UpdateDrawingPoints = true;
  objectData.UpdateFacePoints = true;
  objectData.UpdateGLDisplayList = true;
}

void VeskSelectableObjectClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // A zero offset is left out of the file. A new object already holds 0, so reading the file back
  // gives the same value.
  attributes.AddIntegerIfNot(QStringLiteral("LabelHorizontalOffset"), objectData.LabelHorizontalOffset, 0);
  attributes.AddIntegerIfNot(QStringLiteral("LabelVerticalOffset"), objectData.LabelVerticalOffset, 0);
}

void VeskSelectableObjectClass::RestoreAttribute(const QString& name, const QString& value) {
  // The fields are written directly and not through the setters, so reading an offset does not
  // call SetModified. Other names go up to the base class.
  if (VeskSameText(name, u"LabelHorizontalOffset"))
    objectData.LabelHorizontalOffset = XMLTextToInteger(value);
  else if (VeskSameText(name, u"LabelVerticalOffset"))
    objectData.LabelVerticalOffset = XMLTextToInteger(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskSelectableObjectClass::setLabelHorizontalOffset(std::int32_t value) {
  if (value == objectData.LabelHorizontalOffset) return;
  objectData.LabelHorizontalOffset = value;
  SetModified();
}

void VeskSelectableObjectClass::setLabelVerticalOffset(std::int32_t value) {
  if (value == objectData.LabelVerticalOffset) return;
  objectData.LabelVerticalOffset = value;
  SetModified();
}

// ---------------------------------------------------------------------------
// Drawing data

void VeskSelectableObjectClass::SetToRedraw() {
  if (!modifySelf()) return;
  objectData.UpdateDrawingPoints = true;
  objectData.UpdateFacePoints = true;
  objectData.UpdateGLDisplayList = true;
  VeskObjectClass::SetToRedraw();
}

// An override runs while its flag is still up, because the flag is cleared after the return. It
// must not call boundingRect, boundingVolume or RecalculateDrawingData on the same object: they
// would start this method again without end.
bool VeskSelectableObjectClass::UpdateDrawingPoints() {
  p_FaceList.Clear();
  return true;
}

// By the time RecalculateDrawingData gets here the 2D flag is down, so an override may call
// boundingRect, but not RecalculateDrawingData, which would start this method again.
bool VeskSelectableObjectClass::UpdateFacePoints() {
  p_AllFacesList.Clear();
  return true;
}

void VeskSelectableObjectClass::UpdateDrawingPointsStep() {
  // The result is inverted into the flag: true clears it, false leaves it up so that the next
  // query or draw tries again.
  if (objectData.UpdateDrawingPoints) objectData.UpdateDrawingPoints = !UpdateDrawingPoints();
}

void VeskSelectableObjectClass::RecalculateDrawingData() {
  UpdateDrawingPointsStep();
  // The 3D faces may be made from the 2D ones, so they wait while those could not be built.
  if (!objectData.UpdateDrawingPoints && objectData.UpdateFacePoints)
    objectData.UpdateFacePoints = !UpdateFacePoints();
}

VeskFaceClass* VeskSelectableObjectClass::CreateAndAddFace() {
  // The 2D list owns the face; the returned pointer is dead once UpdateDrawingPoints clears the
  // list.
  return p_FaceList.Add(std::make_unique<VeskFaceClass>(this));
}

TVeskRectF VeskSelectableObjectClass::boundingRect() const {
  TVeskRectF r = VeskObjectClass::boundingRect();
  // The extent is read from faces that are built on demand.
  const_cast<VeskSelectableObjectClass*>(this)->UpdateDrawingPointsStep();
  // With no faces r stays what the base class gave, so a caller has to be ready for an empty,
  // inverted rectangle.
  for (const auto& face : p_FaceList) UnionWith(r, face->boundingRect());
  return r;
}

TVeskVolumeF VeskSelectableObjectClass::boundingVolume() const {
  const_cast<VeskSelectableObjectClass*>(this)->UpdateDrawingPointsStep();
  return VeskObjectClass::boundingVolume();
}

TVeskRectF VeskSelectableObjectClass::GetBoundingRectOnPlane(VeskObjectClass*) const {
  return InitBoundingRect();
}

// Packs the label type above the object number: type 3 and number 2005 give 302005, which the
// LabelNumber functions below split into 3, 2 and 5. The number has to stay below 100000, or it
// runs over into the type.
std::int32_t VeskSelectableObjectClass::labelNumber() const { return number() + GetLabelType() * 100000; }

TColor VeskSelectableObjectClass::GetDrawColor(const TVeskDrawSettings&) const { return color(); }

TColor VeskSelectableObjectClass::GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const {
  if (!face) return color();
  const TVeskMaterialColors& m = settings.Materials;
  switch (face->faceMaterialType()) {
    case fmt_EA: return m.EASteelColor;
    case fmt_UB:
    case fmt_UBWeb: return m.UBSteelColor;
    case fmt_UC:
    case fmt_UCWeb: return m.UCSteelColor;
    case fmt_CH:
    case fmt_CHWeb: return m.CHSteelColor;
    case fmt_CHS: return m.CHSSteelColor;
    case fmt_RB: return m.RBSteelColor;
    case fmt_CFZS: return m.CFZSSteelColor;
    case fmt_CFCS: return m.CFCSSteelColor;
    case fmt_RHS: return m.RHSSteelColor;
    case fmt_SHS: return m.SHSSteelColor;
    case fmt_IT: return m.ITSteelColor;
    case fmt_UA: return m.UASteelColor;
    case fmt_SP: return m.SPSteelColor;
    case fmt_MSF:
    case fmt_MSFWeb: return m.MSFSteelColor;
    case fmt_TFB: return m.TFBSteelColor;
    case fmt_LSB: return m.LSBSteelColor;
    case fmt_TH: return m.THSteelColor;
    case fmt_NotDefSteel: return m.SteelColor;
    case fmt_CST:
    case fmt_CSTF1: return m.CSTTimberColor;
    case fmt_GLB:
    case fmt_GLBF1: return m.GLBTimberColor;
    case fmt_LVL:
    case fmt_LVLF1: return m.LVLTimberColor;
    case fmt_MIB: return m.MIBTimberColor;
    case fmt_MIBFl: return m.MIBFlTimberColor;
    case fmt_MTB: return m.MTBTimberColor;
    case fmt_MTBFl: return m.MTBFlTimberColor;
    case fmt_MIBCST: return m.MIBCSTTimberColor;
    case fmt_MCL: return m.MCLTimberColor;
    case fmt_RT: return m.RTTimberColor;
    case fmt_SST:
    case fmt_SSTF1: return m.SSTTimberColor;
    case fmt_NotDefTim: return m.TimberColor;
    case fmt_CEA: return m.EAConcreteColor;
    case fmt_CUB: return m.UBConcreteColor;
    case fmt_CCH: return m.CHConcreteColor;
    case fmt_CCHS: return m.CHSConcreteColor;
    case fmt_CRHS: return m.RHSConcreteColor;
    case fmt_CSHS: return m.SHSConcreteColor;
    case fmt_CIT: return m.ITConcreteColor;
    case fmt_CUA: return m.UAConcreteColor;
    case fmt_CSP: return m.SPConcreteColor;
    case fmt_CMSF: return m.MSFConcreteColor;
    case fmt_CTFB: return m.TFBConcreteColor;
    case fmt_CUDO: return m.UDOConcreteColor;
    case fmt_NotDefConcrete: return m.ConcreteColor;
    case fmt_RFS: return m.RFSTimberColor;
    case fmt_GlueGap: return m.GlueGapColor;
    case fmt_UseFaceColor: return face->color();
    case fmt_NotDef:
    // These kinds have no colour in the settings and fall through to the object's own, as does a
    // value without a case.
    case fmt_RestraintSupport: break;
  }
  return color();
}

void VeskSelectableObjectClass::Draw(TVeskPaintBox&, TVeskCanvas&, VeskObjectClass*, const TVeskDrawSettings&,
                                     const TPoint&) {
  // The base draws nothing itself. An override has to bring the faces up to date like this before
  // it reads them.
  RecalculateDrawingData();
}

void VeskSelectableObjectClass::DrawTo(TVeskPaintBox&, const TVeskDrawSettings&, VeskObjectClass*,
                                       VeskCADDataClass*) {
  RecalculateDrawingData();
}

// ---------------------------------------------------------------------------
// 3D view

void VeskSelectableObjectClass::SetFaceGLColor(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                                               const VeskFaceClass* face) const {
  const TColor c = GetFaceColor(settings, face);
  // The object's own DrawTransparent decides here, not the one in the settings, which supply the
  // alpha.
  if (objectData.DrawTransparent)
    GLColorFromRGBAlpha(gl, c, settings.TransparencyIndex);
  else
    GLColorFromRGB(gl, c);
}

bool VeskSelectableObjectClass::MakeOpenGLList(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  // When the 3D faces are still due, the list is compiled from what there is, but the false result
  // keeps UpdateGLDisplayList up, and the next BuildOpenGL compiles again.
  const bool result = !objectData.UpdateFacePoints;
  if (gl.IsList(p_DisplayListName)) gl.DeleteList(p_DisplayListName);
  gl.NewList(p_DisplayListName);
  // Lets the colour set for a face act as its ambient and diffuse material; lighting would
  // otherwise ignore it.
  gl.Enable(VeskGLCapability::ColorMaterial);
  gl.ColorMaterialFrontAmbientAndDiffuse();
  gl.Enable(VeskGLCapability::PointSmooth);
  gl.Enable(VeskGLCapability::LineSmooth);
  gl.Enable(VeskGLCapability::DepthTest);
  // Culling and the polygon mode are the view's solid or outline choice, set
  // before the list is called; setting them here would override it.
  const bool texture = objectData.DrawTexture;
  const bool transparent = objectData.DrawTransparent;
  if (transparent) {
    gl.Disable(VeskGLCapability::Lighting);
    gl.Enable(VeskGLCapability::Blend);
    gl.BlendSourceAlpha();
  }
  if (!p_AllFacesList.isEmpty()) {
    gl.PushMatrix();
    // OpenGL applies the matrix set last to the vertices first: a face is rotated about its own
    // origin and then moved into place. Swapping the two calls would swing the object around the
    // outer origin.
    ApplyOpenGLTranslation(gl);
    ApplyOpenGLRotation(gl);
    for (const auto& face : p_AllFacesList) {
      switch (face->faceType()) {
        case fct_LineStrip:
          SetFaceGLColor(gl, settings, face.get());
          gl.PushMatrix();
          gl.Begin(VeskGLPrimitive::LineStrip);
          for (const auto& p : face->points()) gl.Vertex(p->X(), p->Y(), p->Z());
          gl.End();
          gl.PopMatrix();
          break;
        case fct_For3D:
        case fct_For23D: {
          SetFaceGLColor(gl, settings, face.get());
          const TPoint3D n = face->GetNormal();
          gl.Normal(n.X, n.Y, n.Z);
          QList<TPoint3Dd> contour;
          contour.reserve(face->numberOfFacePoints());
          for (const auto& p : face->points()) contour.append(TPoint3Dd{p->X(), p->Y(), p->Z()});
          // OpenGL fills only convex polygons reliably, and an outline can be concave or carry a
          // hole joined by a slit, so the contour is split into simple primitives. The tessellator
          // chooses each primitive and calls back for its start, vertices and end.
          gl.TessellateContour(
              contour, [&gl](VeskGLPrimitive primitive) { gl.Begin(primitive); },
              [&gl, texture](const TPoint3Dd& v) {
                // The texture coordinate has to come before its vertex, because OpenGL attaches
                // the current one when Vertex is called.
                if (texture) gl.TexCoord(v.X, v.Y);
                gl.Vertex(v.X, v.Y, v.Z);
              },
              [&gl] { gl.End(); });
          break;
        }
        case fct_For2D:
        case fct_For2DHole:
        case fct_Hole: break;
      }
    }
    gl.PopMatrix();
  }
  if (transparent) {
    // State changed inside a list outlives the call, so what is drawn next finds blending off and
    // lighting on.
    gl.Disable(VeskGLCapability::Blend);
    gl.Enable(VeskGLCapability::Lighting);
  }
  gl.EndList();
  return result;
}

void VeskSelectableObjectClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  RecalculateDrawingData();
  // An unchanged object skips compiling and calls the list it already has.
  if (objectData.UpdateGLDisplayList) objectData.UpdateGLDisplayList = !MakeOpenGLList(gl, settings);
  gl.setDrawSolid(settings.DrawSolid);
  gl.PushMatrix();
  gl.CallList(p_DisplayListName);
  gl.PopMatrix();
}

// ---------------------------------------------------------------------------
// Labels and holes

void VeskSelectableObjectClass::CutHoleIntoFaceOutline(VeskFaceClass& face, double outlineX, double outlineY,
                                                       double centreX, double centreY, double startAngle,
                                                       double endAngle, double radius) {
  // The path runs from the outline point round the arc, back to the arc's start and to the outline
  // point again. With centre (50, 50), radius 10 and start angle 0 the way back leaves from (60,
  // 50). The dummy mark lets other code, such as the span's 3D build, leave the slit points out.
  face.CreateAndAddFacePoint(MakePoint3D(outlineX, outlineY, 0))->setDummy(true);
  AddArcPointsToFace(face, false, false, centreX, centreY, startAngle, endAngle, radius, true, 10);
  face.CreateAndAddFacePoint(
          MakePoint3D(centreX + radius * CosDeg(startAngle), centreY + radius * SinDeg(startAngle), 0))
      ->setDummy(true);
  face.CreateAndAddFacePoint(MakePoint3D(outlineX, outlineY, 0));
}

std::int32_t LabelNumberKind(std::int32_t n) { return n / 100000; }

std::int32_t LabelNumberThousands(std::int32_t n) { return (n % 100000) / 1000; }

std::int32_t LabelNumberUnits(std::int32_t n) { return n % 1000; }

TColor DrawPenColor(const TVeskDrawSettings& settings, bool selected, TColor faceColor) {
  // Printing is tested first, so the selection colour cannot reach a printed page even when
  // DrawSelected is on.
  if (settings.PrintToPrinter) return settings.PrintColor ? faceColor : TColor(0x000000);
  if (settings.DrawSelected && selected) return settings.SelectedColor;
  return faceColor;
}

TVeskDrawSettings VeskDrawSettingsFrom(const VeskSystemDataClass* systemData) {
  TVeskDrawSettings settings;
  if (!systemData) return settings;
  // A borrowed pointer: the settings object has to outlive the struct returned here.
  settings.Source = systemData;
  const auto& d = systemData->systemData;
  settings.DrawSolid = d.DrawSolid;
  settings.DrawTransparent = d.DrawTransparent;
  settings.TransparencyIndex = d.TransparencyIndex;
  settings.SelectedColor = d.SelectedColor;
  settings.PixelsPerInch = d.PixelsPerInch;
  settings.NodeSize = d.NodeSize;
  settings.LabelSize = d.LabelSize;
  settings.ShowNode = d.ShowNode;
  settings.ShowNodeNumber = d.ShowNodeNumber;
  settings.DrawSelected = d.DrawSelected;
  settings.PrintToPrinter = d.PrintToPrinter;
  settings.PrintColor = d.PrintColor;
  settings.PrintToPDF = d.PrintToPDF;
  // A missing font or material record is no error; that part keeps its defaults, which for the
  // material colours is 0.
  if (const VeskFontClass* font = systemData->systemFont()) font->PasteDataTo(settings.SystemFont);
  if (const VeskMaterialSystemDataClass* materials = systemData->materialSystemData()) {
    const auto& m = materials->materialData;
    TVeskMaterialColors& c = settings.Materials;
// One list of names, expanded below into an assignment for each. A colour added to
// TVeskMaterialColors has to be added here too, or it stays 0; a misspelt name fails to compile.
#define VESK_COPY_COLOURS(X)                                                                                      \
  X(TimberColor) X(CSTTimberColor) X(LVLTimberColor) X(GLBTimberColor) X(MIBTimberColor) X(MIBFlTimberColor)      \
  X(MTBTimberColor) X(MTBFlTimberColor) X(MIBCSTTimberColor) X(MCLTimberColor) X(RTTimberColor) X(SSTTimberColor) \
  X(RFSTimberColor) X(GlueGapColor) X(SteelColor) X(EASteelColor) X(UASteelColor) X(UBSteelColor) X(UCSteelColor) \
  X(TFBSteelColor) X(CHSteelColor) X(CHSSteelColor) X(RBSteelColor) X(CFZSSteelColor) X(CFCSSteelColor)           \
  X(RHSSteelColor) X(SHSSteelColor) X(ITSteelColor) X(MSFSteelColor) X(LSBSteelColor) X(SPSteelColor)             \
  X(THSteelColor) X(ConcreteColor) X(EAConcreteColor) X(UBConcreteColor) X(CHConcreteColor) X(CHSConcreteColor)   \
  X(RHSConcreteColor) X(SHSConcreteColor) X(ITConcreteColor) X(UAConcreteColor) X(SPConcreteColor)                \
  X(MSFConcreteColor) X(TFBConcreteColor) X(UDOConcreteColor)
#define VESK_COPY_COLOUR(name) c.name = m.name;
    VESK_COPY_COLOURS(VESK_COPY_COLOUR)
#undef VESK_COPY_COLOUR
#undef VESK_COPY_COLOURS
  }
  return settings;
}
