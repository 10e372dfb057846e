/*
 * Draws the program's own page frame, finds the printable part of a page in millimetres and sets
 * up the printer for a run. The frame rectangle comes from margins, paper size and printer
 * offsets; the title block is written into its top and hands back its bottom, from which the
 * separator line and the drawing area follow. The title block measures with the canvas's current
 * font, so a font must be set before a width or height is asked for. The paper size stored by a
 * successful printer selection is what the border form lookup reads.
 */
#include "VeskPageFrame.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "VeskProgramVersion.h"
#include "VeskClientData.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawText.h"
#include "ZuviVeduvPageBorder.h"
#include "VeskJob.h"
#include "VeskMessageDialogs.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {

constexpr int kFrameLineLength = 60;  // characters of a centred job line

// One text cursor and its columns through the title block.
struct TitleBlockWriter {
  TVeskCanvas& canvas;
  TVeskTextColumns columns;
  VeskDrawTextClass item{nullptr};

  explicit TitleBlockWriter(TVeskCanvas& c) : canvas(c) { columns.Reset(); }

  // rect is a running cursor: the title block reads its Bottom and Right after drawing, so the
  // lines of a column must go through the same rectangle from top to bottom.
  void Draw(TVeskRect& rect, const QString& text, const QString& align = QString()) {
    item.Reset();
    item.SetData(text, align);
    item.setTextAlign(taLeftJustify);
    DrawTextLine(canvas, columns, rect, item, nullptr);
  }
  void SetFont(int size, bool bold) {
    QFont f = canvas.font();
    f.setPointSize(size);
    f.setBold(bold);
    canvas.setFont(f);
  }
  int WidthOf(const QString& text) const { return GetOutputTextWidth(canvas, text); }
  int HeightOfH() const { return canvas.TextHeight(QStringLiteral("H")); }
  int WidthOfW() const { return canvas.TextWidth(QStringLiteral("W")); }
};

// The centre column: every line centred on one x, the left limit kept.
struct CentreColumn {
  TitleBlockWriter& w;
  TVeskRect rect;
  int centre = 0;
  // Smallest left edge so far, later the limit of the logo. It must be set before the first Line,
  // as the initial 0 would win against any positive edge.
  int leftLimit = 0;

  void Line(const QString& text) {
    rect.Left = centre - w.WidthOf(text) / 2;
    leftLimit = std::min(leftLimit, rect.Left);
    rect.p_Tab = 0;
    w.Draw(rect, text);
  }
};

// Empty parts are dropped, so no comma is doubled: "1 High St", "" and "NSW" give "1 High St,
// NSW".
QString JoinedAddress(const QStringList& parts) {
  QString line;
  for (const QString& part : parts) {
    if (part.isEmpty()) continue;
    line += line.isEmpty() ? part : QStringLiteral(", ") + part;
  }
  return line;
}

// The job's address parts after the job text: " at " before the first part
// present, ", " before later ones; a line that would pass the limit is drawn
// and the part starts the next one.
void DrawJobAddressLines(CentreColumn& column, const VeskJobClass& job, const QString& text) {
  QString line = text;
  bool first = true;
  for (const QString& part : {job.address(), job.address2(), job.suburb(), job.state(), job.postCode()}) {
    if (part.trimmed().isEmpty()) continue;
    const QString separator = first ? QStringLiteral(" at ") : QStringLiteral(", ");
    first = false;
    // The separator counts too: 50 characters, " at " and a part of 6 make 60 and stay together; a
    // part of 12 makes 66, so the line is drawn with its separator and the part opens the next.
    if ((line + separator + part).size() <= kFrameLineLength) {
      line += separator + part;
    } else {
      column.Line(line + separator);
      line = part;
    }
  }
  if (!line.trimmed().isEmpty()) column.Line(line);
}

