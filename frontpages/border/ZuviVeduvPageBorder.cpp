#include "ZuviVeduvPageBorder.h"

#include <QDate>
#include <QFileInfo>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "VeskProgramVersion.h"
#include "VeskClientData.h"
#include "VeskJob.h"
#include "VeskSystemData.h"
#include "ZuviVeduvBrush.h"
#include "ZuviVeduvColor.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvFont.h"
#include "ZuviVeduvImage.h"
#include "ZuviVeduvPen.h"

VESK_CLASS_IMPL(ZuviVeduvPageBorderClass, VeskObjectClass)

namespace {
constexpr TColor kGreen = 0x008000;
constexpr TColor kRed = 0x0000FF;

bool HasNonBlank(const QString& text) { return !text.trimmed().isEmpty(); }

std::unique_ptr<ZuviVeduvFontClass> MakeFont(std::int32_t size, bool bold = false) {
  auto font = ZuviVeduvFontClass::CreateFont(QStringLiteral("Arial"), size);
  if (bold) font->setStyle(FontStyleBit(fsBold));
  return font;
}
}  // namespace

int TitleBlockCompanyFontSize(const QString& company) {
  const qsizetype n = company.size();
  return n < 36 ? 16 : n <= 50 ? 14 : 12;
}

QString TitleBlockTelephoneLine(const QString& phone, const QString& fax, const QString& mobile) {
  QString line;
  if (!phone.isEmpty()) line += QStringLiteral("Phone: ") + phone;
  if (!fax.isEmpty()) line += QStringLiteral("  Fax: ") + fax;
  if (!mobile.isEmpty()) line += QStringLiteral("  Mobile: ") + mobile;
  return line;
}

QStringList TitleBlockJobLines(const QString& jobName, const QStringList& addressParts) {
  QStringList lines;
  QString text = QStringLiteral("Job : ") + jobName;
  if (text.size() >= 61) {
    const QStringList words = text.split(QLatin1Char(' '));
    QString first;
    int used = 0;
    for (; used < words.size(); ++used) {
      const QString joined = first + words[used];
      if (joined.size() >= 61) break;
      first = joined + QLatin1Char(' ');
    }
    if (used > 0 && used < words.size()) {
      lines << first;
      text = QStringList(words.mid(used)).join(QLatin1Char(' '));
    }
  }
  bool firstPart = true;
  for (const QString& part : addressParts) {
    if (!HasNonBlank(part)) continue;
    const QString separator = firstPart ? QStringLiteral(" at ") : QStringLiteral(", ");
    firstPart = false;
    if ((text + separator + part).size() > 60) {
      lines << text + separator;
      text = part;
    } else {
      text += separator + part;
    }
  }
  if (HasNonBlank(text)) lines << text;
  return lines;
}

ZuviVeduvPageBorderClass::ZuviVeduvPageBorderClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_FilenameFont(MakeFont(6)),
      p_PageRefFont(MakeFont(8)),
      p_VeskSysFont(MakeFont(5, true)),
      p_CompanyNameFont(MakeFont(16, true)),
      p_SubheadingFont(MakeFont(8)),
      p_CompanyDetailsFont(MakeFont(8)),
      p_JobDetailsFont(MakeFont(8, true)),
      p_CentredStringFormat(std::make_unique<ZuviVeduvStringFormatClass>()),
      p_Pen(ZuviVeduvPenClass::CreatePen(nullptr, 0, 1)),
      p_Brush(ZuviVeduvSolidBrushClass::CreateSolidBrush(nullptr, 0)) {
  p_CentredStringFormat->setHAlignement(ha_Center);
}

ZuviVeduvPageBorderClass::~ZuviVeduvPageBorderClass() = default;

void ZuviVeduvPageBorderClass::setSystemData(VeskSystemDataClass* value) {
  p_VeskSystemData = value;
  if (!value) return;
  if (const VeskClientDataClass* c = value->companyData()) {
    setCompany(c->companyName());
    setCompanyNumber(c->companyNumber());
    setAddress(HasNonBlank(c->address2()) ? c->address() + QStringLiteral(", ") + c->address2() : c->address());
    setSuburb(c->suburb());
    setState(c->state());
    setPostCode(c->postCode());
    setPhone(c->phone());
    setFax(c->fax());
    setMobile(c->mobile());
    setEmail(c->emailAddress());
    setUserString(QStringLiteral("Engineer : ") + c->name());
  }
  setSubHeading(value->subHeading());
  setRegNo(value->practNumber());
  setLogoFileName(value->companyBMP());
  setJobFileName(value->lastDataPath() + value->lastFileName() + QStringLiteral(".3VJB"));
  const auto& sd = value->systemData;
  borderData.ShowPageNumbers = sd.PrintPageNumbers;
  borderData.ShowDate = sd.PrintDate;
  borderData.ShowTime = sd.PrintTime;
  borderData.PrintColor = sd.PrintColor;
  borderData.PrintRoundBorder = sd.PrintRoundBorders;
}

