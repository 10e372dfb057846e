/*
 * Keeps an owned list of load-combination headings and looks them up by position, number,
 * combination number or name. Position and number are separate: position is the 1-based place in
 * the list, number is stored in the heading, and the two agree after FixUp has filled the gaps and
 * sorted. Headings come in from defaults, a restored model, another collection, a template or an
 * old ini file, and nearly all of these paths go through CreateAndAddLoadCombinationFactors. After
 * a restore, FixUp has to run before code relies on a full set.
 */
#include "VeskCompCommonLCFactorsCollection.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <vector>

#include "DynamicLoadData.h"  // LegacyTextToReal
#include "VeskCompLoadTypes.h"
#include "VeskLegacyIniFile.h"
#include "VeskProgress.h"
#include "VeskTextUtils.h"

VESK_CLASS_IMPL(VeskCompCommonLCFactorsCollectionClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompLCFactorsCollectionTemplateClass, VeskCompCommonLCFactorsCollectionClass)
VESK_CLASS_IMPL(VeskCompLCFactorsCollectionClass, VeskCompCommonLCFactorsCollectionClass)
VESK_CLASS_IMPL(VeskCompAppliedLCFactorsCollectionClass, VeskCompLCFactorsCollectionClass)
VESK_CLASS_IMPL(VeskCompReactionLCFactorsCollectionClass, VeskCompLCFactorsCollectionClass)

// ---- common ----

void VeskCompCommonLCFactorsCollectionClass::CreateLists() {
  // Emptying the owning list destroys its headings, so heading pointers taken earlier must not be
  // used after this or ClearLists.
  VeskObjectClass::CreateLists();
  p_Headings.Clear();
}

void VeskCompCommonLCFactorsCollectionClass::ClearLists() {
  VeskObjectClass::ClearLists();
  p_Headings.Clear();
}

VeskCompLoadCombinationFactorsClass* VeskCompCommonLCFactorsCollectionClass::CreateAndAddLoadCombinationFactors() {
  auto* h = p_Headings.Add(std::make_unique<VeskCompLoadCombinationFactorsClass>(this));
  // The count already includes the new heading, so the first one gets number 1. Callers that need
  // another number set it afterwards, as FixUp does.
  h->setNumber(p_Headings.count());
  h->setColor(h->GetDefaultColor());
  return h;
}

// Compares the stored number, not the list position. The first match wins, and null means that no
// heading has the number; FixUp uses that to find gaps.
VeskCompLoadCombinationFactorsClass* VeskCompCommonLCFactorsCollectionClass::GetLoadCombinationFactorsByNumber(
    int n) const {
  for (const auto& h : p_Headings)
    if (h->number() == n) return h.get();
  return nullptr;
}

// The combination number is what UpdateLoadCombinationFactors records: the position of the heading
// in the collection it was copied from.
VeskCompLoadCombinationFactorsClass*
VeskCompCommonLCFactorsCollectionClass::GetLoadCombinationFactorsByCombinationNumber(int n) const {
  for (const auto& h : p_Headings)
    if (h->combinationNumber() == n) return h.get();
  return nullptr;
}

VeskCompLoadCombinationFactorsClass* VeskCompCommonLCFactorsCollectionClass::GetLoadCombinationFactorsByName(
    const QString& name) const {
  for (const auto& h : p_Headings)
    if (VeskSameText(h->name(), name)) return h.get();
  return nullptr;
}

void VeskCompCommonLCFactorsCollectionClass::SetDefaultsLC() {
  // Old headings go first, so a second call does not leave thirty of them.
  p_Headings.Clear();
  for (int n = 1; n <= kLoadCombinationCount; ++n) CreateAndAddLoadCombinationFactors()->SetDefaultHeading(n);
}

// A kind other than 0, 1 or 2 leaves the order as it is. Sorting moves headings to other positions
// but does not change their numbers.
void VeskCompCommonLCFactorsCollectionClass::SortLCFactors(int kind) {
  using H = VeskCompLoadCombinationFactorsClass;
  if (kind == 0)
    p_Headings.Sort([](const H* a, const H* b) { return CompareNaturalText(b->name(), a->name()); });
  else if (kind == 1)
    p_Headings.Sort([](const H* a, const H* b) { return CompareNaturalText(a->name(), b->name()); });
  else if (kind == 2)
    p_Headings.Sort([](const H* a, const H* b) { return a->number() < b->number(); });
}

