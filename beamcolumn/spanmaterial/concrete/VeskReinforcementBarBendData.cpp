/*
 * Models the bent end of a bar as two pieces, a curved bend and a straight addition after it.
 * UpdateDrawingPoints creates both and gives them the bar's material, so it has to run before
 * BuildOpenGL can show anything. The pieces store no dimensions of their own: they ask the bend
 * data above them for its end conditions whenever a length, radius or angle is needed. BuildOpenGL
 * then moves each piece into place with its own matrix.
 */
#include "VeskReinforcementBarBendData.h"

#include "BarGroupEndConditions.h"
#include "VeskCompMaterialLookup.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"

VESK_CLASS_IMPL(VeskReinforcementBarAdditionClass, VeskCommonReinforcementBarClass)
VESK_CLASS_IMPL(VeskReinforcementBarBendClass, VeskCommonReinforcementBarClass)
VESK_CLASS_IMPL(VeskReinforcementBarBendDataClass, VeskSelectableObjectClass)

// ---- addition ----

VeskReinforcementBarAdditionClass::VeskReinforcementBarAdditionClass(VeskObjectClass* parent)
    : VeskCommonReinforcementBarClass(parent) {}

VeskReinforcementBarBendDataClass* VeskReinforcementBarAdditionClass::bendData() const {
  return GetParent<VeskReinforcementBarBendDataClass>();
}

// The base class stretches the section by this length, so the straight piece follows the end
// conditions; without them it is 0.
double VeskReinforcementBarAdditionClass::barLength() const {
  const VeskReinforcementBarBendDataClass* data = bendData();
  const BarGroupEndConditionsClass* ends = data ? data->endConditions() : nullptr;
  return ends ? ends->bendLength() : 0;
}

// The model's libraries come first; the base class's choice serves only when no model collection
// is found.
IVeskMaterialLibraries* VeskReinforcementBarAdditionClass::materialCollection() const {
  if (IVeskMaterialLibraries* libraries = FindModelMaterialCollection(this)) return libraries;
  return VeskCommonReinforcementBarClass::materialCollection();
}

// ---- bend ----

VeskReinforcementBarBendClass::VeskReinforcementBarBendClass(VeskObjectClass* parent)
    : VeskCommonReinforcementBarClass(parent) {}

VeskReinforcementBarBendDataClass* VeskReinforcementBarBendClass::bendData() const {
  return GetParent<VeskReinforcementBarBendDataClass>();
}

// Returns the full diameter; UpdateFacePoints halves it to get the radius of the tube.
double VeskReinforcementBarBendClass::barRadius() const { return barDiameter(); }

double VeskReinforcementBarBendClass::bendRadius() const {
  const VeskReinforcementBarBendDataClass* data = bendData();
  const BarGroupEndConditionsClass* ends = data ? data->endConditions() : nullptr;
  return ends ? ends->bendRadius() : 0;
}

// The angle swept by the curve, which shrinks as the end conditions' angle grows: at 10 a cog
// sweeps 80 degrees and a hook 170. Other end types give 0, for which UpdateFacePoints adds no
// curved faces.
double VeskReinforcementBarBendClass::bendAngle() const {
  const VeskReinforcementBarBendDataClass* data = bendData();
  const BarGroupEndConditionsClass* ends = data ? data->endConditions() : nullptr;
  if (!ends) return 0;
  switch (ends->endConditionType()) {
    case bgect_Cog:
      return 90.0 - ends->bendAngle();
    case bgect_Hook:
      return 180.0 - ends->bendAngle();
    default:
      return 0;
  }
}

IVeskMaterialLibraries* VeskReinforcementBarBendClass::materialCollection() const {
  if (IVeskMaterialLibraries* libraries = FindModelMaterialCollection(this)) return libraries;
  return VeskCommonReinforcementBarClass::materialCollection();
}

