#include "SteelMaterial.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>
#include <functional>

#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(SteelMaterialClass, VeskMaterialClass)

// ---------------------------------------------------------------------------
// Construction and the kind

SteelMaterialClass::SteelMaterialClass(VeskObjectClass* parent) : VeskMaterialClass(parent) {
  steelData.TypeOfSteel = EA;
  steelData.ResidualStressType = rst_HR;
  steelData.DisplayMaterialSizeInOrder = 3;
}

std::unique_ptr<SteelMaterialClass> SteelMaterialClass::CreateMaterial(VeskObjectClass* parent) {
  auto material = std::make_unique<SteelMaterialClass>(parent);
  material->SetDefaultSizeFormatList();
  return material;
}

SteelMaterialClass::~SteelMaterialClass() {
  // The sizes go while the material they may look up is still whole.
  p_DefaultSize = nullptr;
  p_CurrentSize = nullptr;
  p_Sizes.Clear();
}

const VeskClassInfo& SteelMaterialClass::SizeClassOf(SteelType type) {
  static const char* const names[] = {
      "SteelMaterialEqualAnglesSizeClass",        "SteelMaterialUniversalBeamSizeClass",
      "SteelMaterialUniversalColumnSizeClass",    "SteelMaterialChannelsSizeClass",
      "SteelMaterialCirculiarHollowSectionSizeClass", "SteelMaterialReinforcementBarSizeClass",
      "SteelMaterialColdFormedZSectionSizeClass", "SteelMaterialColdFormedCSectionSizeClass",
      "SteelMaterialRectangularHollowSectionSizeClass", "SteelMaterialSquareHollowSectionSizeClass",
      "SteelMaterialInvertTSizeClass",            "SteelMaterialUnEqualAnglesSizeClass",
      nullptr,                                    "SteelMaterialMildSteelFlatPlateSizeClass",
      "SteelMaterialTaperedFlangeBeamSizeClass",  "SteelMaterialLSBSectionSizeClass",
      "SteelMaterialTHSectionSizeClass",          nullptr};
  static_assert(std::size(names) == NotDef + 1);
  const char* name = type <= NotDef ? names[type] : nullptr;
  const VeskClassInfo* info = name ? GetClassReferenceByName(QString::fromLatin1(name)) : nullptr;
  if (info && info->InheritsFrom(SteelMaterialSizeClass::StaticClassInfo())) return *info;
  return SteelMaterialSizeClass::StaticClassInfo();
}

void SteelMaterialClass::setTypeOfSteel(SteelType value) {
  if (value == steelData.TypeOfSteel) return;
  steelData.TypeOfSteel = value;
  ClearSizeFormatLists();
  SetDefaultSizeFormatList();
  SetModified();
}

void SteelMaterialClass::setResidualStressType(ResidualStressTypeSet value) {
  if (value == steelData.ResidualStressType) return;
  steelData.ResidualStressType = value;
  SetModified();
}

void SteelMaterialClass::setDisplaySizeInOrder(std::int32_t value) {
  if (value == steelData.DisplayMaterialSizeInOrder) return;
  steelData.DisplayMaterialSizeInOrder = value;
  SetModified();
}

// ---------------------------------------------------------------------------
// Sizes

SteelMaterialSizeClass* SteelMaterialClass::CreateAndAddSize() {
  SteelMaterialSizeClass* size =
      p_Sizes.Add(SteelMaterialSizeClass::CreateSteelMaterialSize(SizeClassOf(typeOfSteel()), this));
  SetModified();
  return size;
}

void SteelMaterialClass::RemoveSize(SteelMaterialSizeClass* size) {
  if (!size || p_Sizes.IndexOf(size) == 0) return;
  const QString defaultName = p_DefaultSize ? p_DefaultSize->name() : QString();
  const QString currentName = p_CurrentSize ? p_CurrentSize->name() : QString();
  const bool wasDefault = p_DefaultSize == size, wasCurrent = p_CurrentSize == size;
  if (wasDefault) p_DefaultSize = nullptr;
  if (wasCurrent) p_CurrentSize = nullptr;
  p_Sizes.Remove(size);
  if (wasDefault || wasCurrent)
    RelinkSizes(wasDefault ? defaultName : QString(), wasCurrent ? currentName : QString());
  SetModified();
}

