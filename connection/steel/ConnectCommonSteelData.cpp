/*
 * Adds a description and a flange and a web weld to the steel data of its base class, and keeps
 * them in step through defaults, saving, loading and pasting. Most overrides call the base and
 * then handle the added parts, though the welds are written ahead of the base's child objects.
 * Binary loading has to read the records in the order SaveIt wrote them. Welds loaded as child
 * objects replace the ones the constructor made, so both pointers stay filled and are used without
 * null checks.
 */
#include "ConnectCommonSteelData.h"

#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskJobModelServices.h"
#include "VeskMaterialLibraries.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ConnectCommonSteelDataClass, SteelDataClass)

ConnectCommonSteelDataClass::ConnectCommonSteelDataClass(VeskObjectClass* parent)
    : SteelDataClass(parent),
      p_FlangeWeld(std::make_unique<FlangeWeldDataClass>(this)),
      p_WebWeld(std::make_unique<WebWeldDataClass>(this)) {}

// Gives null when the object sits in no job, when the job has no collection, or when the
// collection does not offer this interface; dynamic_cast covers the last two.
IVeskMaterialLibraries* ConnectJobMaterialCollection(const VeskObjectClass* object) {
  IVeskJobModelServices* job = FindJobModel(object);
  return job ? dynamic_cast<IVeskMaterialLibraries*>(job->materialCollection()) : nullptr;
}

// The job's own libraries win; the base class answers when the object is outside a job.
IVeskMaterialLibraries* ConnectCommonSteelDataClass::materialCollection() const {
  if (IVeskMaterialLibraries* libraries = ConnectJobMaterialCollection(this)) return libraries;
  return SteelDataClass::materialCollection();
}

QString ConnectCommonSteelDataClass::description() const { return commonData.Description.ToString(); }

// The outer loop runs over the kinds, so preference beats library order: for kinds A, B and a
// library listing B before A, the A material is returned. Materials are numbered from 1.
SteelMaterialClass* ConnectCommonSteelDataClass::FirstMaterialOfKind(std::initializer_list<SteelType> kinds) const {
  IVeskSteelMaterialLibrary* library = GetSteelLibrary();
  if (!library) return nullptr;
  // The kinds in the order the part prefers them, whatever the library's.
  for (SteelType k : kinds)
    for (int i = 1; i <= library->numberOfMaterials(); ++i)
      if (SteelMaterialClass* m = library->GetMaterial(i); m && m->typeOfSteel() == k) return m;
  return nullptr;
}

// The element type picks which weld is compared. Other element types, and a null other, count as
// not the same.
bool ConnectCommonSteelDataClass::HasSameMissingWeldData(const ConnectCommonSteelDataClass* other,
                                                         JointElementTypeSet elementType) const {
  if (!other) return false;
  if (elementType == jet_ColumnFlangeWeld) return p_FlangeWeld->HasSameMissingWeldData(other->p_FlangeWeld.get());
  if (elementType == jet_ColumnWebWeld) return p_WebWeld->HasSameMissingWeldData(other->p_WebWeld.get());
  return false;
}

bool ConnectCommonSteelDataClass::HasSameWeldDataForReplacement(const WeldDataSetClass* set, bool replaceWeld,
                                                                JointElementTypeSet elementType) const {
  if (elementType == jet_ColumnFlangeWeld) return p_FlangeWeld->HasSameDataForReplacement(set, replaceWeld);
  if (elementType == jet_ColumnWebWeld) return p_WebWeld->HasSameDataForReplacement(set, replaceWeld);
  return false;
}

void ConnectCommonSteelDataClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  IVeskSteelMaterialLibrary* library = GetSteelLibrary();
  // Must be worked out before the base call, which may fill in the name. Without a library only an
  // empty name counts as unset.
  const bool unset = materialName().isEmpty() || (library && !library->GetMaterialByName(materialName()));
  SteelDataClass::UpdateDefaultMaterialData(settings);
  // A default the job's library lacks gives way to the library's own
  // section of the kinds the part prefers.
  const SteelMaterialClass* named = library && settings && unset ? library->GetMaterialByName(materialName()) : nullptr;
  // Material and size must both be known to the library; if either is missing, all three names are
  // replaced together so they cannot mix two materials. A name the library knew before the base
  // call is left alone here.
  if (library && settings && unset && (!named || !named->GetSizeByName(materialSizeName()))) {
    // Cleared first so that, when no default material is found, the names end up empty rather than
    // pointing at something the library lacks.
    steelData.MaterialName.Assign(QString());
    steelData.MaterialSizeName.Assign(QString());
    steelData.MaterialGradeName.Assign(QString());
    if (SteelMaterialClass* m = GetDefaultMaterial()) {
      steelData.MaterialName.Assign(m->name());
      const SteelMaterialSizeClass* size = m->defaultSize();
      steelData.MaterialSizeName.Assign(size ? size->name() : QString());
      const SteelMaterialGradeClass* grade = size && size->numberOfGrades() > 0 ? size->GetFirstSetGrade() : nullptr;
      steelData.MaterialGradeName.Assign(grade ? grade->name() : QString());
    }
  }
  // The welds get their defaults even when the steel was already set; without settings they are
  // passed null.
  const ZoziRuvururSystemDataClass* connect = settings ? settings->connectSystemData() : nullptr;
  p_FlangeWeld->UpdateDefaultWeldData(connect);
  p_WebWeld->UpdateDefaultWeldData(connect);
}

// Replaces both welds with new ones, so pointers from flangeWeldData() or webWeldData() taken
// earlier are no longer valid.
void ConnectCommonSteelDataClass::CreateLists() {
  SteelDataClass::CreateLists();
  p_FlangeWeld = std::make_unique<FlangeWeldDataClass>(this);
  p_WebWeld = std::make_unique<WebWeldDataClass>(this);
}

void ConnectCommonSteelDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_FlangeWeld->SaveIt(stream);
  p_WebWeld->SaveIt(stream);
  SteelDataClass::SaveItObjects(stream);
}

void ConnectCommonSteelDataClass::SaveIt(VeskMemoryStream& stream) {
  SteelDataClass::SaveIt(stream);
  WriteSaveRecord(stream, commonData);
}

// Mirrors SaveIt: the base's record first, then this class's. Changing the order in one place
// alone would make the stream unreadable.
void ConnectCommonSteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  SteelDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, commonData, "ConnectCommonSteelDataClass");
}

void ConnectCommonSteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  SteelDataClass::SaveXMLAttributes(attributes);
  // A description that matches the default apart from letter case is left out of the XML, so
  // loading relies on the object starting with its default text.
  if (description().compare(GetDefaultDescription(), Qt::CaseInsensitive) != 0)
    attributes.AddText(QStringLiteral("Description"), description());
}

void ConnectCommonSteelDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_FlangeWeld->SaveToXML(writer);
  p_WebWeld->SaveToXML(writer);
  SteelDataClass::SaveXMLObjects(writer, progress);
}

void ConnectCommonSteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Description"))
    commonData.Description.Assign(DecodeXMLText(value));
  else
    SteelDataClass::RestoreAttribute(name, value);
}

// Takes ownership of a loaded weld: it is given this parent, then replaces the existing weld,
// which is deleted. The IsA test is what makes the static_cast valid. If two of a kind arrive the
// later one stays, and other children go to the base.
void ConnectCommonSteelDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(FlangeWeldDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_FlangeWeld.reset(static_cast<FlangeWeldDataClass*>(child.release()));
    return;
  }
  if (child && child->IsA(WebWeldDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_WebWeld.reset(static_cast<WebWeldDataClass*>(child.release()));
    return;
  }
  SteelDataClass::RestoreObject(std::move(child));
}

void ConnectCommonSteelDataClass::FixUp() {
  SteelDataClass::FixUp();
  p_FlangeWeld->FixUp();
  p_WebWeld->FixUp();
}

void ConnectCommonSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  SteelDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ConnectCommonSteelDataClass*>(target);
  // Stops on a target of another class, for which the cast gives null, and on pasting onto itself.
  if (!t || t == this) return;
  t->setDescription(description());
  // The welds are pasted with true whatever copyName the caller gave; that argument affects the
  // base's part alone.
  p_FlangeWeld->PastePropertiesTo(t->p_FlangeWeld.get(), true);
  p_WebWeld->PastePropertiesTo(t->p_WebWeld.get(), true);
}
