#include "VeskCompBuildUpRules.h"

#include <cstdint>

#include "MemberSpanCompositeSteelData.h"
#include "MemberSpanMSFlatSteelData.h"
#include "MemberSpanSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskMaterialNode.h"
#include "VeskNumberEntry.h"

namespace {
SteelMaterialGradeClass* FirstSetGrade(const SteelMaterialSizeClass* size) {
  for (int i = 1; size && i <= size->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* g = size->GetGrade(i); g && g->isSet()) return g;
  return nullptr;
}
}  // namespace

QString VeskCompBuildUpRules::SetFlatCell(MemberSpanSteelDataClass& data, MemberSpanMSFlatSteelDataClass& flat,
                                          int column, const QString& text) {
  if (column == FlatName) {
    const QString name = text.trimmed();
    if (name.isEmpty()) return QStringLiteral("No name has been entered.");
    if (data.MSFlatSteelDataNameAlreadyExists(name, &flat))
      return QStringLiteral("The name '") + name + QStringLiteral("' already exists in the list.");
    flat.setName(name);
    return {};
  }
  std::int32_t n = 0;
  const bool whole = ReadVeskWholeNumber(text, n);
  switch (column) {
    case FlatX:
    case FlatY: {
      const QString q = column == FlatX ? QStringLiteral("X") : QStringLiteral("Y");
      if (!whole) return VeskRangeMessage(q, INT32_MIN, INT32_MAX);
      column == FlatX ? flat.setX(n) : flat.setY(n);
      return {};
    }
    case FlatB:
    case FlatD: {
      const QString q = column == FlatB ? QStringLiteral("B") : QStringLiteral("D");
      if (!whole || n < FlatSizeMin || n > FlatSizeMax) return VeskRangeMessage(q, FlatSizeMin, FlatSizeMax);
      column == FlatB ? flat.setB(n) : flat.setD(n);
      return {};
    }
    case FlatE:
      if (!whole || n <= 0) return QStringLiteral("The value for E must be a whole number greater than 0.");
      flat.setE(n);
      return {};
    default:
      return QStringLiteral(" ");
  }
}

QString VeskCompBuildUpRules::FlatCellText(const MemberSpanMSFlatSteelDataClass& f, int column) {
  switch (column) {
    case FlatName: return f.name();
    case FlatX: return QString::number(qRound64(f.x()));
    case FlatY: return QString::number(qRound64(f.y()));
    case FlatB: return QString::number(qRound64(f.b()));
    case FlatD: return QString::number(qRound64(f.d()));
    case FlatE: return QString::number(qRound64(f.e()));
    case FlatCSA: return QString::number(qRound64(f.CSA()));
    case FlatIxx: return QString::number(f.Ixx(), 'f', 3);
    default: return {};
  }
}

void VeskCompBuildUpRules::ChooseMaterial(MemberSpanCompositeSteelDataClass& piece, SteelMaterialClass* material) {
  piece.setMaterial(material);
  SteelMaterialSizeClass* size = material && material->numberOfSizes() > 0 ? material->GetSize(1) : nullptr;
  piece.setMaterialSize(size);
  piece.setMaterialGrade(FirstSetGrade(size));
}

void VeskCompBuildUpRules::ChooseSize(MemberSpanCompositeSteelDataClass& piece, int sizeIndex) {
  SteelMaterialClass* m = piece.material();
  SteelMaterialSizeClass* size = m && sizeIndex >= 1 && sizeIndex <= m->numberOfSizes() ? m->GetSize(sizeIndex) : nullptr;
  piece.setMaterialSize(size);
  piece.setMaterialGrade(FirstSetGrade(size));
}

QString VeskCompBuildUpRules::IxxLabel(double ixx1e6) {
  return QString::number(ixx1e6, 'f', 2) + QStringLiteral("x10^6 mm^4");
}

VeskObjectClass* VeskCompBuildUpRules::NodeOwner(const MemberSpanSteelDataClass& data, int node) {
  if (node < 1 || node > data.numberOfNodes()) return nullptr;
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
  if (!owner || owner == &data || !r || !b) return false;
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
