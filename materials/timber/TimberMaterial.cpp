/*
 * Holds a timber material together: its grades, its manufactured codes, its collection of depths
 * and widths, and the stress data and flags that go with them. The timber type and the in-grade
 * flag steer most of the work, since they decide which codes are kept, which grades count and
 * which checks apply. Lists are addressed by positions from 1, with 0 for not found, and the
 * default and current grade and code are plain pointers into those lists. StoreSaveData turns
 * these pointers into positions before saving, and FixUp turns them back once the lists are
 * filled. Pasting and importing go through shared helpers, which set the target's type before any
 * codes are added.
 */
#include "TimberMaterial.h"

#include <cmath>

#include "TimberCrossLamCode.h"
#include "TimberWebbedBeamCode.h"
#include "VeskInputCheck.h"
#include "VeskMaterialLibraries.h"
#include "VeskMessageDialogs.h"
#include "VeskTextUtils.h"
#include "VeskTimberSetters.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(TimberMaterialClass, VeskMaterialClass)

ManufacturedDataRecord DefaultWorkingStressData() { return ManufacturedDataRecord{}; }

// Starts from an empty record and fills in the factors that must be greater than 0 for
// GetManufacturedDataError to pass them. The K1 entries are stored from 0 but reported from 1, so
// 0.57 in K1[0] is the K1[1] of the messages.
ManufacturedDataRecord DefaultLimitStateData() {
  ManufacturedDataRecord r;
  // The reference is needed: a plain double would change a copy and leave the record as it was.
  for (double& v : r.ChiShear) v = 0.8;
  for (double& v : r.ChiBending) v = 0.8;
  const double k1[6] = {0.57, 0.8, 0.94, 0.97, 1.0, 1.0};
  for (int i = 0; i < 6; ++i) r.K1[i] = k1[i];
  return r;
}

// The dimensions collection is made here with this material as its parent, so the code below can
// use p_Dimensions straight away. setDimensionsCollection keeps this true by refusing null.
TimberMaterialClass::TimberMaterialClass(VeskObjectClass* parent)
    : VeskMaterialClass(parent),
      workingStressData(DefaultWorkingStressData()),
      limitStateData(DefaultLimitStateData()),
      p_Dimensions(std::make_unique<VeskDimensionsCollectionClass>(this)) {}

// Builds a material with one grade per name and hands ownership to the caller. The grades belong
// to the material, so the pointers used in the loop must not be deleted.
std::unique_ptr<TimberMaterialClass> TimberMaterialClass::CreateMaterial(VeskObjectClass* parent) {
  auto material = std::make_unique<TimberMaterialClass>(parent);
  // The position of a name is also its FGradeTypeSet value: "F4" at 0 gets FGradeTypeSet(0) and
  // "F34" at 9 gets FGradeTypeSet(9). The order must follow that enum, and the loop bound of 10
  // must follow the length of this array.
  static const char* const names[] = {"F4", "F5", "F7", "F8", "F11", "F14", "F17", "F22", "F27", "F34"};
  for (int i = 0; i < 10; ++i) {
    TimberGradeClass* grade = material->CreateAndAddGrade();
    grade->setName(QString::fromLatin1(names[i]));
    grade->SetDefaults(FGradeTypeSet(i));
  }
  return material;
}

// ---- kind ----

FaceMaterialTypeSet TimberMaterialClass::GetfaceMaterialType() const {
  // Kinds without a case here get the answer of the base class, so a new timber type needs its own
  // case if it is to be told apart.
  switch (typeOfTimber()) {
    case CST: return FaceMaterialTypeSet(22);
    case GLB: return FaceMaterialTypeSet(24);
    case LVL: return FaceMaterialTypeSet(26);
    case MIB: return FaceMaterialTypeSet(28);
    case MIBCST: return FaceMaterialTypeSet(29);
    case MCL: return FaceMaterialTypeSet(33);
    case MTB: return FaceMaterialTypeSet(30);
    case RT: return FaceMaterialTypeSet(34);
    case SST: return FaceMaterialTypeSet(35);
    case NotDefTim: return FaceMaterialTypeSet(37);
    default: return VeskMaterialClass::GetfaceMaterialType();  // webbed beams
  }
}

namespace {

enum class CodeKind { None, IBeam, ZorIred };

// The code class a code of kind From becomes when its material turns To.
// I-beams and their composite variant share one code class, so their codes
// carry across as they are.
CodeKind ConvertedCode(TimberType from, TimberType to) {
  const bool fromIBeam = from == MIB || from == MIBCST;
  // A change from MCL or MTB to MIB gives I-beam codes. MIB to MIBCST does too, so those codes are
  // also rebuilt as new objects when the type changes.
  if ((to == MIB || to == MIBCST) && (from == MCL || from == MTB || fromIBeam)) return CodeKind::IBeam;
  if (to == MTB && (fromIBeam || from == MCL)) return CodeKind::ZorIred;
  // Every other change has no matching code class. Going from MIB to MCL or to GLB, for instance,
  // ends with the old codes removed and none put in their place.
  return CodeKind::None;
}

}  // namespace