// Twelve-hour clock with hour 0 shown as 12: 0:05 gives "12:05 am", 12:30 gives "12:30 pm" and
// 13:07 gives "1:07 pm".
QString TimeText(const QTime& time) {
  const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  return QStringLiteral("%1:%2 %3")
      .arg(hour)
      .arg(time.minute(), 2, 10, QLatin1Char('0'))
      .arg(time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

// Draws the title block into r; r's bottom becomes the last line drawn.
void DrawPageTitleBlock(TVeskCanvas& canvas, TVeskRect& r, VeskSystemDataClass& settings,
                        const VeskJobClass* job, int resolution, int pageHeight) {
  // The order matters: the reference and centre columns come before the logo, because their
  // bottoms set the height of its box and the centre column's left limit sets its width.
  TitleBlockWriter w(canvas);
  w.SetFont(8, false);
  canvas.setFontColor(clBlack);
  const VeskClientDataClass* company = settings.companyData();
  const auto& sd = settings.systemData;

  int referenceBottom = 0;
  if (sd.ShowPageReference) {
    struct Line {
      QString text;
      QString align;
    };
    // Lines are gathered before any is drawn, as the column's left edge depends on the widest of
    // them.
    QList<Line> lines;
    auto add = [&lines](const QString& text, const QString& align) { lines.append({text, align}); };
    if (sd.PrintPageNumbers && sd.PrintToPrinter)
      add(QStringLiteral("Page : ") + settings.pageString(), QStringLiteral("|:"));
    if (sd.PrintDate) add(QStringLiteral("Date : ") + DateToText(sd.PrintDateTime.get()), QStringLiteral(":"));
    if (sd.PrintTime) add(QStringLiteral("Time : ") + TimeText(QTime::currentTime()), QStringLiteral(":"));
    if (sd.PrintUserName && company) add(QStringLiteral("Engineer : ") + company->name(), QStringLiteral(":"));
    if (sd.PrintRegistrationNumber && !settings.practNumber().trimmed().isEmpty())
      add(QStringLiteral("Reg. No. : ") + settings.practNumber(), QStringLiteral(":"));
    const bool reference = job && !job->refNo().trimmed().isEmpty();
    int widest = 0;
    for (const Line& l : lines) widest = std::max(widest, w.WidthOf(l.text));
    if (reference) {
      w.SetFont(8, true);
      widest = std::max(widest, w.WidthOf(QStringLiteral("Reference : ") + job->refNo()));
      w.SetFont(8, false);
    }
    // A rounded frame's corner arc takes the corner's radius off the column.
    const int cornerRadius = sd.PrintRoundBorders ? RoundBorderCorner(pageHeight) / 2 : 0;
    TVeskRect text;
    // With a right edge of 2400, a widest line of 400 and a W of 30 the column starts at 1985;
    // round corners on a page 3508 high take off 87 more, giving 1898.
    text.Left = r.Right - widest - w.WidthOfW() / 2 - cornerRadius;
    text.Top = w.HeightOfH() / 2 + r.Top;
    text.Right = 0;
    text.Bottom = 0;
    for (const Line& l : lines) {
      if (l.text.trimmed().isEmpty()) continue;
      w.Draw(text, l.text, l.align);
    }
    if (reference) {
      w.SetFont(8, true);
      w.Draw(text, QStringLiteral("Reference : ") + job->refNo(), QStringLiteral(":"));
    }
    // Small, but never below the settings' smallest font.
    w.SetFont(std::max({1, 8 - 4, int(sd.MinimumFontSize)}), true);
    // Kept inside the title block when it is wider than the column.
    text.Left = std::min(text.Right - widest,
                         r.Right - w.WidthOf(VeskPageVersionLine()) - w.WidthOfW() / 2 - cornerRadius);
    w.Draw(text, VeskPageVersionLine());
    w.SetFont(8, false);
    referenceBottom = text.Bottom;
  }

  // Centre column.
  CentreColumn column{w, r};
  column.centre = (r.Right - r.Left) / 2 + r.Left;
  const QString companyName = company ? company->companyName() : QString();
  w.SetFont(TitleBlockCompanyFontSize(companyName), true);
  column.rect.Top = int(w.HeightOfH() * 0.2) + r.Top;
  column.rect.Bottom = column.rect.Top;
  column.leftLimit = column.centre - w.WidthOf(companyName) / 2;
  column.Line(companyName);
  const QString sub = settings.subHeading();
  if (!sub.trimmed().isEmpty()) {
    w.SetFont(sub.size() <= 50 ? 10 : 8, false);
    column.Line(sub);
    const int step = std::abs(canvas.fontHeight()) / 4;
    column.rect.Top += step;
    column.rect.Bottom += step;
  }
  w.SetFont(8, false);
  if (company) {
    if (!company->companyNumber().trimmed().isEmpty())
      column.Line(QStringLiteral("ACN : ") + company->companyNumber());
    QString address = company->address();
    if (!company->address2().trimmed().isEmpty()) address = JoinedAddress({address, company->address2()});
    address = JoinedAddress({address, company->suburb(), company->state(), company->postCode()});
    column.Line(address);
    w.SetFont(7, false);
    QString contact;
    if (!company->phone().isEmpty()) contact += QStringLiteral("Phone: ") + company->phone();
    if (!company->fax().isEmpty()) contact += QStringLiteral("  Fax: ") + company->fax();
    if (!company->mobile().isEmpty()) contact += QStringLiteral("  Mobile: ") + company->mobile();
    if (!contact.isEmpty()) column.Line(contact);
    if (!company->emailAddress().trimmed().isEmpty())
      column.Line(QStringLiteral("email: ") + company->emailAddress());
  }
  if (job && !job->jobStr().trimmed().isEmpty()) {
    w.SetFont(7, true);
    QString text = QStringLiteral("Job : ") + job->name();
    // Only one line is split off, between words and within the limit; the rest of the text becomes
    // the start of the address lines.
    if (text.size() > kFrameLineLength) {
      QString gathered;
      const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      for (const QString& word : words) {
        if ((gathered + word).size() > kFrameLineLength) break;
        gathered += word + QLatin1Char(' ');
      }
      if (!gathered.isEmpty()) {
        column.Line(gathered);
        text = text.mid(gathered.size()).trimmed();
      }
    }
    DrawJobAddressLines(column, *job, text);
    w.SetFont(7, false);
  }
  column.leftLimit -= 2 * w.WidthOfW();
  // Set before the logo, whose box ends at this bottom; the caller places the separator line by
  // it.
  r.Bottom = std::max(referenceBottom, column.rect.Bottom);

  // Logo: kept to its aspect, anchored at the box's top-left corner.
  const QString logo = settings.companyBMP();
  // A missing or unreadable picture leaves the block without a logo and gives no message.
  if (!logo.trimmed().isEmpty() && QFileInfo::exists(logo)) {
    const QImage picture(logo);
    if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
      // Round corners push the logo further in: for a page 3508 high, 3508 / 60 is 58, times 0.293
      // is cut to 16, and doubled this makes 32 pixels.
      const int inset = sd.PrintRoundBorders
                            ? 2 * int((1.0 - 1.0 / std::sqrt(2.0)) * (pageHeight / 60))
                            : ScaleByResolution(5, resolution);
      int left = r.Left + inset, top = r.Top + inset, right = column.leftLimit, bottom = r.Bottom;
      const int boxW = right - left, boxH = bottom - top;
      // Long title lines can leave no width; the logo is then left out, which also keeps the
      // ratios below from dividing by zero.
      if (boxW > 0 && boxH > 0) {
        // The tighter side rules: a 400 x 100 picture in a 200 x 100 box has ratios 2 and 1, so
        // the width is filled and the height becomes 50.
        if (double(picture.width()) / boxW > double(picture.height()) / boxH)
          bottom = top + int(std::lround(double(picture.height()) * boxW / picture.width()));
        else
          right = left + int(std::lround(double(picture.width()) * boxH / picture.height()));
        if (QPainter* p = canvas.painter()) p->drawImage(QRect(QPoint(left, top), QPoint(right, bottom)), picture);
      }
    }
  }
}

}  // namespace

