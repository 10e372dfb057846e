/*
 * Keeps one member's timber choice in two forms: links to library objects (material, grade, depth,
 * width, code, treatment) and the stored names that are saved. On loading, the names come in
 * first, then FixUp turns them into links, and LinkStoredNames hands those that found nothing to
 * the missing data; StoreSaveData goes the other way, from links to names. Manufactured materials
 * take their size from a code, other timber from grade, depth and width, and the sizes, checks and
 * missing data branch on that. A link may be null, so the simple readers answer zero or empty
 * text. The setters also flag the member for saving, calculation or redrawing as the change
 * requires.
 */
#include "TimberData.h"

#include <cmath>

#include "GradeProperties.h"
#include "TBeamDetails.h"
#include "TimberCrossLamGlueGap.h"
#include "TimberDesignValues.h"
#include "TimberWebbedBeamCode.h"
#include "TimberZoriredWeb.h"
#include "VeskMaths.h"
#include "VeskTreatment.h"
#include "TimberScheduleText.h"
#include "VeskCompMaterialLookup.h"
#include "VeskStream.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(TimberDataClass, VeskMaterialDataClass)

namespace timber_data {

// A size as the names store it: its shortest decimal text.
QString SizeText(double size) { return QString::number(size, 'g', 15); }

}  // namespace timber_data

using timber_data::SizeText;

// The missing data exists from construction on, because the setters and LinkStoredNames
// dereference p_MissingData without testing it.
TimberDataClass::TimberDataClass(VeskObjectClass* parent)
    : VeskMaterialDataClass(parent), p_MissingData(std::make_unique<MaterialDataSetClass>(this)) {}

TimberDataClass::~TimberDataClass() = default;

// A size that isn't linked reads as zero here and in the readers below, so zero means "none
// chosen" and GetValidationText is where that gets reported.
double TimberDataClass::currentDepth() const { return p_Depth ? p_Depth->size() : 0; }
double TimberDataClass::currentWidth() const { return p_Width ? p_Width->size() : 0; }
double TimberDataClass::J2() const { return TimberJ2(p_Material, p_Grade, currentWidth()); }
double TimberDataClass::DepthUS() const { return p_Depth ? p_Depth->underSize() : 0; }
double TimberDataClass::WidthUS() const { return p_Width ? p_Width->underSize() : 0; }
// The mean of the two end diameters, since round timber keeps the left one as depth and the right
// one as width. In the default rounding mode halves go to the even number: 200 and 225 average
// 212.5 and give 212, while 203 and 204 average 203.5 and give 204.
double TimberDataClass::currentDiameter() const { return std::nearbyint((currentDepth() + currentWidth()) / 2); }
double TimberDataClass::currentLamThick() const { return p_Material ? p_Material->laminationThickness() : 0; }
QString TimberDataClass::materialGradeName() const { return p_Grade ? p_Grade->name() : QString(); }
QString TimberDataClass::materialCodeName() const { return p_Code ? p_Code->name() : QString(); }
// Goes through SizeText so that the text agrees with the stored names and with the texts compared
// in HasSameDataForReplacement: 47.5 gives "47.5" and 200 gives "200".
QString TimberDataClass::materialDepthName() const { return p_Depth ? SizeText(p_Depth->size()) : QString(); }
QString TimberDataClass::materialWidthName() const { return p_Width ? SizeText(p_Width->size()) : QString(); }

// Joins material, grade, depth, width and code in that order. An absent item stays as an empty
// place, because setMaterialMGDWName finds the items by position; with nothing chosen the result
// is four separators and no names.
QString TimberDataClass::materialMGDWName() const {
  return QStringList{p_Material ? p_Material->name() : QString(), materialGradeName(), materialDepthName(),
                     materialWidthName(), materialCodeName()}
      .join(QStringLiteral(", "));
}

double TimberDataClass::E() const { return p_Grade ? p_Grade->E() : 0; }
double TimberDataClass::G() const { return p_Grade ? p_Grade->G() : 0; }

namespace timber_data {
// One guard for all the grade strengths below: the property comes in as a member pointer, and
// without both a material and a grade the strength is zero. The design method and structural
// application are passed on as well, so a change to either can change every strength.
double Strength(const TimberDataClass& t, double (GradePropertiesClass::*property)() const) {
  if (!t.material() || !t.materialGrade()) return 0;
  return TimberStrength(*t.material(), *t.materialGrade(), t.IsLimitStateDesign(), t.structuralApplication(),
                        property);
}
}  // namespace timber_data

double TimberDataClass::Fb() const { return timber_data::Strength(*this, &GradePropertiesClass::Fb); }
double TimberDataClass::Ft() const { return timber_data::Strength(*this, &GradePropertiesClass::Ft); }
double TimberDataClass::Fs() const { return timber_data::Strength(*this, &GradePropertiesClass::Fs); }
double TimberDataClass::Fc() const { return timber_data::Strength(*this, &GradePropertiesClass::Fc); }
double TimberDataClass::Fp() const { return timber_data::Strength(*this, &GradePropertiesClass::Fp); }
double TimberDataClass::Fsj() const { return timber_data::Strength(*this, &GradePropertiesClass::Fsj); }
double TimberDataClass::Ftp() const { return timber_data::Strength(*this, &GradePropertiesClass::Ftp); }