// Changes the type and converts the codes where ConvertedCode names a class for them. The selected
// flag serves as the mark for removal, so whatever selection the codes had is lost. With two MIB
// codes and a change to MTB, the new codes are added at positions 3 and 4, then 2 and 1 are
// removed.
void TimberMaterialClass::setTypeOfTimber(TimberType value) {
  const TimberType from = timberData.TypeOfTimber;
  if (value == from) return;
  for (const auto& c : p_Codes) c->setSelected(true);
  // The count is taken before the loop because converted codes are appended to the same list.
  // Reading it afresh would make the loop convert its own results.
  const int old = p_Codes.count();
  for (int i = 1; i <= old; ++i) {
    ManufacturedCodeClass* code = p_Codes.GetItem(i);
    ManufacturedCodeClass* made = nullptr;
    switch (ConvertedCode(from, value)) {
      case CodeKind::IBeam: made = CreateAndAddIBeamCode(); break;
      case CodeKind::ZorIred: made = CreateAndAddZorIredCode(); break;
      case CodeKind::None: break;
    }
    if (made) {
      code->PastePropertiesTo(made, true);
      // Pasting may have carried the mark over from the old code. It is cleared so that the
      // removal below spares the new one.
      made->setSelected(false);
    }
  }
  // Runs from the end so that a removal does not shift the positions still to be visited.
  // RemoveCode also drops the default and current pointers if they point to a removed code.
  for (int i = p_Codes.count(); i >= 1; --i)
    if (p_Codes.GetItem(i)->selected()) RemoveCode(p_Codes.GetItem(i));
  // The type is stored only now, as the conversion above needs the old one. It must be in place
  // before the size formats are rebuilt for the new type.
  timberData.TypeOfTimber = value;
  ClearSizeFormatLists();
  SetDefaultSizeFormatList();
  SetModified();
}

// Adds entries to whatever the list holds, which is why setTypeOfTimber clears the lists before
// calling it. Manufactured timber is described by one size, other timber by depth, width and
// grade.
void TimberMaterialClass::SetDefaultSizeFormatList() {
  VeskMaterialClass::SetDefaultSizeFormatList();
  if (manufactured()) {
    AddSizeFormat(QStringLiteral("Size"), QStringLiteral("<SIZE>"));
  } else {
    AddSizeFormat(QStringLiteral("Depth"), QStringLiteral("<DEPTH>"));
    AddSizeFormat(QStringLiteral("Width"), QStringLiteral("<WIDTH>"));
    AddSizeFormat(QStringLiteral("Grade"), QStringLiteral("<GRADE>"));
  }
  AddSizeFormat(QStringLiteral("Material name"), QStringLiteral("<MATERIAL_NAME>"));
}

void TimberMaterialClass::UpdateTreatmentList() {
  UpdateTreatmentListFrom(FindAncestorImplementing<IVeskTreatmentLibrary>(this), smt_Timber);
}

// The arguments are not used: the base check is run without an owner or settings and with messages
// off. The result shows up as the return value and as the icc_TimberDynamicFactors entry, which is
// cleared first so that an earlier failure does not linger.
bool TimberMaterialClass::ValidateDynamicFactors(QObject*, const VeskDimmerSettings*, bool) {
  InputValidationCodes.Exclude(icc_TimberDynamicFactors);
  if (VeskMaterialClass::ValidateDynamicFactors(nullptr, nullptr, false)) return true;
  RegisterInputWarning(icc_TimberDynamicFactors);
  return false;
}

// ---- flags ----

#define MOD SetModified()
// The last argument of these macros is the action that goes with a change, here SetModified(). The
// permitted ranges are kept in GetCommonDataError and GetManufacturedDataError.
VESK_VALUE_SETTER(TimberMaterialClass, setCanBeTreated, bool, timberData, CanBeTreated, MOD)
VESK_VALUE_SETTER(TimberMaterialClass, setSoftWood, bool, timberData, SoftWood, MOD)
VESK_VALUE_SETTER(TimberMaterialClass, setLamsVertical, bool, timberData, LamsVertical, MOD)
VESK_VALUE_SETTER(TimberMaterialClass, setRadiataPine, bool, timberData, RadiataPine, MOD)
VESK_REAL_SETTER(TimberMaterialClass, setPreCamberRadius, timberData, PreCamberRadius, MOD)
VESK_REAL_SETTER(TimberMaterialClass, setJ21, timberData, J21, MOD)
VESK_REAL_SETTER(TimberMaterialClass, setJ22, timberData, J22, MOD)
VESK_REAL_SETTER(TimberMaterialClass, setJ2WidthCheck, timberData, J2WidthCheck, MOD)
VESK_REAL_SETTER(TimberMaterialClass, setLaminationThickness, timberData, LaminationThickness, MOD)
VESK_REAL_SETTER(TimberMaterialClass, setSteelDiameter, timberData, SteelDiameter, MOD)
VESK_REAL_SETTER(TimberMaterialClass, setSteelDensity, timberData, SteelDensity, MOD)
VESK_VALUE_SETTER(TimberMaterialClass, setESteel, std::int32_t, timberData, ESteel, MOD)
VESK_VALUE_SETTER(TimberMaterialClass, setEndBearLengthMin, std::int32_t, timberData, EndBearLengthMin, MOD)
VESK_VALUE_SETTER(TimberMaterialClass, setInterBearLengthMin, std::int32_t, timberData, InterBearLengthMin, MOD)
VESK_VALUE_SETTER(TimberMaterialClass, setEndBearLengthMax, std::int32_t, timberData, EndBearLengthMax, MOD)
VESK_VALUE_SETTER(TimberMaterialClass, setUseK1, bool, timberData, UseK1, MOD)

void TimberMaterialClass::setUseInGrade(bool value) {
  timberData.UseInGrade = value;
  // The chosen default may belong to the set that is no longer in use. With null here,
  // defaultGrade() falls back to the first grade that matches the new flag.
  p_DefaultGrade = nullptr;
  // Must follow the new flag value, because it reads useInGrade() to decide between filling and
  // clearing the lists.
  UpdateNormalisationData();
  SetModified();
}

// Index 2 gives the Y value and any other index gives X, whereas SetK12 ignores an index other
// than 1 or 2.
double TimberMaterialClass::GetK12(int i) const {
  return i == 2 ? timberData.K12Y : timberData.K12X;
}

