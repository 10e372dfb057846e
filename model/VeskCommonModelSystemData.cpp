/*
 * Holds the mark design method of a module's settings and carries it through pasting, the binary
 * stream and XML. The XML leaves out the default, permissible stress, so a reader has to start
 * from an object that still has it.
 */
#include "VeskCommonModelSystemData.h"

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonModelSystemDataClass, VeskObjectClass)

void VeskCommonModelSystemDataClass::setMarkDesignMethod(DesignMethodTypeSet value) {
  // Setting the value it already has must not mark the settings as modified.
  if (modelSettingsData.MarkDesignMethod == value) return;
  modelSettingsData.MarkDesignMethod = value;
  SetModified();
}

void VeskCommonModelSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // Going through the setter marks the target modified only when its method really changes.
  if (auto* t = dynamic_cast<VeskCommonModelSystemDataClass*>(target)) t->setMarkDesignMethod(markDesignMethod());
}

void VeskCommonModelSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, modelSettingsData);
}

void VeskCommonModelSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, modelSettingsData, "VeskCommonModelSystemDataClass");
}

void VeskCommonModelSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskObjectClass::SaveXMLAttributes(a);
  // The enum value indexes the name table, so the names must stay in enum order.
  if (markDesignMethod() != dmt_PermissibleStress)
    a.Add(QStringLiteral("MarkDesignMethod"), QString::fromLatin1(VeskEnumNames(DesignMethodTypeSet{})[markDesignMethod()]));
}

void VeskCommonModelSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"MarkDesignMethod")) {
    const auto names = VeskEnumNames(DesignMethodTypeSet{});
    // A text matching no name leaves the method as it was. The field is written directly, so
    // reading a file does not mark the settings modified.
    for (std::size_t i = 0; i < names.size(); ++i)
      if (VeskSameText(value, QString::fromLatin1(names[i])))
        modelSettingsData.MarkDesignMethod = DesignMethodTypeSet(i);
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}
