/*
 * Builds a span's steel section from the chosen library size, further placed steel pieces and flat
 * plates, and answers for the whole: stiffness, self weight, outline, cuts, drawing and storage.
 * The main size lies with its bottom-left corner at (0, 0), y upwards, and pieces and flats are
 * given in the same coordinates. Changes to the two lists go through MarkPiecesChanged, which also
 * makes the cached section properties be worked out again. Drawing relies on UpdateDrawingPoints,
 * which gathers copies of the faces and nodes of all parts into this object.
 */
#include "MemberSpanSteelData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "BuiltUpSectionLists.h"
#include "BuiltUpSteelProperties.h"
#include "MemberFacesSideBySide.h"
#include "SpanHandOverUnits.h"
#include "SpanMaterialData.h"
#include "SpanScheduleDataRecord.h"
#include "SteelMaterial.h"
#include "SteelMaterialColdFormedZSectionSize.h"
#include "SteelMaterialSize.h"
#include "SteelScheduleText.h"
#include "TBeamDetails.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskBuilUpSection.h"
#include "VeskCADData.h"
#include "VeskFace.h"
#include "VeskLine.h"
#include "VeskMaterialSystemData.h"
#include "VeskMaths.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MemberSpanSteelDataClass, MemberSpanCommonSteelDataClass)

using built_up_piece_list::ExtendRect;
using built_up_piece_list::FaceRect;

MemberSpanSteelDataClass::MemberSpanSteelDataClass(VeskObjectClass* parent) : MemberSpanCommonSteelDataClass(parent) {}

MemberSpanSteelDataClass::~MemberSpanSteelDataClass() = default;

// ---- pieces and flats ----