// Fixed at 300 dots per inch whatever the device, so a result still has to be scaled to the
// canvas: 10 mm gives 118.
std::int32_t MillimetresToDots(double mm) { return std::int32_t(std::lround(mm / 25.4 * 300.0)); }

// Uses the device's own resolution, so no scaling follows: 10 mm gives 236 at 600 pixels per inch
// and 38 at 96.
std::int32_t MillimetresToPixels(double mm, int pixelsPerInch) {
  return std::int32_t(std::lround(pixelsPerInch * mm / 25.4));
}

// Shared by the frame and the title block, so the text moves aside for the same arc that is drawn:
// 175 for a height of 3508.
int RoundBorderCorner(int pageHeight) { return pageHeight / 20; }


// Leaves the canvas's pen and brush changed and puts back only the font, so a caller that needs
// the others must keep them, as DrawPageBorder does.
void DrawOwnPageBorder(TPrinter* printer, TVeskCanvas& canvas, const TVeskRect& pageRect, TVeskRect& drawingArea,
                       VeskSystemDataClass& settings, const VeskJobClass* job) {
  const auto& sd = settings.systemData;
  const int resolution = canvas.pixelsPerInch();
  auto S = [resolution](double dots) { return ScaleByResolution(dots, resolution); };
  // Right and Bottom serve as width and height, so the page rectangle is taken to start at 0, 0.
  const int W = pageRect.Right, H = pageRect.Bottom;
  const bool printing = sd.PrintToPrinter;
  const int L = printing ? MillimetresToDots(sd.LeftMargin) : 0;
  const int R = printing ? MillimetresToDots(sd.RightMargin) : 0;
  const int T = printing ? MillimetresToDots(sd.TopMargin) : 0;
  const int B = printing ? MillimetresToDots(sd.BottomMargin) : 0;
  int offX = 0, offY = 0, physW = W, physH = H;
  // Only a run to real paper asks the printer; for a preview or dummy canvas the offset is 0 and
  // the page rectangle is the paper.
  if (printer && printing && !sd.PrintingPreview && !sd.PrintToDummyCanvas) {
    const QPoint offset = printer->PrintingOffset();
    const QSize physical = printer->PhysicalPageSize();
    offX = offset.x();
    offY = offset.y();
    physW = physical.width();
    physH = physical.height();
  }
  // Even pages swap the left and right margins when both sides are printed: with 20 mm left and 10
  // mm right, an upright page 2 takes 10 mm at its left.
  const bool mirror = !sd.PrintNewPage && settings.printBothSideOfPage() && sd.CurrentPageNumber % 2 == 0;

  TVeskPen pen;
  pen.Color = clBlack;
  pen.Width = S(5);
  canvas.setPen(pen);
  canvas.setBrush(TVeskBrush{clWhite, bsClear});

  TVeskRect frame;
  if (printing && sd.PrintPortrait) {
    // The offset comes off the margin, but the edge never falls below the offset: margin 118 and
    // offset 50 give 68, while offset 70 would leave 48 and so gives 70.
    frame.Left = std::max(offX, S(mirror ? R : L) - offX);
    frame.Right = std::min(W, physW - offX - S(mirror ? L : R));
    frame.Top = std::max(offY, S(T) - offY);
    frame.Bottom = std::min(H, physH - offY - S(B));
  } else if (printing) {
    // The sheet lies turned, so the bottom margin is at the left and the top margin at the right;
    // the swap on even pages therefore acts on the frame's top and bottom.
    frame.Left = std::max(offX, S(B) - offX);
    frame.Right = std::min(W, physW - offX - S(T));
    frame.Top = std::max(offY, S(mirror ? R : L) - offY);
    frame.Bottom = std::min(H, physH - offY - S(mirror ? L : R));
  } else {
    frame.Create(S(5), S(5), W, H);
  }

  if (!sd.ShowBorder) {
    // Without a border there is no title block either, and the whole frame is free for drawing;
    // the file name below is still printed.
    drawingArea = frame;
  } else {
    const QFont callerFont = canvas.font();
    if (sd.PrintRoundBorders) {
      if (QPainter* p = canvas.painter()) {
        // The corner ellipse is H div 20 wide and high.
        const int corner = RoundBorderCorner(H);
        // Pen and brush are set on the painter itself here, past the canvas, so its state is saved
        // and put back.
        p->save();
        p->setBrush(Qt::NoBrush);
        QPen qpen(Qt::black);
        qpen.setWidth(pen.Width);
        p->setPen(qpen);
        p->drawRoundedRect(QRect(QPoint(frame.Left, frame.Top), QPoint(frame.Right, frame.Bottom)), corner / 2.0,
                           corner / 2.0);
        p->restore();
      }
    } else {
      canvas.Rectangle(frame.Left, frame.Top, frame.Right, frame.Bottom);
    }
    canvas.setFont(callerFont);
    pen.Width = S(2);
    canvas.setPen(pen);
    TVeskRect title;
    title.Create(frame.Left, frame.Top, frame.Right, frame.Top + S(290));
    DrawPageTitleBlock(canvas, title, settings, job, resolution, H);
    // The title block leaves its own font set; the heights below must be measured in the caller's.
    canvas.setFont(callerFont);
    // The title keeps at least S(290) of height. Where that is 290, a frame top of 100, a title
    // ending at 350 and an H of 50 put the line at 390 + 10 = 400 and the drawing area's top at
    // 425.
    int titleBottom =
        std::max(title.Bottom, frame.Top + S(290)) + canvas.TextHeight(QStringLiteral("H")) / 5;
    pen.Width = S(5);
    canvas.setPen(pen);
    canvas.MoveTo(frame.Left, titleBottom);
    canvas.LineTo(frame.Right, titleBottom);
    pen.Width = S(2);
    canvas.setPen(pen);
    titleBottom += canvas.TextHeight(QStringLiteral("H")) / 2;
    drawingArea.Create(frame.Left, titleBottom, frame.Right, frame.Bottom);
  }

  // The job file's name under the frame.
  const QString folder = settings.lastDataPath();
  const QString file = settings.lastFileName();
  if (!(folder + file).trimmed().isEmpty()) {
    const QFont kept = canvas.font();
    QFont small = kept;
    small.setPointSize(6);
    canvas.setFont(small);
    const QString text = folder + file + VeskJobClass::Extension();
    const int left = (frame.Right - frame.Left) / 2 + frame.Left - GetOutputTextWidth(canvas, text) / 2;
    canvas.setBrush(TVeskBrush{clWhite, bsClear});
    // The pen's width is added so that the text starts below the frame line, not on it.
    canvas.TextOut(left, frame.Bottom + canvas.pen().Width, text);
    canvas.setFont(kept);
  }
}

