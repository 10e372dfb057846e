/*
 * Keeps default materials and sizes: one settings record plus one child object per role, such as
 * cope, column or cleat. The small classes form a chain in which each level pastes, streams and
 * writes its own record after its base's. Roles that may be timber or steel hold a child of each,
 * with a type field beside them. The settings object creates every role's child in its
 * constructor, writes them all when saving, and on restoring swaps each child read into the slot
 * found by its exact class.
 */
#include "VeskMaterialSystemData.h"

#include "VeskXMLWriter.h"

// The second name is the direct base, and it settles what a role stores. Cope, haunch, crossing,
// facia, hole reinforcement and base plate hold a timber and a steel child; the cross-lam layer
// and the three webbed roles are timber alone; reinforcement, column, rafter and cleat are steel
// alone.
VESK_CLASS_IMPL(VeskDefaultMaterialClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskDefaultTimberMaterialClass, VeskDefaultMaterialClass)
VESK_CLASS_IMPL(VeskDefaultSteelMaterialClass, VeskDefaultMaterialClass)
VESK_CLASS_IMPL(VeskDefaultConcreteMaterialClass, VeskDefaultMaterialClass)
VESK_CLASS_IMPL(VeskDefaultTSMaterialClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCopeDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_CLASS_IMPL(VeskHaunchDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_CLASS_IMPL(VeskCrossingDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_CLASS_IMPL(VeskFaciaDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_CLASS_IMPL(VeskCrossLamLayerDefaultMaterialClass, VeskDefaultTimberMaterialClass)
VESK_CLASS_IMPL(VeskWebbedFlangeDefaultMaterialClass, VeskDefaultTimberMaterialClass)
VESK_CLASS_IMPL(VeskWebbedWebDefaultMaterialClass, VeskDefaultTimberMaterialClass)
VESK_CLASS_IMPL(VeskWebbedBlockingDefaultMaterialClass, VeskDefaultTimberMaterialClass)
VESK_CLASS_IMPL(VeskReinforceDefaultMaterialClass, VeskDefaultSteelMaterialClass)
VESK_CLASS_IMPL(VeskHoleReinforceDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_CLASS_IMPL(VeskBasePlateDefaultMaterialClass, VeskDefaultTSMaterialClass)
VESK_CLASS_IMPL(VeskColumnDefaultMaterialClass, VeskDefaultSteelMaterialClass)
VESK_CLASS_IMPL(VeskRafterDefaultMaterialClass, VeskDefaultSteelMaterialClass)
VESK_CLASS_IMPL(VeskCleatDefaultMaterialClass, VeskDefaultSteelMaterialClass)
VESK_CLASS_IMPL(VeskMaterialSystemDataClass, VeskObjectClass)

namespace {
// Compares the addresses of class descriptions, so a derived class does not match its base. A
// dynamic_cast would let a column default, which derives from the steel default, pass for a plain
// steel one.
bool SameClass(const VeskObjectClass& object, const VeskClassInfo& info) { return &object.ClassInfo() == &info; }

// Stores the value and returns true only when it differs, so that callers mark the object modified
// on a real change alone.
template <class E>
bool StoreEnum(E& field, E value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

// ---- VeskDefaultMaterialClass ----

void VeskDefaultMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDefaultMaterialClass*>(target);
  if (!to) return;
  // Written through the target's setters, not as a record, so the target's other record contents
  // stay as they are.
  to->setMaterialName(materialName());
  to->setMaterialGradeName(materialGradeName());
}

void VeskDefaultMaterialClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // Each level writes its own record after the base has written its part. A reinforcement default
  // thus streams the VeskObjectClass part, then defaultData, steelData and reinforceData.
  WriteSaveRecord(stream, defaultData);
}

void VeskDefaultMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // The read order has to mirror SaveIt, or defaultData would be filled from bytes of another
  // part.
  ReadSaveRecord(stream, defaultData, "VeskDefaultMaterialClass");
}

void VeskDefaultMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskDefaultMaterialSaveDataTypeFields().SaveAttributes(&defaultData, attributes);
}

void VeskDefaultMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  // The most derived table is asked first and the name climbs one class at a time until a table
  // takes it, ending at VeskObjectClass.
  if (!VeskDefaultMaterialSaveDataTypeFields().RestoreAttribute(&defaultData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskDefaultTimberMaterialClass ----

void VeskDefaultTimberMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  // When a timber default is pasted onto a steel one, this call still carries over material and
  // grade, because both share VeskDefaultMaterialClass; the cast below then fails, and code, depth
  // and width are not copied.
  VeskDefaultMaterialClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDefaultTimberMaterialClass*>(target);
  if (!to) return;
  to->setMaterialCodeName(materialCodeName());
  to->setMaterialDepthName(materialDepthName());
  to->setMaterialWidthName(materialWidthName());
}

void VeskDefaultTimberMaterialClass::SaveIt(VeskMemoryStream& stream) {
  VeskDefaultMaterialClass::SaveIt(stream);
  WriteSaveRecord(stream, timberData);
}

void VeskDefaultTimberMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskDefaultMaterialClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, timberData, "VeskDefaultTimberMaterialClass");
}

void VeskDefaultTimberMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskDefaultMaterialClass::SaveXMLAttributes(attributes);
  VeskDefaultTimberMaterialSaveDataTypeFields().SaveAttributes(&timberData, attributes);
}

void VeskDefaultTimberMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskDefaultTimberMaterialSaveDataTypeFields().RestoreAttribute(&timberData, name, value))
    VeskDefaultMaterialClass::RestoreAttribute(name, value);
}