void TimberMaterialClass::SetK12(int i, double value) {
  if (i == 2)
    timberData.K12Y = value;
  else if (i == 1)
    timberData.K12X = value;
}

// ---- grades ----

TimberGradeClass* TimberMaterialClass::CreateAndAddGrade() {
  auto* grade = p_Grades.Add(std::make_unique<TimberGradeClass>(this));
  SetModified();
  return grade;
}

// Ignores null and grades that are not in this material's list.
void TimberMaterialClass::RemoveGrade(TimberGradeClass* grade) {
  if (!grade || p_Grades.IndexOf(grade) == 0) return;
  // Both pointers are dropped before the grade leaves the list, since they do not own it and would
  // otherwise point to a freed object.
  if (p_DefaultGrade == grade) p_DefaultGrade = nullptr;
  if (currentGrade == grade) currentGrade = nullptr;
  p_Grades.Remove(grade);
  SetModified();
}

int TimberMaterialClass::numberOfInGrades() const {
  int n = 0;
  for (const auto& g : p_Grades) n += g->useInGrade() ? 1 : 0;
  return n;
}

int TimberMaterialClass::numberOfNonInGrades() const { return numberOfGrades() - numberOfInGrades(); }

TimberGradeClass* TimberMaterialClass::GetGradeByName(const QString& name) const {
  for (const auto& g : p_Grades)
    if (VeskSameText(g->name(), name)) return g.get();
  return nullptr;
}

// Compares names exactly, upper and lower case included, and only within one set: the same name
// may appear once among the in-grade grades and once among the others.
bool TimberMaterialClass::GradeNameAlreadyExists(const QString& name, bool useInGrade) const {
  for (const auto& g : p_Grades)
    if (g->useInGrade() == useInGrade && g->name() == name) return true;
  return false;
}

TimberGradeClass* TimberMaterialClass::GetFirstGrade(bool useInGrade) const {
  for (const auto& g : p_Grades)
    if (g->useInGrade() == useInGrade) return g.get();
  return nullptr;
}

// Steps to the next grade of the same set and skips those of the other. If grades 1 and 3 are
// in-grade and 2 is not, the one after 1 is 3, and there is none after 3.
TimberGradeClass* TimberMaterialClass::GetNextGrade(const TimberGradeClass* grade) const {
  const int i = p_Grades.IndexOf(grade);
  // A grade that is not in the list has no successor. Without this test the search would start at
  // position 1 and return an unrelated grade.
  if (i == 0) return nullptr;
  for (int k = i + 1; k <= p_Grades.count(); ++k)
    if (p_Grades.GetItem(k)->useInGrade() == grade->useInGrade()) return p_Grades.GetItem(k);
  return nullptr;
}

// The fallback is worked out on each call and not stored, so p_DefaultGrade stays null until a
// grade is chosen and StoreSaveData then writes 0.
TimberGradeClass* TimberMaterialClass::defaultGrade() const {
  return p_DefaultGrade ? p_DefaultGrade : GetFirstGrade(useInGrade());
}

// The grade should be one of this material's own, or null for no explicit choice. A foreign grade
// has no position in the list, so it would be saved as 0.
void TimberMaterialClass::setDefaultGrade(TimberGradeClass* grade) {
  if (p_DefaultGrade == grade) return;
  p_DefaultGrade = grade;
  SetModified();
}

// ---- codes ----

TimberIBeamCodeClass* TimberMaterialClass::CreateAndAddIBeamCode() {
  // Add returns the type the list holds. The cast down is valid because the object was made as a
  // TimberIBeamCodeClass in the same statement; the three methods that follow rely on the same
  // thing.
  auto* code = static_cast<TimberIBeamCodeClass*>(p_Codes.Add(std::make_unique<TimberIBeamCodeClass>(this)));
  SetModified();
  return code;
}

TimberZorIredCodeClass* TimberMaterialClass::CreateAndAddZorIredCode() {
  auto* code = static_cast<TimberZorIredCodeClass*>(p_Codes.Add(std::make_unique<TimberZorIredCodeClass>(this)));
  SetModified();
  return code;
}

TimberCrossLamCodeClass* TimberMaterialClass::CreateAndAddCrossLamCode() {
  auto* code = static_cast<TimberCrossLamCodeClass*>(p_Codes.Add(std::make_unique<TimberCrossLamCodeClass>(this)));
  SetModified();
  return code;
}

TimberWebbedBeamCodeClass* TimberMaterialClass::CreateAndAddWebbedBeamCode() {
  auto* code =
      static_cast<TimberWebbedBeamCodeClass*>(p_Codes.Add(std::make_unique<TimberWebbedBeamCodeClass>(this)));
  SetModified();
  return code;
}

// Works like RemoveGrade: null and unlisted codes are ignored, and the pointers to the code are
// dropped before it is freed.
void TimberMaterialClass::RemoveCode(ManufacturedCodeClass* code) {
  if (!code || p_Codes.IndexOf(code) == 0) return;
  if (p_DefaultCode == code) p_DefaultCode = nullptr;
  if (currentCode == code) currentCode = nullptr;
  p_Codes.Remove(code);
  SetModified();
}

ManufacturedCodeClass* TimberMaterialClass::GetCodeByName(const QString& name) const {
  for (const auto& c : p_Codes)
    if (VeskSameText(c->name(), name)) return c.get();
  return nullptr;
}

// The given code is left out of the comparison, so a code can keep its own name while being
// edited. With null, all codes are compared.
bool TimberMaterialClass::CodeNameAlreadyExists(const QString& name, const ManufacturedCodeClass* code) const {
  for (const auto& c : p_Codes)
    if (c.get() != code && c->name() == name) return true;
  return false;
}

