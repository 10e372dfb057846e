/*
 * Turns typed grid text into the fields of steel flats and timber pieces, picks matching library
 * entries for section pieces, and maps a node number back to the piece it lies on. Both
 * SetFlatCell overloads go through one template, so steel and timber take the same values and
 * differ in their name lookup and empty-name text; the returned string is the verdict, and empty
 * means the value was written. Choosing a material or size also resets what depends on it, so no
 * size or grade of the former choice stays behind. TranslateRedToBlue relies on NodeOwner to find
 * the piece to move.
 */
#include "VeskCompBuildUpRules.h"

#include <cstdint>

#include "MemberSpanCompositeSteelData.h"
#include "MemberSpanCompositeTimberData.h"
#include "MemberSpanMSFlatSteelData.h"
#include "MemberSpanSolidTimberData.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskDimensionsCollection.h"
#include "MemberSpanSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskMaterialNode.h"
#include "VeskNumberEntry.h"

namespace {
// Library indexes run from 1. A null size gives null, so callers can pass on a lookup that found
// nothing; grades that are present but not set are passed over.
SteelMaterialGradeClass* FirstSetGrade(const SteelMaterialSizeClass* size) {
  for (int i = 1; size && i <= size->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* g = size->GetGrade(i); g && g->isSet()) return g;
  return nullptr;
}

// Flats and timber pieces share their fields and limits.
template <class Piece, class Exists>
QString SetPieceCell(Piece& flat, int column, const QString& text, const QString& noName, Exists nameExists) {
  using BR = VeskCompBuildUpRules;
  // The name is dealt with before the number parse, which would reject it. It is trimmed first, so
  // text of blanks counts as no name.
  if (column == BR::FlatName) {
    const QString name = text.trimmed();
    if (name.isEmpty()) return noName;
    if (nameExists(name)) return QStringLiteral("The name '") + name + QStringLiteral("' already exists in the list.");
    flat.setName(name);
    return {};
  }
  std::int32_t n = 0;
  const bool whole = ReadVeskWholeNumber(text, n);
  switch (column) {
    case BR::FlatX:
    case BR::FlatY: {
      const QString q = column == BR::FlatX ? QStringLiteral("X") : QStringLiteral("Y");
      // Position has no limits of its own: zero and negative values pass, and the refusal quotes
      // the 32-bit range because that is all a whole number can fail here.
      if (!whole) return VeskRangeMessage(q, INT32_MIN, INT32_MAX);
      column == BR::FlatX ? flat.setX(n) : flat.setY(n);
      return {};
    }
    case BR::FlatB:
    case BR::FlatD: {
      const QString q = column == BR::FlatB ? QStringLiteral("B") : QStringLiteral("D");
      // With limits 1 and 499, typing 499 is written while 0 and 500 are refused. The test of
      // whole comes first, so n is not judged after a failed read.
      if (!whole || n < BR::FlatSizeMin || n > BR::FlatSizeMax) return VeskRangeMessage(q, BR::FlatSizeMin, BR::FlatSizeMax);
      column == BR::FlatB ? flat.setB(n) : flat.setD(n);
      return {};
    }
    case BR::FlatE:
      if (!whole || n <= 0) return QStringLiteral("The value for E must be a whole number greater than 0.");
      flat.setE(n);
      return {};
    default:
      // A single blank, not an empty string, because empty would tell the caller that the text was
      // written. CSA and Ixx end here, so they cannot be typed over.
      return QStringLiteral(" ");
  }
}

// Lengths, E and CSA are shown rounded to whole numbers, so a stored 12.6 reads 13 while the field
// keeps its value. Ixx is printed unscaled, so f.Ixx() has to be in the 10^6 unit of its heading.
template <class Piece>
QString PieceCellText(const Piece& f, int column) {
  using BR = VeskCompBuildUpRules;
  switch (column) {
    case BR::FlatName: return f.name();
    case BR::FlatX: return QString::number(qRound64(f.x()));
    case BR::FlatY: return QString::number(qRound64(f.y()));
    case BR::FlatB: return QString::number(qRound64(f.b()));
    case BR::FlatD: return QString::number(qRound64(f.d()));
    case BR::FlatE: return QString::number(qRound64(f.e()));
    case BR::FlatCSA: return QString::number(qRound64(f.CSA()));
    case BR::FlatIxx: return QString::number(f.Ixx(), 'f', 3);
    default: return {};
  }
}
}  // namespace

QString VeskCompBuildUpRules::SetFlatCell(MemberSpanSteelDataClass& data, MemberSpanMSFlatSteelDataClass& flat,
                                          int column, const QString& text) {
  // The flat's own address goes with the name, so that the lookup can tell the edited flat from
  // the others.
  return SetPieceCell(flat, column, text, QStringLiteral("No name has been entered."),
                      [&](const QString& name) { return data.MSFlatSteelDataNameAlreadyExists(name, &flat); });
}

QString VeskCompBuildUpRules::SetFlatCell(MemberSpanTimberDataClass& data, MemberSpanSolidTimberDataClass& piece,
                                          int column, const QString& text) {
  return SetPieceCell(piece, column, text, QStringLiteral("No name has been entered"),
                      [&](const QString& name) { return data.SolidTimberDataNameAlreadyExists(name, &piece); });
}