TVeskRect GetPrintablePageRect(TPrinter* printer, const TVeskRect& pageRect, const VeskSystemDataClass& settings,
                               int pixelsPerInch) {
  const auto& sd = settings.systemData;
  const bool printing = sd.PrintToPrinter;
  auto mm = [pixelsPerInch](int pixels) { return PixelsToMillimetres(pixels, pixelsPerInch); };
  const int L = printing ? sd.LeftMargin : 0, R = printing ? sd.RightMargin : 0;
  const int T = printing ? sd.TopMargin : 0, B = printing ? sd.BottomMargin : 0;
  const int Wmm = mm(pageRect.Right - pageRect.Left), Hmm = mm(pageRect.Bottom - pageRect.Top);
  int offX = 0, offY = 0, physW = Wmm, physH = Hmm;
  if (printer && printing && !sd.PrintToDummyCanvas) {
    // Before a job each answer is a query of the printer: once each.
    const QPoint offset = printer->PrintingOffset();
    const QSize physical = printer->PhysicalPageSize();
    offX = mm(offset.x());
    offY = mm(offset.y());
    physW = mm(physical.width());
    physH = mm(physical.height());
  }
  const bool mirror = settings.printBothSideOfPage() && sd.CurrentPageNumber % 2 == 0;
  TVeskRect r;
  // On screen neither margins nor offsets count, and the whole page is given.
  if (!printing) {
    r.Create(0, 0, Wmm, Hmm);
  } else if (sd.PrintPortrait) {
    // On paper 210 mm wide with a printable width of 202, an offset of 4 and side margins of 10,
    // left is 10 - 4 = 6 and right is 210 - 4 - 10 = 196.
    r.Create(std::max(offX, (mirror ? R : L) - offX), std::max(offY, T - offY),
             std::min(Wmm, physW - offX - (mirror ? L : R)), std::min(Hmm, physH - offY - B));
  } else {
    r.Create(std::max(offX, B - offX), std::max(offY, (mirror ? R : L) - offY), std::min(Wmm, physW - offX - T),
             std::min(Hmm, physH - offY - (mirror ? L : R)));
  }
  return r;
}

