/*
 * Stores, draws, copies and loads tie-down fasteners, the groups that own them and the match
 * entries for missing names. A fastener builds its symbol as faces about the origin, and both draw
 * routines send these through one template that turns and moves them. When saving, an object
 * writes its own children before those of its base class; when restoring, RestoreObject gets one
 * child at a time and passes on to the base what it does not take. CreateLists puts back to empty
 * or zero what a restore fills or counts.
 */
#include "VeskBracingFastener.h"

#include <cmath>

#include "BracingLibraryLink.h"
#include "BracingNamedLists.h"
#include "VeskBracingSystemData.h"
#include "VeskDrawRoutines.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"
#include "VeskFont.h"
#include "VeskLegacyIniFile.h"
#include "VeskMaths.h"
#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingFastenerClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskBracingFastenerGroupClass, VeskObjectClass)
VESK_CLASS_IMPL(MatchMissingFastenerClass, MatchMissingClass)
VESK_CLASS_IMPL(MatchMissingfastenerGroupClass, MatchMissingClass)

// ---- VeskBracingFastenerClass ----

VESK_LEVEL_SNAPSHOT(VeskBracingFastenerClass, VeskSelectableObjectClass, fastenerData)
VESK_LEVEL_XML_FIELDS(VeskBracingFastenerClass, VeskSelectableObjectClass, fastenerData, VeskBracingFastenerSaveDataType)

VeskBracingFastenerClass::VeskBracingFastenerClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent),
      p_LabelFont(std::make_unique<VeskFontClass>(this)),
      p_LabelCADFont(std::make_unique<VeskFontClass>(this)) {}

VeskBracingFastenerClass::~VeskBracingFastenerClass() = default;

// A NaN or infinite value is dropped and the old one stays; NaN needs the explicit test because
// its comparison with 1e-6 is false and would let it through. A change from 5 to 5.0000005 is
// ignored too. Only size and rotation ask for a redraw, as capacities do not show in the symbol.
void VeskBracingFastenerClass::SetReal(double& field, double value, bool redraw) {
  if (!std::isfinite(value) || std::fabs(field - value) <= 1e-6) return;
  field = value;
  SetModified();
  if (redraw) SetToRedraw();
}

double VeskBracingFastenerClass::Capacity(FastenerTypeSet jointGroup) const {
  switch (jointGroup) {
    case ft_J2: return fastenerData.J2;
    case ft_J3: return fastenerData.J3;
    case ft_J4: return fastenerData.J4;
    case ft_JD4: return fastenerData.JD4;
    case ft_JD5: return fastenerData.JD5;
    case ft_JD6: return fastenerData.JD6;
  }
  // Reached by a value outside the six joint groups, which so counts as no capacity.
  return 0;
}

void VeskBracingFastenerClass::setLogoType(FastenerLogoTypeSet value) {
  if (fastenerData.LogoType == value) return;
  fastenerData.LogoType = value;
  SetModified();
  SetToRedraw();
}

bool VeskBracingFastenerClass::IsFilledLogo(FastenerLogoTypeSet type) {
  return type == flt_CircleFill || type == flt_CircleFillCross || type == flt_SquareFill ||
         type == flt_SquareFillCross;
}

bool VeskBracingFastenerClass::UpdateDrawingPoints() {
  VeskSelectableObjectClass::UpdateDrawingPoints();
  // Width is the full size: 200 gives a circle of radius 100 or corners at plus and minus 100. At
  // the initial 0 all points fall on the origin until setWidth is called.
  const double half = fastenerData.Width / 2;
  const FastenerLogoTypeSet type = fastenerData.LogoType;
  // Relies on the four circle kinds standing before the square ones in the enumeration.
  const bool circle = type <= flt_CircleFillCross;
  const bool cross = type == flt_CircleCross || type == flt_CircleFillCross || type == flt_SquareCross ||
                     type == flt_SquareFillCross;
  // The outline goes in before the diagonals because the faces are drawn in turn, and a fill
  // painted later would cover the cross.
  VeskFaceClass* outline = CreateAndAddFace();
  if (circle) {
    AddArcPointsToFace(*outline, false, false, 0, 0, 0, 360, half, false, 10);
  } else {
    // The first corner comes again at the end, since the Polyline in DrawOutlineToCanvas does not
    // close a figure by itself.
    for (const auto& [x, y] : {std::pair{-half, -half}, {half, -half}, {half, half}, {-half, half}, {-half, -half}})
      outline->CreateAndAddFacePoint(MakePoint3D(x, y, 0));
  }
  if (cross) {
    // The diagonals end on the circle, or in the square's corners.
    const double k = circle ? std::cos(M_PI / 4) * half : half;
    // For a circle of Width 200, k is about 70.7, which puts the end (70.7, 70.7) at 100 from the
    // centre; for a square k is 100.
    VeskFaceClass* first = CreateAndAddFace();
    first->CreateAndAddFacePoint(MakePoint3D(-k, -k, 0));
    first->CreateAndAddFacePoint(MakePoint3D(k, k, 0));
    VeskFaceClass* second = CreateAndAddFace();
    second->CreateAndAddFacePoint(MakePoint3D(k, -k, 0));
    second->CreateAndAddFacePoint(MakePoint3D(-k, k, 0));
  }
  return true;
}