ManufacturedCodeClass* TimberMaterialClass::GetNextCode(const ManufacturedCodeClass* code) const {
  const int i = p_Codes.IndexOf(code);
  return i == 0 ? nullptr : GetCode(i + 1);
}

ManufacturedCodeClass* TimberMaterialClass::defaultCode() const {
  return p_DefaultCode ? p_DefaultCode : GetCode(1);
}

void TimberMaterialClass::setDefaultCode(ManufacturedCodeClass* code) {
  if (p_DefaultCode == code) return;
  p_DefaultCode = code;
  SetModified();
}

// Returns null if either text is not a number; otherwise the numeric overload does the search.
ManufacturedCodeClass* TimberMaterialClass::GetClosestCode(const QString& depthText, const QString& widthText) const {
  double depth = 0, width = 0;
  if (!TextToReal(depthText, depth) || !TextToReal(widthText, width)) return nullptr;
  return GetClosestCode(depth, width);
}

// Keeps one best code while walking the list, and returns null if no I-beam code is within 10000
// of both sizes.
ManufacturedCodeClass* TimberMaterialClass::GetClosestCode(double depth, double width) const {
  ManufacturedCodeClass* result = nullptr;
  double bestDepth = 10000, bestWidth = 10000;
  for (const auto& c : p_Codes) {
    // Only I-beam codes take part (ZorIred codes derive from the same
    // I-section class but are not I-beam codes).
    if (!c->IsA(TimberIBeamCodeClass::StaticClassInfo())) continue;
    const auto* code = static_cast<const CommonManufacturedCodeClass*>(c.get());
    const double dd = std::fabs(code->depth() - depth);
    const double dw = std::fabs(code->flangeWidth() - width);
    // A code takes over only if it is no farther off in depth and no farther off in width. Asked
    // for 240 by 45, with 200 by 45 held as best (40 and 0 off), a code of 240 by 90 (0 and 45
    // off) does not replace it. A code that ties in both does, so the later of two equals is
    // returned.
    if (dd > bestDepth || dw > bestWidth) continue;
    result = c.get();
    bestDepth = dd;
    bestWidth = dw;
  }
  return result;
}

// Index 0 sorts names downwards, 1 upwards and 2 by size; other values leave the order alone.
// Sorting changes positions, so the indexes kept in timberData are right again only after the next
// StoreSaveData.
void TimberMaterialClass::SortCodes(int index) {
  if (index == 0)
    p_Codes.Sort([](const ManufacturedCodeClass* a, const ManufacturedCodeClass* b) {
      // The arguments are swapped to reverse the order.
      return CompareNaturalText(b->name(), a->name());
    });
  else if (index == 1)
    p_Codes.Sort([](const ManufacturedCodeClass* a, const ManufacturedCodeClass* b) {
      return CompareNaturalText(a->name(), b->name());
    });
  else if (index == 2)
    p_Codes.Sort([](const ManufacturedCodeClass* a, const ManufacturedCodeClass* b) {
      // Width decides only between equal depths: 200 by 45 comes before 200 by 90, and both come
      // before 240 by 45.
      return a->actualDepth() < b->actualDepth() ||
             (a->actualDepth() == b->actualDepth() && a->actualWidth() < b->actualWidth());
    });
}

// Replaces codes of other classes in an MTB material with ZorIred codes that carry the same
// properties. Codes that already have the right class are kept, so a second call changes nothing.
void TimberMaterialClass::UpdateZorIredCodes() {
  if (typeOfTimber() != MTB) return;
  // New codes are appended during the loop, so the count is fixed first. The old codes are only
  // noted here and removed afterwards, which keeps the positions steady while the loop runs.
  const int old = p_Codes.count();
  std::vector<ManufacturedCodeClass*> replaced;
  for (int i = 1; i <= old; ++i) {
    ManufacturedCodeClass* code = p_Codes.GetItem(i);
    if (code->IsA(TimberZorIredCodeClass::StaticClassInfo())) continue;
    code->PastePropertiesTo(CreateAndAddZorIredCode(), true);
    replaced.push_back(code);
  }
  for (ManufacturedCodeClass* code : replaced) RemoveCode(code);
}

// A code that fails its check has its results cleared, so that figures from earlier input are not
// taken for current ones. The check runs with messages off.
void TimberMaterialClass::RecalculateProperties(const LoadMaterialCollectionRecord* record) {
  for (const auto& c : p_Codes)
    if (c->ValidateAllData1(nullptr, nullptr, false))
      c->RecalculateProperties(record);
    else
      c->ClearCalculatedResults();
}

// Checks the material's own data first and then the codes one by one, stopping at the first
// failure so that at most one of them is reported.
bool TimberMaterialClass::ValidateManufactured(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  const QString message = GetManufacturedDataError();
  if (!message.isEmpty()) {
    if (showError) ShowCheckMessage(message);
    return false;
  }
  for (const auto& c : p_Codes)
    if (!c->Validate(owner, settings, showError)) return false;
  return true;
}

void TimberMaterialClass::SetToRedraw() {
  // The same flag is switched off around the loop below, so a nested request that reaches this
  // method during the loop returns here.
  if (!saveData.ModifySelf) return;
  VeskMaterialClass::SetToRedraw();
  if (!manufactured()) return;
  // The codes' requests must not come back up through the material.
  saveData.ModifySelf = false;
  for (const auto& c : p_Codes) c->SetToRedraw();
  saveData.ModifySelf = true;
}

// ---- dimensions ----

void TimberMaterialClass::setDimensionsCollection(std::unique_ptr<VeskDimensionsCollectionClass> collection) {
  if (!collection) return;
  // The old dimensions are freed: the size factors link to the new ones at
  // the next FixUp, by their stored positions.
  for (const auto& g : p_Grades) g->UnlinkNormalisations();
  collection->setParent(this);
  p_Dimensions = std::move(collection);
}