bool SelectReportPrinter(QObject* owner, bool hardCopy, VeskSystemDataClass& settings) {
  return SelectReportPrinter(owner, hardCopy, settings, Printer());
}

// Returns true only when a usable target is chosen and no job is running. Each refusal shows one
// message, and a printer index already set is not put back.
bool SelectReportPrinter(QObject* owner, bool hardCopy, VeskSystemDataClass& settings, TPrinter& printer) {
  auto& sd = settings.systemData;
  VeskDimmerSettings dimmer{sd.ShowDimmerForm, sd.DimmerFormColor, sd.DimmerAlphaBlendValue};
  bool result = false;
  if (hardCopy) {
    const QString name = sd.SelectedPrinterName.ToString();
    // Drops a PDF file name set earlier, so that it does not carry over to a hard copy.
    printer.SetPDFFileName(QString());
    if (!name.trimmed().isEmpty()) {
      printer.SetPrinterIndex(printer.IndexOfPrinter(name));
      // The flag in the settings decides, not the index found.
      result = sd.SelectedPrinterValid;
      if (!result)
        ShowMessageDialog(owner, &dimmer,
                          QStringLiteral("Selected hard copy printer is not found or does not support A4 paper size "
                                         "as required by ZURIruvoz.\r\nPlease select another hard copy printer."));
    } else {
      printer.SetPrinterIndex(-1);
      result = sd.DefaultPrinterValid;
      if (!result)
        ShowMessageDialog(owner, &dimmer,
                          QStringLiteral("Selected default printer is not found or does not support A4 paper size "
                                         "as required by ZURIruvoz.\r\nPlease select another default printer."));
    }
  } else {
    const QString name = settings.selectedPDFPrinterName();
    // The suite's own PDF file needs no queue.
    const bool ownFile = VeskSameText(name, QString::fromLatin1(PDFFileDeviceName));
    // The own file also gets -1, so the next test asks ownFile first; that path leaves the
    // printer's file name and index untouched.
    const int index = ownFile ? -1 : printer.IndexOfPrinter(name);
    if (ownFile || index >= 0) {
      if (!ownFile) {
        printer.SetPDFFileName(QString());
        printer.SetPrinterIndex(index);
      }
      // A PDF printer found by name must also be marked valid in the settings; the own file needs
      // no such mark.
      result = ownFile || sd.SelectedPDFPrinterValid;
    }
    if (!result)
      ShowMessageDialog(owner, &dimmer,
                        QStringLiteral("Selected PDF printer is not found.\r\nPlease select PDF printer from Print "
                                       "options page."));
  }
  if (result && printer.Printing()) {
    ShowMessageDialog(owner, &dimmer, QStringLiteral("Printing already in progress"));
    return false;
  }
  if (result) {
    // A4 height and width, upright whatever the orientation. A failed selection leaves the size
    // stored before in place.
    sd.PrinterPageHeight = 297;
    sd.PrinterPageWidth = 210;
  }
  return result;
}