// The member's own design method picks the limit state or working stress record here. ManK1 and
// ManF_B differ in that their caller picks it through useLS.
double TimberDataClass::ManChiShear(int caseNumber) const {
  if (!p_Material) return 0;
  const ManufacturedDataRecord& r = IsLimitStateDesign() ? p_Material->limitStateData : p_Material->workingStressData;
  return ManufacturedChi(r.ChiShear, caseNumber);
}

double TimberDataClass::ManChiBending(int caseNumber) const {
  if (!p_Material) return 0;
  const ManufacturedDataRecord& r = IsLimitStateDesign() ? p_Material->limitStateData : p_Material->workingStressData;
  return ManufacturedChi(r.ChiBending, caseNumber);
}

double TimberDataClass::ManK1(bool useLS, double curK1) const {
  if (!p_Material) return 0;
  return ManufacturedK1(useLS ? p_Material->limitStateData : p_Material->workingStressData, curK1);
}

// Read from the size code, not from the material as the other manufactured factors are, so it is
// zero until a code is linked.
double TimberDataClass::ManF_B(bool useLS) const {
  if (!p_Code) return 0;
  return (useLS ? p_Code->limitStateData() : p_Code->workingStressData()).F_B;
}

namespace timber_data {
// The code holds the capacity of one member and n multiplies it: a ShearMax of 12.5 with n = 2
// gives 25. Without a code the capacity is zero, whatever n is.
double CodeCapacity(const TimberDataClass& t, int n, double ManufacturedPropertiesRecord::* field) {
  const ManufacturedCodeClass* code = t.materialCode();
  if (!code) return 0;
  return n * ((t.IsLimitStateDesign() ? code->limitStateData() : code->workingStressData()).*field);
}
}  // namespace timber_data

double TimberDataClass::ManShearMax(int n) const {
  return timber_data::CodeCapacity(*this, n, &ManufacturedPropertiesRecord::ShearMax);
}
double TimberDataClass::ManEndReactMax(int n) const {
  return timber_data::CodeCapacity(*this, n, &ManufacturedPropertiesRecord::EndReactMax);
}
double TimberDataClass::ManInterReactMaxNoStiff(int n) const {
  return timber_data::CodeCapacity(*this, n, &ManufacturedPropertiesRecord::InterReactMaxNoStiff);
}
double TimberDataClass::ManInterReactMaxStiff(int n) const {
  return timber_data::CodeCapacity(*this, n, &ManufacturedPropertiesRecord::InterReactMaxStiff);
}

// For a manufactured material only the code counts; a depth that is still linked is ignored, and
// without a code the answer is zero. GetactualWidth follows the same rule.
double TimberDataClass::GetactualDepth() const {
  if (!p_Material) return 0;
  if (p_Material->manufactured()) return p_Code ? p_Code->GetactualDepth() : 0;
  return currentDepth();
}

double TimberDataClass::GetactualWidth() const {
  if (!p_Material) return 0;
  if (p_Material->manufactured()) return p_Code ? p_Code->GetactualWidth() : 0;
  return currentWidth();
}

// Solid timber offsets by its width in x and its depth in y. A manufactured material takes the
// code's own offset, and the base class answers when the material or the needed code is absent.
TPoint3D TimberDataClass::GetoffsetPoint() const {
  if (!p_Material) return VeskMaterialDataClass::GetoffsetPoint();
  if (p_Material->manufactured()) return p_Code ? p_Code->GetoffsetPoint() : VeskMaterialDataClass::GetoffsetPoint();
  return MakePoint3D(currentWidth(), currentDepth(), 0);
}

// Only timberMCL materials take the depth from their code here; other manufactured materials go to
// the base class like solid timber.
double TimberDataClass::userDepth() const {
  if (p_Code && p_Material && p_Material->timberMCL()) return p_Code->GetactualDepth();
  return VeskMaterialDataClass::userDepth();
}

// With no material selected the limit is six, as for ordinary timber.
std::int32_t TimberDataClass::maxNumberOf() const { return p_Material && p_Material->timberMCL() ? 1 : 6; }

// ---- write accessors ----

bool TimberDataClass::KeepsLink(const VeskObjectClass* current, const VeskObjectClass* value) {
  // False tells the setter that the link really changes and that it must do the rest. The same
  // pointer again, null included, ends the setter early.
  if (value != current) return false;
  // A library object can be edited while the member keeps pointing to it. The choice is then
  // unchanged, so the member isn't marked modified, but its results and drawing are out of date.
  if (value && value->modified()) {
    SetToCalculate();
    SetToRedraw();
  }
  return true;
}

// The new link must be in place before the two calls that follow: MaterialChanged relinks grade,
// code and sizes inside p_Material, and the treatment list is selected for it.
void TimberDataClass::setMaterial(TimberMaterialClass* value) {
  if (KeepsLink(p_Material, value)) return;
  p_Material = value;
  MaterialChanged();
  UpdateTreatmentList();
}

// A new grade asks for a new calculation but for no redraw, unlike the size and code setters,
// which ask for both.
void TimberDataClass::setMaterialGrade(TimberGradeClass* value) {
  if (value == p_Grade) return;
  p_Grade = value;
  // Null drops the link but leaves the stored name, so RelinkToMaterial can still find the earlier
  // grade by it later. The depth, width and code setters treat null the same way.
  if (value) {
    p_MissingData->setGradeName(QString());
    // A chosen grade also settles a missing code, just as setMaterialCode settles a missing grade:
    // either choice answers for the other kind of material.
    p_MissingData->setMaterialCodeName(QString());
    VeskStoreText(timberData.TimberGradeName, value->name());
  }
  SetModified();
  SetToCalculate();
}