bool VeskReinforcementBarBendClass::UpdateFacePoints() {
  const bool result = VeskCommonReinforcementBarClass::UpdateFacePoints();
  const double angle = bendAngle();
  const double rb = bendRadius(), rt = barRadius() / 2;
  // Distance from the bend's centre to the tube surface, with rb reaching to the bar's centre
  // line. With rb = 40 and a diameter of 20 it runs from 50 at t = 0, the outside of the curve, to
  // 30 at t = 180, the inside.
  const auto u = [&](double t) { return rb + rt * CosDeg(t); };
  const auto tube = [&](double h, double t) {
    return MakePoint3D(-u(t) * SinDeg(h), rt * SinDeg(t), u(t) * CosDeg(h));
  };
  const auto centre = [&](double h) { return MakePoint3D(-rb * SinDeg(h), 0, rb * CosDeg(h)); };
  const auto addFace = [&](std::initializer_list<TPoint3D> points) {
    auto* face = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    face->setFaceType(fct_For3D);
    for (const TPoint3D& p : points) face->CreateAndAddFacePoint(ScalePoint3D(p, 0.001));
    face->CreateAndAddFacePoint(ScalePoint3D(*points.begin(), 0.001));  // closed
  };
  // The curve is built in steps of 5 degrees, each ringed by 72 small faces; a 90 degree sweep
  // takes 18 steps.
  for (int h = 0; h < angle; h += 5) {
    for (int t = 0; t <= 355; t += 5) {
      addFace({tube(h, t), tube(h + 5, t), tube(h + 5, t + 5), tube(h, t + 5)});
      if (t == 0) addFace({tube(h, 0), centre(h), centre(h + 5), tube(h + 5, 0)});
    }
    // Covers the same strip between centre line and outer edge as the face added at t = 0, but
    // wound the other way, so the strip has a front on both sides.
    addFace({centre(h), tube(h, 360), tube(h + 5, 360), centre(h + 5)});
  }
  return result;
}

// ---- bend data ----

VeskReinforcementBarBendDataClass::VeskReinforcementBarBendDataClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent) {}

VeskReinforcementBarBendDataClass::~VeskReinforcementBarBendDataClass() = default;

void VeskReinforcementBarBendDataClass::setEndConditions(BarGroupEndConditionsClass* value) {
  p_EndConditions = value;
}

void VeskReinforcementBarBendDataClass::setReinforcementBar(VeskReinforcementBarClass* value) {
  p_ReinforcementBar = value;
}

// The pieces are created once and kept, while the material is pasted on each call so that a change
// to the bar reaches them. Without a bar they keep the material they had.
bool VeskReinforcementBarBendDataClass::UpdateDrawingPoints() {
  const bool result = VeskSelectableObjectClass::UpdateDrawingPoints();
  if (!p_Addition) p_Addition = std::make_unique<VeskReinforcementBarAdditionClass>(this);
  if (!p_Bend) p_Bend = std::make_unique<VeskReinforcementBarBendClass>(this);
  if (VeskReinforcementBarClass* bar = reinforcementBar()) {
    bar->PasteMaterialPropertiesTo(p_Addition.get());
    p_Addition->FixUpMaterialData();
    bar->PasteMaterialPropertiesTo(p_Bend.get());
    p_Bend->FixUpMaterialData();
  }
  return result;
}

void VeskReinforcementBarBendDataClass::SetToRedraw() {
  // The flag doubles as a guard: it is off while the pieces are told to redraw, so a call that
  // comes back here from them returns at once instead of looping.
  if (!modifySelf()) return;
  VeskSelectableObjectClass::SetToRedraw();
  setModifySelf(false);
  if (p_Addition) p_Addition->SetToRedraw();
  if (p_Bend) p_Bend->SetToRedraw();
  setModifySelf(true);
}

void VeskReinforcementBarBendDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskSelectableObjectClass::BuildOpenGL(gl, settings);
  const BarGroupEndConditionsClass* ends = endConditions();
  if (!ends || !p_Bend || !p_Addition) return;
  // The radius is scaled to metres to match the faces, which are stored in metres.
  const double rb = p_Bend->bendRadius() * 0.001;
  const double alpha = ends->bendAngle();
  const bool cog = ends->endConditionType() == bgect_Cog;
  gl.PushMatrix();
  // Turns the right end half round about y. It sits in the outer matrix, so it carries bend and
  // addition alike.
  if (ends->IsA(BarGroupRightEndConditionsClass::StaticClassInfo())) gl.Rotate(180, 0, 1, 0);
  gl.PushMatrix();
  gl.Translate(0, -rb, 0);
  gl.Rotate(90, 0, 0, 1);
  gl.Rotate(90, 1, 0, 0);
  p_Bend->BuildOpenGL(gl, settings);
  gl.PopMatrix();
  gl.PushMatrix();
  // Both branches place the addition where the sweep s ends: y = -rb * (1 - cos s), z = -rb * sin
  // s, turned by s - 180, with s = 90 - alpha for a cog and 180 - alpha otherwise. At alpha = 0 a
  // cog gives (0, -rb, -rb) and a turn of -90, a hook (0, -2 rb, 0) and no turn. A change to
  // bendAngle of the bend must be matched here, or the pieces come apart.
  if (cog) {
    gl.Translate(0, -rb * (1 - SinDeg(alpha)), -rb * CosDeg(alpha));
    gl.Rotate(-alpha - 90, 0, 0, 1);
  } else {
    gl.Translate(0, -rb * (1 + CosDeg(alpha)), -rb * SinDeg(alpha));
    gl.Rotate(-alpha, 0, 0, 1);
  }
  p_Addition->BuildOpenGL(gl, settings);
  gl.PopMatrix();
  gl.PopMatrix();
}