// ---- VeskDefaultSteelMaterialClass ----

void VeskDefaultSteelMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskDefaultMaterialClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskDefaultSteelMaterialClass*>(target)) to->setMaterialSizeName(materialSizeName());
}

void VeskDefaultSteelMaterialClass::SaveIt(VeskMemoryStream& stream) {
  VeskDefaultMaterialClass::SaveIt(stream);
  WriteSaveRecord(stream, steelData);
}

void VeskDefaultSteelMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskDefaultMaterialClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, steelData, "VeskDefaultSteelMaterialClass");
}

void VeskDefaultSteelMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskDefaultMaterialClass::SaveXMLAttributes(attributes);
  VeskDefaultSteelMaterialSaveDataTypeFields().SaveAttributes(&steelData, attributes);
}

void VeskDefaultSteelMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskDefaultSteelMaterialSaveDataTypeFields().RestoreAttribute(&steelData, name, value))
    VeskDefaultMaterialClass::RestoreAttribute(name, value);
}

// ---- VeskReinforceDefaultMaterialClass ----

void VeskReinforceDefaultMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskDefaultSteelMaterialClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskReinforceDefaultMaterialClass*>(target);
  if (!to) return;
  to->reinforceData.MinimumCover = reinforceData.MinimumCover;
  to->reinforceData.MinimumSpacing = reinforceData.MinimumSpacing;
}

void VeskReinforceDefaultMaterialClass::SaveIt(VeskMemoryStream& stream) {
  VeskDefaultSteelMaterialClass::SaveIt(stream);
  WriteSaveRecord(stream, reinforceData);
}

void VeskReinforceDefaultMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskDefaultSteelMaterialClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, reinforceData, "VeskReinforceDefaultMaterialClass");
}

void VeskReinforceDefaultMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskDefaultSteelMaterialClass::SaveXMLAttributes(attributes);
  VeskReinforceDefaultMaterialSaveDataTypeFields().SaveAttributes(&reinforceData, attributes);
}

void VeskReinforceDefaultMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskReinforceDefaultMaterialSaveDataTypeFields().RestoreAttribute(&reinforceData, name, value))
    VeskDefaultSteelMaterialClass::RestoreAttribute(name, value);
}

// ---- VeskDefaultTSMaterialClass ----

VeskDefaultTSMaterialClass::VeskDefaultTSMaterialClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_Timber(std::make_unique<VeskDefaultTimberMaterialClass>(this)),
      p_Steel(std::make_unique<VeskDefaultSteelMaterialClass>(this)) {}

// Setting the type leaves both children as they are, so switching from timber to steel and back
// loses neither choice.
void VeskDefaultTSMaterialClass::setMaterialType(SpanMaterialTypeSet value) {
  if (StoreEnum(tsData.MaterialType, value)) SetModified();
}

void VeskDefaultTSMaterialClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDefaultTSMaterialClass*>(target);
  if (!to) return;
  to->setMaterialType(materialType());
  // Both children are pasted, whichever type is selected, and with copyName true whatever the
  // caller passed. The constructor makes both and RestoreObject replaces them only with a child
  // that exists, so neither is checked for null.
  p_Timber->PastePropertiesTo(to->p_Timber.get(), true);
  p_Steel->PastePropertiesTo(to->p_Steel.get(), true);
}

void VeskDefaultTSMaterialClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, tsData);
}

void VeskDefaultTSMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, tsData, "VeskDefaultTSMaterialClass");
}

void VeskDefaultTSMaterialClass::SaveItObjects(VeskMemoryStream& stream) {
  // Timber first, then steel, then whatever the base writes. RestoreObject sorts children by
  // class, so it does not rely on this order.
  p_Timber->SaveIt(stream);
  p_Steel->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskDefaultTSMaterialClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The class is checked before the cast, which makes static_cast valid. release() gives up
  // ownership and reset() takes it, destroying the previous child, so a pointer to that child held
  // elsewhere is dangling from then on. A null child or one of another class goes to the base.
  if (child && SameClass(*child, VeskDefaultTimberMaterialClass::StaticClassInfo()))
    p_Timber.reset(static_cast<VeskDefaultTimberMaterialClass*>(child.release()));
  else if (child && SameClass(*child, VeskDefaultSteelMaterialClass::StaticClassInfo()))
    p_Steel.reset(static_cast<VeskDefaultSteelMaterialClass*>(child.release()));
  else
    VeskObjectClass::RestoreObject(std::move(child));
}

void VeskDefaultTSMaterialClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskDefaultTSMaterialSaveDataTypeFields().SaveAttributes(&tsData, attributes);
}

void VeskDefaultTSMaterialClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Timber->SaveToXML(writer);
  p_Steel->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskDefaultTSMaterialClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskDefaultTSMaterialSaveDataTypeFields().RestoreAttribute(&tsData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskMaterialSystemDataClass ----

namespace {
// The class of each role, in Role order.
const VeskClassInfo& RoleClass(int role) {
  // The position is the role, so an entry moved here would send a restored child to the wrong
  // slot: swap column and rafter and a column read back would land in Rafter, with nothing failing
  // to compile.
  static const VeskClassInfo* const classes[] = {
      &VeskCopeDefaultMaterialClass::StaticClassInfo(),
      &VeskHaunchDefaultMaterialClass::StaticClassInfo(),
      &VeskCrossingDefaultMaterialClass::StaticClassInfo(),
      &VeskFaciaDefaultMaterialClass::StaticClassInfo(),
      &VeskCrossLamLayerDefaultMaterialClass::StaticClassInfo(),
      &VeskWebbedFlangeDefaultMaterialClass::StaticClassInfo(),
      &VeskWebbedWebDefaultMaterialClass::StaticClassInfo(),
      &VeskWebbedBlockingDefaultMaterialClass::StaticClassInfo(),
      &VeskReinforceDefaultMaterialClass::StaticClassInfo(),
      &VeskHoleReinforceDefaultMaterialClass::StaticClassInfo(),
      &VeskBasePlateDefaultMaterialClass::StaticClassInfo(),
      &VeskColumnDefaultMaterialClass::StaticClassInfo(),
      &VeskRafterDefaultMaterialClass::StaticClassInfo(),
      &VeskCleatDefaultMaterialClass::StaticClassInfo(),
  };
  // Catches a role added to the enumeration without a class here, or the reverse. It compares
  // counts, 14 against 14, not order.
  static_assert(std::size(classes) == VeskMaterialSystemDataClass::NumberOfRoles);
  return *classes[role];
}
}  // namespace

// Leaves every slot filled, which the save and paste methods rely on when they dereference
// p_Defaults without a check. A role missing from a file being read then also keeps the default
// made here.
VeskMaterialSystemDataClass::VeskMaterialSystemDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  for (int role = 0; role < NumberOfRoles; ++role) {
    // Built directly: the defaults exist whether or not the classes are registered.
    switch (Role(role)) {
      // Each case must build the class listed at the same position in RoleClass, or a restored
      // child would replace an object of a different type.
      case Cope: p_Defaults[role] = std::make_unique<VeskCopeDefaultMaterialClass>(this); break;
      case Haunch: p_Defaults[role] = std::make_unique<VeskHaunchDefaultMaterialClass>(this); break;
      case Crossing: p_Defaults[role] = std::make_unique<VeskCrossingDefaultMaterialClass>(this); break;
      case Facia: p_Defaults[role] = std::make_unique<VeskFaciaDefaultMaterialClass>(this); break;
      case CrossLamLayer: p_Defaults[role] = std::make_unique<VeskCrossLamLayerDefaultMaterialClass>(this); break;
      case WebbedFlange: p_Defaults[role] = std::make_unique<VeskWebbedFlangeDefaultMaterialClass>(this); break;
      case WebbedWeb: p_Defaults[role] = std::make_unique<VeskWebbedWebDefaultMaterialClass>(this); break;
      case WebbedBlocking: p_Defaults[role] = std::make_unique<VeskWebbedBlockingDefaultMaterialClass>(this); break;
      case Reinforce: p_Defaults[role] = std::make_unique<VeskReinforceDefaultMaterialClass>(this); break;
      case HoleReinforce: p_Defaults[role] = std::make_unique<VeskHoleReinforceDefaultMaterialClass>(this); break;
      case BasePlate: p_Defaults[role] = std::make_unique<VeskBasePlateDefaultMaterialClass>(this); break;
      case Column: p_Defaults[role] = std::make_unique<VeskColumnDefaultMaterialClass>(this); break;
      case Rafter: p_Defaults[role] = std::make_unique<VeskRafterDefaultMaterialClass>(this); break;
      case Cleat: p_Defaults[role] = std::make_unique<VeskCleatDefaultMaterialClass>(this); break;
      case NumberOfRoles: break;
    }
  }
  // A new joint of fresh settings: a UC column and a UB rafter of the
  // default library (its first sizes would be a 26.9 mm CHS for both).
  const auto section = [this](Role role, const char* material, const char* size) {
    // Valid only for a role whose class derives from the steel default. Column and Rafter do;
    // Cope, for one, does not, as it holds a steel child instead.
    auto* d = static_cast<VeskDefaultSteelMaterialClass*>(p_Defaults[role].get());
    // Set as read, marking nothing modified.
    d->defaultData.MaterialName.Assign(QLatin1String(material));
    d->steelData.MaterialSizeName.Assign(QLatin1String(size));
    d->defaultData.MaterialGradeName.Assign(QStringLiteral("300"));
  };
  section(Column, "Universal Columns", "310UC96.8");
  section(Rafter, "Universal Beams", "310UB40.4");
}