void SteelMaterialClass::RelinkSizes(const QString& defaultName, const QString& currentName) {
  if (!p_DefaultSize && !defaultName.isEmpty()) p_DefaultSize = GetSizeByName(defaultName);
  if (!p_CurrentSize && !currentName.isEmpty()) p_CurrentSize = GetSizeByName(currentName);
}

SteelMaterialSizeClass* SteelMaterialClass::GetSizeByName(const QString& name) const {
  for (const auto& s : p_Sizes)
    if (VeskSameText(s->name(), name)) return s.get();
  return nullptr;
}

bool SteelMaterialClass::SizeNameAlreadyExists(const QString& name, const SteelMaterialSizeClass* except) const {
  for (const auto& s : p_Sizes)
    if (s.get() != except && s->name() == name) return true;
  return false;
}

SteelMaterialSizeClass* SteelMaterialClass::GetNextSize(const SteelMaterialSizeClass* size) const {
  const int i = p_Sizes.IndexOf(size);
  return (i > 0 && i < p_Sizes.count()) ? p_Sizes.GetItem(i + 1) : nullptr;
}

SteelMaterialSizeClass* SteelMaterialClass::GetClosestSize(double depth) const {
  double best = 10000;
  SteelMaterialSizeClass* result = nullptr;
  for (const auto& s : p_Sizes) {
    const double difference = std::abs(s->depth() - depth);
    if (difference < best) {
      best = difference;
      result = s.get();
    }
  }
  return result;
}

void SteelMaterialClass::SortSizes(int index) {
  using Key = std::function<double(const SteelMaterialSizeClass*)>;
  static const Key keys[] = {
      nullptr,  // names
      [](auto s) { return s->depth(); },      [](auto s) { return s->width(); },
      [](auto s) { return s->d(); },          [](auto s) { return s->sp1(); },
      [](auto s) { return s->mass(); },       [](auto s) { return s->flange_thk(); },
      [](auto s) { return s->web_thk(); },    [](auto s) { return s->ymod(); },
      [](auto s) { return s->csa(); },        [](auto s) { return s->cost(); },
      [](auto s) { return s->Ixx(); },        [](auto s) { return s->Zxx(); },
      [](auto s) { return s->Sxx(); },        [](auto s) { return s->Rxx(); },
      [](auto s) { return s->Cx(); },         [](auto s) { return s->Iyy(); },
      [](auto s) { return s->Zyy(); },        [](auto s) { return s->Syy(); },
      [](auto s) { return s->Ryy(); },        [](auto s) { return s->Cy(); },
      [](auto s) { return s->Jxy(); },        [](auto s) { return s->Iw(); },
      [](auto s) { return s->Zmax(); },       [](auto s) { return s->Zmin(); },
      [](auto s) { return s->Rw(); },         [](auto s) { return s->Ro(); },
      [](auto s) { return s->d1(); },         [](auto s) { return s->Xs(); },
      [](auto s) { return s->Aesa(); },       [](auto s) { return s->GJf(); },
      [](auto s) { return s->Ae(); },
  };
  if (index == 80) {
    p_Sizes.Sort([](const SteelMaterialSizeClass* a, const SteelMaterialSizeClass* b) {
      if (a->actualDepth() != b->actualDepth()) return a->actualDepth() < b->actualDepth();
      return a->actualWidth() < b->actualWidth();
    });
    return;
  }
  if (index < 0 || index >= 2 * int(std::size(keys))) return;
  const bool descending = index % 2 == 1;
  const Key& key = keys[index / 2];
  if (!key) {
    p_Sizes.Sort([&](const SteelMaterialSizeClass* a, const SteelMaterialSizeClass* b) {
      return descending ? NaturalTextLess(b->name(), a->name()) : NaturalTextLess(a->name(), b->name());
    });
    return;
  }
  p_Sizes.Sort([&](const SteelMaterialSizeClass* a, const SteelMaterialSizeClass* b) {
    return descending ? key(b) < key(a) : key(a) < key(b);
  });
}

