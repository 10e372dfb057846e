#pragma once
// The root of every saved file: models, libraries, settings, jobs.
#include "VeskObject.h"

// Model versions 3000 to 3064; every file root writes the newest.
struct ModelVersionTable {
  static constexpr std::int32_t First = 3000;
  static constexpr std::int32_t Count = 65;
  static constexpr std::int32_t Newest = First + Count - 1;  // 3064
  static constexpr std::int32_t Entry(int n) { return First + n; }
};

#pragma pack(push, 4)
struct VeskBaseModelSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t VersionNumber = 0;
  str255 DataBaseSystemPath{};
  str255 DataPath{};
  str255 FileName{};
};
#pragma pack(pop)

class VeskBaseModelClass : public VeskObjectClass {
  VESK_CLASS(VeskBaseModelClass)
 public:
  explicit VeskBaseModelClass(VeskObjectClass* parent);

  std::int32_t versionNumber() const { return baseModelData.VersionNumber; }
  QString dataBaseSystemPath() const { return baseModelData.DataBaseSystemPath.ToString(); }
  void setDataBaseSystemPath(const QString& v) { baseModelData.DataBaseSystemPath.Assign(v); }
  QString dataPath() const { return baseModelData.DataPath.ToString(); }
  void setDataPath(const QString& v) { baseModelData.DataPath.Assign(v); }
  QString fileName() const { return baseModelData.FileName.ToString(); }
  void setFileName(const QString& v) { baseModelData.FileName.Assign(v); }
  QString fullFileName() const { return fileName() + dataExtensionXML(); }
  virtual QString dataExtensionXML() const { return QString(); }

  void SetDataPaths(const QString& systemPath, const QString& path, const QString& fileName);

  // Writes the whole tree as one XML document. The file is written beside
  // the target and renamed into place, so a failed save keeps the old file.
  virtual void SaveToFile(const QString& fileName, VeskProgressClass* progress);
  // The document as bytes, as SaveToFile writes it.
  QByteArray SaveToBytes(VeskProgressClass* progress = nullptr);
  // The same document written through writer (one with a sink never holds it whole).
  void SaveToWriter(VeskXMLWriter& writer, VeskProgressClass* progress = nullptr);

  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SetToRedraw() override {}

  VeskBaseModelSaveDataType baseModelData;
};