void VeskCompCommonLCFactorsCollectionClass::UpdateLoadCombinationFactors(
    const VeskCompCommonLCFactorsCollectionClass& source, int lComb) {
  // Positions are 1-based, and one outside the source is ignored without an error.
  if (lComb < 1 || lComb > source.numberOfLoadCombinationFactors()) return;
  VeskCompLoadCombinationFactorsClass* s = source.GetLoadCombinationFactors(lComb);
  // An unnamed heading is never copied, and a name already present keeps its existing heading, so
  // repeated calls with the same source heading add it once.
  if (s->name().isEmpty() || GetLoadCombinationFactorsByName(s->name())) return;
  VeskCompLoadCombinationFactorsClass* h = CreateAndAddLoadCombinationFactors();
  s->PastePropertiesTo(h, true);
  // Set after the paste so that a pasted value cannot replace it. If positions 1 and 4 of the
  // source are copied into an empty collection, they land at positions 1 and 2 but keep
  // combination numbers 1 and 4.
  h->setCombinationNumber(lComb);
}

// Compares each pair once by starting the inner loop after the outer one; three headings need at
// most three comparisons.
bool VeskCompCommonLCFactorsCollectionClass::hasDuplicateName() const {
  for (int i = 1; i <= numberOfLoadCombinationFactors(); ++i)
    for (int j = i + 1; j <= numberOfLoadCombinationFactors(); ++j)
      if (VeskSameText(GetLoadCombinationFactors(i)->name(), GetLoadCombinationFactors(j)->name())) return true;
  return false;
}

bool VeskCompCommonLCFactorsCollectionClass::SameHeadingsAs(const VeskCompCommonLCFactorsCollectionClass& other) const {
  // The counts are compared first, which also guarantees that the loop below can use the same
  // position in both collections.
  if (numberOfLoadCombinationFactors() != other.numberOfLoadCombinationFactors() ||
      !(saveData.Name == other.saveData.Name) || color() != other.color())
    return false;
  for (int i = 1; i <= numberOfLoadCombinationFactors(); ++i)
    if (!GetLoadCombinationFactors(i)->SameAs(*other.GetLoadCombinationFactors(i))) return false;
  return true;
}

// Fills each missing number from 1 to kLoadCombinationCount with its default heading. If only
// headings 2 and 5 were restored, both stay as they are and the other numbers are created around
// them.
void VeskCompCommonLCFactorsCollectionClass::FixUp() {
  VeskObjectClass::FixUp();
  const bool modify = modifySelf();
  // Filling in defaults is not an edit by the user, so marking is switched off here and the former
  // setting is put back at the end.
  setModifySelf(false);
  for (int n = 1; n <= kLoadCombinationCount; ++n) {
    if (GetLoadCombinationFactorsByNumber(n)) continue;
    VeskCompLoadCombinationFactorsClass* h = CreateAndAddLoadCombinationFactors();
    h->SetDefaultHeading(n);
    // Creation numbered the heading by the count. With two headings restored, the one made for
    // number 1 would start as 3, so the wanted number is set explicitly.
    h->setNumber(n);
  }
  // New headings were appended at the end; sorting by number brings them to their places.
  SortLCFactors(2);
  setModifySelf(modify);
}

void VeskCompCommonLCFactorsCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompCommonLCFactorsCollectionClass*>(target);
  // A target of another class gets only the base properties, and pasting onto itself has nothing
  // more to do.
  if (!t || t == this) return;
  // Pairs headings by position and lengthens the target where it is too short. It never shortens
  // it: pasting 15 headings onto 17 leaves the last two untouched. Heading names are copied
  // whatever copyName says.
  for (int i = 1; i <= numberOfLoadCombinationFactors(); ++i) {
    while (t->numberOfLoadCombinationFactors() < i) t->CreateAndAddLoadCombinationFactors();
    GetLoadCombinationFactors(i)->PastePropertiesTo(t->GetLoadCombinationFactors(i), true);
  }
}

void VeskCompCommonLCFactorsCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  // The stream gets every heading, changed or not, unlike the XML below.
  for (const auto& h : p_Headings) h->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// Takes ownership of a restored heading. A child of another class is not kept and is destroyed
// when the call returns.
void VeskCompCommonLCFactorsCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCompLoadCombinationFactorsClass::StaticClassInfo()))
    p_Headings.Add(TakeAs<VeskCompLoadCombinationFactorsClass>(child));
}

void VeskCompCommonLCFactorsCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  StartProgress(progress, QStringLiteral("Saving load combination factors"), 0, numberOfLoadCombinationFactors());
  for (const auto& h : p_Headings) {
    // Unchanged headings are left out because FixUp can rebuild them from their number. Progress
    // still steps for each heading, to match the total given above.
    if (h->hasChanged()) h->SaveToXML(writer);
    StepProgress(progress);
  }
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// ---- a member's headings ----

const VeskCompLCFactorsCollectionClass& VeskCompLCFactorsCollectionClass::SharedDefaults(
    std::optional<MaterialCodeTypeSet> code) {
  static std::map<int, std::unique_ptr<VeskCompLCFactorsCollectionClass>> sets;
  // The key -1 stands for no material code. The sets are held by pointer in a static map, so a
  // returned reference stays valid when sets for other codes are added.
  auto& set = sets[code ? int(*code) : -1];
  if (!set) {
    set = std::make_unique<VeskCompLCFactorsCollectionClass>(nullptr);
    set->SetDefaultsLC();
    // Without a code the headings keep the K1 values of SetDefaultHeading. With one, all three
    // factor sets of each heading get the defaults of that code.
    if (code)
      for (const auto& h : set->p_Headings)
        for (VeskCompFactorsClass* f : std::initializer_list<VeskCompFactorsClass*>{
                 h->workingStress(), h->lSStrength(), h->lSServiceability()})
          f->SetDefaultK1(*code);
  }
  return *set;
}

// A change inside a single heading counts as a change of the collection, even when its own data is
// untouched.
bool VeskCompLCFactorsCollectionClass::hasChanged() const {
  return VeskObjectClass::hasChanged() ||
         std::any_of(p_Headings.begin(), p_Headings.end(), [](const auto& h) { return h->hasChanged(); });
}

QString VeskCompLCFactorsCollectionClass::GetLoadHeading(int i) const {
  return i >= 1 && i <= numberOfLoadCombinationFactors() ? GetLoadCombinationFactors(i)->name() : QString();
}

// Uses the current name of heading 1, so a renamed first heading shows up in each combined text.
// With "DL" first and "SL" third, position 3 gives "DL+SL". A position outside the list gives an
// empty string.
QString VeskCompLCFactorsCollectionClass::GetCombinedHeading(int i) const {
  if (i < 1 || i > numberOfLoadCombinationFactors()) return QString();
  if (i == 1) return GetLoadHeading(1);
  return GetLoadHeading(1) + QStringLiteral("+") + GetLoadHeading(i);
}

// A result of 1 does not prove that the name exists; ask GetLoadCombinationFactorsByName when that
// matters.
int VeskCompLCFactorsCollectionClass::IndexOfLoadCombinationFactors(const QString& name) const {
  for (int i = 1; i <= numberOfLoadCombinationFactors(); ++i)
    if (VeskSameText(GetLoadCombinationFactors(i)->name(), name)) return i;
  return 1;
}

// The given heading is left out of the search so that it may keep its own name while being edited.
// Pass null to check against all headings.
bool VeskCompLCFactorsCollectionClass::LoadCombinationFactorsNameAlreadyExists(
    const QString& name, const VeskCompLoadCombinationFactorsClass* heading) const {
  const QString upper = name.toUpper();
  return std::any_of(p_Headings.begin(), p_Headings.end(),
                     [&](const auto& h) { return h.get() != heading && h->name().toUpper() == upper; });
}

// Takes the lowest free number, gaps included: with "LL 1" and "LL 3" present, "LL" gives "LL 2".
// The loop ends because the list is finite.
QString VeskCompLCFactorsCollectionClass::GetNextLoadCombinationFactorsName(const QString& name) const {
  for (int n = 1;; ++n) {
    const QString candidate = name + QStringLiteral(" ") + QString::number(n);
    if (!GetLoadCombinationFactorsByName(candidate)) return candidate;
  }
}

void VeskCompLCFactorsCollectionClass::RemoveLoadCombinationFactors(VeskCompLoadCombinationFactorsClass* heading) {
  // Marks a modification only when the heading was in the list. The others keep their numbers, so
  // the next FixUp fills a freed number from 1 to 15 with a default heading.
  if (p_Headings.Remove(heading)) SetModified();
}

// Resetting means that every heading is chosen for import.
void VeskCompLCFactorsCollectionClass::ResetImportFlag() {
  for (const auto& h : p_Headings) h->setImport(true);
}

