/*
 * Implements bolt grades and the groups that own bolts and point to one grade. While the program
 * works, a group's default bolt and grade are plain pointers; for saving, StoreSaveData turns them
 * into a list position and a name, and FixUp turns those back into pointers once bolts and library
 * are in place. Setters skip unchanged values and otherwise mark the object. Validation of a group
 * runs through its own ratios, its grade link and its bolts, and then through the grade itself.
 */
#include "VeskBoltGroup.h"

#include <cmath>

#include "ConnectionLibraryLists.h"
#include "VeskBoltCollection.h"
#include "VeskInputCheck.h"
#include "VeskLibraryItemWatch.h"
#include "VeskMessageDialogs.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBoltGradeClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBoltGroupClass, VeskObjectClass)

namespace {
// Input-check codes of the bolt library.
constexpr int kBoltGroupCheckCode = 37;
// Differs from the group's code because validating a group can also validate its grade, and each
// of the two clears and records its own code.
constexpr int kBoltGradeCheckCode = 39;

// One permitted range, inclusive at both ends. The pointer to member lets a single loop read any
// ratio from the record, and the limits are also kept as text so that a message shows them exactly
// as written here.
struct BoltRatioRule {
  double VeskBoltGroupSaveDataType::*field;
  double minimum;
  double maximum;
  const char* label;
  const char* minimumText;
  const char* maximumText;
};

// The order decides which problem is reported first. The defaults of a new group (2, 1, 2, 1 and
// 3) lie inside these ranges; number and text of a limit must be changed together.
constexpr BoltRatioRule kBoltRatioRules[] = {
    {&VeskBoltGroupSaveDataType::HeadDiameterRatio, 1, 7, "Bolt head diameter ratio", "1", "7"},
    {&VeskBoltGroupSaveDataType::HeadThicknessRatio, 0.5, 2, "Bolt head thickness ratio", "0.5", "2"},
    {&VeskBoltGroupSaveDataType::NutDiameterRatio, 1, 7, "Bolt nut diameter ratio", "1", "7"},
    {&VeskBoltGroupSaveDataType::NutThicknessRatio, 0.5, 2, "Bolt nut thickness ratio", "0.5", "2"},
    {&VeskBoltGroupSaveDataType::ThreadLengthRatio, 1.5, 5, "Bolt thread length ratio", "1.5", "5"},
};
}  // namespace

// ---- grade ----

VeskBoltGradeClass::VeskBoltGradeClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ResetRecordBytes(gradeData, [](auto& r) { VeskBoltGradeSaveDataTypeFields().ResetToDefaults(&r); });
}

void VeskBoltGradeClass::setBoltingType(BoltingTypeSet value) {
  if (gradeData.BoltingType == value) return;
  gradeData.BoltingType = value;
  SetModified();
}

void VeskBoltGradeClass::setTensileStrength(double value) {
  // Differences up to 1e-6 count as no change, so writing 800.0000005 over 800 marks nothing. NaN
  // fails this comparison, is stored, and is then refused by GetValidationText.
  if (std::fabs(gradeData.TensileStrength - value) <= 1e-6) return;
  gradeData.TensileStrength = value;
  SetModified();
  SetToCalculate();
}

void VeskBoltGradeClass::setYieldStrength(double value) {
  if (std::fabs(gradeData.YieldStrength - value) <= 1e-6) return;
  gradeData.YieldStrength = value;
  SetModified();
  SetToCalculate();
}

void VeskBoltGradeClass::setSortNumber(std::int32_t value) {
  if (gradeData.SortNumber == value) return;
  gradeData.SortNumber = value;
  SetModified();
}

// Tensile strength is tested first, so with both values wrong only that message appears. Exactly 0
// fails and exactly 10000 passes.
QString VeskBoltGradeClass::GetValidationText() const {
  // NaN fails both comparisons and so fails the check.
  const auto inRange = [](double v) { return v > 0 && v <= 10000; };
  if (!inRange(gradeData.TensileStrength))
    return QStringLiteral("The value for Tensile Strength must be greater than 0 and less or equal 10000.");
  if (!inRange(gradeData.YieldStrength))
    return QStringLiteral("The value for Yield Strength must be greater than 0 and less or equal 10000.");
  return QString();
}

