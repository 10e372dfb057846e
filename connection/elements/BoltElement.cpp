/*
 * Turns a parent bolt's dimensions into drawable pieces. For a solid piece, UpdateDrawingPoints
 * takes the sizes into elementData and adds a flat outline, and UpdateFacePoints extrudes it by
 * Length. A thread adds no outline; its MakeOpenGLList compiles a helix from the same record and
 * threadData. Both ways read stored sizes, so UpdateElementData has to run before them. The colour
 * comes through p_System, which is set only while BuildOpenGL runs.
 */
#include "BoltElement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "JointElement.h"
#include "VeskBolt.h"
#include "VeskCompSystemData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskOpenGLAids.h"
#include "VeskSystemData.h"
#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(BoltElementClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(BoltHeadElementClass, BoltElementClass)
VESK_CLASS_IMPL(BoltShaftElementClass, BoltElementClass)
VESK_CLASS_IMPL(BoltThreadShaftElementClass, BoltElementClass)
VESK_CLASS_IMPL(BoltNutElementClass, BoltElementClass)
VESK_CLASS_IMPL(ThreadElementClass, BoltElementClass)
VESK_CLASS_IMPL(BoltThreadElementClass, ThreadElementClass)
VESK_CLASS_IMPL(BoltNutThreadElementClass, ThreadElementClass)

TColor BoltElementColor(const VeskSystemDataClass* system) {
  if (system) {
    const QString app = system->applicationName();
    if (app.compare(QStringLiteral("ZOZIruvurur"), Qt::CaseInsensitive) == 0 && system->connectSystemData())
      return system->connectSystemData()->connectData.BoltColor;
    if (app.compare(QStringLiteral("VESKcomp"), Qt::CaseInsensitive) == 0 && system->compSystemData())
      return system->compSystemData()->compData.HoleBoltColor;
  }
  // Also reached when the matched module has no settings object, or when system is null, as
  // p_System is outside BuildOpenGL.
  return 0xFF0000;
}

BoltElementClass::BoltElementClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

const VeskBoltClass* BoltElementClass::bolt() const { return GetParent<VeskBoltClass>(); }

VeskFaceClass* BoltElementClass::AddRoundOutline(int step) {
  VeskFaceClass* f = CreateAndAddFace();
  // A hexagon's Width is measured over its corners: 30 mm at a step of 60 puts the centre at (15,
  // 0), starts and ends at (30, 0) and has a corner at (0, 0).
  const double r = elementData.Width / 2;
  AddArcPointsToFace(*f, false, false, r, 0, 360, 0, r, false, step);
  return f;
}

bool BoltElementClass::UpdateDrawingPoints() {
  VeskSelectableObjectClass::UpdateDrawingPoints();
  // BoltNutElementClass::AddOutline uses bolt() unchecked and relies on this test coming first.
  if (!bolt()) return true;
  UpdateElementData();
  AddOutline();
  return true;
}

bool BoltElementClass::UpdateFacePoints() {
  const bool result = VeskSelectableObjectClass::UpdateFacePoints();
  ExtrudeJointOutlines(*this, boundingRect(), elementData.Length, true, nullptr, nullptr);
  return result;
}

TColor BoltElementClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  return BoltElementColor(p_System);
}

void BoltElementClass::BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* system) {
  // The colour is read while the list is compiled, inside this call only.
  p_System = system;
  VeskSelectableObjectClass::BuildOpenGL(gl, VeskDrawSettingsFrom(system));
  p_System = nullptr;
}

void BoltElementClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, elementData);
}

void BoltElementClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, elementData, "BoltElementClass");
}

// ---- solid pieces ----

namespace {
void SetRound(BoltElementSaveDataType& d, double diameter, double length) {
  d.Depth = d.Width = diameter;
  d.Length = length;
}
}  // namespace

void BoltHeadElementClass::UpdateElementData() {
  if (const VeskBoltClass* b = bolt()) SetRound(elementData, b->headDiameter(), b->headThickness());
}

void BoltShaftElementClass::UpdateElementData() {
  // Clamped because a thread longer than the shaft would give a negative length: 40 - 50 becomes
  // 0.
  if (const VeskBoltClass* b = bolt()) SetRound(elementData, b->diameter(), std::max(0.0, b->shaftLength() - b->threadLength()));
}

void BoltThreadShaftElementClass::UpdateElementData() {
  // The same root as MakeOpenGLList uses: diameter 20 and depth 2 give 18 here and r0 = 9 there.
  if (const VeskBoltClass* b = bolt()) SetRound(elementData, b->diameter() - b->threadDepth(), b->threadLength());
}

void BoltNutElementClass::UpdateElementData() {
  if (const VeskBoltClass* b = bolt()) SetRound(elementData, b->nutDiameter(), b->nutThickness());
}

void BoltNutElementClass::AddOutline() {
  VeskFaceClass* f = AddRoundOutline(60);
  const double w = elementData.Width;
  const double bore = bolt()->diameter() / 2.0;
  f->CreateAndAddFacePoint(MakePoint3D(w, 0, 0))->setDummy(true);
  // Runs from 0 up to 360 where the hexagon ran from 360 down to 0, so the hole winds against the
  // outer edge. bore is a radius: Width 30 and a 20 mm bolt put the slit between (30, 0) and (25,
  // 0).
  AddArcPointsToFace(*f, false, false, w / 2, 0, 0, 360, bore, true, 10);
  // The bore closes on its first point twice; the second leaves along the
  // slit, so no wall is drawn from it.
  f->GetFacePoint(f->numberOfFacePoints())->setDummy(true);
  f->CreateAndAddFacePoint(MakePoint3D(w, 0, 0))->setDummy(true);
}

