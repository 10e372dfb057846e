/*
 * Extends a span's timber choice with two owned lists, further timber sections and solid
 * rectangles, to form a built-up section. Adding or removing a piece marks the span modified, to
 * be calculated and to be redrawn. Most operations run the inherited step for the main timber and
 * pass the work on to the pieces; those concerning library names go to the timber sections only,
 * since solids carry their own numbers. The cross-section is drawn by building the main timber's
 * faces once, repeating them for each member, then adding the placed pieces and working out how
 * far they shift the section's centre.
 */
#include "MemberSpanTimberData.h"

#include <algorithm>

#include "BuiltUpSectionLists.h"
#include "BuiltUpSectionRecords.h"
#include "VeskCompMaterialData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskStream.h"
#include "VeskTimberLamination.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MemberSpanTimberDataClass, MemberSpanCommonTimberDataClass)

namespace member_span_timber {

// The faces of a timber choice of these links, built on a scratch choice so
// that the span's own faces stay as they are.
void BuildTimberFaces(VeskObjectClass* parent, const TimberDataClass& source, VeskFaceListClass& faces) {
  // The scratch is a plain TimberDataClass on purpose: the span's own UpdateDrawingPoints calls
  // this function, so a scratch of the span class would recurse without end.
  TimberDataClass scratch(parent);
  // Setting its links must not mark the span modified or to be calculated.
  scratch.setModifyParent(false);
  // A panel is drawn as wide as the source chose.
  scratch.setUserWidth(source.userWidth());
  // The choices and links must all be set before UpdateDrawingPoints, which builds the faces from
  // them.
  scratch.setDrawSingle(source.drawSingle());
  scratch.setMaterial(source.material());
  scratch.setMaterialCode(source.materialCode());
  scratch.setMaterialGrade(source.materialGrade());
  scratch.setMaterialDepth(source.materialDepth());
  scratch.setMaterialWidth(source.materialWidth());
  scratch.UpdateDrawingPoints();
  for (const auto& f : scratch.faceList()) {
    // The scratch's faces go away with it at the end of the function, so the caller's list
    // receives copies, created without a parent.
    auto copy = std::make_unique<VeskFaceClass>(nullptr);
    f->PastePropertiesTo(copy.get(), true);
    faces.Add(std::move(copy));
  }
}

}  // namespace member_span_timber

MemberSpanTimberDataClass::MemberSpanTimberDataClass(VeskObjectClass* parent)
    : MemberSpanCommonTimberDataClass(parent) {}

MemberSpanTimberDataClass::~MemberSpanTimberDataClass() = default;

// ---- pieces ----

void MemberSpanTimberDataClass::MarkPiecesChanged() {
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// The list owns the new piece and the span is its parent; the returned pointer is for use only
// while the piece stays in the list.
MemberSpanCompositeTimberDataClass* MemberSpanTimberDataClass::CreateAndAddCompositeTimberData() {
  auto* piece = p_Pieces.Add(MemberSpanCompositeTimberDataClass::CreateCompositeTimberData(this));
  MarkPiecesChanged();
  return piece;
}

MemberSpanSolidTimberDataClass* MemberSpanTimberDataClass::CreateAndAddSolidTimberData() {
  auto* piece = p_Solids.Add(std::make_unique<MemberSpanSolidTimberDataClass>(this));
  MarkPiecesChanged();
  return piece;
}

void MemberSpanTimberDataClass::RemoveCompositeTimberData(MemberSpanCompositeTimberDataClass* piece) {
  // A piece that is not in the list leaves the span unmarked.
  if (p_Pieces.Remove(piece)) MarkPiecesChanged();
}

void MemberSpanTimberDataClass::RemoveSolidTimberData(MemberSpanSolidTimberDataClass* piece) {
  if (p_Solids.Remove(piece)) MarkPiecesChanged();
}

bool MemberSpanTimberDataClass::CompositeTimberDataNameAlreadyExists(
    const QString& name, const MemberSpanCompositeTimberDataClass* skip) const {
  // The piece given as skip is left out, so one being renamed does not clash with itself. Timber
  // sections and solids are checked separately and may share a name.
  return built_up_piece_list::NameTaken(p_Pieces, name, skip);
}

bool MemberSpanTimberDataClass::SolidTimberDataNameAlreadyExists(const QString& name,
                                                                 const MemberSpanSolidTimberDataClass* skip) const {
  return built_up_piece_list::NameTaken(p_Solids, name, skip);
}

QString MemberSpanTimberDataClass::GetNextCompositeTimberDataName(const QString& base) const {
  return built_up_piece_list::NextName(p_Pieces, base);
}

QString MemberSpanTimberDataClass::GetNextSolidTimberDataName(const QString& base) const {
  return built_up_piece_list::NextName(p_Solids, base);
}

// ---- library names ----

bool MemberSpanTimberDataClass::hasMissingBuildUpData() const {
  // Answers for the pieces alone; the span's own main timber is not part of the result.
  for (const auto& piece : p_Pieces)
    if (piece->hasMissingData()) return true;
  return false;
}

void MemberSpanTimberDataClass::ReplaceMaterialBuildUpData(const MaterialDataSetClass& setToReplace,
                                                           const MaterialDataSetClass& newSet,
                                                           const ReplaceMaterialDataRecord& replace) {
  // Each piece is tested by itself, so a replacement may change some pieces and leave others. The
  // main timber is not touched here.
  for (const auto& piece : p_Pieces)
    if (piece->HasSameDataForReplacement(setToReplace, replace)) piece->ReplaceMaterialData(newSet, replace);
}

void MemberSpanTimberDataClass::UpdateMissingMaterialBuildUpData(const MaterialDataSetClass& currentSet,
                                                                 const MaterialDataSetClass& missingSet,
                                                                 const MaterialDataSetClass& newSet) {
  for (const auto& piece : p_Pieces) {
    // A temporary set receives the piece's current names, for comparison only. The piece is
    // updated when both its material name and its missing data match, so pieces of the same
    // material that miss something else stay as they are.
    MaterialDataSetClass own(nullptr);
    piece->UpdateCurrentDataSet(own);
    if (own.materialName() == currentSet.materialName() && piece->missingData()->IsSameAs(missingSet, mds_TimberData))
      piece->UpdateMissingData(newSet);
  }
}

// ---- checks and comparison ----

bool MemberSpanTimberDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                                         bool showError) {
  // Checking stops at the first failure, so at most one failing part is reached per call: the main
  // timber first, then the pieces in list order.
  if (!MemberSpanCommonTimberDataClass::Validate(owner, settings, prefix, showError)) return false;
  for (const auto& piece : p_Pieces)
    if (!piece->Validate(owner, settings, QStringLiteral("Composite Timber Data - "), showError)) return false;
  return true;
}

