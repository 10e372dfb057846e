/*
 * Implements the base of the library materials: their values, size-text formats and links to the
 * library's treatments. Values live in a packed record whose field table drives defaults and XML,
 * while formats and links are child objects in two lists the material owns. Saving writes the
 * record and then the children; on loading, RestoreObject sorts each child into its list by class,
 * and FixUp then supplies default formats and lets the links fix themselves up. Treatment links
 * follow the library by name through UpdateTreatmentListFrom and have an undo snapshot of their
 * own. VeskTreatmentLinkPositions carries links over a renaming by position: Take must run before
 * Apply, and the links must still exist then.
 */
#include "VeskMaterial.h"

#include <algorithm>
#include <cmath>

#include "VeskEvaluator.h"
#include "VeskMaterialSystemData.h"
#include "VeskMessageDialogs.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_ABSTRACT_CLASS_IMPL(VeskMaterialClass, VeskObjectClass)
VESK_CLASS_IMPL(MaterialSizeFormatClass, VeskObjectClass)

namespace {
// Must stay the same text as the DynamicFactor6 default in the header's field table.
// SaveXMLAttributes leaves the formula out when it equals this one, so if the two differed, a file
// without the attribute would load as another formula.
const QString kDefaultFormula = QStringLiteral("16500/spn^1.1");
}

// ---------------------------------------------------------------------------
// Size format

MaterialSizeFormatClass::MaterialSizeFormatClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void MaterialSizeFormatClass::setApply(bool value) {
  if (value == formatData.Apply) return;
  formatData.Apply = value;
  SetModified();
}

// The base properties are pasted whatever the target is; code, text and apply follow only when it
// is a size format as well, which is what makes the cast valid.
void MaterialSizeFormatClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (!IsA(target, &StaticClassInfo())) return;
  auto* t = static_cast<MaterialSizeFormatClass*>(target);
  t->setCode(code());
  t->setText(text());
  t->setApply(apply());
}

void MaterialSizeFormatClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, formatData);
}

// Reads in the order SaveIt writes, base data first and then the record; the two must change
// together.
void MaterialSizeFormatClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, formatData, "MaterialSizeFormatClass");
}

void MaterialSizeFormatClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  MaterialSizeFormatSaveDataTypeFields().SaveAttributes(&formatData, attributes);
}

// The own field table is asked first; a name it does not know goes on to the base class.
void MaterialSizeFormatClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!MaterialSizeFormatSaveDataTypeFields().RestoreAttribute(&formatData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---------------------------------------------------------------------------
// Material

VeskMaterialClass::VeskMaterialClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  materialData.SortNumber = 0;
  SetDefaultDynamicFactors();
}

// Takes the values from the field table's default record, so a default is changed in the header
// only. The fields are written directly, without SetModified, which lets the constructor use it
// too. Cost, energy and sort number are left alone.
void VeskMaterialClass::SetDefaultDynamicFactors() {
  const auto* d = static_cast<const VeskMaterialSaveDataType*>(VeskMaterialSaveDataTypeFields().defaults());
  auto& m = materialData;
  m.DynamicFactor1 = d->DynamicFactor1;
  m.DynamicFactor2 = d->DynamicFactor2;
  m.DynamicFactor3 = d->DynamicFactor3;
  m.DynamicFactor4 = d->DynamicFactor4;
  m.DynamicFactor5 = d->DynamicFactor5;
  m.DynamicFactor6 = d->DynamicFactor6;
  m.DynamicFactor17 = d->DynamicFactor17;
  m.DynamicFactor18 = d->DynamicFactor18;
  m.KAmps = d->KAmps;
  m.KAmpc = d->KAmpc;
  m.ModifierCanti = d->ModifierCanti;
  m.ModifierSingle = d->ModifierSingle;
  m.ModifierOuter = d->ModifierOuter;
  m.ModifierInner = d->ModifierInner;
}

void VeskMaterialClass::setSortNumber(std::int32_t value) {
  if (value == materialData.SortNumber) return;
  materialData.SortNumber = value;
  SetModified();
}

