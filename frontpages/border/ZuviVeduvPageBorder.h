#pragma once
// The drawn border of a front page: a frame, plain or rounded, a title
// block across its top (logo, company, subheading, registration, contacts,
// the job, and a column of page references) and the job file name below
// the frame. Its texts come from the settings and the job before each use.
#include <QStringList>
#include <memory>

#include "VeskObject.h"

class VeskSystemDataClass;
class VeskJobClass;
class ZuviVeduvDeviceContextClass;
class ZuviVeduvFontClass;
class ZuviVeduvPenClass;
class ZuviVeduvSolidBrushClass;
class ZuviVeduvStringFormatClass;

#pragma pack(push, 4)
struct ZuviVeduvPageBorderSaveDataType {
  std::int32_t recordSize = 0;
  str128 Company{};
  str25 CompanyNumber{};
  str60 Address{};
  str40 Suburb{};
  str60 SubHeading{};
  VeskFixedText<8> State{};
  VeskFixedText<8> PostCode{};
  str16 Phone{};
  str16 Fax{};
  str16 Mobile{};
  str128 Email{};
  str20 RegNo{};
  str255 LogoFileName{};
  str255 JobFileName{};
  str128 UserString{};
  str16 Reference{};
  str255 Job{};
  double RoundRadius = 0;
  bool ShowPageNumbers = false;
  bool ShowDate = false;
  bool ShowTime = false;
  bool PrintColor = false;
  bool PrintRoundBorder = false;
};
#pragma pack(pop)

// The company name's size by its length: 16 below 36 characters, 14 up to
// 50, 12 from 51 on.
int TitleBlockCompanyFontSize(const QString& company);
// "Phone: ", "  Fax: " and "  Mobile: " for the numbers given; the labels
// keep their blanks also at the start of the line.
QString TitleBlockTelephoneLine(const QString& phone, const QString& fax, const QString& mobile);
// The job's lines: "Job : " and the name, split once below 61 characters,
// then the address parts, a new line whenever one would pass 60.
QStringList TitleBlockJobLines(const QString& jobName, const QStringList& addressParts);

class ZuviVeduvPageBorderClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvPageBorderClass)
 public:
  explicit ZuviVeduvPageBorderClass(VeskObjectClass* parent);
  ~ZuviVeduvPageBorderClass() override;

  VeskSystemDataClass* systemData() const { return p_VeskSystemData; }
  void setSystemData(VeskSystemDataClass* value);
  VeskJobClass* veskJob() const { return p_VeskJob; }
  void setVeskJob(VeskJobClass* value);
  void Draw(ZuviVeduvDeviceContextClass& dc, const ZEZRect& bounds);

#define ZUVI_BORDER_TEXT(Field, field)                                   \
  QString field() const { return borderData.Field.ToString(); }          \
  void set##Field(const QString& value) { SetText(borderData.Field, value); }
  ZUVI_BORDER_TEXT(Company, company)
  ZUVI_BORDER_TEXT(CompanyNumber, companyNumber)
  ZUVI_BORDER_TEXT(Address, address)
  ZUVI_BORDER_TEXT(Suburb, suburb)
  ZUVI_BORDER_TEXT(SubHeading, subHeading)
  ZUVI_BORDER_TEXT(State, state)
  ZUVI_BORDER_TEXT(PostCode, postCode)
  ZUVI_BORDER_TEXT(Phone, phone)
  ZUVI_BORDER_TEXT(Fax, fax)
  ZUVI_BORDER_TEXT(Mobile, mobile)
  ZUVI_BORDER_TEXT(Email, email)
  ZUVI_BORDER_TEXT(RegNo, regNo)
  ZUVI_BORDER_TEXT(LogoFileName, logoFileName)
  ZUVI_BORDER_TEXT(JobFileName, jobFileName)
  ZUVI_BORDER_TEXT(UserString, userString)
  ZUVI_BORDER_TEXT(Reference, reference)
  ZUVI_BORDER_TEXT(Job, job)
#undef ZUVI_BORDER_TEXT
  double roundRadius() const { return borderData.RoundRadius; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ZuviVeduvPageBorderSaveDataType borderData;

 private:
  void DrawReferenceColumn(ZuviVeduvDeviceContextClass& dc, const ZEZRect& strip, bool measuring, double& r,
                           double& br, double& h);
  VeskSystemDataClass* p_VeskSystemData = nullptr;
  VeskJobClass* p_VeskJob = nullptr;
  std::unique_ptr<ZuviVeduvFontClass> p_FilenameFont, p_PageRefFont, p_VeskSysFont, p_CompanyNameFont,
      p_SubheadingFont, p_CompanyDetailsFont, p_JobDetailsFont;
  std::unique_ptr<ZuviVeduvStringFormatClass> p_CentredStringFormat;
  std::unique_ptr<ZuviVeduvPenClass> p_Pen;
  std::unique_ptr<ZuviVeduvSolidBrushClass> p_Brush;
};
