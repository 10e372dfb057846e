/*
 * Manages a soil's properties and its two depth tables, and answers which bearing pressure applies
 * at a given depth. Both tables share the template helpers for sorting, pasting and proposing the
 * next depth, which need only the row's depth and paste methods. Edits go through the setters and
 * the add and remove methods, while reading from XML fills the fields directly and takes finished
 * rows as children. Row positions count from 1 throughout.
 */
#include "DodeDizuSoil.h"

#include <cmath>

#include "DodeDizuStore.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(DodeDizuSoilClass, VeskObjectClass)

namespace footing_soil {

template <class List>
double NextWholeMetre(const List& rows) {
  // Starting from 0 makes an empty table propose 1000 and keeps rows with a negative depth from
  // counting.
  double deepest = 0;
  for (const auto& row : rows) deepest = std::max(deepest, row->foundingDepth());
  // The depth is rounded to a whole millimetre and the integer division then drops the part metre.
  // A deepest row at 1500 gives 2000, and one at exactly 2000 gives 3000, so the proposal lies
  // beyond the deepest row.
  return double((std::llround(deepest) / 1000 + 1) * 1000);
}

template <class List>
void SortRows(List& rows, int order) {
  if (order == 0)
    rows.Sort([](const auto* a, const auto* b) { return a->foundingDepth() < b->foundingDepth(); });
  else if (order == 1)
    rows.Sort([](const auto* a, const auto* b) { return a->foundingDepth() > b->foundingDepth(); });
}

template <class List, class Make>
void PasteRows(const List& from, Make rowOf) {
  int i = 0;
  for (const auto& row : from) {
    ++i;
    // The source row pastes itself, name included, onto the row that rowOf finds or makes for the
    // same position.
    row->PastePropertiesTo(rowOf(i), true);
  }
}

}  // namespace footing_soil

DodeDizuSoilClass::DodeDizuSoilClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

DodeDizuSoilClass::~DodeDizuSoilClass() = default;

void DodeDizuSoilClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_BearingPressures.Clear();
  p_SkinFrictions.Clear();
}

void DodeDizuSoilClass::CreateDefaultData() {
  // Each table is tested separately, so a soil that has only bearing rows gains just a
  // skin-friction row and its existing rows stay as they are.
  if (p_BearingPressures.isEmpty()) CreateAndAddBearingPressure();
  if (p_SkinFrictions.isEmpty()) CreateAndAddSkinFriction();
}

DodeDizuBearingPressureClass* DodeDizuSoilClass::CreateAndAddBearingPressure() {
  auto* row = DodeDizuAppendNew(p_BearingPressures, this);
  SetModified();
  return row;
}

DodeDizuSkinFrictionClass* DodeDizuSoilClass::CreateAndAddSkinFriction() {
  auto* row = DodeDizuAppendNew(p_SkinFrictions, this);
  SetModified();
  return row;
}

void DodeDizuSoilClass::RemoveFootBearingPressure(DodeDizuBearingPressureClass* row) {
  // Only a row that was really in the table marks the soil as modified.
  if (p_BearingPressures.Remove(row)) SetModified();
}

void DodeDizuSoilClass::RemoveFootSkinFriction(DodeDizuSkinFrictionClass* row) {
  if (p_SkinFrictions.Remove(row)) SetModified();
}

double DodeDizuSoilClass::GetBearingPressureForDepth(double depth) const {
  const int n = p_BearingPressures.count();
  if (n == 0) return 0;
  // The search follows list order and stops at the first row deeper than the depth, then steps
  // back one. With rows 1000 at 100 kPa and 2000 at 150 kPa, a depth of 1500 gives 100. A depth of
  // exactly 2000 gives 150, because the comparison is strict, and 500 falls back to row 1 and
  // gives 100. The result depends on the row order, so sorting a table can change it.
  for (int i = 1; i <= n; ++i)
    if (p_BearingPressures.GetItem(i)->foundingDepth() > depth)
      return p_BearingPressures.GetItem(i > 1 ? i - 1 : 1)->bearingPressure();
  return p_BearingPressures.GetItem(n)->bearingPressure();
}