int VeskCompLCFactorsCollectionClass::numberOfLoadCombinationFactorsToImport() const {
  return int(std::count_if(p_Headings.begin(), p_Headings.end(), [](const auto& h) { return h->import(); }));
}

void VeskCompLCFactorsCollectionClass::UpdateFromTemplateData(const VeskCompLCFactorsCollectionTemplateClass& source) {
  // Only positions present on both sides are copied; neither collection grows or shrinks.
  const int n = std::min(numberOfLoadCombinationFactors(), source.numberOfLoadCombinationFactors());
  for (int i = 1; i <= n; ++i) source.GetLoadCombinationFactors(i)->PastePropertiesTo(GetLoadCombinationFactors(i), true);
}

void VeskCompLCFactorsCollectionClass::UpdateTemplateData(VeskCompLCFactorsCollectionTemplateClass& target) const {
  const int n = std::min(numberOfLoadCombinationFactors(), target.numberOfLoadCombinationFactors());
  for (int i = 1; i <= n; ++i) GetLoadCombinationFactors(i)->PastePropertiesTo(target.GetLoadCombinationFactors(i), true);
}

// Reduces an overlong list to distinct names and numbers them afresh. The selected flag serves as
// the mark for headings to keep. For DL, LL, DL, SL the first DL becomes 1, LL 2, the second DL is
// dropped and SL becomes 3.
void VeskCompLCFactorsCollectionClass::UpdateModelVersion43() {
  if (numberOfLoadCombinationFactors() <= kLoadCombinationCount) return;
  for (const auto& h : p_Headings) h->SetSelectedState(false);
  for (const auto& h : p_Headings)
    if (VeskSameText(h->name(), u"DL")) {
      h->SetSelectedState(true);
      h->setNumber(1);
      break;
    }
  // Number 1 is reserved for DL even when none was found; FixUp then supplies the default heading
  // 1.
  int c = 1;
  for (const auto& h : p_Headings) {
    if (h->selected()) continue;
    // Headings still at their defaults whose names begin with BC are not kept.
    if (h->hasDefaultHeading() && !VeskSameText(h->name(), u"DL") &&
        h->name().trimmed().left(2).compare(QStringLiteral("BC"), Qt::CaseInsensitive) == 0)
      continue;
    // Only headings already kept are compared, so the first of several equal names survives.
    const bool taken = std::any_of(p_Headings.begin(), p_Headings.end(), [&](const auto& other) {
      return other->selected() && VeskSameText(other->name(), h->name());
    });
    if (taken) continue;
    h->SetSelectedState(true);
    h->setNumber(++c);
  }
  // Runs from the end because deleting an item shifts the positions after it.
  for (int i = numberOfLoadCombinationFactors(); i >= 1; --i)
    if (!GetLoadCombinationFactors(i)->selected()) p_Headings.Delete(i);
  while (numberOfLoadCombinationFactors() > kLoadCombinationCount) p_Headings.Delete(numberOfLoadCombinationFactors());
  FixUp();
}

namespace load_heading_file {

// Holds one heading's values between reading and creation. LoadFromFile overwrites each field, so
// the defaults passed to its reads are the ones that take effect.
struct LegacyHeadingValues {
  QString name;
  double wsDL = 1, lsStrengthDL = 1.25, lsServiceDL = 1;
  double wsLL = 1, lsStrengthLL = 1.5, lsServiceLL = 1;
  double k1PSBeam = 1.0, k1PSJoint = 0.57, k1LSBeam = 0.57, k1LSJoint = 0.57;
  double limit = 9;
  int ratio = 360;
  double cantLimit = 9;
  bool applyToOther = true;
};

// A real of the file, or its default when the key is missing or blank; a
// value that is no number refuses the whole file.
double HeadingFileReal(const TLegacyIniFile& ini, const QString& section, const QString& key, double defaultValue) {
  // Read as text so that a malformed number can be told apart from a missing one.
  const QString text = ini.ReadString(section, key, QString());
  if (text.trimmed().isEmpty()) return defaultValue;
  double value = 0;
  if (!LegacyTextToReal(text, value))
    throw EConvertError(QStringLiteral("The file \"%1\" cannot be read: the value \"%2\" of \"%3\" in section \"%4\" "
                                       "is not a number.")
                            .arg(QDir::toNativeSeparators(ini.fileName()), text.trimmed(), key, section));
  return value;
}

}  // namespace load_heading_file