void MemberSpanSteelDataClass::MarkPiecesChanged() {
  // Ixx and the neutral axis are kept until SetToCalculate, so a change to either list that
  // skipped this would leave them at their old values.
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

MemberSpanCompositeSteelDataClass* MemberSpanSteelDataClass::CreateAndAddCompositeSteelData() {
  // The list owns the new piece; the returned pointer is for filling it in and must not be deleted
  // by the caller.
  auto* piece = p_Pieces.Add(MemberSpanCompositeSteelDataClass::CreateCompositeSteelData(this));
  MarkPiecesChanged();
  return piece;
}

MemberSpanMSFlatSteelDataClass* MemberSpanSteelDataClass::CreateAndAddMSFlatSteelData() {
  auto* flat = p_Flats.Add(std::make_unique<MemberSpanMSFlatSteelDataClass>(this));
  MarkPiecesChanged();
  return flat;
}

void MemberSpanSteelDataClass::RemoveCompositeSteelData(MemberSpanCompositeSteelDataClass* piece) {
  // A piece that is not in the list changes nothing, so the span is then not marked.
  if (p_Pieces.Remove(piece)) MarkPiecesChanged();
}

void MemberSpanSteelDataClass::RemoveMSFlatSteelData(MemberSpanMSFlatSteelDataClass* flat) {
  if (p_Flats.Remove(flat)) MarkPiecesChanged();
}

bool MemberSpanSteelDataClass::CompositeSteelDataNameAlreadyExists(
    const QString& name, const MemberSpanCompositeSteelDataClass* skip) const {
  return built_up_piece_list::NameTaken(p_Pieces, name, skip);
}

bool MemberSpanSteelDataClass::MSFlatSteelDataNameAlreadyExists(const QString& name,
                                                                const MemberSpanMSFlatSteelDataClass* skip) const {
  return built_up_piece_list::NameTaken(p_Flats, name, skip);
}

QString MemberSpanSteelDataClass::GetNextCompositeSteelDataName(const QString& base) const {
  return built_up_piece_list::NextName(p_Pieces, base);
}

QString MemberSpanSteelDataClass::GetNextMSFlatSteelDataName(const QString& base) const {
  return built_up_piece_list::NextName(p_Flats, base);
}

bool MemberSpanSteelDataClass::hasMissingBuildUpData() const {
  // Flats are not asked, since they carry their own dimensions and modulus instead of links into
  // the steel library.
  for (const auto& piece : p_Pieces)
    if (piece->hasMissingData()) return true;
  return false;
}

void MemberSpanSteelDataClass::ReplaceMaterialBuildUpData(const MaterialDataSetClass& setToReplace,
                                                          const MaterialDataSetClass& newSet,
                                                          const ReplaceMaterialDataRecord& replace) {
  // Each piece is compared and replaced on its own, so pieces of another section stay as they are.
  // The span's main section is not touched here.
  for (const auto& piece : p_Pieces)
    if (piece->HasSameDataForReplacement(setToReplace, replace)) piece->ReplaceMaterialData(newSet, replace);
}

// ---- schedules ----

void MemberSpanSteelDataClass::UpdateBuildUpSizeStrings(QStringList& lines,
                                                        const SpanScheduleDataRecord& record) const {
  // A piece without a linked material has no size to name and gives no line; a flat gives one in
  // any case.
  for (const auto& piece : p_Pieces)
    if (piece->material()) lines << SteelSizeString(*piece, record);
  for (const auto& flat : p_Flats) lines << flat->GetSizeString(record);
}

QString MemberSpanSteelDataClass::GetBuildUpSizeString(const SpanScheduleDataRecord& record) const {
  QStringList lines;
  UpdateBuildUpSizeStrings(lines, record);
  // The plus sign belongs to the separator, so it starts the second and later lines, and a single
  // part is shown without one.
  return lines.join(QStringLiteral("\r\n+ "));
}

// ---- section properties ----

void MemberSpanSteelDataClass::CalculateBuildUpProperties() const {
  // The heights and stiffness of the parts decide the result, so X is not passed on for flats or
  // pieces: moving a part sideways does not change bending about the horizontal axis. Without a
  // main size the section counts as zero, whatever pieces or flats exist.
  const SteelMaterialSizeClass* s = materialSize();
  if (!s) {
    SetBuildUpProperties(0, 0);
    return;
  }
  const BuiltUpSteelMain main{s->Ixx_u(), s->Zxx_u(), s->depth(), s->csa(), s->ymod()};
  std::vector<BuiltUpSteelFlat> flats;
  for (const auto& f : p_Flats) flats.push_back({f->y(), f->b(), f->d(), f->e()});
  std::vector<BuiltUpSteelPiece> pieces;
  for (const auto& p : p_Pieces) {
    BuiltUpSteelPiece piece;
    piece.Y = p->y();
    piece.rotationAngle = p->rotationAngle();
    piece.flip = p->flip();
    // A piece without a size is still passed on, with sized left at its initial value, so the
    // calculation can tell it from a real one. Values for both axes go along because a turned
    // piece may stand on its side.
    if (const SteelMaterialSizeClass* ps = p->materialSize()) {
      piece.sized = true;
      piece.ymod = ps->ymod();
      piece.Ixx = ps->Ixx_u();
      piece.Zxx = ps->Zxx_u();
      piece.depth = ps->depth();
      piece.Iyy = ps->Iyy_u();
      piece.Zyy = ps->Zyy_u();
      piece.width = ps->width();
      piece.csa = ps->csa();
    }
    pieces.push_back(piece);
  }
  const BuiltUpSteelResult r = CalculateBuiltUpSteelSection(main, flats, pieces);
  // The calculation works in mm^4 and the cache in 10^6 mm^4: 25,000,000 is stored as 25. The
  // neutral axis stays in mm.
  SetBuildUpProperties(r.Ixx / 1e6, r.neutralAxis);
}

void MemberSpanSteelDataClass::UpdateSpanDataProperties(int loadAxis, SpanMaterialDataClass& span,
                                                        bool limitState) const {
  // The inherited hand-over has to run first: it fills the record for the main section, and the
  // self weight set below then replaces its value.
  MemberSpanCommonSteelDataClass::UpdateSpanDataProperties(loadAxis, span, limitState);
  const SteelMaterialSizeClass* s = materialSize();
  // With an incomplete choice the record stays as the inherited step left it.
  if (!material() || !s || !materialGrade()) return;
  // Flats carry no self weight of their own here, as before.
  double mass = s->Mass_u();
  for (const auto& piece : p_Pieces)
    if (const SteelMaterialSizeClass* ps = piece->materialSize()) mass += ps->Mass_u();
  // NumberOf multiplies the main section and the pieces together: masses of 30 and 10 with
  // NumberOf 2 pass 80 to the conversion.
  span.basicData.DesSW = SelfWeightFromMass(mass * span.basicData.NumberOf);
}

// ---- validation, defaults, comparison ----

bool MemberSpanSteelDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings,
                                        const QString& prefixText, bool showError) {
  // Stops at the first failure, so a piece is checked when the main section and the pieces before
  // it are in order.
  if (!MemberSpanCommonSteelDataClass::Validate(owner, settings, prefixText, showError)) return false;
  for (const auto& piece : p_Pieces)
    if (!piece->Validate(owner, settings, QStringLiteral("Composite Steel Data - "), showError)) return false;
  return true;
}

void MemberSpanSteelDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                       DefaultMaterialDataRecord& names) const {
  // Clearing first means that a call without settings returns empty names and not what the caller
  // had in the record.
  names = DefaultMaterialDataRecord{};
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  if (!m) return;
  // Where the settings name no span steel (fresh settings), a column takes
  // their column section and a beam their beam (rafter) section: the
  // library's first size, a 26.9 mm CHS, is no member anyone would choose.
  const auto* member = FindCompAncestor<IVeskCompMemberParts>(this);
  const VeskDefaultSteelMaterialClass* section = nullptr;
  // Outside a member section stays null, and the span steel names of the settings are used even if
  // they are empty.
  if (member) section = member->isColumn() ? static_cast<const VeskDefaultSteelMaterialClass*>(m->columnMaterial())
                                           : m->rafterMaterial();
  // The three names are taken from one source together, so a size is not combined with the
  // material of another setting.
  if (m->steelMaterialName().isEmpty() && section && !section->materialName().isEmpty()) {
    names.MaterialName.Assign(section->materialName());
    names.CodeName.Assign(section->materialSizeName());
    names.GradeName.Assign(section->materialGradeName());
    return;
  }
  names.MaterialName.Assign(m->steelMaterialName());
  names.CodeName.Assign(m->steelMaterialSizeName());
  names.GradeName.Assign(m->steelMaterialGradeName());
}

bool MemberSpanSteelDataClass::HasSameMaterial(const SteelDataClass& other) const {
  const auto* o = dynamic_cast<const MemberSpanSteelDataClass*>(&other);
  if (!o || numberOf() != o->numberOf()) return false;
  // The direction of lamination matters from two sections on; a single section has none, so a
  // difference there is ignored.
  if (numberOf() >= 2 && laminateHorizontally() != o->laminateHorizontally()) return false;
  if (!MemberSpanCommonSteelDataClass::HasSameMaterial(other)) return false;
  return built_up_piece_list::SamePieces(p_Pieces, o->p_Pieces) && built_up_piece_list::SamePieces(p_Flats, o->p_Flats);
}

// ---- legacy records ----

void MemberSpanSteelDataClass::SetPropertiesFromRecord(const TSteelRecord& record) {
  MemberSpanCommonSteelDataClass::SetPropertiesFromRecord(record);
  // Pieces are added to those already present. An entry with a blank section name counts as an
  // empty slot.
  for (const SteelSect& entry : record.AdditionalSteelSect) {
    if (entry.SectionName.trimmed().isEmpty()) continue;
    MemberSpanCompositeSteelDataClass* piece = CreateAndAddCompositeSteelData();
    piece->setName(GetNextCompositeSteelDataName(QStringLiteral("Composite section")));
    piece->SetCompositePropertiesFromRecord(entry);
  }
  const auto& a = record.AdditionalSect;
  // The array holds four x values, then four y, four b and four d, so plate k = 1 is read from
  // a[1], a[5], a[9] and a[13]. A slot is passed over when one of its values exceeds 1000 or when
  // neither b nor d is positive.
  for (int k = 0; k < 4; ++k) {
    const int x = a[k], y = a[4 + k], b = a[8 + k], d = a[12 + k];
    if (x > 1000 || y > 1000 || b > 1000 || d > 1000 || (b <= 0 && d <= 0)) continue;
    MemberSpanMSFlatSteelDataClass* flat = CreateAndAddMSFlatSteelData();
    flat->setName(GetNextMSFlatSteelDataName(QStringLiteral("MS flat section")));
    flat->setX(x);
    flat->setY(y);
    flat->setB(b);
    flat->setD(d);
  }
}