bool MemberSpanTimberDataClass::HasSameMaterial(const TimberDataClass& other) const {
  const auto* o = dynamic_cast<const MemberSpanTimberDataClass*>(&other);
  if (!o || numberOf() != o->numberOf()) return false;
  // The lay matters only from two members up: single members match whether laid horizontally or
  // not, while two side by side do not match two stacked.
  if (numberOf() >= 2 && laminateHorizontally() != o->laminateHorizontally()) return false;
  if (!MemberSpanCommonTimberDataClass::HasSameMaterial(other)) return false;
  // Both lists must match as well, so equal main timbers with different added pieces count as
  // different.
  return built_up_piece_list::SamePieces(p_Pieces, o->p_Pieces) &&
         built_up_piece_list::SamePieces(p_Solids, o->p_Solids);
}

// ---- lists and persistence ----

void MemberSpanTimberDataClass::CreateLists() {
  MemberSpanCommonTimberDataClass::CreateLists();
  // Pointers to pieces obtained earlier must not be used after this.
  p_Pieces.Clear();
  p_Solids.Clear();
}

void MemberSpanTimberDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Pieces go into the stream ahead of the inherited objects, timber sections before solids;
  // SaveXMLObjects keeps the same order.
  for (const auto& piece : p_Pieces) piece->SaveIt(stream);
  for (const auto& piece : p_Solids) piece->SaveIt(stream);
  MemberSpanCommonTimberDataClass::SaveItObjects(stream);
}

void MemberSpanTimberDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& piece : p_Pieces) piece->SaveToXML(writer);
  for (const auto& piece : p_Solids) piece->SaveToXML(writer);
  MemberSpanCommonTimberDataClass::SaveXMLObjects(writer, progress);
}

void MemberSpanTimberDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The child is offered to each list in turn by reference. It must still be held when neither
  // takes it, because the base class then receives it.
  if (built_up_piece_list::RestorePiece(this, p_Pieces, child) ||
      built_up_piece_list::RestorePiece(this, p_Solids, child))
    return;
  MemberSpanCommonTimberDataClass::RestoreObject(std::move(child));
}

void MemberSpanTimberDataClass::FixUp() {
  MemberSpanCommonTimberDataClass::FixUp();
  for (const auto& piece : p_Pieces) piece->FixUp();
}

void MemberSpanTimberDataClass::StoreSaveData() {
  MemberSpanCommonTimberDataClass::StoreSaveData();
  // A newly created piece has only its library links set; this pass lets its stored names follow
  // before the span is saved.
  for (const auto& piece : p_Pieces) piece->StoreSaveData();
}

void MemberSpanTimberDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  MemberSpanCommonTimberDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<MemberSpanTimberDataClass*>(target);
  if (!t || t == this) return;
  // The callbacks add pieces to the target's own lists with the target as their parent, so the two
  // spans do not share pieces.
  built_up_piece_list::PastePieces(p_Pieces, t->p_Pieces, [t] { t->CreateAndAddCompositeTimberData(); }, copyName);
  built_up_piece_list::PastePieces(p_Solids, t->p_Solids, [t] { t->CreateAndAddSolidTimberData(); }, copyName);
}