void SteelMaterialClass::UpdateSizes() {
  const QString defaultName = p_DefaultSize ? p_DefaultSize->name() : QString();
  const QString currentName = p_CurrentSize ? p_CurrentSize->name() : QString();
  const VeskClassInfo& sizeClass = SizeClassOf(typeOfSteel());
  std::vector<std::unique_ptr<SteelMaterialSizeClass>> renewed;
  for (const auto& old : p_Sizes) {
    auto size = SteelMaterialSizeClass::CreateSteelMaterialSize(sizeClass, this);
    old->PastePropertiesTo(size.get(), true);
    renewed.push_back(std::move(size));
  }
  p_DefaultSize = nullptr;
  p_CurrentSize = nullptr;
  p_Sizes.Clear();
  for (auto& size : renewed) p_Sizes.Add(std::move(size));
  RelinkSizes(defaultName, currentName);
}

SteelMaterialSizeClass* SteelMaterialClass::defaultSize() const {
  if (p_DefaultSize) return p_DefaultSize;
  return p_Sizes.count() > 0 ? p_Sizes.GetItem(1) : nullptr;
}

void SteelMaterialClass::setDefaultSize(SteelMaterialSizeClass* size) {
  if (size == p_DefaultSize) return;
  p_DefaultSize = size;
  SetModified();
}

// ---------------------------------------------------------------------------
// Checks

bool SteelMaterialClass::ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  for (const auto& s : p_Sizes)
    if (!s->ValidateAllData(owner, systemData, showError)) return false;
  return true;
}

bool SteelMaterialClass::ValidateDynamicFactors(QObject*, const VeskDimmerSettings*, bool) {
  InputValidationCodes.Exclude(icc_SteelDynamicFactors);
  const bool valid = VeskMaterialClass::ValidateDynamicFactors(nullptr, nullptr, false);
  if (!valid) RegisterInputWarning(icc_SteelDynamicFactors);
  return valid;
}

// ---------------------------------------------------------------------------
// Material behaviour

void SteelMaterialClass::SetDefaultSizeFormatList() {
  VeskMaterialClass::SetDefaultSizeFormatList();
  AddSizeFormat(QStringLiteral("Size"), QStringLiteral("<SIZE>"));
  AddSizeFormat(QStringLiteral("Grade"), QStringLiteral("<GRADE>"));
  AddSizeFormat(QStringLiteral("Material name"), QStringLiteral("<MATERIAL_NAME>"));
}

void SteelMaterialClass::UpdateTreatmentList() {
  UpdateTreatmentListFrom(FindAncestorImplementing<IVeskTreatmentLibrary>(this), smt_Steel);
}

void SteelMaterialClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state) {
  if (kind != rift_All && kind != rift_Size) return;
  for (const auto& s : p_Sizes) s->setImport(state);
}

void SteelMaterialClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskMaterialClass::SetToRedraw();
  setModifySelf(false);
  for (const auto& s : p_Sizes) s->SetToRedraw();
  setModifySelf(true);
}

void SteelMaterialClass::StoreSizeNames(SteelMaterialSaveDataType& record) const {
  if (p_DefaultSize) record.DefaultSteelMaterialSizeName.Assign(DecodeXMLText(p_DefaultSize->name()));
  if (p_CurrentSize) record.CurrentSteelMaterialSizeName.Assign(DecodeXMLText(p_CurrentSize->name()));
}

void SteelMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMaterialClass::PastePropertiesTo(target, copyName);
  if (!IsA(target, &StaticClassInfo()) || target == this) return;
  auto* t = static_cast<SteelMaterialClass*>(target);
  StoreSizeNames(t->steelData);
  t->setTypeOfSteel(typeOfSteel());
  t->setResidualStressType(residualStressType());
  for (const auto& s : p_Sizes) s->PastePropertiesTo(t->CreateAndAddSize(), true);
  t->setDisplaySizeInOrder(displaySizeInOrder());
}

void SteelMaterialClass::PastePropertiesToImport(VeskMaterialClass* target, bool copyName) {
  VeskMaterialClass::PastePropertiesToImport(target, copyName);
  if (!target || !target->IsA(StaticClassInfo()) || target == this) return;
  auto* t = static_cast<SteelMaterialClass*>(target);
  StoreSizeNames(t->steelData);
  t->setTypeOfSteel(typeOfSteel());
  t->setResidualStressType(residualStressType());
  for (const auto& s : p_Sizes) {
    if (!s->import()) continue;
    SteelMaterialSizeClass* into = t->GetSizeByName(s->name());
    if (!into) into = t->CreateAndAddSize();
    s->PastePropertiesTo(into, true);
  }
}