void VeskCompLCFactorsCollectionClass::LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress) {
  using load_heading_file::HeadingFileReal;
  const QString fileName = QDir(databaseFolder).filePath(QStringLiteral("LoadHeadings.DTA"));
  // A folder without the file is normal and adds nothing.
  if (!QFileInfo::exists(fileName)) return;
  const TLegacyIniFile ini(fileName);
  QStringList keys;
  ini.ReadSection(QStringLiteral("Headings"), keys);
  std::vector<load_heading_file::LegacyHeadingValues> read;
  // Each key under "Headings" is both a heading's name and the name of the section with its
  // values.
  for (const QString& key : keys) {
    load_heading_file::LegacyHeadingValues v;
    v.name = key;
    v.wsDL = HeadingFileReal(ini, key, QStringLiteral("WSDL"), 1);
    v.lsStrengthDL = HeadingFileReal(ini, key, QStringLiteral("LSStrengthDL"), 1.25);
    v.lsServiceDL = HeadingFileReal(ini, key, QStringLiteral("LSServiceDL"), 1);
    v.wsLL = HeadingFileReal(ini, key, QStringLiteral("WSLL"), 1);
    v.lsStrengthLL = HeadingFileReal(ini, key, QStringLiteral("LSStrengthLL"), 1.5);
    v.lsServiceLL = HeadingFileReal(ini, key, QStringLiteral("LSServiceLL"), 1);
    // One key gives both K1 values of a design method; only the defaults differ.
    v.k1PSBeam = HeadingFileReal(ini, key, QStringLiteral("K1PS"), 1.0);
    // With K1PS=0.8 beam and joint both get 0.8; without the key the beam gets 1.0 and the joint
    // 0.57.
    v.k1PSJoint = HeadingFileReal(ini, key, QStringLiteral("K1PS"), 0.57);
    v.k1LSBeam = HeadingFileReal(ini, key, QStringLiteral("K1LS"), 0.57);
    v.k1LSJoint = HeadingFileReal(ini, key, QStringLiteral("K1LS"), 0.57);
    v.limit = HeadingFileReal(ini, key, QStringLiteral("Limit"), 9);
    v.ratio = ini.ReadInteger(key, QStringLiteral("Ratio"), 360);
    v.cantLimit = HeadingFileReal(ini, key, QStringLiteral("Cant Limit"), 9);
    v.applyToOther = ini.ReadBool(key, QStringLiteral("ApplyLoadsToOther"), true);
    read.push_back(v);
  }
  StartProgress(progress, QStringLiteral("Loading load combination factors"), 0, int(read.size()));
  // Starts only after the whole file has been read, so a bad number cannot leave some headings
  // added and others not.
  for (const auto& v : read) {
    VeskCompLoadCombinationFactorsClass* h = CreateAndAddLoadCombinationFactors();
    h->setName(v.name);
    h->workingStress()->setDeadLoad(v.wsDL);
    h->lSStrength()->setDeadLoad(v.lsStrengthDL);
    h->lSServiceability()->setDeadLoad(v.lsServiceDL);
    h->workingStress()->setLiveLoad(v.wsLL);
    h->lSStrength()->setLiveLoad(v.lsStrengthLL);
    h->lSServiceability()->setLiveLoad(v.lsServiceLL);
    h->workingStress()->setK1Beam(v.k1PSBeam);
    h->workingStress()->setK1Joint(v.k1PSJoint);
    h->lSStrength()->setK1Beam(v.k1LSBeam);
    // The file has one limit-state K1, used for both strength and serviceability.
    h->lSServiceability()->setK1Beam(v.k1LSBeam);
    h->lSStrength()->setK1Joint(v.k1LSJoint);
    h->lSServiceability()->setK1Joint(v.k1LSJoint);
    h->setDeflLimit(v.limit);
    h->setDeflRatio(v.ratio);
    h->setDeflLimitCan(v.cantLimit);
    h->setApplyToOther(v.applyToOther);
    StepProgress(progress);
  }
}

// ---- applied ----

VeskCompAppliedLCFactorsCollectionClass::VeskCompAppliedLCFactorsCollectionClass(VeskObjectClass* parent)
    : VeskCompLCFactorsCollectionClass(parent) {
  // With both flags off, refilling these copies does not make the model look edited. FixUp puts
  // back the flag it found, so it stays off.
  setModifySelf(false);
  setModifyParent(false);
}
