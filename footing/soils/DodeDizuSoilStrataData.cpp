/*
 * Owns the list of soil types and looks after their names, order and defaults. New soils are
 * appended with one row in each table, and the soils and their rows are saved as nested children.
 * The current soil is a plain pointer into the list, so it has to be cleared whenever the soil it
 * names goes away.
 */
#include "DodeDizuSoilStrataData.h"

#include "DodeDizuStore.h"
#include "VeskTextUtils.h"

VESK_CLASS_IMPL(DodeDizuSoilStrataDataClass, VeskObjectClass)

DodeDizuSoilStrataDataClass::DodeDizuSoilStrataDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

DodeDizuSoilStrataDataClass::~DodeDizuSoilStrataDataClass() = default;

void DodeDizuSoilStrataDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // Cleared first, since the soil it points to is about to be destroyed with the list.
  p_CurrentSoil = nullptr;
  p_Soils.Clear();
}

void DodeDizuSoilStrataDataClass::CreateDefaultData() {
  struct Default {
    const char* name;
    double mass, angle, cohesion;
  };
  // Each entry gives unit weight in kN/m3, friction angle in degrees and cohesion in kPa.
  static const Default kDefaults[] = {{"Sand", 20, 15, 5}, {"Stiff clays", 18, 26, 20}};
  const bool was = modifySelf();
  // Turned off while the defaults are added. The earlier state is put back at the end, so a caller
  // that had it off already finds it still off.
  setModifySelf(false);
  for (const Default& d : kDefaults) {
    const QString name = QString::fromLatin1(d.name);
    // A soil that already has the name keeps its own values, so a second call adds nothing. If
    // "Sand" has been renamed, a new "Sand" is added.
    if (GetFootSoilByName(name)) continue;
    DodeDizuSoilClass* soil = CreateAndAddFootSoil();
    soil->setName(name);
    soil->setSoilMass(d.mass);
    soil->setFrictionAngle(d.angle);
    soil->setSoilCohesion(d.cohesion);
  }
  setModifySelf(was);
}

DodeDizuSoilClass* DodeDizuSoilStrataDataClass::CreateAndAddFootSoil() {
  DodeDizuSoilClass* soil = DodeDizuAppendNew(p_Soils, this);
  soil->CreateDefaultData();
  SetModified();
  return soil;
}

void DodeDizuSoilStrataDataClass::RemoveFootSoil(DodeDizuSoilClass* soil) {
  // Compared before the removal, while the pointer still refers to a living soil.
  if (soil == p_CurrentSoil) p_CurrentSoil = nullptr;
  if (p_Soils.Remove(soil)) SetModified();
}

bool DodeDizuSoilStrataDataClass::FootSoilNameAlreadyExists(const QString& name, const DodeDizuSoilClass* skip) const {
  // The skip argument leaves one soil out of the check, so that a soil being renamed does not
  // clash with itself.
  return DodeDizuNameTaken(p_Soils, name, skip, true);
}

DodeDizuSoilClass* DodeDizuSoilStrataDataClass::GetFootSoilByName(const QString& name) const {
  return DodeDizuFindByName(p_Soils, name);
}

QString DodeDizuSoilStrataDataClass::GetNextFootSoilName(const QString& base) const {
  // Candidates built from the base are tested against every soil, with none skipped.
  return DodeDizuNextName(base, [&](const QString& name) { return FootSoilNameAlreadyExists(name, nullptr); });
}

void DodeDizuSoilStrataDataClass::SortFootSoils(int order) {
  if (order != 0 && order != 1) return;
  p_Soils.SortByKey([](const DodeDizuSoilClass* s) { return NaturalTextKey(s->name()); },
                    [order](const NaturalTextKey& a, const NaturalTextKey& b) {
                      // Swapping the operands reverses the order: 0 sorts ascending and 1
                      // descending. Equal names compare false both ways, as a sort needs.
                      return order == 0 ? b.SortsAfter(a) : a.SortsAfter(b);
                    });
}

void DodeDizuSoilStrataDataClass::RenumberComponents() { DodeDizuNumberItems(p_Soils); }

void DodeDizuSoilStrataDataClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Soils, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void DodeDizuSoilStrataDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  DodeDizuWriteItems(p_Soils, writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void DodeDizuSoilStrataDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (VeskTakeChild(p_Soils, child, this)) return;
  // Files before 3032 wrote the first soil's rows under the list.
  if (child && child->IsA(DodeDizuBearingPressureClass::StaticClassInfo()) && !p_Soils.isEmpty()) {
    // Skin-friction rows pass the class test too, and the soil's own RestoreObject puts each row
    // in the right table. This needs the first soil to be in the list already; otherwise the row
    // goes to the base class.
    p_Soils.GetItem(1)->RestoreObject(std::move(child));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}