// ---------------------------------------------------------------------------
// Persistence

void SteelMaterialClass::CreateLists() {
  VeskMaterialClass::CreateLists();
  p_DefaultSize = nullptr;
  p_CurrentSize = nullptr;
  p_Sizes.Clear();
}

void SteelMaterialClass::ClearLists() {
  VeskMaterialClass::ClearLists();
  p_DefaultSize = nullptr;
  p_CurrentSize = nullptr;
  p_Sizes.Clear();
}

void SteelMaterialClass::RenumberComponents() {
  VeskMaterialClass::RenumberComponents();
  int n = 0;
  for (const auto& s : p_Sizes) {
    s->setNumber(++n);
    s->RenumberComponents();
  }
}

void SteelMaterialClass::FixUp() {
  VeskMaterialClass::FixUp();
  for (const auto& s : p_Sizes) s->FixUp();
  p_DefaultSize = GetSizeByName(steelData.DefaultSteelMaterialSizeName.ToString());
  p_CurrentSize = GetSizeByName(steelData.CurrentSteelMaterialSizeName.ToString());
}

void SteelMaterialClass::StoreSaveData() {
  VeskMaterialClass::StoreSaveData();
  StoreSizeNames(steelData);
}

void SteelMaterialClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& s : p_Sizes) s->SaveIt(stream);
  VeskMaterialClass::SaveItObjects(stream);
}

void SteelMaterialClass::SaveIt(VeskMemoryStream& stream) {
  VeskMaterialClass::SaveIt(stream);
  WriteSaveRecord(stream, steelData);
}

void SteelMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskMaterialClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, steelData, "SteelMaterialClass");
}

void SteelMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskMaterialClass::SaveXMLAttributes(attributes);
  SteelMaterialSaveDataTypeFields().SaveAttributes(&steelData, attributes);
}

void SteelMaterialClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& s : p_Sizes) s->SaveToXML(writer);
  VeskMaterialClass::SaveXMLObjects(writer, progress);
}

void SteelMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!SteelMaterialSaveDataTypeFields().RestoreAttribute(&steelData, name, value))
    VeskMaterialClass::RestoreAttribute(name, value);
}

void SteelMaterialClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(SteelMaterialSizeClass::StaticClassInfo()))
    p_Sizes.Add(std::unique_ptr<SteelMaterialSizeClass>(static_cast<SteelMaterialSizeClass*>(child.release())));
  else
    VeskMaterialClass::RestoreObject(std::move(child));
}

// ---------------------------------------------------------------------------
// Legacy size file

double DecodeReal48(const unsigned char* b) {
  if (b[0] == 0) return 0;
  double fraction = double(b[5] & 0x7F);
  for (int i = 4; i >= 1; --i) fraction = fraction * 256 + b[i];
  const double value = std::ldexp(1.0 + std::ldexp(fraction, -39), int(b[0]) - 129);
  return (b[5] & 0x80) ? -value : value;
}

QString DecodeShortString(const unsigned char* bytes, int fieldSize) {
  const int length = std::min(int(bytes[0]), fieldSize - 1);
  const QByteArray raw(reinterpret_cast<const char*>(bytes + 1), length);
  QStringDecoder decoder("windows-1252");
  if (decoder.isValid()) return decoder.decode(raw);
  // Without the platform's code pages: Latin-1 with the printable 0x80..0x9F
  // of Windows-1252.
  static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  QString text;
  for (unsigned char c : raw) text += (c >= 0x80 && c < 0xA0) ? QChar(high[c - 0x80]) : QChar(c);
  return text;
}

namespace {

constexpr int kRecordSize = 509;

struct LegacyRecord {
  const unsigned char* r;
  double real(int offset) const { return DecodeReal48(r + offset); }
  QString text(int offset, int fieldSize) const { return DecodeShortString(r + offset, fieldSize); }
  std::int16_t int16(int offset) const { return std::int16_t(r[offset] | (r[offset + 1] << 8)); }
};

}  // namespace