// Looks for an exact size and returns null when the text is not a number.
DepthDimensionClass* TimberMaterialClass::GetDepthBySize(const QString& text) const {
  double size = 0;
  return TextToReal(text, size) ? p_Dimensions->GetExactDepth(size) : nullptr;
}

WidthDimensionClass* TimberMaterialClass::GetWidthBySize(const QString& text) const {
  double size = 0;
  return TextToReal(text, size) ? p_Dimensions->GetExactWidth(size) : nullptr;
}

// ---- maintenance ----

void TimberMaterialClass::UpdateTimberSizes() {
  for (const auto& g : p_Grades) {
    if (!manufactured() && g->useInGrade() == useInGrade() && g->preference())
      g->UpdateTimberSizes();
    else
      g->ClearTimberSizes();
  }
}

void TimberMaterialClass::UpdateGradeGr() {
  if (manufactured()) return;
  for (const auto& g : p_Grades)
    if (g->Gr() == 0) g->setGr(std::nearbyint(g->E() / 12));
}

// Size factors exist only for in-grade timber that is not manufactured; in other cases the lists
// are emptied. Otherwise each grade is brought up to date for each depth and then each width, the
// last argument telling the two apart.
void TimberMaterialClass::UpdateNormalisationData() {
  if (manufactured() || !useInGrade()) {
    for (const auto& g : p_Grades) g->ClearNormalisationLists();
    return;
  }
  for (int i = 1; i <= p_Dimensions->numberOfDepths(); ++i)
    for (const auto& g : p_Grades) g->UpdateNormalisationList(p_Dimensions->GetDepth(i), true, true);
  for (int i = 1; i <= p_Dimensions->numberOfWidths(); ++i)
    for (const auto& g : p_Grades) g->UpdateNormalisationList(p_Dimensions->GetWidth(i), true, false);
}

void TimberMaterialClass::CheckNormalisationData() {
  for (const auto& g : p_Grades) g->CheckNormalisationData();
}

void TimberMaterialClass::FixUpGradeNFDuplicates() {
  for (const auto& g : p_Grades) g->FixUpDuplicates();
}

void TimberMaterialClass::SortTimberSizes(std::int32_t index) {
  for (const auto& g : p_Grades) g->SortTimberSizes(index);
}

// Sets the import flag on one kind of component or on all of them. PastePropertiesToImport later
// copies only the grades and codes whose flag is set.
void TimberMaterialClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state) {
  if (kind == rift_All || kind == rift_Grade)
    for (const auto& g : p_Grades) g->setImport(state);
  if (kind == rift_All || kind == rift_Depth || kind == rift_Width) p_Dimensions->ResetImportFlag(kind, state);
  if (kind == rift_All || kind == rift_Code)
    for (const auto& c : p_Codes) c->setImport(state);
}

// ---- checks ----

namespace {

// "The value for <what> must be between <min> and <max>."; bounds inclusive.
bool OutOfRange(double value, double low, double high, const char* what, QString& message) {
  // Written as a test for being inside the range, so a NaN, which fails both comparisons, is
  // reported as out of range.
  if (value >= low && value <= high) return false;
  message = QStringLiteral("The value for %1 must be between %2 and %3.")
                .arg(QString::fromLatin1(what), TimberRealToText(low), TimberRealToText(high));
  return true;
}

}  // namespace

// Returns the text of the first problem found, or an empty string if there is none. It shows
// nothing itself, so the callers decide whether the user sees it.
QString TimberMaterialClass::GetCommonDataError() const {
  const TimberMaterialSaveDataType& d = timberData;
  const TimberType kind = typeOfTimber();
  QString m;
  if (OutOfRange(d.J21, 0.5, 5, "J2", m)) return m;
  // Fields that a kind does not use are not tested. A leftover steel diameter, for example, cannot
  // block an LVL material.
  if (kind == GLB || kind == RT || kind == SST) {
    if (OutOfRange(d.J2WidthCheck, 10, 1000, "J2 width", m)) return m;
    if (OutOfRange(d.J22, 0.5, 5, "J22", m)) return m;
  }
  if (kind == GLB && OutOfRange(d.PreCamberRadius, 0, 5000, "pre camber radius", m)) return m;
  if ((kind == GLB || kind == LVL || kind == CST) && OutOfRange(d.LaminationThickness, 1, 100, "lamination thickness", m))
    return m;
  if (kind == CST) {
    if (OutOfRange(d.SteelDiameter, 5, 150, "steel bar diameter", m)) return m;
    if (OutOfRange(d.SteelDensity, 2000, 10000, "steel density", m)) return m;
    if (OutOfRange(d.ESteel, 50000, 300000, "E steel", m)) return m;
  }
  // Timber that is not manufactured takes its sizes from the dimensions collection, so it needs at
  // least one depth and one width.
  if (!manufactured()) {
    if (p_Dimensions->numberOfDepths() == 0) return QStringLiteral("At least one depth must be set.");
    if (p_Dimensions->numberOfWidths() == 0) return QStringLiteral("At least one width must be set.");
  }
  return QString();
}