bool VeskBoltGradeClass::ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  if (showError) ShowMessageDialog(owner, systemData, text);
  return false;
}

bool VeskBoltGradeClass::Validate(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  // Clears the result of an earlier run first, so a grade that has since been corrected does not
  // leave its code behind. On failure the code is recorded even when showError is false.
  InputValidationCodes.Exclude(kBoltGradeCheckCode);
  if (ValidateAllData(owner, systemData, showError)) return true;
  RegisterInputWarning(kBoltGradeCheckCode);
  return false;
}

// Goes through the target's setters, so only values that differ mark it. The sort number and the
// import flag are not copied, and a target of another class gets just the base class part.
void VeskBoltGradeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<VeskBoltGradeClass*>(target)) {
    t->setBoltingType(boltingType());
    t->setTensileStrength(tensileStrength());
    t->setYieldStrength(yieldStrength());
  }
}

void VeskBoltGradeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, gradeData);
}

// Reads in the order SaveIt writes: base class data first, then the grade record. Changing one
// side alone would shift everything read after it.
void VeskBoltGradeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, gradeData, "VeskBoltGradeClass");
}

void VeskBoltGradeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskBoltGradeSaveDataTypeFields().SaveAttributes(&gradeData, attributes);
}

// The grade's own fields get the first try; a name the table does not take goes on to the base
// class.
void VeskBoltGradeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskBoltGradeSaveDataTypeFields().RestoreAttribute(&gradeData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- group ----

VeskBoltGroupClass::~VeskBoltGroupClass() { VeskLibraryItemWatch::Freed(this); }

VeskBoltGroupClass::VeskBoltGroupClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ResetRecordBytes(groupData, [](auto& r) { VeskBoltGroupSaveDataTypeFields().ResetToDefaults(&r); });
}

VeskBoltClass* VeskBoltGroupClass::CreateAndAddBolt() { return p_Bolts.Add(std::make_unique<VeskBoltClass>(this)); }

void VeskBoltGroupClass::RemoveBolt(VeskBoltClass* bolt) {
  // Positions in the list start at 1, so 0 means the bolt is not in this group, and nothing is
  // changed or marked.
  if (!bolt || p_Bolts.IndexOf(bolt) == 0) return;
  // The list owns its bolts, so the default link is dropped before the bolt goes, or it would
  // point to a removed object.
  if (bolt == p_DefaultBolt) p_DefaultBolt = nullptr;
  p_Bolts.Remove(bolt);
  SetModified();
}

VeskBoltClass* VeskBoltGroupClass::GetBolt(int i) const { return connection_lists::ItemAt(p_Bolts, i); }

VeskBoltClass* VeskBoltGroupClass::GetBoltByName(const QString& name) const {
  return connection_lists::ItemByName(p_Bolts, name);
}

bool VeskBoltGroupClass::BoltNameAlreadyExists(const QString& name, const VeskBoltClass* except) const {
  return connection_lists::NameTaken(p_Bolts, name, except);
}

VeskBoltClass* VeskBoltGroupClass::GetClosestBolt(std::int32_t diameter) const {
  return connection_lists::ClosestItem(p_Bolts, diameter, [](const VeskBoltClass& b) { return b.diameter(); });
}

void VeskBoltGroupClass::SortBolts(int sortIndex) { connection_lists::SortList(p_Bolts, sortIndex); }

// Expects a bolt of this group or null. StoreSaveData looks the bolt up in p_Bolts, and one that
// is not there would be stored as position 0, meaning no default.
void VeskBoltGroupClass::setDefaultBolt(VeskBoltClass* bolt) {
  if (p_DefaultBolt == bolt) return;
  p_DefaultBolt = bolt;
  SetModified();
}