// ---- outline ----

double MemberSpanSteelDataClass::GetrotationAngle() const {
  // The turn of the section is that of the member; a span outside a member is drawn unturned.
  const IVeskCompMember* member = OwningMember();
  return member ? member->memberRotation() : 0;
}

void MemberSpanSteelDataClass::SetdrawNodes(bool value) {
  // The node list is built with the outline: showing nodes on an outline
  // already built would otherwise draw none until the next change.
  if (value != drawNodes()) setUpdateDrawingPoints(true);
  MemberSpanCommonSteelDataClass::SetdrawNodes(value);
  if (SteelMaterialSizeClass* s = materialSize()) s->SetdrawNodes(value);
  for (const auto& piece : p_Pieces) {
    piece->SetdrawNodes(value);
    if (SteelMaterialSizeClass* s = piece->materialSize()) s->SetdrawNodes(value);
  }
  for (const auto& flat : p_Flats) flat->SetdrawNodes(value);
}

TVeskRectF MemberSpanSteelDataClass::SectionRect(const SteelMaterialSizeClass* size) const {
  TVeskRectF r{};
  // The rectangle is given as left, top, right, bottom with y upwards, so Top is the larger value.
  // A main size 100 wide and 200 deep with a 100 x 20 flat at (0, -20) gives 0, 200, 100, -20.
  if (size) ExtendRect(r, TVeskRectF{0, float(size->depth()), float(size->width()), 0});
  VeskFaceListClass faces;
  for (const auto& piece : p_Pieces) piece->PlacedFaces(faces);
  for (const auto& f : faces) ExtendRect(r, FaceRect(*f));
  for (const auto& flat : p_Flats)
    ExtendRect(r, TVeskRectF{float(flat->x()), float(flat->y() + flat->d()), float(flat->x() + flat->b()),
                             float(flat->y())});
  return r;
}

double MemberSpanSteelDataClass::leftAddition() const {
  // Starting at 0 lets only positions left of the main section's origin count: a flat at X = -30
  // gives 30, one at X = 40 gives 0.
  double m = 0;
  for (const auto& p : p_Pieces) m = std::min(m, p->x());
  for (const auto& f : p_Flats) m = std::min(m, f->x());
  return -m;
}

double MemberSpanSteelDataClass::bottomAddition() const {
  double m = 0;
  for (const auto& p : p_Pieces) m = std::min(m, p->y());
  for (const auto& f : p_Flats) m = std::min(m, f->y());
  return -m;
}

double MemberSpanSteelDataClass::rightAddition() const {
  const SteelMaterialSizeClass* s = materialSize();
  if (!isComposite() || !s) return 0;
  // What remains of the full width after the left addition and the main size. The lower limit of 0
  // keeps the result from going negative.
  return std::max(0.0, SectionRect(s).Width() - leftAddition() - s->width());
}

double MemberSpanSteelDataClass::topAddition() const {
  const SteelMaterialSizeClass* s = materialSize();
  if (!isComposite() || !s) return 0;
  // With a main depth of 200 and a 20 mm flat underneath, the height is 220 and 220 - 20 - 200
  // leaves 0; the same flat on top leaves 20.
  return std::max(0.0, SectionRect(s).Height() - bottomAddition() - s->depth());
}

void MemberSpanSteelDataClass::CopyFaceList(VeskFaceListClass& faces) const {
  if (SteelMaterialSizeClass* s = materialSize()) s->CopyFaceList(faces);
  for (const auto& piece : p_Pieces) piece->PlacedFaces(faces);
  // A flat's faces are drawn from its own origin and need moving here, while PlacedFaces returns
  // the pieces' faces already in place.
  for (const auto& flat : p_Flats) {
    VeskFaceListClass own;
    flat->CopyFaceList(own);
    while (own.count() > 0) {
      own.GetItem(1)->Translate(TPoint3D{float(flat->x()), float(flat->y()), 0});
      faces.Add(own.Extract(1));
    }
  }
}