// Tests in a fixed order and returns the first failure. MCL follows the same rules as the other
// kinds; only the wording of some messages differs.
QString TimberMaterialClass::GetManufacturedDataError() const {
  const TimberMaterialSaveDataType& d = timberData;
  const bool mcl = typeOfTimber() == MCL;
  // 0 is refused and 200 is accepted, as the messages say.
  auto bearing = [](std::int32_t v) { return v > 0 && v <= 200; };
  if (!bearing(d.EndBearLengthMin))
    return QStringLiteral("The value for minimum end bearing length must be greater than 0 and less or equal 200.");
  if (!bearing(d.EndBearLengthMax))
    return QStringLiteral("The value for maximum end bearing length must be greater than 0 and less or equal 200.");
  if (!bearing(d.InterBearLengthMin))
    return QStringLiteral("The value for minimum internal bearing length must be greater than 0 and less or equal 200.");
  for (int i = 1; i <= 2; ++i)
    if (GetK12(i) <= 0)
      return mcl ? QStringLiteral("The value for K12%1 coefficient must be greater than 0.").arg(QChar(i == 1 ? u'X' : u'Y'))
                 : QStringLiteral("The value for K12[%1] coefficient must be greater than 0.").arg(i);
  for (int i = 0; i < 6; ++i)
    if (workingStressData.K1[i] <= 0)
      return QStringLiteral("The value for working stress K1[%1] coefficient must be greater than 0.").arg(i + 1);
  for (int i = 0; i < 6; ++i)
    if (limitStateData.K1[i] <= 0)
      return (mcl ? QStringLiteral("The value for limit state K1[") : QStringLiteral("The value for limited state K1[")) +
             QString::number(i + 1) + QStringLiteral("] coefficient must be greater than 0.");
  for (int i = 0; i < 3; ++i)
    if (limitStateData.ChiShear[i] <= 0)
      return mcl ? QStringLiteral("The value for limit state factor for 'Shear' for Application Category %1 must be "
                                  "greater than 0.").arg(i + 1)
                 : QStringLiteral("The value for limited state chi[%1] shear coefficient must be greater than 0.").arg(i + 1);
  for (int i = 0; i < 3; ++i)
    if (limitStateData.ChiBending[i] <= 0)
      return mcl ? QStringLiteral("The value for limit state factor for 'Bending' for Application Category %1 must be "
                                  "greater than 0.").arg(i + 1)
                 : QStringLiteral("The value for limited state chi[%1] bending coefficient must be greater than 0.").arg(i + 1);
  if (workingStressData.F_t_web <= 0) return QStringLiteral("The value for working stress F't web must be greater than 0.");
  if (limitStateData.F_t_web <= 0) return QStringLiteral("The value for limit state F't web must be greater than 0.");
  return QString();
}

void TimberMaterialClass::ShowCheckMessage(const QString& message) { ShowMessageNoDimmer(message); }

bool TimberMaterialClass::ValidateCommonData(bool showError) {
  const QString message = GetCommonDataError();
  if (message.isEmpty()) return true;
  if (showError) ShowCheckMessage(message);
  return false;
}

// Checks only the material's own data, not its grades or codes, which are left to ValidateAllData.
// The warning entry is cleared first and set again on failure, so it reflects the latest check.
bool TimberMaterialClass::Validate(bool showError) {
  InputValidationCodes.Exclude(icc_TimberMaterial);
  QString message = GetCommonDataError();
  if (message.isEmpty() && manufactured()) message = GetManufacturedDataError();
  if (message.isEmpty()) return true;
  if (showError) ShowCheckMessage(message);
  RegisterInputWarning(icc_TimberMaterial);
  return false;
}

bool TimberMaterialClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  InputValidationCodes.Exclude(icc_TimberMaterial);
  // Each stage runs only if the one before it passed, so the user is not shown several messages
  // for one call. Any failure ends in the same icc_TimberMaterial entry.
  bool valid = ValidateCommonData(showError);
  if (valid) valid = ValidateDynamicFactors(owner, nullptr, showError);
  if (valid) valid = manufactured() ? ValidateManufactured(owner, settings, showError) : ValidateGrades(owner, settings, showError);
  if (!valid) RegisterInputWarning(icc_TimberMaterial);
  return valid;
}

// Grades of the set not in use are skipped, so bad data in them does not make the material
// invalid.
bool TimberMaterialClass::ValidateGrades(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  for (const auto& g : p_Grades)
    if (g->useInGrade() == useInGrade() && !g->Validate(owner, settings, showError)) return false;
  return true;
}

// ---- persistence ----

void TimberMaterialClass::CreateLists() {
  VeskMaterialClass::CreateLists();
  p_Grades.Clear();
  p_Codes.Clear();
  p_DefaultGrade = nullptr;
  currentGrade = nullptr;
  p_DefaultCode = nullptr;
  currentCode = nullptr;
}

void TimberMaterialClass::ClearLists() {
  VeskMaterialClass::ClearLists();
  p_DefaultGrade = nullptr;
  currentGrade = nullptr;
  p_Grades.Clear();
  if (p_Dimensions) p_Dimensions->ClearLists();
}

void TimberMaterialClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& g : p_Grades) g->SaveIt(stream);
  for (const auto& c : p_Codes) c->SaveIt(stream);
  p_Dimensions->SaveIt(stream);
  VeskMaterialClass::SaveItObjects(stream);
}

// The three records go out in a fixed order after the base data. RestoreIt must read them in the
// same order, as it picks them from the stream one after another.
void TimberMaterialClass::SaveIt(VeskMemoryStream& stream) {
  VeskMaterialClass::SaveIt(stream);
  WriteSaveRecord(stream, timberData);
  WriteSaveRecord(stream, workingStressData);
  WriteSaveRecord(stream, limitStateData);
}

void TimberMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskMaterialClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, timberData, "TimberMaterialClass");
  ReadSaveRecord(stream, workingStressData, "TimberMaterialClass");
  ReadSaveRecord(stream, limitStateData, "TimberMaterialClass");
}