// Both callers are in this file, so the template can be defined here. The face given to drawFace
// lives for one pass of the loop only, so drawFace must not keep a pointer to it.
template <class DrawFace>
void VeskBracingFastenerClass::DrawPlacedFaces(TVeskCanvas& canvas, const VeskSystemDataClass* systemData,
                                               DrawFace drawFace) {
  // Leaving before the rebuild keeps a pending update flag set for a later draw.
  if (systemData && systemData->systemData.PrintToPDF) return;
  // The two names differ in their first letter: updateDrawingPoints is the pending flag,
  // UpdateDrawingPoints rebuilds the faces. The flag is cleared only after a rebuild that returned
  // true.
  if (updateDrawingPoints() && UpdateDrawingPoints()) setUpdateDrawingPoints(false);
  // Without settings the colour is the default of a freshly made settings record.
  const TColor tieDown = systemData && systemData->bracingSystemData()
                             ? systemData->bracingSystemData()->bracingData.TieDownColor
                             : VeskBracingSystemDataSaveDataType{}.TieDownColor;
  // Pen and brush are copied before the first change, so that the caller's drawing state can be
  // put back at the end.
  const TVeskPen pen = canvas.pen();
  const TVeskBrush brush = canvas.brush();
  canvas.setPen(TVeskPen{clBlack, 1, psSolid, pmCopy});
  // An open kind draws with the brush the canvas came with.
  if (IsFilledLogo(logoType())) canvas.setBrush(TVeskBrush{tieDown, bsSolid});
  const double angle = fastenerData.Rotation * M_PI / 180;
  const double c = std::cos(angle), s = std::sin(angle);
  int drawn = 0;
  for (const auto& face : faceList()) {
    // The turned points go into a temporary face; changing the stored ones would add the rotation
    // and the offset again at every draw.
    VeskFaceClass placed(nullptr);
    for (int i = 1; i <= face->numberOfFacePoints(); ++i) {
      const TPoint3D p = face->GetFacePoint(i)->point();
      // With Rotation 90, c is 0 and s is 1, so the point (100, 0) of a symbol placed at (1000,
      // 500) lands on (1000, 600). The symbol is flat and takes its height from p_Point.
      placed.CreateAndAddFacePoint(
          MakePoint3D(p_Point.X + c * p.X - s * p.Y, p_Point.Y + s * p.X + c * p.Y, p_Point.Z));
    }
    drawFace(placed);
    // A cross on a black fill would not show.
    if (++drawn == 2 && tieDown == clBlack) canvas.setPen(TVeskPen{clWhite, 1, psSolid, pmCopy});
  }
  canvas.setPen(pen);
  canvas.setBrush(brush);
}

void VeskBracingFastenerClass::DrawOutline(TVeskPaintBox& box, const VeskSystemDataClass* systemData,
                                           VeskCADDataClass* CADData) {
  DrawPlacedFaces(box.canvas(), systemData, [&](const VeskFaceClass& face) {
    DrawFaceOutlineOnPlane(box, false, face, number(), -1, CADData);
  });
}

void VeskBracingFastenerClass::DrawOutlineToCanvas(TVeskCanvas& canvas, const VeskSystemDataClass* systemData) {
  const bool filled = IsFilledLogo(logoType());
  DrawPlacedFaces(canvas, systemData, [&](const VeskFaceClass& face) {
    TPointArray points;
    for (int i = 1; i <= face.numberOfFacePoints(); ++i) {
      const TPoint3D p = face.GetFacePoint(i)->point();
      // lround takes halves away from zero, 2.5 to 3 and -2.5 to -3, where a bare cast would cut
      // the fraction off.
      points.append(TPoint{std::int32_t(std::lround(p.X)), std::int32_t(std::lround(p.Y))});
    }
    canvas.Polygon(points);
    if (filled) canvas.Polyline(points);
  });
}

void VeskBracingFastenerClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  // The count goes to TakeLabelFont with each restored child, so it has to start again at 0 when
  // the object is rebuilt.
  p_FontsRestored = 0;
}

