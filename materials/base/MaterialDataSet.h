#pragma once
// Five library names and a material family: the names an element refers to
// that the libraries lack, or a description of an element's current choice.
// Kept in snapshots only; its owners rebuild it after loading.
#include <cstdint>

#include "VeskCutText.h"
#include "VeskMaterialTypes.h"
#include "VeskObject.h"

// Depth and width: timber sawn sizes; the code: a manufactured code (timber)
// or a size name (steel, concrete). Snapshots carry the record, memory its
// twin; the set is never written to XML.
#define VESK_FIELDS_MaterialDataSet(X)                      \
  X(str80, MaterialName, str80(), "", Never)                \
  X(str80, GradeName, str80(), "", Never)                   \
  X(str80, DepthDimensionName, str80(), "", Never)          \
  X(str80, WidthDimensionName, str80(), "", Never)          \
  X(str80, MaterialCodeName, str80(), "", Never)            \
  X(SpanMaterialTypeSet, MaterialType, smt_Timber, "", Never)
VESK_RECORD(MaterialDataSetSaveDataType, VESK_FIELDS_MaterialDataSet)
VESK_MEMORY_RECORD(MaterialDataSetNames, MaterialDataSetSaveDataType, VESK_FIELDS_MaterialDataSet)

// The default names of an element's material, filled from the settings.
struct DefaultMaterialDataRecord {
  str80 MaterialName{};
  str80 GradeName{};
  str80 DepthName{};
  str80 WidthName{};
  str80 CodeName{};  // manufactured code (timber) or size name (steel)
};

// Which names a bulk replacement of a library choice changes.
struct ReplaceMaterialDataRecord {
  SpanMaterialTypeSet SpanMaterialType = smt_Timber;
  bool ReplaceMaterial = false;
  bool ReplaceCode = false;  // timber code, steel size
  bool ReplaceGrade = false;
  bool ReplaceDepth = false;
  bool ReplaceWidth = false;
};

class MaterialDataSetClass : public VeskObjectClass {
  VESK_CLASS(MaterialDataSetClass)
 public:
  explicit MaterialDataSetClass(VeskObjectClass* parent);

  // The setters store the text cut to 80 characters when it differs (with
  // case); they do not mark the set modified.
  QString materialName() const { return setData.MaterialName.ToString(); }
  void setMaterialName(const QString& v) { VeskStoreText(setData.MaterialName, v); }
  QString gradeName() const { return setData.GradeName.ToString(); }
  void setGradeName(const QString& v) { VeskStoreText(setData.GradeName, v); }
  QString depthDimensionName() const { return setData.DepthDimensionName.ToString(); }
  void setDepthDimensionName(const QString& v) { VeskStoreText(setData.DepthDimensionName, v); }
  QString widthDimensionName() const { return setData.WidthDimensionName.ToString(); }
  void setWidthDimensionName(const QString& v) { VeskStoreText(setData.WidthDimensionName, v); }
  QString materialCodeName() const { return setData.MaterialCodeName.ToString(); }
  void setMaterialCodeName(const QString& v) { VeskStoreText(setData.MaterialCodeName, v); }
  SpanMaterialTypeSet materialType() const { return setData.MaterialType; }
  void setMaterialType(SpanMaterialTypeSet v) { setData.MaterialType = v; }

  // Any of the five names not blank.
  bool isSet() const;
  // Timber: any name; steel and concrete: the material, code or grade name.
  bool IsSetFor(MDSTypeSet kind) const;
  // This set is set for the kind, the families agree and the names of the
  // kind are equal, compared exactly.
  bool IsSameAs(const MaterialDataSetClass& other, MDSTypeSet kind) const;

  // Records a name the libraries lack, once: the stored name. A blank name
  // names nothing the libraries could lack: it is recorded, as "not
  // defined", only beside a name of the set already recorded (the set the
  // repair maps). A set read back from a snapshot holds its names as they
  // were taken, so an empty one stays empty there.
  void RecordMissing(QString (MaterialDataSetClass::*get)() const, void (MaterialDataSetClass::*set)(const QString&),
                     const QString& stored);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  MaterialDataSetNames setData = MaterialDataSetNamesDefaults();

 private:
  bool p_FromSnapshot = false;
};
