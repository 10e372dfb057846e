#pragma once
// The bay lines of one direction of a building, in the order the user
// keeps them (sorted only on request). Distances are whole millimetres.
#include "VeskObject.h"
#include "ViviDaviBay.h"

class ViviDaviBayCollectionClass : public VeskObjectClass {
  VESK_CLASS(ViviDaviBayCollectionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  int numberOfWindBays() const { return p_BayList.count(); }
  // 1-based; none outside 1..count.
  ViviDaviBayClass* GetWindBay(int i) const;
  // Appended at distance 0 and named "Bay n", the first n no bay has;
  // marks nothing.
  ViviDaviBayClass* CreateAndAddWindBay();
  QString GetNextWindBayName(const QString& name) const;
  bool WindBayNameAlreadyExists(const QString& name, const ViviDaviBayClass* skip) const;
  // Whether a bay other than skip lies within 1e-6 of the distance.
  bool WindBayAlreadyExistsOnDistance(const ViviDaviBayClass* skip, double distance) const;
  // The nearest other bay before (after) the bay; the first in list order
  // of equal nearness; none when there is none.
  ViviDaviBayClass* GetWindBayBefore(const ViviDaviBayClass* bay) const;
  ViviDaviBayClass* GetWindBayAfter(const ViviDaviBayClass* bay) const;
  // Where a bay can go between the bay and the one before it in the list
  // (0 before the first): their midpoint rounded to a whole number, halves
  // to the even one; -1 when they are less than 2 apart or the bay is not in
  // the list. A result below 1 leaves no room.
  std::int32_t GetWindBayInsertDistanceIn(const ViviDaviBayClass* bay) const;
  void SortWindBay();
  void RemoveWindBay(ViviDaviBayClass* bay);
  void ClearWindBays() { p_BayList.Clear(); }

  void CreateLists() override;
  void RenumberComponents() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

 private:
  // The nearest other bay on the side sign gives (-1 before, +1 after).
  ViviDaviBayClass* NearestBay(const ViviDaviBayClass* bay, int sign) const;
  ViviDaviBayListClass p_BayList;
};