// ---- threads ----

void BoltThreadElementClass::UpdateElementData() {
  const VeskBoltClass* b = bolt();
  if (!b) return;
  SetRound(elementData, b->diameter(), b->threadLength() - 0.15 * b->diameter() / 2);
  threadData.ThreadPitch = b->threadPitch();
  threadData.ThreadDepth = b->threadDepth();
}

void BoltNutThreadElementClass::UpdateElementData() {
  const VeskBoltClass* b = bolt();
  if (!b) return;
  // The added depth moves the helix outwards: for diameter 20 and depth 2 it spans radii 10 to 12,
  // against 9 to 11 on the bolt.
  SetRound(elementData, b->diameter() + b->threadDepth(), b->nutThickness() - 0.15 * b->diameter() / 2);
  threadData.ThreadPitch = b->threadPitch();
  threadData.ThreadDepth = b->threadDepth();
}

bool ThreadElementClass::MakeOpenGLList(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  const bool result = BoltElementClass::MakeOpenGLList(gl, settings);
  const double p = threadData.ThreadPitch;
  // The helix steps by the pitch: without one there is no thread to draw.
  if (!bolt() || !std::isfinite(p) || p <= 0 || !std::isfinite(elementData.Length)) return result;
  // Whatever list the base call left under this name is replaced; the early return above keeps it.
  if (gl.IsList(displayListName())) gl.DeleteList(displayListName());
  gl.NewList(displayListName());
  gl.Enable(VeskGLCapability::ColorMaterial);
  gl.ColorMaterialFrontAmbientAndDiffuse();
  gl.Enable(VeskGLCapability::DepthTest);
  gl.Enable(VeskGLCapability::CullFace);
  gl.PolygonModeFillFrontAndBack();
  gl.PushMatrix();
  if (objectData.DrawTransparent)
    GLColorFromRGBAlpha(gl, GetFaceColor(settings, nullptr), settings.TransparencyIndex);
  else
    GLColorFromRGB(gl, GetFaceColor(settings, nullptr));

  const double r0 = (elementData.Depth - threadData.ThreadDepth) / 2;  // root
  const double r1 = r0 + threadData.ThreadDepth;                      // crest
  // Sixty-four steps climb two pitches and the roots lie one pitch either side of the crest, so a
  // turn's upper root meets the next turn's lower root: z + p = (z + 2p) - p.
  const double dTheta = std::numbers::pi / 32, dz = p / 32, five = 5 * std::numbers::pi / 180;
  const bool in = inward();
  auto at = [](double r, double a, double z) { return MakePoint3D(r * std::sin(a), r * std::cos(a), z); };
  auto vertex = [&gl](const TPoint3D& v) { gl.Vertex(v.X / 1000, v.Y / 1000, v.Z / 1000); };
  auto triangle = [&](const TPoint3D& a, const TPoint3D& b, const TPoint3D& c) {
    vertex(a);
    vertex(b);
    vertex(c);
  };
  double theta = 0, z = 0;
  // A step starts below Length but may end past it: 48.5 mm at pitch 2.5 has dz = 0.078125 and
  // takes 621 steps, the last from 48.4375 to 48.515625.
  for (int i = 1; z < elementData.Length && i <= kMaxSteps; ++i) {
    const TPoint3D C0 = at(r1, theta, z), C1 = at(r1, theta + dTheta, z + dz);
    for (int flank = 0; flank < 2; ++flank) {
      // The lower flank's roots lie one pitch below the crest, the upper's one above.
      const double shift = flank == 0 ? -p : p;
      const TPoint3D R0 = at(r0, theta, z + shift), R1 = at(r0, theta + dTheta, z + dz + shift);
      // Both flanks list their corners in the same order, but their roots lie on opposite sides of
      // the crest, which reverses the winding. With culling on, the front face must flip with it
      // or a flank would vanish.
      gl.FrontFaceClockwise(in != (flank == 1));
      TPoint3D n = in ? TriangleNormal(C1, C0, at(r0, theta, z - p)) : TriangleNormal(at(r0, theta, z - p), C0, C1);
      if (flank == 1) n = MakePoint3D(-n.X, -n.Y, -n.Z);
      gl.Begin(VeskGLPrimitive::Triangles);
      gl.Normal(n.X, n.Y, n.Z);
      // Closes the start with a wedge running down to the core five degrees before the first
      // crest; the step that passes Length gets its counterpart.
      if (i == 1) triangle(at(r0, theta - five, z), C0, R0);
      triangle(R0, C0, C1);
      triangle(C1, R1, R0);
      if (z + dz > elementData.Length) triangle(C1, at(r0, theta + five, z), R1);
      gl.End();
    }
    theta += dTheta;
    z += dz;
  }
  // PopMatrix restores the matrix only, and a bolt thread leaves its upper flank's clockwise
  // setting behind.
  gl.FrontFaceClockwise(false);
  gl.PopMatrix();
  gl.EndList();
  return result;
}

void ThreadElementClass::SaveIt(VeskMemoryStream& stream) {
  BoltElementClass::SaveIt(stream);
  WriteSaveRecord(stream, threadData);
}

void ThreadElementClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  BoltElementClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, threadData, "ThreadElementClass");
}