// The colour comes from the system settings, chosen by the kind's faceMaterialType. Web and F1
// variants share the colour of their section, while MIBFl and MTBFl have their own. A kind that
// does not override the type reports fmt_NotDef and gets the object's own color(); a type not
// listed here gives 0.
TColor VeskMaterialClass::GetMaterialColor(const VeskMaterialSystemDataClass& settings) const {
  const auto& s = settings.materialData;
  switch (faceMaterialType()) {
    case fmt_EA: return s.EASteelColor;
    case fmt_UB: case fmt_UBWeb: return s.UBSteelColor;
    case fmt_UC: case fmt_UCWeb: return s.UCSteelColor;
    case fmt_CH: case fmt_CHWeb: return s.CHSteelColor;
    case fmt_CHS: return s.CHSSteelColor;
    case fmt_RB: return s.RBSteelColor;
    case fmt_CFZS: return s.CFZSSteelColor;
    case fmt_CFCS: return s.CFCSSteelColor;
    case fmt_RHS: return s.RHSSteelColor;
    case fmt_SHS: return s.SHSSteelColor;
    case fmt_IT: return s.ITSteelColor;
    case fmt_UA: return s.UASteelColor;
    case fmt_SP: return s.SPSteelColor;
    case fmt_MSF: case fmt_MSFWeb: return s.MSFSteelColor;
    case fmt_TFB: return s.TFBSteelColor;
    case fmt_LSB: return s.LSBSteelColor;
    case fmt_TH: return s.THSteelColor;
    case fmt_NotDefSteel: return s.SteelColor;
    case fmt_CST: case fmt_CSTF1: return s.CSTTimberColor;
    case fmt_GLB: case fmt_GLBF1: return s.GLBTimberColor;
    case fmt_LVL: case fmt_LVLF1: return s.LVLTimberColor;
    case fmt_MIB: return s.MIBTimberColor;
    case fmt_MIBFl: return s.MIBFlTimberColor;
    case fmt_MTB: return s.MTBTimberColor;
    case fmt_MTBFl: return s.MTBFlTimberColor;
    case fmt_MIBCST: return s.MIBCSTTimberColor;
    case fmt_MCL: return s.MCLTimberColor;
    case fmt_RT: return s.RTTimberColor;
    case fmt_SST: case fmt_SSTF1: return s.SSTTimberColor;
    case fmt_NotDefTim: return s.TimberColor;
    case fmt_CEA: return s.EAConcreteColor;
    case fmt_CUB: return s.UBConcreteColor;
    case fmt_CCH: return s.CHConcreteColor;
    case fmt_CCHS: return s.CHSConcreteColor;
    case fmt_CRHS: return s.RHSConcreteColor;
    case fmt_CSHS: return s.SHSConcreteColor;
    case fmt_CIT: return s.ITConcreteColor;
    case fmt_CUA: return s.UAConcreteColor;
    case fmt_CSP: return s.SPConcreteColor;
    case fmt_CMSF: return s.MSFConcreteColor;
    case fmt_CTFB: return s.TFBConcreteColor;
    case fmt_CUDO: return s.UDOConcreteColor;
    case fmt_NotDefConcrete: return s.ConcreteColor;
    case fmt_RFS: return s.RFSTimberColor;
    case fmt_NotDef: return color();
    case fmt_GlueGap: return s.GlueGapColor;
    default: return 0;
  }
}

// Checks in a fixed order and stops at the first failure, so only one problem is reported at a
// time. The ranges are split into two tables so that the formula, which has no range, is checked
// in its place between factors 5 and 17.
QString VeskMaterialClass::DynamicFactorsProblem() const {
  const auto& m = materialData;
  struct Range {
    double value, low, high;
    const char* what;
  };
  // Both limits are allowed: a cantilever modifier of 0.5 passes and 0.49 is reported as not
  // between 0.5 and 5. The test asks for inside rather than outside, so a NaN, which fails every
  // comparison, is reported too.
  auto outside = [](const Range& r) -> QString {
    if (r.value >= r.low && r.value <= r.high) return QString();
    return QStringLiteral("The value for %1 must be between %2 and %3.")
        .arg(QString::fromLatin1(r.what), QString::number(r.low), QString::number(r.high));
  };
  const Range before[] = {
      {m.DynamicFactor1, 0, 5, "Dynamics Factor 1"},
      {m.DynamicFactor2, 0, 5, "Dynamics Factor 2"},
      {m.DynamicFactor3, 0, 5, "Dynamics Factor 3"},
      {m.DynamicFactor4, 0, 100000, "Min Dynamic Load Distribution"},
      {m.DynamicFactor5, 0, 5, "Max Dynamic Load Distribution"},
  };
  for (const Range& r : before)
    if (QString problem = outside(r); !problem.isEmpty()) return problem;
  if (!IsValidExpression(dynamicFactor6()))
    return QStringLiteral("The value for Max Load Distribution factor is NOT a valid equation.");
  const Range after[] = {
      {m.DynamicFactor17, 0, 2, "Single Span Shear amplitude"},
      {m.DynamicFactor18, 0, 2, "Dynamic Factor 18"},
      {m.KAmps, 0, 5, "Single Span Amplification Factor"},
      {m.KAmpc, 0, 5, "Continuous Span Amplification factor"},
      {m.ModifierCanti, 0.5, 5, "Cantilever Span length factor"},
      {m.ModifierSingle, 0.5, 5, "Single Span length factor"},
      {m.ModifierOuter, 0.5, 5, "End Span of a continuous member"},
      {m.ModifierInner, 0.5, 5, "Internal Span of a continuous member"},
  };
  for (const Range& r : after)
    if (QString problem = outside(r); !problem.isEmpty()) return problem;
  return QString();
}