namespace {

QString RealsText(const double* values, int n) {
  QStringList items;
  for (int i = 0; i < n; ++i) items << XMLRealText(values[i]);
  return items.join(QLatin1Char(' '));
}

// Blank-separated reals; an item that does not convert leaves its value.
void ReadReals(const QString& text, double* values, int n) {
  const QStringList items = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (int i = 0; i < n && i < items.size(); ++i) {
    double v = 0;
    if (TextToReal(items.at(i), v)) values[i] = v;
  }
}

void WriteManufacturedData(VeskXMLWriter& writer, const QString& element, const ManufacturedDataRecord& r) {
  VeskXMLAttributes a;
  a.Add(QStringLiteral("ChiShear"), RealsText(r.ChiShear, 3));
  a.Add(QStringLiteral("ChiBending"), RealsText(r.ChiBending, 3));
  a.Add(QStringLiteral("K1"), RealsText(r.K1, 6));
  a.AddReal(QStringLiteral("F_t_web"), r.F_t_web);
  writer.StartElement(element, a);
  writer.EndElement(element);
}

}  // namespace

void TimberMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskMaterialClass::SaveXMLAttributes(attributes);
  TimberMaterialSaveDataTypeFields().SaveAttributes(&timberData, attributes);
  // Both K12 values share one attribute, X first. RestoreAttribute relies on this order.
  const double k12[2] = {timberData.K12X, timberData.K12Y};
  attributes.Add(QStringLiteral("K12"), RealsText(k12, 2));
  attributes.AddBooleanIfNot(QStringLiteral("UseK1"), timberData.UseK1, false);
}

void TimberMaterialClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& g : p_Grades) g->SaveToXML(writer);
  // Codes are written only for manufactured timber, while the two stress records and the
  // dimensions are written for every kind.
  if (manufactured())
    for (const auto& c : p_Codes) c->SaveToXML(writer);
  WriteManufacturedData(writer, QStringLiteral("TMWorkingStressData"), workingStressData);
  WriteManufacturedData(writer, QStringLiteral("TMLimitStateData"), limitStateData);
  p_Dimensions->SaveToXML(writer);
  VeskMaterialClass::SaveXMLObjects(writer, progress);
}

void TimberMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"K12")) {
    // Starts from the present values, so a text with one number changes X and leaves Y as it is.
    double k12[2] = {timberData.K12X, timberData.K12Y};
    ReadReals(value, k12, 2);
    timberData.K12X = k12[0];
    timberData.K12Y = k12[1];
  } else if (VeskSameText(name, u"UseK1")) {
    timberData.UseK1 = XMLTextToBoolean(value);
  } else if (!TimberMaterialSaveDataTypeFields().RestoreAttribute(&timberData, name, value)) {
    VeskMaterialClass::RestoreAttribute(name, value);
  }
}

// Handles one attribute per call. The record name picks the working stress or limit state data,
// and names that match neither go to the base class.
void TimberMaterialClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                        const QString& attributeName) {
  ManufacturedDataRecord* r = nullptr;
  // Two spellings of the limit state record are accepted, while SaveXMLObjects writes only
  // TMLimitStateData.
  if (VeskSameText(recordName, u"TMWorkingStressData"))
    r = &workingStressData;
  else if (VeskSameText(recordName, u"TMLimitStateData") || VeskSameText(recordName, u"TMLimitedStateData"))
    r = &limitStateData;
  if (!r) {
    VeskMaterialClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  if (VeskSameText(attributeName, u"ChiShear"))
    ReadReals(value, r->ChiShear, 3);
  else if (VeskSameText(attributeName, u"ChiBending"))
    ReadReals(value, r->ChiBending, 3);
  else if (VeskSameText(attributeName, u"K1"))
    ReadReals(value, r->K1, 6);
  else if (VeskSameText(attributeName, u"F_t_web"))
    ReadReals(value, &r->F_t_web, 1);
}

// Takes ownership of a restored child and files it by class. The parent is set before the child
// joins its list, and release() hands it over so that it is not freed twice.
void TimberMaterialClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(TimberGradeClass::StaticClassInfo())) {
    child->setParent(this);
    p_Grades.Add(std::unique_ptr<TimberGradeClass>(static_cast<TimberGradeClass*>(child.release())));
  } else if (child->IsA(ManufacturedCodeClass::StaticClassInfo())) {
    child->setParent(this);
    p_Codes.Add(std::unique_ptr<ManufacturedCodeClass>(static_cast<ManufacturedCodeClass*>(child.release())));
  } else if (child->IsA(VeskDimensionsCollectionClass::StaticClassInfo())) {
    setDimensionsCollection(
        std::unique_ptr<VeskDimensionsCollectionClass>(static_cast<VeskDimensionsCollectionClass*>(child.release())));
  } else if (child->IsA(DimensionClass::StaticClassInfo())) {
    // Older files keep the dimensions directly under the material.
    const auto* old = static_cast<DimensionClass*>(child.get());
    DimensionClass* into = child->IsA(DepthDimensionClass::StaticClassInfo())
                               ? static_cast<DimensionClass*>(p_Dimensions->CreateAndAddDepth())
                               : static_cast<DimensionClass*>(p_Dimensions->CreateAndAddWidth());
    // Only the values are copied into the new dimension; the child itself is freed when this
    // method returns.
    into->setName(old->name());
    into->dimensionData = old->dimensionData;
    if (auto* depth = dynamic_cast<DepthDimensionClass*>(into))
      depth->depthData = static_cast<const DepthDimensionClass*>(old)->depthData;
  } else {
    VeskMaterialClass::RestoreObject(std::move(child));
  }
}

// Numbers start at 1 and follow the list order, so they match the positions used elsewhere in this
// class.
void TimberMaterialClass::RenumberComponents() {
  VeskMaterialClass::RenumberComponents();
  int i = 0;
  for (const auto& g : p_Grades) {
    g->setNumber(++i);
    g->RenumberComponents();
  }
  p_Dimensions->RenumberComponents();
  i = 0;
  for (const auto& c : p_Codes) c->setNumber(++i);
}