void TimberDataClass::setMaterialDepth(DepthDimensionClass* value) {
  if (KeepsLink(p_Depth, value)) return;
  p_Depth = value;
  if (value) {
    p_MissingData->setDepthDimensionName(QString());
    // The stored name follows the link at once, because RelinkToMaterial starts from this text
    // when the material changes.
    VeskStoreText(timberData.DepthDimensionName, SizeText(value->size()));
  }
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void TimberDataClass::setMaterialWidth(WidthDimensionClass* value) {
  if (KeepsLink(p_Width, value)) return;
  p_Width = value;
  if (value) {
    p_MissingData->setWidthDimensionName(QString());
    VeskStoreText(timberData.WidthDimensionName, SizeText(value->size()));
  }
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

namespace timber_data {
// The code's depth and, for I-beam codes, its flange width, as whole numbers.
void StoreCodeSizes(TimberDataNames& data, const ManufacturedCodeClass& code) {
  // Kept apart from the solid timber's depth name, which LinkStoredNames blanks for manufactured
  // materials. RelinkToMaterial turns to this size when the ordinary depth name finds nothing, so
  // a change from a coded material to solid timber lands near the old depth.
  VeskStoreText(data.MCDepthDimensionName, QString::number(code.depth()));
  // Only a code of common type whose owner material is an I-beam has its flange width stored; for
  // other codes the width stored earlier stays as it was.
  if (const auto* flanged = dynamic_cast<const CommonManufacturedCodeClass*>(&code);
      flanged && code.ownerMaterial() && code.ownerMaterial()->timberIBeam())
    VeskStoreText(data.MCWidthDimensionName, QString::number(flanged->flangeWidth()));
}
}  // namespace timber_data

void TimberDataClass::setMaterialCode(ManufacturedCodeClass* value) {
  if (KeepsLink(p_Code, value)) return;
  p_Code = value;
  if (value) {
    // A code fixes the section completely, so the missing grade, depth and width are settled along
    // with the code itself.
    p_MissingData->setMaterialCodeName(QString());
    p_MissingData->setGradeName(QString());
    p_MissingData->setDepthDimensionName(QString());
    p_MissingData->setWidthDimensionName(QString());
    VeskStoreText(timberData.ManufacturedCodeName, value->name());
    timber_data::StoreCodeSizes(timberData, *value);
  }
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void TimberDataClass::setMaterialTreatment(VeskTreatmentClass* value) {
  if (value == p_Treatment) return;
  p_Treatment = value;
  // Unlike the other setters, this one stores an empty name for null, so a treatment that was
  // removed doesn't come back through FixUp.
  VeskStoreText(timberData.TimberTreatmentName, value ? value->name() : QString());
  SetModified();
  SetToCalculate();
}

// The strengths are worked out with this value, so a change needs a new calculation, while the
// section and its drawing stay the same.
void TimberDataClass::setStructuralApplication(int value) {
  if (value == structuralApplication()) return;
  timberData.StructuralApplication = value;
  SetModified();
  SetToCalculate();
}

// Moves the link alone. The stored name, the missing data and the modified state are left as they
// are, and the old name stays until StoreSaveData writes the new one. Without a material the link
// becomes null.
void TimberDataClass::setMaterialGradeName(const QString& name) {
  p_Grade = p_Material ? p_Material->GetGradeByName(name) : nullptr;
}

void TimberDataClass::setMaterialCodeName(const QString& name) {
  p_Code = p_Material ? p_Material->GetCodeByName(name) : nullptr;
  SetToCalculate();
  SetToRedraw();
}

// Sizes are matched to the closest one the material offers, whereas grades and codes are looked up
// by name.
void TimberDataClass::setMaterialDepthName(const QString& name) {
  p_Depth = p_Material ? p_Material->GetClosestDepth(name) : nullptr;
  SetToRedraw();
}

void TimberDataClass::setMaterialWidthName(const QString& name) {
  p_Width = p_Material ? p_Material->GetClosestWidth(name) : nullptr;
  SetToRedraw();
}

// The reverse of materialMGDWName. Items count by position, so the names themselves must hold no
// comma. Items after the fifth are dropped and absent ones become empty: "M, G, 200" yields M, G,
// 200 and two empty texts for width and code.
void TimberDataClass::setMaterialMGDWName(const QString& text) {
  QStringList items = text.split(QLatin1Char(','));
  while (items.size() > 5) items.removeLast();
  // The joined text has a blank after each comma, which would otherwise become part of the name
  // and spoil the lookup.
  for (QString& item : items) item = item.trimmed();
  while (items.size() < 5) items.append(QString());
  // The material comes first because the other four are looked up inside it; if it isn't found,
  // they all become null.
  p_Material = FindTimberMaterialByName(materialCollection(), items[0]);
  p_Grade = p_Material ? p_Material->GetGradeByName(items[1]) : nullptr;
  p_Depth = p_Material ? p_Material->GetClosestDepth(items[2]) : nullptr;
  p_Width = p_Material ? p_Material->GetClosestWidth(items[3]) : nullptr;
  p_Code = p_Material ? p_Material->GetCodeByName(items[4]) : nullptr;
  SetToCalculate();
  SetToRedraw();
}

// ---- a new material ----

void TimberDataClass::RelinkToMaterial() {
  // Links into a former material mustn't outlive it. The stored names stay, so choosing a material
  // again can still pick up the earlier grade and sizes.
  if (!p_Material) {
    p_Grade = nullptr;
    p_Code = nullptr;
    p_Depth = nullptr;
    p_Width = nullptr;
    return;
  }
  TimberMaterialClass& m = *p_Material;
  p_MissingData->setMaterialName(QString());
  VeskStoreText(timberData.TimberMaterialName, m.name());
  // The stored names carry the previous choice over to the new material as far as it goes. Only
  // the material name is rewritten here; fallbacks chosen below reach the stored names through
  // StoreSaveData.
  p_Grade = m.GetGradeByName(timberData.TimberGradeName.ToString());
  // A grade that matches by name but is meant for another use than the material's is refused, and
  // the material's default takes its place.
  if (p_Grade && p_Grade->useInGrade() != m.useInGrade()) p_Grade = nullptr;
  if (!p_Grade) p_Grade = m.defaultGrade();
  const QString depth = timberData.DepthDimensionName.ToString();
  const QString width = timberData.WidthDimensionName.ToString();
  // Three attempts, from the most to the least faithful: the code of the stored name, the one
  // closest to the stored depth and width, then the material's default. All three may fail, which
  // leaves p_Code null.
  p_Code = m.GetCodeByName(timberData.ManufacturedCodeName.ToString());
  if (!p_Code) p_Code = m.GetClosestCode(depth, width);
  if (!p_Code) p_Code = m.defaultCode();
  // The depth tries the stored timber size, then the depth of the last code, then the first in the
  // collection. With no timber depth stored and a code depth of 240, the search goes on with
  // "240". The width below follows the same steps.
  p_Depth = m.GetClosestDepth(depth);
  if (!p_Depth) p_Depth = m.GetClosestDepth(timberData.MCDepthDimensionName.ToString());
  VeskDimensionsCollectionClass* sizes = m.dimensionsCollection();
  // The collection counts from 1, and it may be absent or empty, hence both tests before the first
  // depth is taken.
  if (!p_Depth && sizes && sizes->numberOfDepths() > 0) p_Depth = sizes->GetDepth(1);
  p_Width = m.GetClosestWidth(width);
  if (!p_Width) p_Width = m.GetClosestWidth(timberData.MCWidthDimensionName.ToString());
  if (!p_Width && sizes && sizes->numberOfWidths() > 0) p_Width = sizes->GetWidth(1);
}

void TimberDataClass::MaterialChanged() {
  RelinkToMaterial();
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// Two members without a material don't count as the same type, although their pointers are equal.
bool TimberDataClass::HasSameMaterialType(const TimberDataClass& other) const {
  return p_Material && p_Material == other.p_Material;
}

// For edits to the library material itself: the link doesn't change then, so no setter would mark
// the member.
void TimberDataClass::UpdateOnMaterialDataChanged() {
  if (!p_Material || !p_Material->modified()) return;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// An empty text means the material passes, and it also guarantees that p_Material isn't null,
// which GetValidationText relies on.
QString TimberDataClass::MaterialValidationText() const {
  if (!p_Material) return QStringLiteral("No timber has been selected.");
  if (!p_Material->GetCommonDataError().isEmpty())
    return QStringLiteral("Data entries for timber material '") + p_Material->name() +
           QStringLiteral("' are not valid.");
  return QString();
}

bool TimberDataClass::ValidateMaterial(bool showError) {
  const QString text = MaterialValidationText();
  if (text.isEmpty()) return true;
  if (showError) ShowTimberError(nullptr, nullptr, text);
  return false;
}

void TimberDataClass::UpdateTreatmentList() { SelectTreatmentsOf(p_Material, smt_Timber); }

void TimberDataClass::SetPropertiesFromRecord(const TBeamDetails& record) {
  const TTimberRecord& r = record.TimberRecord;
  VeskStoreText(timberData.TimberMaterialName, r.Timber);
  // The record has one field for both grade and code, so its text goes into both names.
  // LinkStoredNames later blanks the one that doesn't suit the kind of material. Only names are
  // written here; the links don't change until they are looked up again.
  VeskStoreText(timberData.TimberGradeName, r.Grade);
  VeskStoreText(timberData.ManufacturedCodeName, r.Grade);
  VeskStoreText(timberData.DepthDimensionName, QString::number(r.Depth));
  VeskStoreText(timberData.WidthDimensionName, QString::number(r.Width));
}

void TimberDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMaterialDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<TimberDataClass*>(target);
  if (!to || to == this) return;
  // Brings this member's names up to date with its links first, since names are all that is
  // copied. The target's own links aren't touched here. A target that isn't timber data gets only
  // what the base class pastes.
  StoreSaveData();
  to->timberData = timberData;
  to->SetToRedraw();
}

// Leaves the names empty, which sends UpdateDefaultMaterialData on to the first material of the
// library.
void TimberDataClass::GetDefaultMaterialNames(const VeskSystemDataClass*, DefaultMaterialDataRecord& names) const {
  names = DefaultMaterialDataRecord{};
}

// Runs after the stored names are loaded. The base class goes first, then material and treatment
// are found in the libraries, and LinkStoredNames does the rest inside the material. A treatment
// that isn't found simply stays null, as it has no place in the missing data.
void TimberDataClass::FixUp() {
  VeskMaterialDataClass::FixUp();
  IVeskMaterialLibraries* libraries = materialCollection();
  p_Material = FindTimberMaterialByName(libraries, timberData.TimberMaterialName.ToString());
  IVeskTreatmentLibrary* treatments = libraries ? libraries->GetTreatmentLibrary(smt_Timber) : nullptr;
  const QString treatment = timberData.TimberTreatmentName.ToString();
  p_Treatment = treatments && !treatment.isEmpty() ? treatments->GetTreatmentByName(treatment) : nullptr;
  LinkStoredNames();
}

// Unlike RelinkToMaterial, this takes no default or closest size: a stored name that finds nothing
// leaves a null link and goes to the missing data, so a loaded member never changes its section
// unnoticed.
void TimberDataClass::LinkStoredNames() {
  MaterialDataSetClass& missing = *p_MissingData;
  missing.setMaterialType(smt_Timber);
  if (p_Material) {
    missing.setMaterialName(QString());
    // Names that don't belong to this kind of material are blanked before the lookups, so a
    // leftover grade or code is neither linked nor reported as missing.
    if (p_Material->manufactured()) {
      timberData.TimberGradeName.Assign(QString());
      timberData.DepthDimensionName.Assign(QString());
      timberData.WidthDimensionName.Assign(QString());
    } else {
      timberData.ManufacturedCodeName.Assign(QString());
    }
    p_Grade = p_Material->GetGradeByName(timberData.TimberGradeName.ToString());
    p_Code = p_Material->GetCodeByName(timberData.ManufacturedCodeName.ToString());
    p_Depth = p_Material->GetDepthBySize(timberData.DepthDimensionName.ToString());
    p_Width = p_Material->GetWidthBySize(timberData.WidthDimensionName.ToString());
  } else {
    p_Grade = nullptr;
    p_Code = nullptr;
    p_Depth = nullptr;
    p_Width = nullptr;
  }
  if (p_Code) p_Code->SetToRedraw();

  using M = MaterialDataSetClass;
  // Settles one field of the missing data: a link that was found clears the entry, otherwise the
  // stored name is handed to RecordMissing. The getter and setter come as member pointers so that
  // one rule serves all the fields.
  const auto record = [&](bool linked, QString (M::*get)() const, void (M::*set)(const QString&),
                          const QString& stored) {
    if (linked)
      (missing.*set)(QString());
    else
      missing.RecordMissing(get, set, stored);
  };
  const QString grade = timberData.TimberGradeName.ToString();
  const QString depth = timberData.DepthDimensionName.ToString();
  const QString width = timberData.WidthDimensionName.ToString();
  const QString code = timberData.ManufacturedCodeName.ToString();
  // Without the material it can't be known whether a code or a grade with sizes applies, so all
  // five names are handed over.
  if (!p_Material) {
    missing.RecordMissing(&M::materialName, &M::setMaterialName, timberData.TimberMaterialName.ToString());
    missing.RecordMissing(&M::materialCodeName, &M::setMaterialCodeName, code);
    missing.RecordMissing(&M::gradeName, &M::setGradeName, grade);
    missing.RecordMissing(&M::depthDimensionName, &M::setDepthDimensionName, depth);
    missing.RecordMissing(&M::widthDimensionName, &M::setWidthDimensionName, width);
  } else if (p_Material->manufactured()) {
    // Only the code can be missing for a manufactured material; the other entries are cleared. The
    // branch for solid timber below does the opposite.
    record(p_Code != nullptr, &M::materialCodeName, &M::setMaterialCodeName, code);
    missing.setGradeName(QString());
    missing.setDepthDimensionName(QString());
    missing.setWidthDimensionName(QString());
  } else {
    record(p_Grade != nullptr, &M::gradeName, &M::setGradeName, grade);
    record(p_Depth != nullptr, &M::depthDimensionName, &M::setDepthDimensionName, depth);
    record(p_Width != nullptr, &M::widthDimensionName, &M::setWidthDimensionName, width);
    missing.setMaterialCodeName(QString());
  }
}

// A null link leaves its stored name alone. That way a name the library lacks survives saving and
// can be linked again once the library has it.
void TimberDataClass::StoreSaveData() {
  VeskMaterialDataClass::StoreSaveData();
  if (p_Material) VeskStoreText(timberData.TimberMaterialName, p_Material->name());
  if (p_Grade) VeskStoreText(timberData.TimberGradeName, p_Grade->name());
  if (p_Depth) VeskStoreText(timberData.DepthDimensionName, SizeText(p_Depth->size()));
  if (p_Width) VeskStoreText(timberData.WidthDimensionName, SizeText(p_Width->size()));
  if (p_Code) {
    VeskStoreText(timberData.ManufacturedCodeName, p_Code->name());
    timber_data::StoreCodeSizes(timberData, *p_Code);
  }
  if (p_Treatment) VeskStoreText(timberData.TimberTreatmentName, p_Treatment->name());
}

// Only linked items are written; for the others the set keeps what it held, so a caller who wants
// a plain picture of this member passes a new set, as UpdateMissingMaterialData does.
void TimberDataClass::UpdateCurrentDataSet(MaterialDataSetClass& set) const {
  set.setMaterialType(smt_Timber);
  if (p_Material) set.setMaterialName(p_Material->name());
  if (p_Grade) set.setGradeName(p_Grade->name());
  if (p_Depth) set.setDepthDimensionName(SizeText(p_Depth->size()));
  if (p_Width) set.setWidthDimensionName(SizeText(p_Width->size()));
  if (p_Code) set.setMaterialCodeName(p_Code->name());
}

bool TimberDataClass::HasSameDataForReplacement(const MaterialDataSetClass& set,
                                                const ReplaceMaterialDataRecord& record) const {
  if (set.materialType() != smt_Timber) return false;
  if (!p_Material || p_Material->name() != set.materialName()) return false;
  // When the material itself is to be replaced, its name alone decides; grade, code and sizes
  // aren't compared.
  if (record.ReplaceMaterial) return true;
  // An item this member has no link for matches only if the set names none either.
  const auto same = [](bool linked, const QString& name, const QString& setName) {
    return linked ? name == setName : setName.isEmpty();
  };
  if (p_Material->manufactured())
    return !record.ReplaceCode || same(p_Code, p_Code ? p_Code->name() : QString(), set.materialCodeName());
  if (record.ReplaceGrade && !same(p_Grade, p_Grade ? p_Grade->name() : QString(), set.gradeName())) return false;
  // Sizes are compared as text, so the set's name must be written as SizeText writes it: a depth
  // of 200 matches "200" but not "200.0".
  if (record.ReplaceDepth && !same(p_Depth, p_Depth ? SizeText(p_Depth->size()) : QString(), set.depthDimensionName()))
    return false;
  if (record.ReplaceWidth && !same(p_Width, p_Width ? SizeText(p_Width->size()) : QString(), set.widthDimensionName()))
    return false;
  return true;
}

void TimberDataClass::ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& record) {
  IVeskMaterialLibraries* libraries = materialCollection();
  // The material is replaced first so that the flagged items below are looked up in the new one.
  // Grade and code go by name, the sizes by the closest match, and items without a flag keep their
  // links.
  if (record.ReplaceMaterial && libraries) p_Material = FindTimberMaterialByName(libraries, newSet.materialName());
  if (p_Material) {
    if (record.ReplaceCode) p_Code = p_Material->GetCodeByName(newSet.materialCodeName());
    if (record.ReplaceGrade) p_Grade = p_Material->GetGradeByName(newSet.gradeName());
    if (record.ReplaceDepth) p_Depth = p_Material->GetClosestDepth(newSet.depthDimensionName());
    if (record.ReplaceWidth) p_Width = p_Material->GetClosestWidth(newSet.widthDimensionName());
  }
  SetModified();
  SetToCalculate();
}

// A field is touched only if it is recorded as missing and the set offers a name for it, so
// choices that are already linked stay. Its entry is cleared only when the lookup succeeds, which
// lets a later call try again.
void TimberDataClass::UpdateMissingData(const MaterialDataSetClass& set) {
  MaterialDataSetClass& missing = *p_MissingData;
  if (!missing.materialName().isEmpty() && !set.materialName().isEmpty()) {
    p_Material = FindTimberMaterialByName(materialCollection(), set.materialName());
    if (p_Material) missing.setMaterialName(QString());
  }
  // The remaining fields can only be looked up inside a material, whether it was linked before or
  // has just been found.
  if (!p_Material) return;
  if (!missing.materialCodeName().isEmpty() && !set.materialCodeName().isEmpty()) {
    p_Code = p_Material->GetCodeByName(set.materialCodeName());
    if (p_Code) missing.setMaterialCodeName(QString());
  }
  if (!missing.gradeName().isEmpty() && !set.gradeName().isEmpty()) {
    p_Grade = p_Material->GetGradeByName(set.gradeName());
    if (p_Grade) {
      missing.setGradeName(QString());
      // Once the grade is found the material needs no code, so that entry is settled too.
      missing.setMaterialCodeName(QString());
    }
  }
  if (!missing.depthDimensionName().isEmpty() && !set.depthDimensionName().isEmpty()) {
    p_Depth = p_Material->GetClosestDepth(set.depthDimensionName());
    if (p_Depth) missing.setDepthDimensionName(QString());
  }
  if (!missing.widthDimensionName().isEmpty() && !set.widthDimensionName().isEmpty()) {
    p_Width = p_Material->GetClosestWidth(set.widthDimensionName());
    if (p_Width) missing.setWidthDimensionName(QString());
  }
}

// Applies the new set only if three things agree: the set is for timber, this member's present
// material has the same name, and the same names are missing. Other members are left alone.
void TimberDataClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                const MaterialDataSetClass& missingSet,
                                                const MaterialDataSetClass& newSet) {
  if (currentSet.materialType() != smt_Timber) return;
  MaterialDataSetClass own(nullptr);
  UpdateCurrentDataSet(own);
  if (own.materialName() != currentSet.materialName()) return;
  if (!p_MissingData->IsSameAs(missingSet, mds_TimberData)) return;
  UpdateMissingData(newSet);
}

// Tries the recorded names again, for instance after the library has gained them. The names go
// into a set of their own because UpdateMissingData clears entries of p_MissingData while it is
// still reading the set it was given.
void TimberDataClass::FixUpMissingData() {
  MaterialDataSetClass own(nullptr);
  own.setData = p_MissingData->setData;
  UpdateMissingData(own);
}

void TimberDataClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  if (!settings) return;
  IVeskMaterialLibraries* libraries = materialCollection();
  const QString stored = timberData.TimberMaterialName.ToString();
  IVeskTimberMaterialLibrary* library = TimberLibraryOf(libraries);
  // Stops when a name is stored, unless a library is there and doesn't know it. So defaults are
  // filled in for an empty name or one the library lacks; with no library at all, a stored name is
  // left as it is.
  if (!stored.isEmpty() && !(library && !library->GetMaterialByName(stored))) return;
  DefaultMaterialDataRecord names;
  GetDefaultMaterialNames(settings, names);
  if (!names.MaterialName.ToString().isEmpty()) {
    // All five names are taken over together, empty ones included, so nothing of the old choice
    // mixes with the default material.
    timberData.TimberMaterialName = names.MaterialName;
    timberData.TimberGradeName = names.GradeName;
    timberData.DepthDimensionName = names.DepthName;
    timberData.WidthDimensionName = names.WidthName;
    timberData.ManufacturedCodeName = names.CodeName;
    return;
  }
  // With no default given, the library's first material is used, counted from 1. Only names are
  // stored here; the links come from a later lookup.
  if (!library || library->numberOfMaterials() == 0) return;
  TimberMaterialClass* m = library->GetMaterial(1);
  VeskStoreText(timberData.TimberMaterialName, m->name());
  TimberGradeClass* grade = m->defaultGrade();
  // The default grade serves only if it is meant for the same use as the material; otherwise the
  // first grade of that use is taken.
  if (!grade || grade->useInGrade() != m->useInGrade()) grade = m->GetFirstGrade(m->useInGrade());
  if (grade) VeskStoreText(timberData.TimberGradeName, grade->name());
  if (m->manufactured()) {
    if (m->numberOfCodes() > 0) VeskStoreText(timberData.ManufacturedCodeName, m->GetCode(1)->name());
  } else {
    VeskDimensionsCollectionClass* sizes = m->dimensionsCollection();
    if (sizes && sizes->numberOfDepths() > 0)
      VeskStoreText(timberData.DepthDimensionName, SizeText(sizes->GetDepth(1)->size()));
    if (sizes && sizes->numberOfWidths() > 0)
      VeskStoreText(timberData.WidthDimensionName, SizeText(sizes->GetWidth(1)->size()));
  }
}

bool TimberDataClass::HasSameMaterial(const TimberDataClass& other) const {
  const auto links = [](const TimberDataClass& t) {
    // Besides the five links, the number of members and the direction of lamination enter the
    // comparison; the treatment doesn't.
    return TimberChoiceLinks{t.numberOf(), t.laminateHorizontally(), t.p_Material, t.p_Grade,
                             t.p_Depth,    t.p_Width,                t.p_Code};
  };
  return TimberChoicesHaveSameMaterial(links(*this), links(other));
}

// ---- schedule texts ----

void TimberDataClass::UpdateScheduleDataRecord(SpanScheduleDataRecord& record) const {
  FillTimberScheduleRecord(record, p_Material, p_Grade ? p_Grade->name() : QString(), p_Code ? p_Code->name() : QString(),
                           p_Depth ? SizeText(p_Depth->size()) : QString(), p_Width ? SizeText(p_Width->size()) : QString());
}

QString TimberDataClass::GetSizeString(const SpanScheduleDataRecord& record) const {
  if (!p_Material) return QString();
  // Works on a copy because the caller's record is const. A record with an empty material counts
  // as not filled in, and this member's own names and sizes are used instead.
  SpanScheduleDataRecord copy = record;
  if (copy.Material.isEmpty()) UpdateScheduleDataRecord(copy);
  return TimberSizeString(copy, *p_Material);
}

QString TimberDataClass::GetSizeOnlyString(const SpanScheduleDataRecord& record) const {
  if (!p_Material) return QString();
  SpanScheduleDataRecord copy = record;
  if (copy.Material.isEmpty()) UpdateScheduleDataRecord(copy);
  return TimberSizeOnlyString(copy, *p_Material);
}

// ---- checks ----

QString TimberDataClass::GetValidationText() const {
  // Reports the first problem only. The material has to come first, since everything after it
  // dereferences p_Material.
  if (QString text = MaterialValidationText(); !text.isEmpty()) return text;
  const QString material = p_Material->name();
  // A manufactured material is judged by its code alone; grade, depth and width aren't looked at.
  if (p_Material->manufactured()) {
    if (!p_Code) return QStringLiteral("No size code for '") + material + QStringLiteral("' has been selected.");
    if (!p_Code->CheckPositiveValues().isEmpty())
      return QStringLiteral("Data entries for size code '") + p_Code->name() + QStringLiteral("' are not valid.");
    return QString();
  }
  const bool round = p_Material->roundTimber();
  const QString depthName = round ? QStringLiteral("left end diameter") : QStringLiteral("depth");
  const QString widthName = round ? QStringLiteral("right end diameter") : QStringLiteral("width");
  // The grade's values of the member's design method only.
  const DesignMethodTypeSet method = IsLimitStateDesign() ? dmt_LimitState : dmt_PermissibleStress;
  const auto gradeText = [&]() -> QString {
    if (!p_Grade) return QStringLiteral("No grade for '") + material + QStringLiteral("' has been selected.");
    if (p_Grade->CheckPositiveValues(method).isEmpty()) return QString();
    // Asked only after the grade's values have failed: a grade without any working stress values
    // gets a message of its own instead of the name of a single value.
    if (method == dmt_PermissibleStress && !p_Grade->hasWorkingStressValues())
      return QStringLiteral("Grade '") + p_Grade->name() + QStringLiteral("' has no working stress values.");
    // Which value, so that the engineer knows what to mend.
    return QStringLiteral("Data entries for grade '") + p_Grade->name() + QStringLiteral("' are not valid: ") +
           p_Grade->CheckPositiveValues(method);
  };
  const auto sizeText = [&](const DimensionClass* size, const QString& what) -> QString {
    if (!size) return QStringLiteral("No ") + what + QStringLiteral(" for '") + material + QStringLiteral("' has been selected.");
    if (size->size() <= 0) return QStringLiteral("Data entries for ") + what + QStringLiteral(" are not valid.");
    return QString();
  };
  // Round timber names its diameters first, other timber its grade first.
  QString text = round ? sizeText(p_Depth, depthName) : gradeText();
  // Each step runs only while no problem has been found. Round timber is checked by left diameter,
  // right diameter, grade; other timber by grade, depth, width.
  if (text.isEmpty()) text = round ? sizeText(p_Width, widthName) : sizeText(p_Depth, depthName);
  if (text.isEmpty()) text = round ? gradeText() : sizeText(p_Width, widthName);
  return text;
}

// The result is the same whether or not showError is set; the flag only decides if the message,
// with the caller's prefix, is shown.
bool TimberDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                               bool showError) {
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  if (showError) ShowTimberError(owner, settings, prefix + text);
  return false;
}