QString VeskCompBuildUpRules::FlatCellText(const MemberSpanMSFlatSteelDataClass& f, int column) {
  return PieceCellText(f, column);
}

QString VeskCompBuildUpRules::FlatCellText(const MemberSpanSolidTimberDataClass& f, int column) {
  return PieceCellText(f, column);
}

QStringList VeskCompBuildUpRules::FlatHeadings() {
  // The order must follow FlatColumn, with an empty heading for column 0 because FlatName starts
  // at 1.
  return {QString(),              QStringLiteral("Name"), QStringLiteral("X (mm)"), QStringLiteral("Y (mm)"),
          QStringLiteral("B (mm)"), QStringLiteral("D (mm)"), QStringLiteral("E"), QStringLiteral("CSA"),
          QStringLiteral("Ixx 10^6")};
}

// A null material clears depth, width and grade as well, since each lookup below falls back to
// null.
void VeskCompBuildUpRules::ChooseMaterial(MemberSpanCompositeTimberDataClass& piece, TimberMaterialClass* material) {
  piece.setMaterial(material);
  VeskDimensionsCollectionClass* dims = material ? material->dimensionsCollection() : nullptr;
  piece.setMaterialDepth(dims && dims->numberOfDepths() > 0 ? dims->GetDepth(1) : nullptr);
  piece.setMaterialWidth(dims && dims->numberOfWidths() > 0 ? dims->GetWidth(1) : nullptr);
  TimberGradeClass* grade = nullptr;
  // The loop stops at the first grade whose useInGrade equals the material's; with no match the
  // grade stays null.
  for (int i = 1; material && i <= material->numberOfGrades() && !grade; ++i)
    if (material->GetGrade(i)->useInGrade() == material->useInGrade()) grade = material->GetGrade(i);
  piece.setMaterialGrade(grade);
}

void VeskCompBuildUpRules::ChooseMaterial(MemberSpanCompositeSteelDataClass& piece, SteelMaterialClass* material) {
  piece.setMaterial(material);
  SteelMaterialSizeClass* size = material && material->numberOfSizes() > 0 ? material->GetSize(1) : nullptr;
  piece.setMaterialSize(size);
  piece.setMaterialGrade(FirstSetGrade(size));
}

// An index below 1 or above the number of sizes, or a piece without material, clears both size and
// grade; the material itself stays.
void VeskCompBuildUpRules::ChooseSize(MemberSpanCompositeSteelDataClass& piece, int sizeIndex) {
  SteelMaterialClass* m = piece.material();
  SteelMaterialSizeClass* size = m && sizeIndex >= 1 && sizeIndex <= m->numberOfSizes() ? m->GetSize(sizeIndex) : nullptr;
  piece.setMaterialSize(size);
  piece.setMaterialGrade(FirstSetGrade(size));
}

QString VeskCompBuildUpRules::IxxLabel(double ixx1e6) {
  return QString::number(ixx1e6, 'f', 2) + QStringLiteral("x10^6 mm^4");
}

// Walks the node list with last as the running end of each piece's block. With 8 main nodes and
// two flats of 4, node 10 passes 8 and is found at 12, the first flat; node 14 is found at 16, the
// second. The order of the loops must match the order in which the build-up lists its nodes.
VeskObjectClass* VeskCompBuildUpRules::NodeOwner(const MemberSpanSteelDataClass& data, int node) {
  if (node < 1 || node > data.numberOfNodes()) return nullptr;
  // Without a material size the main section counts no nodes, so node 1 already belongs to the
  // first flat or piece.
  int last = data.materialSize() ? data.materialSize()->numberOfNodes() : 0;
  if (node <= last) return const_cast<MemberSpanSteelDataClass*>(&data);
  for (int i = 1; i <= data.numberOfMSFlatSteelData(); ++i) {
    last += data.GetMSFlatSteelData(i)->numberOfNodes();
    if (node <= last) return data.GetMSFlatSteelData(i);
  }
  for (int i = 1; i <= data.numberOfCompositeSteelData(); ++i) {
    last += data.GetCompositeSteelData(i)->numberOfNodes();
    if (node <= last) return data.GetCompositeSteelData(i);
  }
  return nullptr;
}

bool VeskCompBuildUpRules::TranslateRedToBlue(MemberSpanSteelDataClass& data, int red, int blue) {
  VeskObjectClass* owner = NodeOwner(data, red);
  const VeskMaterialNodeClass* r = data.GetNode(red);
  const VeskMaterialNodeClass* b = data.GetNode(blue);
  // NodeOwner answers with data itself for the main section, which is the fixed part and cannot be
  // moved.
  if (!owner || owner == &data || !r || !b) return false;
  // The shift is worked out before anything moves. Red at (10, 0) and blue at (25, -5) give dx 15
  // and dy -5, so a piece at x 100 goes to 115.
  const double dx = double(b->X()) - double(r->X()), dy = double(b->Y()) - double(r->Y());
  if (auto* flat = dynamic_cast<MemberSpanMSFlatSteelDataClass*>(owner)) {
    flat->setX(flat->x() + dx);
    flat->setY(flat->y() + dy);
  } else if (auto* piece = dynamic_cast<MemberSpanCompositeSteelDataClass*>(owner)) {
    piece->setX(piece->x() + dx);
    piece->setY(piece->y() + dy);
  } else {
    return false;
  }
  data.SetToRedraw();
  return true;
}