double MemberSpanSteelDataClass::CutLineHeight(double cutDepth, bool fromTop) const {
  // The depth is measured from the edge of the whole section, not of the main size. For a section
  // from -20 to 200, a cut of 50 lies at 150 from the top and at 30 from the bottom.
  const TVeskRectF r = SectionRect(materialSize());
  return fromTop ? r.Top - cutDepth : r.Bottom + cutDepth;
}

namespace span_steel_cut {

// The part of a placed face on the strip's side of the line at height y:
// above it for a cut from the top, below it for one from the bottom.
void AddStripOfFace(const VeskFaceClass& face, double y, bool fromTop, VeskFaceListClass& faces) {
  const TVeskRectF r = FaceRect(face);
  // The line has to run past the face on both sides to cut it fully: a face from -50 to 100 gets a
  // line from -301 to 301. The added 1 keeps the line from having no length when both edges are at
  // 0.
  const double reach = 2 * (std::abs(double(r.Left)) + std::abs(double(r.Right))) + 1;
  VeskLineClass line(nullptr, MakePoint3D(-reach, y, 0), MakePoint3D(reach, y, 0));
  auto kept = std::make_unique<VeskFaceClass>(nullptr);
  kept->setFaceType(face.faceType());
  kept->setFaceMaterialType(face.faceMaterialType());
  face.CutByLine(line, fromTop, *kept);
  // Fewer than three points enclose no area, which is what a face wholly on the other side leaves.
  if (kept->numberOfFacePoints() >= 3) faces.Add(std::move(kept));
}

}  // namespace span_steel_cut

void MemberSpanSteelDataClass::UpdateFaceListWithCut(VeskFaceListClass& faces, double cutDepth, bool fromTop) const {
  // One line through the placed section; the chosen size lies from 0 up to
  // its depth, so its own cut at the same line serves.
  const bool cut = cutDepth >= 1e-6;
  const double y = cut ? CutLineHeight(cutDepth, fromTop) : 0;
  if (SteelMaterialSizeClass* s = materialSize()) {
    // Turns the common line into a cut depth of the main size. With depth 200 and a 20 mm flat on
    // top, a cut of 50 from the top lies at 170 and takes 30 of the main size. A cut of 10 lies at
    // 210, gives -10, and the main size adds nothing. From the full depth on it is added whole, by
    // the call with depth 0.
    const double own = !cut ? 0 : fromTop ? s->depth() - y : y;
    if (!cut || own >= s->depth()) s->UpdateFaceListWithCut(faces, 0, fromTop);
    else if (own >= 1e-6) s->UpdateFaceListWithCut(faces, own, fromTop);
  }
  // Pieces and flats are collected uncut and in place first, because the line is given in the
  // coordinates of the whole section.
  VeskFaceListClass placed;
  for (const auto& piece : p_Pieces) piece->PlacedOutlineFaces(placed);
  for (const auto& flat : p_Flats) {
    VeskFaceListClass own;
    flat->UpdateFaceListWithCut(own, 0, fromTop);
    while (own.count() > 0) {
      own.GetItem(1)->Translate(TPoint3D{float(flat->x()), float(flat->y()), 0});
      placed.Add(own.Extract(1));
    }
  }
  if (!cut) {
    while (placed.count() > 0) faces.Add(placed.Extract(1));
    return;
  }
  for (const auto& f : placed) span_steel_cut::AddStripOfFace(*f, y, fromTop, faces);
}

