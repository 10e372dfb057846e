#pragma once
// A design code or standard that front pages can list.
#include "VeskFixedText.h"
#include "VeskObject.h"

#pragma pack(push, 4)
struct ZuviVeduvCodeSaveDataType {
  std::int32_t recordSize = 0;
  str255 Description{};
  bool Include = false;  // chosen by the job's front pages
  bool Import = false;   // taken over by a library import
};
#pragma pack(pop)

class ZuviVeduvCodeClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvCodeClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  QString description() const { return codeData.Description.ToString(); }
  void setDescription(const QString& v) { SetText(codeData.Description, v); }
  bool include() const { return codeData.Include; }
  void setInclude(bool v);
  bool import() const { return codeData.Import; }
  void setImport(bool v) { codeData.Import = v; }
  // "AS 1720.1 : Timber structures".
  QString listText() const;

  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvCodeSaveDataType codeData;
};

// A named type of computation: the name is all it holds.
#pragma pack(push, 4)
struct ZuviVeduvComputationTypeSaveDataType {
  std::int32_t recordSize = 0;
  bool Import = false;
};
#pragma pack(pop)

class ZuviVeduvComputationTypeClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvComputationTypeClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  bool import() const { return typeData.Import; }
  void setImport(bool v) { typeData.Import = v; }
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  ZuviVeduvComputationTypeSaveDataType typeData;
};

// Remembered choices of a library code, note or page, by name only.
class ZuviVeduvSaveCodeClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvSaveCodeClass)
 public:
  using VeskObjectClass::VeskObjectClass;
};
class ZuviVeduvSaveNoteClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvSaveNoteClass)
 public:
  using VeskObjectClass::VeskObjectClass;
};
class ZuviVeduvSavePageClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvSavePageClass)
 public:
  using VeskObjectClass::VeskObjectClass;
};
