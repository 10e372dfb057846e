#pragma once
// The soil list of a footing model, in the user's order. Footings keep the
// number of their soil, so the list is renumbered before it is stored.
#include "DodeDizuSoil.h"

class DodeDizuSoilStrataDataClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuSoilStrataDataClass)
 public:
  explicit DodeDizuSoilStrataDataClass(VeskObjectClass* parent);
  ~DodeDizuSoilStrataDataClass() override;

  // "Sand" and "Stiff clays" where the list has no soil of that name
  // (ignoring case); adding them marks nothing modified.
  void CreateDefaultData();
  // A soil with its default rows, appended.
  DodeDizuSoilClass* CreateAndAddFootSoil();
  void RemoveFootSoil(DodeDizuSoilClass* soil);
  // Another soil of exactly this name.
  bool FootSoilNameAlreadyExists(const QString& name, const DodeDizuSoilClass* skip) const;
  DodeDizuSoilClass* GetFootSoilByName(const QString& name) const;
  QString GetNextFootSoilName(const QString& base) const;
  int numberOfSoils() const { return p_Soils.count(); }
  DodeDizuSoilClass* GetSoil(int i) const { return p_Soils.GetItem(i); }
  int IndexOfSoil(const DodeDizuSoilClass* soil) const { return soil ? p_Soils.IndexOf(soil) : 0; }
  // 0 ascending, 1 descending by name in natural order; others do nothing.
  void SortFootSoils(int order);

  DodeDizuSoilClass* currentSoil() const { return p_CurrentSoil; }
  void setCurrentSoil(DodeDizuSoilClass* soil) { p_CurrentSoil = soil; }

  void CreateLists() override;
  void RenumberComponents() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  DodeDizuSoilListClass p_Soils;
  DodeDizuSoilClass* p_CurrentSoil = nullptr;
};