void MemberSpanSteelDataClass::UpdateBuilUpSection(const TPointF& op, bool fromTop, VeskBuilUpSectionClass& bus,
                                                   double cutDepth) const {
  // What a cut leaves lies below the line for a cut from the top, above it
  // for one from the bottom.
  const bool cut = cutDepth >= 1e-6;
  const double line = cut ? CutLineHeight(cutDepth, fromTop) : 0;
  // Infinite limits let the same clipping serve an uncut section, where nothing is taken off.
  const double low = cut && !fromTop ? line : -std::numeric_limits<double>::infinity();
  const double high = cut && fromTop ? line : std::numeric_limits<double>::infinity();
  SteelMaterialSizeClass* s = materialSize();
  if (s) {
    const double own = !cut ? 0 : fromTop ? s->depth() - line : line;
    // With the flat on top from the example of 220 total height, a cut of 50 from the top leaves
    // the main size up to 170. A line that misses the main size gives a negative depth, which
    // becomes 0 and leaves it whole; one that takes its full depth adds no elements.
    if (own < s->depth() - 1e-9 || !cut) s->UpdateBuilUpSection(op, std::max(0.0, own), fromTop, bus);
  }
  // Adds a placed element, or what of it lies between low and high. A
  // circle is kept whole, as its size keeps it under a cut, unless it lies
  // wholly beyond the line.
  auto place = [&](const VeskBuilUpElementClass* e, double x, double y, double w, double d) -> VeskBuilUpElementClass* {
    double y0 = y, y1 = y + d;
    if (e && e->shapeType() == est_Circle) {
      if (y1 <= low || y0 >= high) return nullptr;
    } else {
      // Clipping changes height and depth only: an element from 150 to 200 under a limit of 170
      // keeps 150 to 170. A remainder of no more than 1e-9 is dropped, and the null result tells
      // the caller to set nothing further.
      y0 = std::max(y0, low);
      y1 = std::min(y1, high);
      if (y1 - y0 <= 1e-9) return nullptr;
    }
    VeskBuilUpElementClass* placed = bus.CreateAndAddBuilUpElement();
    placed->setX(op.X + x);
    placed->setY(op.Y + y0);
    placed->setWidth(w);
    placed->setDepth(y1 - y0);
    return placed;
  };
  for (const auto& piece : p_Pieces) {
    SteelMaterialSizeClass* ps = piece->materialSize();
    // The elements are described by x, y, width and depth, which cannot express a slanted part, so
    // only whole quarter turns are taken: 90 and -270 pass, 45 gives 0.5 and the piece is left
    // out.
    const double quarters = std::fmod(piece->rotationAngle(), 360.0) / 90;
    if (!ps || std::abs(quarters - std::round(quarters)) > 1e-9) continue;
    const int k = BuiltUpQuarterTurns(piece->rotationAngle());
    VeskBuilUpSectionClass own(nullptr);
    // Taken uncut and at the origin, because the cut line applies after the piece has been
    // mirrored, turned and moved.
    ps->UpdateBuilUpSection(TPointF{}, 0, fromTop, own);
    for (int i = 1; i <= own.numberOfBuilUpElements(); ++i) {
      const VeskBuilUpElementClass* e = own.GetBuilUpElement(i);
      double x = e->x(), y = e->y(), w = e->width(), d = e->depth();
      // The mirrored right edge becomes the new left edge: x = 10 with width 20 moves to x = -30.
      if (piece->flip()) x = -(x + w);
      double nx = x, ny = y, nw = w, nd = d;
      // Each case gives the lower-left corner of the turned box, and the odd turns swap width and
      // depth. One quarter turn takes a 100 x 20 box at (0, 0) to x = -20, y = 0, width 20, depth
      // 100.
      switch (k) {
        case 1: nx = -(y + d), ny = x, nw = d, nd = w; break;
        case 2: nx = -(x + w), ny = -(y + d); break;
        case 3: nx = y, ny = -(x + w), nw = d, nd = w; break;
        default: break;
      }
      if (VeskBuilUpElementClass* placed = place(e, piece->x() + nx, piece->y() + ny, nw, nd)) {
        placed->setYmod(e->ymod());
        placed->setShapeType(e->shapeType());
        placed->setGradeValues(e->gradeValues());
        placed->setWebThick(e->webThick());
      }
    }
  }
  // A flat has no source element, so null is passed and it is clipped as a rectangle.
  for (const auto& flat : p_Flats)
    if (VeskBuilUpElementClass* placed = place(nullptr, flat->x(), flat->y(), flat->b(), flat->d()))
      placed->setYmod(flat->e());
}