void ZuviVeduvPageBorderClass::setVeskJob(VeskJobClass* value) {
  p_VeskJob = value;
  if (!value) return;
  setReference(value->refNo());
  setJob(value->jobStr());
}

void ZuviVeduvPageBorderClass::DrawReferenceColumn(ZuviVeduvDeviceContextClass& dc, const ZEZRect& strip,
                                                   bool measuring, double& r, double& br, double& h) {
  ZuviVeduvStringFormatClass left;
  left.setWordWrap(false);
  const double right = strip.X + strip.Width;
  const double x = measuring ? right : right - r;
  ZEZRect box;
  if (measuring) {
    dc.MeasureString(box, QStringLiteral("H"), 0, 0, 0, 0, *p_PageRefFont, &left);
    h = box.Height;
  }
  QStringList block;
  if (borderData.ShowPageNumbers && p_VeskSystemData)
    block << QStringLiteral("Page : ") + p_VeskSystemData->pageString();
  if (borderData.ShowDate) block << QStringLiteral("Date : ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  if (borderData.ShowTime) block << QStringLiteral("Time : ") + QTime::currentTime().toString(QStringLiteral("h:mm ap"));
  block << userString();
  if (!regNo().isEmpty()) block << QStringLiteral("Reg. No. : ") + regNo();
  const double y1 = measuring ? strip.Y + 1 : strip.Y + 1 + h / 4;
  dc.MeasureString(box, block, x, y1, 0, 0, *p_PageRefFont, &left);
  if (measuring)
    r = std::max(r, box.Width);
  else
    dc.DrawStringList(block, x, y1, 0, 0, *p_PageRefFont, *p_Brush, &left);
  br = y1 + box.Height + h / 4;

  if (!reference().isEmpty()) {
    const QString text = QStringLiteral("Reference : ") + reference();
    p_PageRefFont->setStyle(FontStyleBit(fsBold));
    dc.MeasureString(box, text, x, br, 0, 0, *p_PageRefFont, &left);
    if (measuring)
      r = std::max(r, box.Width);
    else
      dc.DrawString(text, x, br, 0, 0, *p_PageRefFont, *p_Brush, &left);
    br += box.Height;
    p_PageRefFont->setStyle(0);
  }

  const QString version = VeskPageVersionLine();
  dc.MeasureString(box, version, x, br + 1, 0, 0, *p_VeskSysFont, &left);
  if (measuring)
    r = std::max(r, box.Width);
  else
    dc.DrawString(version, x, br + 1, 0, 0, *p_VeskSysFont, *p_Brush, &left);
  br += 1 + box.Height;

  if (measuring) {
    dc.MeasureString(box, QStringLiteral("WW"), 0, 0, 0, 0, *p_PageRefFont, &left);
    r += box.Width;
  }
}

void ZuviVeduvPageBorderClass::Draw(ZuviVeduvDeviceContextClass& dc, const ZEZRect& bounds) {
  // Frame.
  p_Pen->tgpPen().setColor(ColorToQColor(borderData.PrintColor ? kGreen : 0));
  p_Pen->tgpPen().setWidthF(1);
  if (borderData.PrintRoundBorder) {
    borderData.RoundRadius = bounds.Height / 30;
    dc.DrawRoundRectangle(bounds.X, bounds.Y, bounds.Width, bounds.Height, borderData.RoundRadius, *p_Pen);
  } else {
    dc.DrawRectangle(bounds.X, bounds.Y, bounds.Width, bounds.Height, *p_Pen);
  }
  const ZEZRect strip{bounds.X, bounds.Y, bounds.Width, 0};

  // Reference column.
  double r = 0, br = strip.Y, h = 0;
  const bool showReference = p_VeskSystemData && p_VeskSystemData->systemData.ShowPageReference;
  if (showReference) {
    DrawReferenceColumn(dc, strip, true, r, br, h);
    DrawReferenceColumn(dc, strip, false, r, br, h);
  }

  // Centre column: centred, word-wrapped texts, each below the one before.
  const double cx = strip.X + r, cw = std::max(0.0, strip.Width - 2 * r);
  ZuviVeduvStringFormatClass& centred = *p_CentredStringFormat;
  centred.setWordWrap(true);
  double y = strip.Y;
  double leftEdge = 0;
  bool haveLeft = false;
  auto drawCentred = [&](const QString& text, ZuviVeduvFontClass& font) {
    ZEZRect box;
    dc.MeasureString(box, text, cx, y, cw, 0, font, &centred);
    dc.DrawString(text, cx, y, cw, 0, font, *p_Brush, &centred);
    if (text.isEmpty()) return;
    leftEdge = haveLeft ? std::min(leftEdge, box.X) : box.X;
    haveLeft = true;
    y = box.Y + box.Height;
  };
  auto setBrush = [&](TColor c) { p_Brush->setColor(c), p_Brush->FixUp(); };

  setBrush(borderData.PrintColor ? kRed : 0);
  p_CompanyNameFont->setSize(TitleBlockCompanyFontSize(company()));
  {
    ZEZRect hBox;
    dc.MeasureString(hBox, QStringLiteral("H"), 0, 0, 0, 0, *p_CompanyNameFont, nullptr);
    y = strip.Y + 0.2 * hBox.Height;
  }
  drawCentred(company(), *p_CompanyNameFont);
  if (HasNonBlank(subHeading())) {
    p_SubheadingFont->setSize(subHeading().size() < 51 ? 10 : 8);
    drawCentred(subHeading(), *p_SubheadingFont);
  }
  setBrush(0);
  p_CompanyDetailsFont->setSize(8);
  if (HasNonBlank(companyNumber())) drawCentred(QStringLiteral("ACN : ") + companyNumber(), *p_CompanyDetailsFont);

  p_CompanyDetailsFont->setSize(7);
  QStringList details;
  QStringList addressParts;
  for (const QString& part : {address(), suburb(), state(), postCode()})
    if (!part.isEmpty()) addressParts << part;
  if (!addressParts.isEmpty()) details << addressParts.join(QStringLiteral(", "));
  const QString telephone = TitleBlockTelephoneLine(phone(), fax(), mobile());
  if (!telephone.isEmpty()) details << telephone;
  if (HasNonBlank(email())) details << QStringLiteral("email: ") + email();
  if (!details.isEmpty()) drawCentred(details.join(QStringLiteral("\r\n")), *p_CompanyDetailsFont);

  if (HasNonBlank(job()) && p_VeskJob) {
    p_JobDetailsFont->setSize(7);
    const QStringList lines = TitleBlockJobLines(
        p_VeskJob->name(), {p_VeskJob->address(), p_VeskJob->address2(), p_VeskJob->suburb(), p_VeskJob->state(),
                            p_VeskJob->postCode()});
    for (const QString& line : lines) drawCentred(line, *p_JobDetailsFont);
  }

  // Logo, in the room left of the centred text and above its bottom.
  if (!logoFileName().isEmpty() && QFileInfo(logoFileName()).isFile()) {
    ZuviVeduvImageClass logo;
    if (logo.LoadFromFile(logoFileName()) && logo.width() > 0 && logo.height() > 0) {
      const double e = borderData.PrintRoundBorder ? (1 - 1 / std::sqrt(2.0)) * borderData.RoundRadius + 2 : 1;
      const double roomW = (haveLeft ? leftEdge : strip.X + strip.Width) - strip.X - e, roomH = y - strip.Y - e;
      // A logo without room is left out.
      if (roomW > 0 && roomH > 0) {
        const double s = std::min(roomW / logo.width(), roomH / logo.height());
        dc.DrawImage(strip.X + e, strip.Y + e, logo.width() * s, logo.height() * s, logo);
        y = std::max(y, strip.Y + e + logo.height() * s);
      }
    }
  }

  // Separator under the title block.
  y = std::max(y, br) + 1;
  dc.DrawLine(strip.X, y, strip.X + strip.Width, y, *p_Pen);

  // The job file name, centred just below the frame.
  ZuviVeduvStringFormatClass oneLine;
  oneLine.setHAlignement(ha_Center);
  oneLine.setWordWrap(false);
  dc.DrawString(jobFileName(), bounds.X, bounds.Y + bounds.Height + 0.5, bounds.Width, 0, *p_FilenameFont, *p_Brush,
                &oneLine);
}

void ZuviVeduvPageBorderClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, borderData);
}

void ZuviVeduvPageBorderClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, borderData, "ZuviVeduvPageBorderClass");
}