// The group does not own the grade. Null removes the link but leaves the stored BoltGradeName
// alone, so a later FixUp links again if the library has a grade of that name.
void VeskBoltGroupClass::setBoltGrade(VeskBoltGradeClass* grade) {
  if (p_BoltGrade == grade) return;
  p_BoltGrade = grade;
  SetModified();
}

QString VeskBoltGroupClass::boltGradeName() const { return p_BoltGrade ? p_BoltGrade->name() : QString(); }

void VeskBoltGroupClass::setSortNumber(std::int32_t value) {
  if (groupData.SortNumber == value) return;
  groupData.SortNumber = value;
  SetModified();
}

// Shared by the five ratio setters; field must refer to a value in this group's groupData, since
// the marks go to this group. A ratio changes both the results and the drawn bolt, hence the marks
// for calculating and redrawing.
void VeskBoltGroupClass::SetRatio(double& field, double value) {
  if (std::fabs(field - value) <= 1e-6) return;
  field = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskBoltGroupClass::setHeadDiameterRatio(double value) { SetRatio(groupData.HeadDiameterRatio, value); }
void VeskBoltGroupClass::setHeadThicknessRatio(double value) { SetRatio(groupData.HeadThicknessRatio, value); }
void VeskBoltGroupClass::setNutDiameterRatio(double value) { SetRatio(groupData.NutDiameterRatio, value); }
void VeskBoltGroupClass::setNutThicknessRatio(double value) { SetRatio(groupData.NutThicknessRatio, value); }
void VeskBoltGroupClass::setThreadLengthRatio(double value) { SetRatio(groupData.ThreadLengthRatio, value); }

void VeskBoltGroupClass::setFullThreadLength(bool value) {
  if (groupData.FullThreadLength == value) return;
  groupData.FullThreadLength = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// Returns at the first problem, in the order ratios, grade link, bolts. A head thickness ratio of
// 0.4 gives "The value for Bolt head thickness ratio must be between 0.5 and 2." A group without
// bolts can pass, and the strengths of the grade are left to ValidateAllData.
QString VeskBoltGroupClass::GetValidationText() const {
  for (const BoltRatioRule& rule : kBoltRatioRules) {
    const double v = groupData.*rule.field;
    // Written as a negated range test so that NaN, which fails both comparisons, is reported too.
    if (!(v >= rule.minimum && v <= rule.maximum))
      return QStringLiteral("The value for %1 must be between %2 and %3.")
          .arg(QLatin1String(rule.label), QLatin1String(rule.minimumText), QLatin1String(rule.maximumText));
  }
  if (!p_BoltGrade) return QStringLiteral("No bolt grade has been selected.");
  for (const auto& b : p_Bolts) {
    const QString text = b->GetValidationText();
    if (!text.isEmpty()) return text;
  }
  return QString();
}

bool VeskBoltGroupClass::ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  const QString text = GetValidationText();
  if (!text.isEmpty()) {
    if (showError) ShowMessageDialog(owner, systemData, text);
    return false;
  }
  // The pointer is set here, because GetValidationText returns a message when no grade is linked.
  // The grade is told not to show its own message, as the one below names the grade instead; its
  // check code is still cleared or recorded by this call.
  if (p_BoltGrade->Validate(owner, systemData, false)) return true;
  if (showError)
    ShowMessageDialog(owner, systemData,
                      QStringLiteral("Data entries for bolt grade '") + p_BoltGrade->name() +
                          QStringLiteral("' are not valid."));
  return false;
}

bool VeskBoltGroupClass::Validate(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  InputValidationCodes.Exclude(kBoltGroupCheckCode);
  if (ValidateAllData(owner, systemData, showError)) return true;
  RegisterInputWarning(kBoltGroupCheckCode);
  return false;
}

// The default bolt points into the list, so it is reset before the list is emptied. The grade link
// stays, since the grade is not owned here.
void VeskBoltGroupClass::ClearAllLists() {
  p_DefaultBolt = nullptr;
  p_Bolts.Clear();
}

// Numbers the restored bolts and then rebuilds the links, which the record holds only as a
// position and a name.
void VeskBoltGroupClass::DoAfterRestoreItUndoRedo() {
  RenumberComponents();
  FixUp();
}

void VeskBoltGroupClass::CreateLists() {
  VeskObjectClass::CreateLists();
  ClearAllLists();
}

void VeskBoltGroupClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& b : p_Bolts) b->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBoltGroupClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, groupData);
}

void VeskBoltGroupClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, groupData, "VeskBoltGroupClass");
}

void VeskBoltGroupClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);  // runs StoreSaveData
  VeskBoltGroupSaveDataTypeFields().SaveAttributes(&groupData, attributes);
}

void VeskBoltGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& b : p_Bolts) b->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBoltGroupClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskBoltGroupSaveDataTypeFields().RestoreAttribute(&groupData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskBoltGroupClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A false result means the child was not taken and is still held here, so it can be handed on to
  // the base class.
  if (!connection_lists::TakeChild(p_Bolts, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

void VeskBoltGroupClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  // With the third bolt as default this stores 3; without a default it stores 0, for which GetBolt
  // finds nothing on the way back.
  groupData.DefaultBoltIndex = p_DefaultBolt ? p_Bolts.IndexOf(p_DefaultBolt) : 0;
  // Without a linked grade the stored name stays, so a name the library
  // lacks survives a save.
  if (p_BoltGrade) groupData.BoltGradeName.Assign(p_BoltGrade->name());
}

void VeskBoltGroupClass::RenumberComponents() {
  int n = 0;
  for (const auto& b : p_Bolts) {
    b->setNumber(++n);
    b->RenumberComponents();
  }
}

// Rebuilds both links from the record. The grade is looked up by name in the parent library; with
// another kind of parent, or a name the library lacks, the link becomes null while the stored name
// remains. The bolts must already be in the list, since the default is found by its position.
void VeskBoltGroupClass::FixUp() {
  VeskObjectClass::FixUp();
  const auto* library = dynamic_cast<const VeskBoltCollectionClass*>(parent());
  p_BoltGrade = library ? library->GetBoltGradeByName(groupData.BoltGradeName.ToString()) : nullptr;
  for (const auto& b : p_Bolts) b->FixUp();
  p_DefaultBolt = GetBolt(groupData.DefaultBoltIndex);
}

void VeskBoltGroupClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskBoltGroupClass*>(target);
  // Pasting a group onto itself must stop here, because clearing the target's list below would
  // destroy the bolts about to be copied.
  if (!t || t == this) return;
  // Brings the stored position and grade name up to date with the current links before they are
  // copied. The target gets these stored forms and not the pointers, which belong to the source's
  // own bolts and library.
  StoreSaveData();
  t->groupData.DefaultBoltIndex = groupData.DefaultBoltIndex;
  t->groupData.BoltGradeName = groupData.BoltGradeName;
  t->ClearAllLists();
  for (const auto& b : p_Bolts) b->PastePropertiesTo(t->CreateAndAddBolt(), true);
  t->setHeadDiameterRatio(headDiameterRatio());
  t->setHeadThicknessRatio(headThicknessRatio());
  t->setNutDiameterRatio(nutDiameterRatio());
  t->setNutThicknessRatio(nutThicknessRatio());
  t->setThreadLengthRatio(threadLengthRatio());
  t->setFullThreadLength(fullThreadLength());
  // Must come after the bolts are copied, so the default position leads to the target's own bolt
  // and the grade name is looked up in the target's own library.
  t->FixUp();
}

void VeskBoltGroupClass::SetToRedraw() {
  VeskObjectClass::SetToRedraw();
  // When the group's own marking is already switched off, the bolts are left alone. This also
  // makes it right to switch it back on unconditionally at the end, as it was on when this point
  // was passed.
  if (!modifySelf()) return;
  // The bolts' marks must not travel back up through the group.
  setModifySelf(false);
  for (const auto& b : p_Bolts) b->SetToRedraw();
  setModifySelf(true);
}