bool MemberSpanSteelDataClass::UpdateDrawingPoints() {
  // The inherited step clears the faces and answers for the chosen size.
  const bool result = VeskMaterialDataClass::UpdateDrawingPoints();
  // The offset is added up again below, so it has to start from zero at each rebuild.
  primarySectionOffset = TPointF{};
  if (!MemberSpanCommonSteelDataClass::ChoiceValidationMessage().isEmpty()) return false;
  SteelMaterialSizeClass* size = materialSize();
  VeskFaceListClass sizeFaces;
  TPoint3D p{};
  TVeskRectF mainRect{};
  if (size) {
    size->UpdateFaceList(sizeFaces);
    p = size->offsetPoint();
    for (const auto& f : sizeFaces) ExtendRect(mainRect, FaceRect(*f));
  }
  const bool zSection = size && size->IsA(SteelMaterialColdFormedZSectionSizeClass::StaticClassInfo());
  if (!zSection) {
    // Other shapes are repeated side by side by the shared helper; Z sections need the nesting
    // below.
    AddFacesPerMember(*this, sizeFaces, p, numberOf(), laminateHorizontally(), spacing());
  } else {
    const int copies = std::max(1, numberOf());
    for (int i = 1; i <= copies; ++i) {
      for (const auto& source : sizeFaces) {
        VeskFaceClass* f = CreateAndAddFace();
        source->PastePropertiesTo(f, true);
        if (copies == 1) continue;
        if (i == 1) {
          f->Translate(TPoint3D{float(size->flange_thk()), 0, 0});
        } else {
          // Turned half round, each later section nests on the one before,
          // one thickness further across and up.
          const double nest = (i - 2) * size->flange_thk();
          f->FlipHorizontally();
          f->FlipVertically();
          // With thickness 2, width 60 and depth 150, the second section is moved by (122, 152)
          // and the third by (124, 154).
          f->Translate(TPoint3D{float(2 * size->width() + size->flange_thk() + nest),
                                float(size->depth() + size->flange_thk() + nest), 0});
        }
      }
    }
  }
  TVeskRectF additions{};
  VeskFaceListClass placed;
  for (const auto& piece : p_Pieces) piece->PlacedFaces(placed);
  for (const auto& flat : p_Flats) {
    flat->UpdateDrawingPoints();  // its faces and, when drawn, its nodes
    for (int i = 1; i <= flat->numberOfFaces(); ++i) {
      auto copy = std::make_unique<VeskFaceClass>(nullptr);
      flat->GetFace(i)->PastePropertiesTo(copy.get(), true);
      copy->Translate(TPoint3D{float(flat->x()), float(flat->y()), 0});
      placed.Add(std::move(copy));
    }
  }
  // The list placed ends with this call, so the faces are copied into ones this object owns.
  for (const auto& source : placed) {
    source->PastePropertiesTo(CreateAndAddFace(), true);
    ExtendRect(additions, FaceRect(*source));
  }
  // Half of the overhang on each side is how far the centre of the whole section lies from that of
  // the main size. A 20 mm flat under a section from 0 to 200 moves it from 100 to 90, an offset
  // of -10 in Y.
  if (additions.Left < mainRect.Left) primarySectionOffset.X += (additions.Left - mainRect.Left) / 2;
  if (additions.Right > mainRect.Right) primarySectionOffset.X += (additions.Right - mainRect.Right) / 2;
  if (additions.Top > mainRect.Top) primarySectionOffset.Y += (additions.Top - mainRect.Top) / 2;
  if (additions.Bottom < mainRect.Bottom) primarySectionOffset.Y += (additions.Bottom - mainRect.Bottom) / 2;
  if (drawNodes()) {
    // Nodes of flats and pieces already include their positions and are copied unchanged. The
    // flats were brought up to date with their faces above; the pieces have to be updated here
    // before their nodes are read.
    ClearNodeList();
    if (size) {
      size->UpdateDrawingPoints();
      for (int i = 1; i <= size->numberOfNodes(); ++i) CreateAndAddNode(size->GetNode(i)->point());
    }
    for (const auto& flat : p_Flats)
      for (int i = 1; i <= flat->numberOfNodes(); ++i) CreateAndAddNode(flat->GetNode(i)->point());
    for (const auto& piece : p_Pieces) {
      piece->UpdateDrawingPoints();
      for (int i = 1; i <= piece->numberOfNodes(); ++i) CreateAndAddNode(piece->GetNode(i)->point());
    }
    // The copies come from several lists, so they are numbered through from 1: main size, flats,
    // then pieces.
    for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->setNumber(i);
  }
  return result;
}

void MemberSpanSteelDataClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                      VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  // The node list is rebuilt only while nodes are drawn, so the drawing
  // points are brought up to date before the flag is held back.
  RefreshData();
  const bool nodes = drawNodes();
  // The inherited drawing would put the nodes on as well; holding them back
  // there draws and registers each node for clicks once, after the outline
  // of every piece and flat.
  struct NodesHeldBack {
    VeskCommonMaterialDataSaveDataType& data;
    bool value;
    ~NodesHeldBack() { data.DrawNodes = value; }
  } restore{materialData, nodes};
  // Set directly in the data, since SetdrawNodes would ask for a new outline and pass the change
  // on to the sizes, pieces and flats. The destructor above puts the flag back on leaving, also
  // after an early return or an exception.
  materialData.DrawNodes = false;
  MemberSpanCommonSteelDataClass::DrawTo(pb, settings, selectedObject, cadData);
  if (!nodes) return;
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->DrawTo(pb, settings, selectedObject, nullptr);
}

void MemberSpanSteelDataClass::DrawCrossSectionToCAD(TVeskCanvas& outCanvas, VeskCADDataClass* CADData) {
  MemberSpanCommonSteelDataClass::DrawCrossSectionToCAD(outCanvas, CADData);
  SteelMaterialSizeClass* size = materialSize();
  if (!CADData || !size) return;
  TVeskCADBlock* block = CADData->CreateBlock(CADData->GetNextBlockName());
  // Entities drawn from here on belong to the new block until the main block is made current again
  // at the end; leaving that out would send later drawing into this block.
  CADData->setBlock(block);
  size->DrawCrossSectionToCAD(outCanvas, CADData);
  CADData->AddBlockEntities(block);
  CADData->InsertBlock(block, 0, 0, 0, 0, 0, CADData->mainBlock());
  CADData->setBlock(CADData->mainBlock());
}

// ---- lists and persistence ----

void MemberSpanSteelDataClass::CreateLists() {
  MemberSpanCommonSteelDataClass::CreateLists();
  // Emptied so that pieces and flats restored afterwards are not added to old ones.
  p_Pieces.Clear();
  p_Flats.Clear();
}

void MemberSpanSteelDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Pieces and flats are written ahead of the inherited objects, each group in list order, as in
  // SaveXMLObjects.
  for (const auto& piece : p_Pieces) piece->SaveIt(stream);
  for (const auto& flat : p_Flats) flat->SaveIt(stream);
  MemberSpanCommonSteelDataClass::SaveItObjects(stream);
}

void MemberSpanSteelDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& piece : p_Pieces) piece->SaveToXML(writer);
  for (const auto& flat : p_Flats) flat->SaveToXML(writer);
  MemberSpanCommonSteelDataClass::SaveXMLObjects(writer, progress);
}

void MemberSpanSteelDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The child is offered to the pieces, then to the flats, and the first to take it ends the
  // search. It may be moved to the inherited class only when both have declined it.
  if (built_up_piece_list::RestorePiece(this, p_Pieces, child) ||
      built_up_piece_list::RestorePiece(this, p_Flats, child))
    return;
  MemberSpanCommonSteelDataClass::RestoreObject(std::move(child));
}

void MemberSpanSteelDataClass::FixUp() {
  MemberSpanCommonSteelDataClass::FixUp();
  // Each piece has library links of its own, which the inherited call does not reach.
  for (const auto& piece : p_Pieces) piece->FixUp();
}

void MemberSpanSteelDataClass::StoreSaveData() {
  MemberSpanCommonSteelDataClass::StoreSaveData();
  for (const auto& piece : p_Pieces) piece->StoreSaveData();
}

void MemberSpanSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  MemberSpanCommonSteelDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<MemberSpanSteelDataClass*>(target);
  if (!t || t == this) return;
  // Missing entries are created through the target's own methods, so they get the target as parent
  // and mark it as changed.
  built_up_piece_list::PastePieces(p_Pieces, t->p_Pieces, [t] { t->CreateAndAddCompositeSteelData(); }, copyName);
  built_up_piece_list::PastePieces(p_Flats, t->p_Flats, [t] { t->CreateAndAddMSFlatSteelData(); }, copyName);
}
