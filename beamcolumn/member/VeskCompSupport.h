#pragma once
// A support of a beam/column member, as far as the material data reach it:
// each owns the material of the element it bears on, created with it. The
// axial support of a column owns its base plate as well.
#include <QList>
#include <QString>
#include <memory>

#include "VeskObject.h"

class VeskCompAxialSupportMaterialDataClass;
class VeskCompSupportMaterialClass;
class VeskSystemDataClass;

class VeskCompSupportClass : public VeskObjectClass {
  VESK_CLASS(VeskCompSupportClass)
 public:
  explicit VeskCompSupportClass(VeskObjectClass* parent);
  ~VeskCompSupportClass() override;

  VeskCompSupportMaterialClass* material() const { return p_Material.get(); }

  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // A restored support material takes the place of the owned one.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;

 private:
  std::unique_ptr<VeskCompSupportMaterialClass> p_Material;
};

class VeskCompAxialMemberSupportClass : public VeskCompSupportClass {
  VESK_CLASS(VeskCompAxialMemberSupportClass)
 public:
  explicit VeskCompAxialMemberSupportClass(VeskObjectClass* parent);
  ~VeskCompAxialMemberSupportClass() override;

  VeskCompAxialSupportMaterialDataClass* basePlate() const { return p_BasePlate.get(); }

  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;

 private:
  std::unique_ptr<VeskCompAxialSupportMaterialDataClass> p_BasePlate;
};

// The member's input check of its supports' materials: every support about
// the X axis, then, unless both axes use the same spans, every support about
// the Y axis, stopping at the first failure; after them the base plate, when
// the member can take one (basePlate given), with the prefix of the mark name
// and " (Axial support base plate) - ".
bool ValidateSupportMaterials(const QList<VeskCompSupportClass*>& supports, bool applySameSpan,
                              VeskCompAxialSupportMaterialDataClass* basePlate, const QString& markName,
                              const VeskSystemDataClass* settings, bool showError);