// ---- cross-section faces ----

bool MemberSpanTimberDataClass::UpdateDrawingPoints() {
  using namespace member_span_timber;
  using built_up_piece_list::ExtendRect;
  using built_up_piece_list::FaceRect;
  // Calls the more distant base version directly, bypassing the timber classes in between, because
  // the faces are built below for the whole group.
  VeskMaterialDataClass::UpdateDrawingPoints();
  faceList().Clear();
  // Reset before the early return, so a span without a valid holder ends with no faces and a zero
  // offset, not with those of the last drawing.
  primarySectionOffset = TPointF{};
  auto* holder = dynamic_cast<VeskCompMaterialDataClass*>(parent());
  if (!holder || !holder->ValidateMaterial(nullptr, nullptr, false)) {
    UpdateDrawingElements(false);
    return false;
  }

  VeskFaceListClass primary;
  BuildTimberFaces(this, *this, primary);
  TVeskRectF mainRect{};
  // Measures the main timber of one member, before the repeats for further members are added.
  for (const auto& f : primary) ExtendRect(mainRect, FaceRect(*f));

  // Joined members touch; members apart keep the holder's spacing.
  const TimberMaterialClass* m = material();
  const LaminationTypeSet joining = lamination() ? lamination()->laminationType() : lt_None;
  // A material that can laminate but has no lamination linked counts as touching, as does any
  // joining type other than none and composite.
  const bool apart = !m || !m->canLaminate() || (lamination() && (joining == lt_None || joining == lt_Composite));
  const double gap = apart ? holder->spacing() : 0;
  const TPoint3D size = GetoffsetPoint();
  const bool across = holder->laminateHorizontally();
  for (int i = 1; i <= std::max(1, numberOf()); ++i) {
    // The first member stays in place. With a gap of 10 and a size of 45 across, the third moves
    // by (10 + 45) * 2 = 110. A count of 0 still draws one member.
    const double shift = (gap + (across ? size.X : size.Y)) * (i - 1);
    for (const auto& source : primary) {
      VeskFaceClass* f = CreateAndAddFace();
      source->PastePropertiesTo(f, true);
      f->Translate(across ? MakePoint3D(shift, 0, 0) : MakePoint3D(0, shift, 0));
    }
  }

  bool anyPiece = false;
  TVeskRectF pieces{};
  const auto addPlaced = [&](VeskFaceClass& source) {
    source.PastePropertiesTo(CreateAndAddFace(), true);
    const TVeskRectF r = FaceRect(source);
    // The first face sets the rectangle outright. Extending the initial zero rectangle would pull
    // in the origin: a face from 100 to 150 would then seem to start at 0.
    if (!anyPiece) pieces = r;
    else ExtendRect(pieces, r);
    anyPiece = true;
  };
  for (const auto& piece : p_Pieces) {
    VeskFaceListClass faces;
    BuildTimberFaces(this, *piece, faces);
    for (const auto& f : faces) {
      // Placing comes before measuring, so the extents include the piece's position, mirroring and
      // rotation.
      built_up_piece_records::PlacePieceFace(*piece, *f);
      addPlaced(*f);
    }
  }
  for (const auto& solid : p_Solids) {
    VeskFaceClass face(nullptr);
    face.setFaceMaterialType(fmt_SST);
    // The four corners run round the rectangle from (X, Y). A plate with B 100 and D 20 at (10,
    // 200) gives (10, 200), (10, 220), (110, 220) and (110, 200).
    for (const auto& [px, py] :
         {std::pair{0.0, 0.0}, {0.0, solid->d()}, {solid->b(), solid->d()}, {solid->b(), 0.0}})
      face.CreateAndAddFacePoint(MakePoint3D(solid->x() + px, solid->y() + py, 0));
    addPlaced(face);
  }
  // Half of each overhang is added, which moves the centre from the main timber to the whole. With
  // the main timber from 0 to 90 and pieces from -20 to 100, X becomes -10 + 5 = -5: the centre
  // goes from 45 to 40. Top is the larger Y here. Pieces inside the main timber leave the offset
  // at zero.
  if (anyPiece) {
    if (pieces.Left < mainRect.Left) primarySectionOffset.X += (pieces.Left - mainRect.Left) / 2;
    if (pieces.Right > mainRect.Right) primarySectionOffset.X += (pieces.Right - mainRect.Right) / 2;
    if (pieces.Top > mainRect.Top) primarySectionOffset.Y += (pieces.Top - mainRect.Top) / 2;
    if (pieces.Bottom < mainRect.Bottom) primarySectionOffset.Y += (pieces.Bottom - mainRect.Bottom) / 2;
  }
  // Runs last, once the face list is complete.
  UpdateDrawingElements(true);
  return true;
}