void VeskBracingFastenerClass::SaveItObjects(VeskMemoryStream& stream) {
  // Both fonts are of the same class and RestoreObject works with a running count, so keep this
  // order, here and in SaveXMLObjects.
  p_LabelFont->SaveIt(stream);
  p_LabelCADFont->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskBracingFastenerClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_LabelFont->SaveToXML(writer);
  p_LabelCADFont->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingFastenerClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (bracing_links::TakeLabelFont(child, this, p_FontsRestored, p_LabelFont, p_LabelCADFont)) return;
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

void VeskBracingFastenerClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingFastenerClass*>(target);
  // A target of another class receives the object part only.
  if (!to) return;
  // Going through the setters marks the target modified only where a capacity really differs.
  to->setJ2(j2());
  to->setJ3(j3());
  to->setJ4(j4());
  to->setJD4(jD4());
  to->setJD5(jD5());
  to->setJD6(jD6());
  p_LabelFont->PastePropertiesTo(to->p_LabelFont.get(), true);
  p_LabelCADFont->PastePropertiesTo(to->p_LabelCADFont.get(), true);
}

void VeskBracingFastenerClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  VeskObjectClass::LoadFromIniFile(iniFile, prefix);
  // The number is part of the section name, so it must be set before loading, as the group's loop
  // does.
  const QString section = prefix + QString::number(number()) + QStringLiteral("FastenerClass");
  // A capacity that does not read as a number keeps its value.
  setJ2(iniFile.ReadReal(section, QStringLiteral("J2"), j2()));
  setJ3(iniFile.ReadReal(section, QStringLiteral("J3"), j3()));
  setJ4(iniFile.ReadReal(section, QStringLiteral("J4"), j4()));
  setJD4(iniFile.ReadReal(section, QStringLiteral("JD4"), jD4()));
  setJD5(iniFile.ReadReal(section, QStringLiteral("JD5"), jD5()));
  setJD6(iniFile.ReadReal(section, QStringLiteral("JD6"), jD6()));
  // Unlike a capacity, a missing label does not keep the old text but becomes empty.
  setFastenerLabel(iniFile.ReadString(section, QStringLiteral("FastenerLabel"), QString()));
}

// ---- VeskBracingFastenerGroupClass ----

VESK_LEVEL_SNAPSHOT(VeskBracingFastenerGroupClass, VeskObjectClass, groupData)
VESK_LEVEL_XML_FIELDS(VeskBracingFastenerGroupClass, VeskObjectClass, groupData, VeskBracingFastenerGroupSaveDataType)

VeskBracingFastenerClass* VeskBracingFastenerGroupClass::GetFastenerByName(const QString& name) const {
  return VeskFindByName(p_Fasteners, name);
}

bool VeskBracingFastenerGroupClass::FastenerNameAlreadyExists(const QString& name,
                                                              const VeskBracingFastenerClass* except) const {
  return VeskNameTaken(p_Fasteners, name, except);
}

QString VeskBracingFastenerGroupClass::GetNextFastenerName(const QString& base) const {
  return bracing_names::NextFreeName(p_Fasteners, base);
}

VeskBracingFastenerClass* VeskBracingFastenerGroupClass::CreateAndAddFastener() {
  auto fastener = std::make_unique<VeskBracingFastenerClass>(this);
  // The name is chosen while the new fastener is still outside the list, so the search sees only
  // the others.
  fastener->setName(GetNextFastenerName(QStringLiteral("Fastener")));
  // The list owns the fastener; the returned pointer is good only as long as the fastener stays in
  // it.
  return p_Fasteners.Add(std::move(fastener));
}

void VeskBracingFastenerGroupClass::RemoveFastener(VeskBracingFastenerClass* fastener) {
  // A pointer that is not in the list leaves the group unmodified.
  if (p_Fasteners.Remove(fastener)) SetModified();
}

void VeskBracingFastenerGroupClass::SortFasteners(int sortIndex) {
  bracing_names::SortByName(p_Fasteners, sortIndex);
  SetModified();
}

void VeskBracingFastenerGroupClass::setSelected(bool value) {
  VeskObjectClass::setSelected(value);
  for (const auto& fastener : p_Fasteners) fastener->setSelected(value);
}

void VeskBracingFastenerGroupClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Fasteners.Clear();
}

void VeskBracingFastenerGroupClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& fastener : p_Fasteners) fastener->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingFastenerGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& fastener : p_Fasteners) fastener->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingFastenerGroupClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!VeskTakeChild(p_Fasteners, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

void VeskBracingFastenerGroupClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  // Numbers run from 1 in list order, matching the index GetFastener takes.
  int n = 0;
  for (const auto& fastener : p_Fasteners) fastener->setNumber(++n);
}

