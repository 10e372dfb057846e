#include "VeskOldSystemData.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

#include "DodeDizuSystemData.h"
#include "VeskBracingSystemData.h"
#include "VeskClientData.h"
#include "VeskCompSystemData.h"
#include "VeskFont.h"
#include "VeskLegacyIniFile.h"
#include "VeskLoadSystemData.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "ViviDaviSystemData.h"
#include "ZoziRuvururSystemData.h"
#include "ZudoVevezoSystemData.h"
#include "ZuviVeduvSystemData.h"

namespace {

// A number in the user's format, or with "." as the files of other
// machines hold it.
bool ReadUserReal(const QString& text, double& value) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  QLocale user = QLocale::system();
  user.setNumberOptions(QLocale::RejectGroupSeparator);
  double v = user.toDouble(t, &ok);
  if (!ok) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    v = c.toDouble(t, &ok);
  }
  if (!ok || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// A date in the user's short date format, or day/month/year.
TDateTime ReadUserDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return 0;
  const QDate date = QLocale::system().toDate(t, QLocale::ShortFormat);
  if (date.isValid()) return QDateToDateTime(date);
  return TextToDateTime(t);
}

}  // namespace

void VeskSystemDataClass::ReadOldSettingsFiles(const QString& systemFolder, VeskProgressClass* progress) {
  const QDir folder(systemFolder);
  VeskSystemDataSaveDataType& d = systemData;
  {
    const TLegacyIniFile ini(folder.filePath(QStringLiteral("Vesksys.sys")));
    const QString section = QStringLiteral("SysData");
    d.PrintBorderAroundSched = ini.ReadBool(section, QStringLiteral("PrintBorderAroundSched"), false);
    d.ShowIntroductionScreen = ini.ReadBool(section, QStringLiteral("ShowIntroductionScreen"), true);
    d.LineStyleName.Assign(ini.ReadString(section, QStringLiteral("LineStyleName"), QString()));
  }
  const TLegacyIniFile ini(folder.filePath(QStringLiteral("Veskprogram.sys")));
  auto text = [&](const char* section, const char* key) {
    return ini.ReadString(QString::fromLatin1(section), QString::fromLatin1(key), QString());
  };
  auto flag = [&](const char* section, const char* key, bool def) {
    return ini.ReadBool(QString::fromLatin1(section), QString::fromLatin1(key), def);
  };
  auto integer = [&](const char* section, const char* key, std::int32_t def) {
    return ini.ReadInteger(QString::fromLatin1(section), QString::fromLatin1(key), def);
  };
  d.BeforePageNumber.Assign(ini.ReadString(QStringLiteral("SysData_PageLetter"), QStringLiteral("BeforePageNumber"),
                                           QStringLiteral("C")));
  d.PrintColor = flag("SysData_SD", "PrintColor", false);
  d.PrintPageNumbers = flag("SysData_SD", "PageNumbers", true);

  // The oldest first, so that entry 1 of the old list ends the most recent.
  for (int n = 4; n >= 1; --n) {
    const QString digit = QString::number(n);
    const QString section = QStringLiteral("SysData_LF_FileName");
    const QString path = ini.ReadString(section, QStringLiteral("FilePath1") + digit, QString()) +
                         ini.ReadString(section, QStringLiteral("FilePath2") + digit, QString());
    const QString name = ini.ReadString(section, QStringLiteral("FileName") + digit, QString());
    if (QFileInfo::exists(path + name + QStringLiteral(".VJB"))) SetLastFileData(path, name);
  }

  VeskFontClass* font = systemFont();
  font->setName(ini.ReadString(QStringLiteral("SysData_SD_FontRec"), QStringLiteral("FR_name"), QStringLiteral("Arial")));
  font->fontData.Size = integer("SysData_SD_FontRec", "FR_size", 8);
  font->setColor(integer("SysData_SD_FontRec", "FR_Color", 0));
  TFontStyles style = 0;
  for (int i = 0; i <= 3; ++i)
    if (ini.ReadInteger(QStringLiteral("SysData_SD_FontRec"), QStringLiteral("FR_style") + QString::number(i), -1) == i)
      style = TFontStyles(style | VeskFontClass::GetFontStyles(i));
  font->fontData.Style = style;

  VeskClientDataClass* company = companyData();
  company->setName(text("SysData_UD", "User"));
  company->setAddress(text("SysData_UD", "Address"));
  company->setAddress2(text("SysData_UD", "Address2"));
  company->setState(text("SysData_UD", "State"));
  company->setPostCode(text("SysData_UD", "PostCode"));
  company->setPhone(text("SysData_UD", "Phone"));
  company->setFax(text("SysData_UD", "Fax"));
  company->setMobile(text("SysData_Mobile", "Mobile"));
  company->setEmailAddress(text("SysData_email", "e-mail"));
  company->setCompanyName(text("SysData_UD", "Company"));
  company->setSuburb(QString());
  company->setAddressMap(QString());
  d.SubHeading.Assign(text("SysData_UD", "SubHeading"));
  d.PractNumber.Assign(text("SysData_UD", "PractNumber"));
  d.CompanyBMP.Assign(text("SysData", "CompanyBMP"));
  d.NSISPath.Assign(text("SysData_NSISPath", "NSISPath"));
  d.DataBaseSystemPath1.Assign(text("SysData_DataBaseSystemPath1", "DataBaseSystemPath1"));
  d.DataBaseSystemPath2.Assign(text("SysData_DataBaseSystemPath2", "DataBaseSystemPath2"));
  d.PrintRoundBorders = flag("SysData_RoundBorders", "RoundBorders", true);
  d.PrintAlternateMargins = flag("SysData_PrintBothSideOfPage", "PrintBothSideOfPage", true);
  d.ShowRammedEarthEquation = flag("SysData_ShowRammedEarthEquation", "ShowRammedEarthEquation", false);
  d.PrintDate = flag("SysData_ShowDateOnPrintOuts", "ShowDateOnPrintOuts", false);
  d.PrintTime = flag("SysData_ShowTimeOnPrintOuts", "ShowTimeOnPrintOuts", false);
  d.DoSpellCheck = flag("SysData_DoSpellCheck", "DoSpellCheck", true);
  d.SaveMarkNameInUC = flag("SysData_SaveMarkNameInUC", "SaveMarkNameInUC", true);
  d.LeftMargin = integer("SysData_LeftMargin", "LeftMargin", 20);
  d.RightMargin = integer("SysData_RightMargin", "RightMargin", 5);
  d.TopMargin = integer("SysData_TopMargin", "TopMargin", 10);
  d.BottomMargin = integer("SysData_BottomMargin", "BottomMargin", 10);
  const TDateTime printDate = ReadUserDate(text("SysData_PrintDate", "PrintDate"));
  d.PrintDateTime.set(printDate != 0 ? printDate : VeskToday());

  static const struct {
    const char* section;
    VeskRoundingRule rule;
    std::int32_t digits1;
    std::int32_t digits2;
  } roundings[] = {
      {"SysData_ForceRound", VeskRoundingRule::Force, 2, 1},
      {"SysData_MomentRound", VeskRoundingRule::Moment, 2, 1},
      {"SysData_PressureRound", VeskRoundingRule::Pressure, 2, 1},
      {"SysData_DistanceRound", VeskRoundingRule::Distance, 1, 0},
      {"SysData_AreaRound", VeskRoundingRule::Area, 1, 0},
      {"SysData_InertiaRound", VeskRoundingRule::Inertia, 2, 1},
      {"SysData_Stress_ratoiRound", VeskRoundingRule::StressRatio, 2, 0},
      {"SysData_StressRound", VeskRoundingRule::Stress, 1, 0},
      {"SysData_VolumeRound", VeskRoundingRule::Volume, 1, 0},
  };
  for (const auto& r : roundings) {
    VeskRoundingClass* rule = rounding(r.rule);
    rule->roundingData.SignficantDigits1 = integer(r.section, "SignficantDigits1", r.digits1);
    rule->roundingData.SignficantDigits2 = integer(r.section, "SignficantDigits2", r.digits2);
    double roundUpTo = 0;
    if (ReadUserReal(ini.ReadString(QString::fromLatin1(r.section), QStringLiteral("RoundUpTo"), QStringLiteral("10")),
                     roundUpTo))
      rule->roundingData.RoundUpTo = roundUpTo;
  }

  {
    const TLegacyIniFile types(QDir(dataBaseSystemPath()).filePath(QStringLiteral("ZuviVeduvDataBase.dta")));
    QStringList names;
    types.ReadSection(QStringLiteral("Project Type"), names);
    for (const QString& name : names) CreateAndAddProjectType()->setName(name);
  }

  for (VeskSystemCommonDataClass* module : std::initializer_list<VeskSystemCommonDataClass*>{
           didudiSystemData(), bracingSystemData(), connectSystemData(), footSystemData(), frontSystemData(),
           loadSystemData(), windSystemData(), compSystemData()})
    module->LoadFromFile(systemFolder, progress);
}

std::unique_ptr<VeskSystemDataClass> LoadOldSystemData(const QString& systemFolder, VeskProgressClass* progress) {
  auto settings = std::make_unique<VeskSystemDataClass>(nullptr);
  if (QFileInfo::exists(QDir(systemFolder).filePath(QStringLiteral("Vesksys.sys"))))
    settings->ReadOldSettingsFiles(systemFolder, progress);
  return settings;
}