// ---- persistence ----

void TimberDataClass::CreateLists() {
  VeskMaterialDataClass::CreateLists();
  // Makes RestoreObject ready to take the next material data set it receives as the missing data.
  p_MissingRestored = false;
}

void TimberDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Must be saved before the base class's objects, because RestoreObject takes the first material
  // data set it meets as the missing data.
  p_MissingData->SaveIt(stream);
  VeskMaterialDataClass::SaveItObjects(stream);
}

// The base class's part comes first and the fixed record of names after it; RestoreIt has to read
// them in the same order.
void TimberDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskMaterialDataClass::SaveIt(stream);
  TimberDataSaveDataType record;
  ToSaveRecord(timberData, record);
  WriteSaveRecord(stream, record);
}

// Restores the stored names only. The links stay unset by this call and are made in FixUp.
void TimberDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskMaterialDataClass::RestoreIt(parent, stream);
  TimberDataSaveDataType record;
  ReadSaveRecord(stream, record, "TimberDataClass");
  FromSaveRecord(record, timberData);
}

void TimberDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Only the first data set is taken; later ones, like children of other types, go to the base
  // class. The IsA test is what makes the static_cast below valid, and release hands ownership
  // over to p_MissingData, replacing the object made by the constructor.
  if (!p_MissingRestored && child && child->IsA(MaterialDataSetClass::StaticClassInfo())) {
    child->setParent(this);
    p_MissingData.reset(static_cast<MaterialDataSetClass*>(child.release()));
    p_MissingRestored = true;
    return;
  }
  VeskMaterialDataClass::RestoreObject(std::move(child));
}

void TimberDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskMaterialDataClass::SaveXMLAttributes(attributes);
  const QString material = timberData.TimberMaterialName.ToString();
  // Without a material name none of the other names are written, even if some are stored.
  if (!material.isEmpty()) {
    attributes.AddText(QStringLiteral("TimberMaterialName"), material);
    attributes.AddTextIfNot(QStringLiteral("TimberTreatmentName"), timberData.TimberTreatmentName.ToString(), QString());
    attributes.AddTextIfNot(QStringLiteral("TimberGradeName"), timberData.TimberGradeName.ToString(), QString());
    attributes.AddTextIfNot(QStringLiteral("DepthDimensionName"), timberData.DepthDimensionName.ToString(), QString());
    attributes.AddTextIfNot(QStringLiteral("WidthDimensionName"), timberData.WidthDimensionName.ToString(), QString());
    attributes.AddTextIfNot(QStringLiteral("ManufacturedCodeName"), timberData.ManufacturedCodeName.ToString(),
                            QString());
  }
  // The usual value 1 is left out, so on reading, an absent attribute leaves the member with the
  // value it already has.
  attributes.AddIntegerIfNot(QStringLiteral("StructuralApplication"), timberData.StructuralApplication, 1);
}

void TimberDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Pairs each attribute with its field through a member pointer, so a further name of this text
  // type needs only a new row here and its counterpart in SaveXMLAttributes.
  const struct {
    const char16_t* name;
    VeskCutText<80> TimberDataNames::* field;
  } names[] = {
      {u"TimberMaterialName", &TimberDataNames::TimberMaterialName},
      {u"TimberTreatmentName", &TimberDataNames::TimberTreatmentName},
      {u"TimberGradeName", &TimberDataNames::TimberGradeName},
      {u"DepthDimensionName", &TimberDataNames::DepthDimensionName},
      {u"WidthDimensionName", &TimberDataNames::WidthDimensionName},
      {u"ManufacturedCodeName", &TimberDataNames::ManufacturedCodeName},
  };
  for (const auto& n : names)
    if (VeskSameText(name, n.name)) {
      (timberData.*n.field).Assign(DecodeXMLText(value));
      // A handled name ends the search here; names outside the table are tried as the structural
      // application and then passed to the base class.
      return;
    }
  if (VeskSameText(name, u"StructuralApplication"))
    timberData.StructuralApplication = XMLTextToInteger(value);
  else
    VeskMaterialDataClass::RestoreAttribute(name, value);
}