// showError decides only whether the dialog appears; the result is the same either way, so a
// silent check can pass false.
bool VeskMaterialClass::ValidateDynamicFactors(QObject* owner, const VeskDimmerSettings* systemData,
                                               bool showError) {
  const QString problem = DynamicFactorsProblem();
  if (problem.isEmpty()) return true;
  if (showError) ShowMessageDialog(owner, systemData, name() + QStringLiteral(" - dynamic factors - ") + problem);
  return false;
}

// ---- size formats ----

MaterialSizeFormatClass* VeskMaterialClass::CreateAndAddMaterialSizeFormat() {
  return p_SizeFormats.Add(std::make_unique<MaterialSizeFormatClass>(this));
}

// Writes name and code straight into the records, bypassing the setters; the text and apply flag
// keep what a new entry starts with.
MaterialSizeFormatClass* VeskMaterialClass::AddSizeFormat(const QString& name, const QString& code) {
  MaterialSizeFormatClass* entry = CreateAndAddMaterialSizeFormat();
  entry->saveData.Name.Assign(name);
  entry->formatData.Code.Assign(code);
  return entry;
}

// Positions are 1-based. With three entries, moving the third down gives j = 4, which is out of
// range, so the order stays; moving it up swaps 3 and 2.
void VeskMaterialClass::MoveSizeFormat(MaterialSizeFormatClass* entry, bool moveUp) {
  const int i = p_SizeFormats.IndexOf(entry);
  if (i > 0) {
    const int j = moveUp ? i - 1 : i + 1;
    if (j >= 1 && j <= p_SizeFormats.count()) p_SizeFormats.Move(i, j);
  }
  SetModified();
}

// For example, an applied entry with code D and text x, followed by an applied entry with code B
// and no text, builds "D x B " and returns "D x B".
QString VeskMaterialClass::displayFormat() const {
  QString result;
  for (const auto& f : p_SizeFormats) {
    if (!f->apply()) continue;
    result += f->code() + QLatin1Char(' ');
    if (IsNotBlank(f->text())) result += f->text() + QLatin1Char(' ');
  }
  return result.trimmed();
}

// ---- treatment links ----

VeskMaterialTreatmentClass* VeskMaterialClass::CreateAndAddTreatment() {
  VeskMaterialTreatmentClass* link = p_Treatments.Add(std::make_unique<VeskMaterialTreatmentClass>(this));
  SetModified();
  return link;
}

VeskMaterialTreatmentClass* VeskMaterialClass::FindTreatmentByName(const QString& name) const {
  for (const auto& link : p_Treatments)
    if (link->treatment() && VeskSameText(link->treatment()->name(), name)) return link.get();
  return nullptr;
}

void VeskMaterialClass::RemoveMaterialTreatment(VeskMaterialTreatmentClass* link) {
  if (p_Treatments.Remove(link)) SetModified();
}

void VeskMaterialClass::FixUpTreatmentData() {
  for (const auto& link : p_Treatments) link->FixUp();
}

void VeskMaterialClass::StoreSaveTreatmentData() {
  for (const auto& link : p_Treatments) link->StoreSaveData();
}

// Notes the 1-based library position of each linked treatment, skipping links without one,
// treatments of another parent and numbers below 1. Nothing is cleared here, so calls for several
// materials add up and clashes between them are found too.
void VeskTreatmentLinkPositions::Take(const VeskMaterialClass& material, const VeskObjectClass* library) {
  for (int i = 1; i <= material.numberOfTreatments(); ++i) {
    VeskMaterialTreatmentClass* link = material.GetTreatment(i);
    const VeskTreatmentClass* treatment = link ? link->treatment() : nullptr;
    if (!treatment || treatment->parent() != library || treatment->number() < 1) continue;
    const std::int32_t position = treatment->number();
    // A position is shared when two different treatments carry the same number: if A and B both
    // have 3, the second one puts 3 into p_Shared. Several links to the same treatment are no
    // clash.
    for (const auto& [number, holder] : p_Holders)
      if (number == position && holder != treatment) p_Shared.push_back(position);
    p_Holders.emplace_back(position, treatment);
    p_Entries.push_back({link, position});
  }
}