void VeskBracingFastenerGroupClass::Renumber(std::int32_t fromSaveNumber) {
  VeskObjectClass::Renumber(fromSaveNumber);
  // fromSaveNumber concerns the base part only; the fasteners are numbered from 1 whatever it is.
  int n = 0;
  for (const auto& fastener : p_Fasteners) fastener->setNumber(++n);
}

void VeskBracingFastenerGroupClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  // This renumbers the source group, not the target.
  RenumberComponents();
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingFastenerGroupClass*>(target);
  // Pasting a group onto itself must stop here, because clearing the target would destroy the very
  // fasteners about to be copied.
  if (!to || to == this) return;
  to->ClearAllLists();
  to->setPictureFilePath(pictureFilePath());
  to->setCADFileName(CADFileName());
  to->setDescription(description());
  // CreateAndAddFastener gives a provisional name, which the paste then replaces with the source's
  // because copyName is true.
  for (const auto& fastener : p_Fasteners) fastener->PastePropertiesTo(to->CreateAndAddFastener(), true);
}

void VeskBracingFastenerGroupClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  const QString own = prefix + QString::number(number());
  // The object part is filed under the number written twice.
  VeskObjectClass::LoadFromIniFile(iniFile, own);
  const QString section = own + QStringLiteral("FastenerGroupClass");
  setPictureFilePath(iniFile.ReadString(section, QStringLiteral("PictureFilePath"), QString()));
  setCADFileName(iniFile.ReadString(section, QStringLiteral("DXFFilePath"), QString()));
  setDescription(iniFile.ReadString(section, QStringLiteral("Description"), QString()));
  // A missing count reads as 0. Loaded fasteners are added behind those already in the list.
  const int count = iniFile.ReadInteger(section, QStringLiteral("numberOfFasteners"), 0);
  // For prefix "G" and group number 2 this is "FTG2", so the third fastener's values lie in
  // "FTG23FastenerClass".
  const QString fastenerPrefix = QStringLiteral("FT") + own;
  // Either of a fastener's two sections is enough to load it, but the first number with neither
  // ends the loop: a count of 4 with 1, 2 and 4 on file loads 1 and 2.
  for (int j = 1; j <= count; ++j) {
    // A count beyond what the file holds reads only what it holds.
    if (!iniFile.SectionExists(IniSectionName(fastenerPrefix, j)) &&
        !iniFile.SectionExists(fastenerPrefix + QString::number(j) + QStringLiteral("FastenerClass")))
      break;
    auto fastener = std::make_unique<VeskBracingFastenerClass>(this);
    // Must come before the load, which builds the section name from this number.
    fastener->setNumber(j);
    fastener->LoadFromIniFile(iniFile, fastenerPrefix);
    p_Fasteners.Add(std::move(fastener));
  }
}

// ---- MatchMissingfastenerGroupClass ----

MatchMissingClass* MatchMissingfastenerGroupClass::CreateAndAddMatchMissingFastener(const QString& origName) {
  auto entry = std::make_unique<MatchMissingFastenerClass>(nullptr);
  entry->setOrigName(origName);
  return p_Fasteners.Add(std::move(entry));
}

MatchMissingClass* MatchMissingfastenerGroupClass::FindMatchMissingFastener(const QString& origName, bool createNew) {
  // The search is shared by the match lists; the lambda supplies the kind of entry this list
  // holds.
  return FindMatchMissingIn(p_Fasteners, origName, createNew,
                            [this](const QString& name) { return CreateAndAddMatchMissingFastener(name); });
}

void MatchMissingfastenerGroupClass::CreateLists() {
  MatchMissingClass::CreateLists();
  p_Fasteners.Clear();
}

void MatchMissingfastenerGroupClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& entry : p_Fasteners) entry->SaveIt(stream);
  MatchMissingClass::SaveItObjects(stream);
}

void MatchMissingfastenerGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& entry : p_Fasteners) entry->SaveToXML(writer);
  MatchMissingClass::SaveXMLObjects(writer, progress);
}

void MatchMissingfastenerGroupClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The null test guards the IsA call; a null child goes on to the base class like one of another
  // class.
  if (child && child->IsA(MatchMissingFastenerClass::StaticClassInfo())) {
    p_Fasteners.Add(TakeAs<MatchMissingClass>(child));
    // The child has been handed to the list by now, so the base call below must not be reached.
    return;
  }
  MatchMissingClass::RestoreObject(std::move(child));
}
