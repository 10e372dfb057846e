/*
 * Owns the bay lines of one direction and answers questions about their names and neighbours. Two
 * notions of neighbour exist side by side: the before and after searches compare distances over
 * the whole list, while the insert distance looks at the previous entry in list order, so it
 * depends on whether the list has been sorted. Saving walks the bays in list order, and reading
 * hands them back through RestoreObject.
 */
#include "ViviDaviBayCollection.h"

#include <cmath>

#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviBayCollectionClass, VeskObjectClass)

ViviDaviBayClass* ViviDaviBayCollectionClass::GetWindBay(int i) const {
  return i >= 1 && i <= p_BayList.count() ? p_BayList.GetItem(i) : nullptr;
}

ViviDaviBayClass* ViviDaviBayCollectionClass::CreateAndAddWindBay() {
  // The name is worked out before the new bay joins the list, so the search sees only the bays
  // already there.
  const QString name = GetNextWindBayName(QStringLiteral("Bay"));
  auto* bay = p_BayList.Add(std::make_unique<ViviDaviBayClass>(this));
  bay->setNumber(p_BayList.count());
  bay->saveData.Name.Assign(name);
  return bay;
}

QString ViviDaviBayCollectionClass::GetNextWindBayName(const QString& name) const {
  return ViviDaviNextName(p_BayList, name);
}

bool ViviDaviBayCollectionClass::WindBayNameAlreadyExists(const QString& name, const ViviDaviBayClass* skip) const {
  return ViviDaviNameTaken(p_BayList, name, skip);
}

bool ViviDaviBayCollectionClass::WindBayAlreadyExistsOnDistance(const ViviDaviBayClass* skip, double distance) const {
  for (const auto& bay : p_BayList)
    if (bay.get() != skip && std::fabs(bay->distance() - distance) <= 1e-6) return true;
  return false;
}

ViviDaviBayClass* ViviDaviBayCollectionClass::NearestBay(const ViviDaviBayClass* bay, int sign) const {
  if (!bay) return nullptr;
  ViviDaviBayClass* nearest = nullptr;
  std::int64_t best = 0;
  for (const auto& other : p_BayList) {
    if (other.get() == bay) continue;
    // The sign turns both directions into one search for the smallest positive gap. From a bay at
    // 3000 with sign -1, one at 2000 gives 1000 and one at 5000 gives -2000 and is passed over; a
    // bay at the same distance gives 0 and counts for neither side. The 64-bit difference cannot
    // overflow.
    const std::int64_t gap = sign * (std::int64_t(other->distance()) - bay->distance());
    if (gap > 0 && (!nearest || gap < best)) {
      nearest = other.get();
      best = gap;
    }
  }
  return nearest;
}

ViviDaviBayClass* ViviDaviBayCollectionClass::GetWindBayBefore(const ViviDaviBayClass* bay) const {
  return NearestBay(bay, -1);
}

ViviDaviBayClass* ViviDaviBayCollectionClass::GetWindBayAfter(const ViviDaviBayClass* bay) const {
  return NearestBay(bay, 1);
}

std::int32_t ViviDaviBayCollectionClass::GetWindBayInsertDistanceIn(const ViviDaviBayClass* bay) const {
  std::int64_t previous = 0;
  for (const auto& b : p_BayList) {
    if (b.get() == bay) {
      const std::int64_t here = b->distance();
      // A bay that lies before its list predecessor gives a negative difference and so also ends
      // here. With 1000 before 4001 the midpoint 2500.5 becomes 2500.
      if (here - previous < 2) return -1;
      // Halves go to the even number (the default rounding of rint).
      return std::int32_t(std::rint(double(previous + here) / 2));
    }
    previous = b->distance();
  }
  return -1;
}

void ViviDaviBayCollectionClass::SortWindBay() {
  p_BayList.Sort([](const ViviDaviBayClass* a, const ViviDaviBayClass* b) { return a->distance() < b->distance(); });
}

void ViviDaviBayCollectionClass::RemoveWindBay(ViviDaviBayClass* bay) { p_BayList.Remove(bay); }

void ViviDaviBayCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_BayList.Clear();
}

void ViviDaviBayCollectionClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  ViviDaviNumberItems(p_BayList);
}

void ViviDaviBayCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviBayCollectionClass*>(target);
  // Pasting onto itself must stop here, since clearing the target would destroy the bays about to
  // be copied.
  if (!t || t == this) return;
  // The target's bays become copies of these.
  t->ClearWindBays();
  for (const auto& bay : p_BayList) bay->PastePropertiesTo(t->CreateAndAddWindBay(), true);
  t->SetModified();
  t->SetToCalculate();
}

void ViviDaviBayCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  ViviDaviSaveItems(p_BayList, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ViviDaviBayCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A child that is not taken into the bay list is still held here and passes on to the base.
  if (!ViviDaviTakeChild(p_BayList, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

void ViviDaviBayCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& bay : p_BayList) bay->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}