void VeskMaterialSystemDataClass::setDefaultSpanMaterialType(SpanMaterialTypeSet value) {
  if (StoreEnum(materialData.DefaultSpanMaterialType, value)) SetModified();
}
void VeskMaterialSystemDataClass::setDefaultSupportMaterialType(SpanMaterialTypeSet value) {
  if (StoreEnum(materialData.DefaultSupportMaterialType, value)) SetModified();
}
void VeskMaterialSystemDataClass::setCrossLamPNMethodType(CrossLamPNMethodTypeSet value) {
  if (StoreEnum(materialData.CrossLamPNMethodType, value)) SetModified();
}
void VeskMaterialSystemDataClass::setCrossLamPAMethodType(CrossLamPAMethodTypeSet value) {
  if (StoreEnum(materialData.CrossLamPAMethodType, value)) SetModified();
}

void VeskMaterialSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskMaterialSystemDataClass*>(target);
  if (!to) return;
  // Names and enumerations go through the writers, so the target is marked
  // where they change; the plain fields are copied with the record.
  VeskMaterialSystemDataSaveDataType d = materialData;
  // A reference to the live target record, so all of the kept values must be taken before
  // to->materialData is assigned below. Putting the target's own enumerations and names into the
  // copy means the setters still have the old values to compare with. Suppose the source span type
  // is steel and the target's timber: if the copy carried steel over, setDefaultSpanMaterialType
  // would find no difference and mark nothing.
  const VeskMaterialSystemDataSaveDataType& kept = to->materialData;
  d.recordSize = kept.recordSize;
  d.DefaultSpanMaterialType = kept.DefaultSpanMaterialType;
  d.DefaultSupportMaterialType = kept.DefaultSupportMaterialType;
  d.CrossLamPNMethodType = kept.CrossLamPNMethodType;
  d.CrossLamPAMethodType = kept.CrossLamPAMethodType;
  // A name added to the record needs a line here and a setter call below; without them it is
  // copied as a plain field and this step does not mark the target.
  d.TimberMaterialName = kept.TimberMaterialName;
  d.TimberGradeName = kept.TimberGradeName;
  d.DepthDimensionName = kept.DepthDimensionName;
  d.WidthDimensionName = kept.WidthDimensionName;
  d.ManufacturedCodeName = kept.ManufacturedCodeName;
  d.SuppTimberMaterialName = kept.SuppTimberMaterialName;
  d.SuppTimberGradeName = kept.SuppTimberGradeName;
  d.SuppSteelGradeName = kept.SuppSteelGradeName;
  d.SuppConcreteGradeName = kept.SuppConcreteGradeName;
  d.SteelMaterialName = kept.SteelMaterialName;
  d.SteelMaterialSizeName = kept.SteelMaterialSizeName;
  d.SteelMaterialGradeName = kept.SteelMaterialGradeName;
  d.ConcreteMaterialName = kept.ConcreteMaterialName;
  d.ConcreteMaterialSizeName = kept.ConcreteMaterialSizeName;
  d.ConcreteMaterialGradeName = kept.ConcreteMaterialGradeName;
  to->materialData = d;
  to->setDefaultSpanMaterialType(defaultSpanMaterialType());
  to->setDefaultSupportMaterialType(defaultSupportMaterialType());
  to->setCrossLamPNMethodType(crossLamPNMethodType());
  to->setCrossLamPAMethodType(crossLamPAMethodType());
  to->setTimberMaterialName(timberMaterialName());
  to->setTimberGradeName(timberGradeName());
  to->setDepthDimensionName(depthDimensionName());
  to->setWidthDimensionName(widthDimensionName());
  to->setManufacturedCodeName(manufacturedCodeName());
  to->setSuppTimberMaterialName(suppTimberMaterialName());
  to->setSuppTimberGradeName(suppTimberGradeName());
  to->setSuppSteelGradeName(suppSteelGradeName());
  to->setSuppConcreteGradeName(suppConcreteGradeName());
  to->setSteelMaterialName(steelMaterialName());
  to->setSteelMaterialSizeName(steelMaterialSizeName());
  to->setSteelMaterialGradeName(steelMaterialGradeName());
  to->setConcreteMaterialName(concreteMaterialName());
  to->setConcreteMaterialSizeName(concreteMaterialSizeName());
  to->setConcreteMaterialGradeName(concreteMaterialGradeName());
  // Roles pair up by index, so a column is pasted onto a column. Each child does its own type
  // check and is pasted with copyName true, whatever was passed in.
  for (int role = 0; role < NumberOfRoles; ++role)
    p_Defaults[role]->PastePropertiesTo(to->p_Defaults[role].get(), true);
}

void VeskMaterialSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, materialData);
}

void VeskMaterialSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Names and types go straight into the record, bypassing the setters and their modified mark.
  ReadSaveRecord(stream, materialData, "VeskMaterialSystemDataClass");
}

void VeskMaterialSystemDataClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& material : p_Defaults) material->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// Each role has a class of its own, and that class is the only key to its slot; two roles sharing
// one could not be told apart here.
void VeskMaterialSystemDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child)
    for (int role = 0; role < NumberOfRoles; ++role)
      if (SameClass(*child, RoleClass(role))) {
        // The default built by the constructor is destroyed and the child takes its slot. If two
        // children of one class arrive, the later one stays.
        p_Defaults[role] = std::move(child);
        return;
      }
  // Reached with child still owned here, since the move above is followed by a return; it may be
  // null or of a class that fills no role.
  VeskObjectClass::RestoreObject(std::move(child));
}

void VeskMaterialSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskMaterialSystemDataSaveDataTypeFields().SaveAttributes(&materialData, attributes);
}

void VeskMaterialSystemDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& material : p_Defaults) material->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskMaterialSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Two extra names are accepted: SupportingMaterialName fills SuppTimberMaterialName and
  // SupportingGradeName fills SuppTimberGradeName. They are tested first and do not go on to the
  // base. Any other name is tried on the record's table and then on the base.
  const VeskFieldTable& fields = VeskMaterialSystemDataSaveDataTypeFields();
  if (VeskSameText(name, u"SupportingMaterialName"))
    fields.RestoreAttribute(&materialData, QStringLiteral("SuppTimberMaterialName"), value);
  else if (VeskSameText(name, u"SupportingGradeName"))
    fields.RestoreAttribute(&materialData, QStringLiteral("SuppTimberGradeName"), value);
  else if (!fields.RestoreAttribute(&materialData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