// Must run before timberData is written, because the pointers themselves are not saved. With the
// third grade as default, 3 is stored; 0 stands for no choice.
void TimberMaterialClass::StoreSaveData() {
  VeskMaterialClass::StoreSaveData();
  timberData.DefaultGradeIndex = p_DefaultGrade ? p_Grades.IndexOf(p_DefaultGrade) : 0;
  timberData.CurrentGradeIndex = currentGrade ? p_Grades.IndexOf(currentGrade) : 0;
  timberData.DefaultManufacturedCodeIndex = p_DefaultCode ? p_Codes.IndexOf(p_DefaultCode) : 0;
  timberData.CurrentManufacturedCodeIndex = currentCode ? p_Codes.IndexOf(currentCode) : 0;
}

// Needs the grades and codes to be in their lists already, since it looks up the stored positions
// in them.
void TimberMaterialClass::FixUp() {
  VeskMaterialClass::FixUp();
  p_DefaultGrade = GetGrade(timberData.DefaultGradeIndex);
  currentGrade = GetGrade(timberData.CurrentGradeIndex);
  p_DefaultCode = GetCode(timberData.DefaultManufacturedCodeIndex);
  currentCode = GetCode(timberData.CurrentManufacturedCodeIndex);
  // The grades first: their size factors link to the dimensions by their
  // positions in the file, before the dimensions are sorted.
  for (const auto& g : p_Grades) g->FixUp();
  p_Dimensions->FixUp();
  for (const auto& c : p_Codes) c->FixUp();
}

void TimberMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMaterialClass::PastePropertiesTo(target, copyName);
  auto* m = dynamic_cast<TimberMaterialClass*>(target);
  // Pasting onto itself must stop here, or the loops below would add to the lists they are walking
  // through.
  if (!m || m == this) return;
  // Has to come before the codes are pasted. It may change the target's type, and setTypeOfTimber
  // would convert or remove codes that were already there.
  PasteOwnValuesTo(m);
  p_Dimensions->PastePropertiesTo(m->dimensionsCollection(), true);
  for (const auto& g : p_Grades) g->PastePropertiesTo(m->CreateAndAddGrade(), true);
  for (const auto& c : p_Codes) c->PastePropertiesTo(m->CreateAndAddCodeOfKind(typeOfTimber()), true);
}

// Unlike PastePropertiesTo, it takes only grades and codes marked for import. One whose name is
// already in the target overwrites that entry, and others are added as new.
void TimberMaterialClass::PastePropertiesToImport(VeskMaterialClass* target, bool copyName) {
  VeskMaterialClass::PastePropertiesToImport(target, copyName);
  auto* m = dynamic_cast<TimberMaterialClass*>(target);
  if (!m || m == this) return;
  PasteOwnValuesTo(m);
  p_Dimensions->PastePropertiesToImport(m->dimensionsCollection(), false);
  for (const auto& g : p_Grades) {
    if (!g->import()) continue;
    TimberGradeClass* into = m->GetGradeByName(g->name());
    if (!into) into = m->CreateAndAddGrade();
    g->PastePropertiesTo(into, true);
  }
  for (const auto& c : p_Codes) {
    if (!c->import()) continue;
    ManufacturedCodeClass* into = m->GetCodeByName(c->name());
    if (!into) into = m->CreateAndAddCodeOfKind(typeOfTimber());
    c->PastePropertiesTo(into, true);
  }
}

// Picks the code class for a timber type. Types without a class of their own here, MIB and MIBCST
// among them, get I-beam codes.
ManufacturedCodeClass* TimberMaterialClass::CreateAndAddCodeOfKind(TimberType kind) {
  if (kind == MTB) return CreateAndAddZorIredCode();
  if (kind == MCL) return CreateAndAddCrossLamCode();
  if (kind == PWB) return CreateAndAddWebbedBeamCode();
  return CreateAndAddIBeamCode();
}

void TimberMaterialClass::PasteOwnValuesTo(TimberMaterialClass* m) const {
  // The target's lists may not hold the grades and codes yet, so positions are written and not
  // pointers. They take effect at the target's next FixUp; a StoreSaveData before that would
  // overwrite them from its current pointers.
  m->timberData.DefaultGradeIndex = p_DefaultGrade ? p_Grades.IndexOf(p_DefaultGrade) : 0;
  m->timberData.DefaultManufacturedCodeIndex = p_DefaultCode ? p_Codes.IndexOf(p_DefaultCode) : 0;
  m->setUseInGrade(useInGrade());
  m->setCanBeTreated(canBeTreated());
  m->setSoftWood(softWood());
  m->setLamsVertical(lamsVertical());
  m->setRadiataPine(radiataPine());
  m->setPreCamberRadius(preCamberRadius());
  m->setJ21(j21());
  m->setJ22(j22());
  m->setLaminationThickness(laminationThickness());
  m->setSteelDiameter(steelDiameter());
  m->setSteelDensity(steelDensity());
  m->setESteel(eSteel());
  m->setJ2WidthCheck(j2WidthCheck());
  m->setEndBearLengthMin(endBearLengthMin());
  m->setInterBearLengthMin(interBearLengthMin());
  m->setEndBearLengthMax(endBearLengthMax());
  m->setNote(note());
  m->setUseK1(useK1());
  m->workingStressData = workingStressData;
  m->limitStateData = limitStateData;
  // Goes through the setter and not straight into timberData, so that the target's existing codes
  // and size formats are adapted to the new type.
  m->setTypeOfTimber(typeOfTimber());
  m->SetK12(1, GetK12(1));
  m->SetK12(2, GetK12(2));
}