double DodeDizuSoilClass::GetNextBearingPressureDepth() const { return footing_soil::NextWholeMetre(p_BearingPressures); }

double DodeDizuSoilClass::GetNextSkinFrictionDepth() const { return footing_soil::NextWholeMetre(p_SkinFrictions); }

void DodeDizuSoilClass::SortBearingPressure(int order) { footing_soil::SortRows(p_BearingPressures, order); }

void DodeDizuSoilClass::SortSkinFriction(int order) { footing_soil::SortRows(p_SkinFrictions, order); }

void DodeDizuSoilClass::setSoilMass(double value) { DODEDIZU_SET_REAL(soilData.SoilMass, value, true); }

void DodeDizuSoilClass::setFrictionAngle(double value) { DODEDIZU_SET_REAL(soilData.FrictionAngle, value, true); }

void DodeDizuSoilClass::setSoilCohesion(double value) { DODEDIZU_SET_REAL(soilData.SoilCohesion, value, true); }

void DodeDizuSoilClass::PasteItemsPropertiesTo(DodeDizuSoilClass* target) const {
  // Pasting a soil onto itself would change nothing, so it ends here together with a null target.
  if (!target || target == this) return;
  footing_soil::PasteRows(p_BearingPressures, [&](int i) {
    return i <= target->numberOfBearingPressures() ? target->GetBearingPressure(i)
                                                   : target->CreateAndAddBearingPressure();
  });
  footing_soil::PasteRows(p_SkinFrictions, [&](int i) {
    // Rows missing in the target are added one by one as the positions pass its count: pasting
    // three rows onto one overwrites the first and adds two.
    return i <= target->numberOfSkinFrictions() ? static_cast<DodeDizuBearingPressureClass*>(target->GetSkinFriction(i))
                                                : target->CreateAndAddSkinFriction();
  });
}

void DodeDizuSoilClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* soil = dynamic_cast<DodeDizuSoilClass*>(target);
  // A target of another class has received only what the base class pastes.
  if (!soil) return;
  soil->setSoilMass(soilMass());
  soil->setFrictionAngle(frictionAngle());
  soil->setSoilCohesion(soilCohesion());
  PasteItemsPropertiesTo(soil);
}

void DodeDizuSoilClass::RenumberComponents() {
  // The two tables are numbered independently of each other.
  DodeDizuNumberItems(p_BearingPressures);
  DodeDizuNumberItems(p_SkinFrictions);
}

VESK_LEVEL_SNAPSHOT(DodeDizuSoilClass, VeskObjectClass, soilData)

void DodeDizuSoilClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_BearingPressures, stream);
  VeskSaveItems(p_SkinFrictions, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void DodeDizuSoilClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // These defaults repeat the initial values in DodeDizuSoilSaveDataType. A value left out of the
  // file comes back as that initial value, so changing a default in one place only would alter
  // soils on reading.
  attributes.AddRealIfNot(QStringLiteral("SoilMass"), soilData.SoilMass, 20);
  attributes.AddRealIfNot(QStringLiteral("FrictionAngle"), soilData.FrictionAngle, 30);
  attributes.AddRealIfNot(QStringLiteral("SoilCohesion"), soilData.SoilCohesion, 0);
}

void DodeDizuSoilClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  DodeDizuWriteItems(p_BearingPressures, writer);
  DodeDizuWriteItems(p_SkinFrictions, writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// The fields are set directly rather than through the setters, so reading a file does not pass
// through the code that handles an edit.
void DodeDizuSoilClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"SoilMass"))
    soilData.SoilMass = XMLTextToReal(value);
  else if (VeskSameText(name, u"FrictionAngle"))
    soilData.FrictionAngle = XMLTextToReal(value);
  else if (VeskSameText(name, u"SoilCohesion"))
    soilData.SoilCohesion = XMLTextToReal(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void DodeDizuSoilClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The skin friction first: it is a bearing-pressure row too.
  if (VeskTakeChild(p_SkinFrictions, child, this)) return;
  // A row refused by the first list is still held in child, which is why it can be offered here
  // and then to the base class.
  if (VeskTakeChild(p_BearingPressures, child, this)) return;
  VeskObjectClass::RestoreObject(std::move(child));
}