// Gives each link the restored name at its treatment's old position. Position 1 reads index 0;
// with four names, position 5 is skipped and the link keeps its name. Shared positions are skipped
// as well, because one name cannot be matched to two treatments.
void VeskTreatmentLinkPositions::Apply(const QStringList& restoredNames) const {
  for (const Entry& e : p_Entries) {
    if (e.position > restoredNames.size() || std::ranges::find(p_Shared, e.position) != p_Shared.end()) continue;
    e.link->linkData.TreatmentName.Assign(restoredNames.at(e.position - 1));
  }
}

// Works by mark and sweep on the links' selected flag: all are unmarked, those matching a library
// treatment are marked, and the rest are removed. Any earlier selection is therefore lost, and the
// links that remain end up selected.
void VeskMaterialClass::UpdateTreatmentListFrom(const IVeskTreatmentLibrary* library, SpanMaterialTypeSet family) {
  for (const auto& link : p_Treatments) link->setSelected(false);
  if (library) {
    for (int i = 1; i <= library->numberOfTreatments(); ++i) {
      VeskTreatmentClass* treatment = library->GetTreatment(i);
      if (!treatment) continue;
      // Only links with a resolved treatment can be found by name. One whose treatment is still
      // null stays unmarked and is removed below, so links need their FixUp before this runs.
      VeskMaterialTreatmentClass* link = FindTreatmentByName(treatment->name());
      if (!link) {
        link = CreateAndAddTreatment();
        link->setTreatment(treatment);
        link->setMaterialType(family);
      }
      link->setSelected(true);
    }
  }
  // The links to drop are collected first, since removing from p_Treatments while looping over it
  // would upset the iteration.
  std::vector<VeskMaterialTreatmentClass*> unselected;
  for (const auto& link : p_Treatments)
    if (!link->selected()) unselected.push_back(link.get());
  for (VeskMaterialTreatmentClass* link : unselected) RemoveMaterialTreatment(link);
}

// Numbers and link save data are refreshed before writing, so the snapshot holds the current
// state. The closing 0 stands where the next class id would be and ends the loop in
// RestoreItUndoRedoTreatments.
void VeskMaterialClass::SaveItUndoRedoTreatments(VeskMemoryStream& stream) {
  RenumberComponents();
  StoreSaveTreatmentData();
  for (const auto& link : p_Treatments) link->SaveIt(stream);
  stream.WriteInt32(0);
}

// Replaces all links, so pointers to the old ones must not be kept across this call. Reading
// starts at the beginning of the stream, which must therefore hold the snapshot there.
void VeskMaterialClass::RestoreItUndoRedoTreatments(VeskMemoryStream& stream) {
  p_Treatments.Clear();
  stream.Seek(0);
  for (std::int32_t id = stream.ReadInt32(); id != 0; id = stream.ReadInt32()) {
    const VeskClassInfo* info = GetClassReferenceByID(id);
    // Without the class there is no telling how much data belongs to the child, so the read cannot
    // skip it and throws instead.
    if (!info) throw EReadError(QStringLiteral("VeskMaterialClass"));
    auto child = CreateFromStream(*info, stream, this);
    // The class is checked before the cast, and release hands ownership to the list. A child of
    // any other class is read, to keep the stream in step, and then destroyed.
    if (child && child->IsA(VeskMaterialTreatmentClass::StaticClassInfo()))
      p_Treatments.Add(
          std::unique_ptr<VeskMaterialTreatmentClass>(static_cast<VeskMaterialTreatmentClass*>(child.release())));
  }
  // The new links are numbered and then fixed up, as they come from the stream with saved data
  // only. FixUp covers the whole material, so an empty size-format list gets its defaults here
  // too.
  RenumberComponents();
  FixUp();
}

// ---- persistence ----

void VeskMaterialClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_SizeFormats.Clear();
  p_Treatments.Clear();
}

// Unlike CreateLists, this keeps the treatment links. PastePropertiesTo calls it on the target and
// copies no links, so clearing them here would lose the target's own.
void VeskMaterialClass::ClearLists() {
  VeskObjectClass::ClearLists();
  p_SizeFormats.Clear();
}

// RestoreObject tells the children apart by class, so the order between the lists does not matter
// on loading, but the order within each list is the order it gets back.
void VeskMaterialClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& f : p_SizeFormats) f->SaveIt(stream);
  for (const auto& link : p_Treatments) link->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskMaterialClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, materialData);
}

void VeskMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, materialData, "VeskMaterialClass");
}

// The table marks DynamicFactor6 as never written, so it is added by hand when it differs from the
// default. Case is ignored: 16500/SPN^1.1 counts as the default and is left out.
void VeskMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskMaterialSaveDataTypeFields().SaveAttributes(&materialData, attributes);
  if (!VeskSameText(dynamicFactor6(), kDefaultFormula))
    attributes.AddText(QStringLiteral("DynamicFactor6"), dynamicFactor6());
}

void VeskMaterialClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& f : p_SizeFormats) f->SaveToXML(writer);
  for (const auto& link : p_Treatments) link->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// DynamicFactor6 has an empty attribute name in the field table, so it is matched by hand before
// the table is asked; names unknown to both go to the base class.
void VeskMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"DynamicFactor6"))
    materialData.DynamicFactor6.Assign(DecodeXMLText(value));
  else if (!VeskMaterialSaveDataTypeFields().RestoreAttribute(&materialData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// Each branch takes ownership from child by release once the class is known to fit the cast. A
// null child or one of another class goes to the base.
void VeskMaterialClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(MaterialSizeFormatClass::StaticClassInfo()))
    p_SizeFormats.Add(std::unique_ptr<MaterialSizeFormatClass>(static_cast<MaterialSizeFormatClass*>(child.release())));
  else if (child && child->IsA(VeskMaterialTreatmentClass::StaticClassInfo()))
    p_Treatments.Add(
        std::unique_ptr<VeskMaterialTreatmentClass>(static_cast<VeskMaterialTreatmentClass*>(child.release())));
  else
    VeskObjectClass::RestoreObject(std::move(child));
}

// Links are numbered from 1 in list order; size formats get no number here.
void VeskMaterialClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  int n = 0;
  for (const auto& link : p_Treatments) link->setNumber(++n);
}

// Defaults are set only when no size format exists, so restored formats are kept, while a list
// emptied on purpose is filled again at the next fix-up by kinds that override
// SetDefaultSizeFormatList.
void VeskMaterialClass::FixUp() {
  VeskObjectClass::FixUp();
  if (p_SizeFormats.count() == 0) SetDefaultSizeFormatList();
  FixUpTreatmentData();
}

// Copies the values only; both callers copy the size formats themselves. The setters mark the
// target modified only on a real change, so a difference of 1e-6 or less leaves the target's
// number as it was. Sort number and import flag are not copied.
void VeskMaterialClass::CopyValuesAndFormats(VeskMaterialClass* t) const {
  t->setCostPerTonne(costPerTonne());
  t->setEmbodiedEnergy(embodiedEnergy());
  t->setDynamicFactor1(dynamicFactor1());
  t->setDynamicFactor2(dynamicFactor2());
  t->setDynamicFactor3(dynamicFactor3());
  t->setDynamicFactor4(dynamicFactor4());
  t->setDynamicFactor5(dynamicFactor5());
  t->setDynamicFactor6(dynamicFactor6());
  t->setDynamicFactor17(dynamicFactor17());
  t->setDynamicFactor18(dynamicFactor18());
  t->setKAmps(kAmps());
  t->setKAmpc(kAmpc());
  t->setModifierCanti(modifierCanti());
  t->setModifierSingle(modifierSingle());
  t->setModifierOuter(modifierOuter());
  t->setModifierInner(modifierInner());
}

void VeskMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // Pasting onto itself must stop here: ClearLists would empty the very format list the loop below
  // copies from.
  if (!IsA(target, &StaticClassInfo()) || target == this) return;
  auto* t = static_cast<VeskMaterialClass*>(target);
  CopyValuesAndFormats(t);
  t->ClearLists();
  // Format names are always copied, whatever copyName says, since that flag concerns the
  // material's own name.
  for (const auto& f : p_SizeFormats) f->PastePropertiesTo(t->CreateAndAddMaterialSizeFormat(), true);
}

// Clears just the size formats rather than calling ClearLists, so whatever the base class keeps in
// its lists stays in the target. Formats are replaced, not merged.
void VeskMaterialClass::PastePropertiesToImport(VeskMaterialClass* target, bool copyName) {
  if (!target || target == this) return;
  if (copyName) target->setName(name());
  CopyValuesAndFormats(target);
  target->ClearSizeFormatLists();
  for (const auto& f : p_SizeFormats) f->PastePropertiesTo(target->CreateAndAddMaterialSizeFormat(), true);
}
