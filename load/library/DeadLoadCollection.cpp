#include "VeskFileUtils.h"
#include "DeadLoadCollection.h"

#include <QDir>
#include <QFileInfo>

#include "VeskLegacyIniFile.h"
#include "VeskMessageDialogs.h"
#include "VeskProgress.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(DeadLoadCollectionClass, VeskObjectClass)

DeadLoadClass* DeadLoadCollectionClass::CreateAndAddDeadLoad() {
  DeadLoadClass* d = p_DeadLoads.Add(std::make_unique<DeadLoadClass>(this));
  d->setNumber(p_DeadLoads.count());
  return d;
}

DeadLoadClass* DeadLoadCollectionClass::GetDeadLoadByDescription(const QString& text) const {
  for (const auto& d : p_DeadLoads)
    if (d->description().compare(text, Qt::CaseInsensitive) == 0) return d.get();
  return nullptr;
}

bool DeadLoadCollectionClass::LoadDescriptionAlreadyExists(const QString& text, const DeadLoadClass* skip) const {
  for (const auto& d : p_DeadLoads)
    if (d.get() != skip && d->description() == text) return true;
  return false;
}

QString DeadLoadCollectionClass::GetNextUniqueDescription() const {
  for (int n = 1;; ++n) {
    const QString text = QStringLiteral("Material ") + QString::number(n);
    if (!LoadDescriptionAlreadyExists(text, nullptr)) return text;
  }
}

int DeadLoadCollectionClass::GetNumberOfTypeDeadLoads(LocationTypeSet location) const {
  int n = 0;
  for (const auto& d : p_DeadLoads) n += d->locationType() == location;
  return n;
}

int DeadLoadCollectionClass::numberOfDeadLoadsToImport() const {
  int n = 0;
  for (const auto& d : p_DeadLoads) n += d->importMark();
  return n;
}

void DeadLoadCollectionClass::ResetImportFlag() {
  for (const auto& d : p_DeadLoads) d->setImportMark(true);
}

void DeadLoadCollectionClass::SortDeadLoads(int index) {
  if (index != 0 && index != 1) return;
  p_DeadLoads.SortByKey([](const DeadLoadClass* d) { return NaturalTextKey(d->description()); },
                        [index](const NaturalTextKey& a, const NaturalTextKey& b) {
                          return index == 0 ? b.SortsAfter(a) : a.SortsAfter(b);
                        });
}

void DeadLoadCollectionClass::ImportOldLoadList(const QString& folder, VeskProgressClass* progress) {
  const QString file = FindOldFile(folder, QStringLiteral("VESKLOADLIST.DTA"));
  if (!QFileInfo(file).isFile()) return;
  static const char* const sections[LocationTypeCount] = {"Roof List", "Wall List", nullptr, "Floor List", nullptr};
  try {
    const TLegacyIniFile ini(file);
    ForEachOldSectionKey(ini, sections, progress, [&](LocationTypeSet where, const QString& section, const QString& key) {
      DeadLoadClass* d = CreateAndAddDeadLoad();
      d->setDescription(key);
      double m = 0;
      if (TextToReal(ini.ReadString(section, key, QStringLiteral("0")), m)) d->setMagnitude(m);
      d->setLocationType(where);
    });
  } catch (const EVeskException&) {
    ShowMessageNoDimmer(QStringLiteral("Error reading Common Dead Load data."));
  }
}

void DeadLoadCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_DeadLoads.Clear();
}

void DeadLoadCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& d : p_DeadLoads) d->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void DeadLoadCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  StartProgress(progress, QStringLiteral("Saving dead load data"), 0, p_DeadLoads.count());
  for (const auto& d : p_DeadLoads) {
    d->SaveToXML(writer);
    StepProgress(progress);
  }
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void DeadLoadCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(DeadLoadClass::StaticClassInfo())) {
    child->setParent(this);
    p_DeadLoads.Add(TakeAs<DeadLoadClass>(child));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void DeadLoadCollectionClass::RenumberComponents() {
  int n = 0;
  for (const auto& d : p_DeadLoads) d->setNumber(++n);
}