void SteelMaterialClass::LoadFromFile(const QString& folder, const QString& prefix) {
  if (prefix.isEmpty()) return;
  const QString fileName = prefix + QStringLiteral("_Prop.Dta");
  // The prefix comes from another file: it names a file in the folder and
  // nothing else.
  if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || prefix == QStringLiteral("..") ||
      fileName.contains(QLatin1Char(':'))) {
    ShowMessageNoDimmer(QStringLiteral("Error reading steel material %1: \"%2\" is not a file name.")
                            .arg(name(), fileName));
    return;
  }
  const QString path = QDir(folder).filePath(fileName);
  if (!QFileInfo(path).isFile()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;

  const SteelType kind = typeOfSteel();
  for (int recordNumber = 1; !file.atEnd(); ++recordNumber) {
    const QByteArray bytes = file.read(kRecordSize);
    if (bytes.size() != kRecordSize) {
      ShowMessageNoDimmer(QStringLiteral("Error reading steel material %1. The file \"%2\" is damaged: record %3 "
                                         "is incomplete.")
                              .arg(name(), QDir::toNativeSeparators(path))
                              .arg(recordNumber));
      break;
    }
    const LegacyRecord rec{reinterpret_cast<const unsigned char*>(bytes.constData())};
    const QString sizeName = rec.text(0, 21);
    const bool startsWithZ = sizeName.startsWith(QLatin1Char('Z'), Qt::CaseInsensitive);
    if ((kind == ZPR && !startsWithZ) || (kind == CPR && startsWithZ)) continue;

    SteelMaterialSizeClass* s = CreateAndAddSize();
    s->setName(sizeName);
    s->setDepth(rec.real(21));
    s->setWidth(rec.real(27));
    s->setD((kind == ZPR || kind == CPR) ? 16 : rec.real(33));
    s->setSp1(rec.real(39));
    s->setMass(rec.real(45));
    s->setFlange_thk(rec.real(51));
    s->setWeb_thk(rec.real(57));
    s->setUserCost(rec.real(63));
    s->setYmod(rec.real(69));
    s->setCsa(rec.real(75));
    s->setJxy(rec.real(81));
    s->setIw(rec.real(87));
    s->setIxx(rec.real(93));
    s->setZxx(rec.real(99));
    s->setRxx(rec.real(105));
    s->setCx(rec.real(111));
    s->setIyy(rec.real(117));
    s->setZyy(rec.real(123));
    s->setRyy(rec.real(129));
    s->setCy(rec.real(135));
    s->setSxx(rec.real(141));
    s->setSyy(rec.real(147));
    s->setFu(rec.real(153));
    s->setZmax(rec.real(159));
    s->setZmin(rec.real(165));
    s->setRmax(rec.real(171));
    s->setRmin(rec.real(177));
    s->setVe(rec.real(183));
    s->setRo(rec.real(300));
    s->setRw(rec.real(306));
    s->setD1(rec.real(312));
    s->setXs(rec.real(318));
    s->setAesa(rec.real(324));
    s->setGJf(rec.real(330));
    s->setAe(rec.real(336));
    s->setIefx(rec.real(342));
    s->setZefx(rec.real(348));
    s->setIeyL(rec.real(354));
    s->setZeyL(rec.real(360));
    s->setIeyR(rec.real(366));
    s->setZeyR(rec.real(372));
    for (int g = 0; g < 3; ++g) {
      SteelMaterialGradeClass* grade = g + 1 <= s->numberOfGrades() ? s->GetGrade(g + 1) : s->CreateAndAddGrade();
      grade->setName(rec.text(189 + 11 * g, 11));
      if (grade->name().isEmpty()) continue;
      grade->setCompactX(rec.text(222 + 2 * g, 2));
      grade->setCompactY(rec.text(228 + 2 * g, 2));
      grade->setKf(rec.real(234 + 6 * g));
      grade->setZex(rec.real(252 + 6 * g));
      grade->setZey(rec.real(270 + 6 * g));
      grade->setGradeValues(rec.int16(288 + 2 * g));
      grade->setGradeValuesWeb(rec.int16(294 + 2 * g));
    }
  }
  file.close();
}
