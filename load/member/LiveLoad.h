#pragma once
// One further live load of a load mark (base cases 3 onwards): the texts
// the beam/column load case takes, typically wind pressures handed over by
// the wind module.
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

#define VESK_FIELDS_LiveLoad(X)                                         \
  X(str255, Magnitude, str255(QStringLiteral("0")), "Magnitude", Always) \
  X(str255, Location, str255(QStringLiteral("0")), "Location", Always)   \
  X(bool, ApplyLocation, false, "ApplyLocation", Always)
VESK_RECORD(LiveLoadSaveDataType, VESK_FIELDS_LiveLoad)

class LiveLoadClass : public VeskObjectClass {
  VESK_CLASS(LiveLoadClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // One or more numbers separated by blanks.
  QString magnitude() const { return liveLoadData.Magnitude.ToString(); }
  void setMagnitude(const QString& value) { SetText(liveLoadData.Magnitude, value); }
  QString location() const { return liveLoadData.Location.ToString(); }
  void setLocation(const QString& value) { SetText(liveLoadData.Location, value); }
  bool applyLocation() const { return liveLoadData.ApplyLocation; }
  void setApplyLocation(bool value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  // Sections Prefix + number + number + "CSObjectClass" and Prefix + number
  // + "LiveLoadClass".
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  LiveLoadSaveDataType liveLoadData;
};

class LiveLoadListClass : public VeskOwningList<LiveLoadClass> {};
