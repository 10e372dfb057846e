#include "VeskDrawText.h"
#include "VeskSymbolFont.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "VeskCADData.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskTextAdvance.h"
#include "VeskTextUtils.h"

VESK_CLASS_IMPL(VeskDrawTextClass, VeskObjectClass)

// ---------------------------------------------------------------------------
// The item

VeskDrawTextClass::VeskDrawTextClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskDrawTextClass::setText(const QString& value) {
  if (value != text()) drawTextData.Text.Assign(value);
}

void VeskDrawTextClass::setPadChr(const QString& value) {
  if (value != padChr()) drawTextData.PadChr.Assign(value);
}

void VeskDrawTextClass::setAlignChr(const QString& value) {
  if (value != alignChr()) drawTextData.AlignChr.Assign(value);
}

void VeskDrawTextClass::setFontName(const QString& value) {
  if (value != fontName()) drawTextData.FontName.Assign(value);
}

void VeskDrawTextClass::SetData(const QString& sText, const QString& sAlignChr, const QString& sFontName) {
  setText(sText);
  setAlignChr(sAlignChr);
  setFontName(sFontName);
}

void VeskDrawTextClass::SetData(const QString& sText, const QString& sAlignChr) {
  setText(sText);
  setAlignChr(sAlignChr);
}

void VeskDrawTextClass::SetData(const QString& sText, TAlignment sTextAlign) {
  setText(sText);
  drawTextData.TextAlign = sTextAlign;
}

void VeskDrawTextClass::Reset() {
  setText(QString());
  setAlignChr(QString());
  setFontName(QString());
  drawTextData.TextAlign = taCenter;
  drawTextData.MaxLength = 0;
  drawTextData.Underline = false;
  drawTextData.Indent = 0;
}

void VeskDrawTextClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, drawTextData);
}

void VeskDrawTextClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, drawTextData, "VeskDrawTextClass");
}

void RegisterDrawTextClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  VeskObjectClass::RegisterClass(VeskDrawTextClass::StaticClassInfo());
}

// ---------------------------------------------------------------------------
// Alignment columns

void TVeskTextColumns::Reset() {
  for (Entry& e : p_Columns) e = Entry{};
  p_Bound = false;
  p_CADData = nullptr;
}

void TVeskTextColumns::Bind(const TVeskCanvas& canvas, const VeskCADDataClass* CADData) {
  const QPaintDevice* device = canvas.device();
  const int dpiX = device ? device->logicalDpiX() : 0;
  const int dpiY = device ? device->logicalDpiY() : 0;
  if (p_Bound && dpiX == p_DpiX && dpiY == p_DpiY && CADData == p_CADData) return;
  Reset();
  p_Bound = true;
  p_DpiX = dpiX;
  p_DpiY = dpiY;
  p_CADData = CADData;
}

TVeskTextColumns::Entry* TVeskTextColumns::Find(QChar c) {
  switch (c.unicode()) {
    case u'=': return &p_Columns[0];
    case u':': return &p_Columns[1];
    case u'.': return &p_Columns[2];
    default: return nullptr;
  }
}

const TVeskTextColumns::Entry* TVeskTextColumns::Find(QChar c) const {
  return const_cast<TVeskTextColumns*>(this)->Find(c);
}

bool TVeskTextColumns::IsSet(QChar c) const {
  const Entry* e = Find(c);
  return e && e->set;
}

std::int32_t TVeskTextColumns::Column(QChar c) const {
  const Entry* e = Find(c);
  return e && e->set ? e->pixels : 0;
}

void TVeskTextColumns::Set(QChar c, std::int32_t pixels) {
  if (Entry* e = Find(c)) *e = Entry{true, pixels};
}

// ---------------------------------------------------------------------------
// Measuring

namespace {

// Nearest integer, halves to even, limited to the 32-bit range; NaN gives 0.
std::int32_t RoundTextInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  return std::int32_t(std::nearbyint(v));
}

std::int32_t Clamp32(long long v) { return std::int32_t(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Character widths of an 8-point font at 300 pixels per inch.
int TableUnits(QChar c) {
  static constexpr int lower[26] = {17, 18, 17, 18, 17, 10, 18, 18, 7,  7,  16, 7,  27,
                                    18, 17, 18, 18, 11, 17, 9,  18, 15, 23, 15, 15, 16};
  static constexpr int upper[26] = {22, 22, 24, 24, 22, 20, 26, 24, 9,  17, 22, 18, 27,
                                    24, 26, 22, 26, 24, 22, 21, 24, 22, 34, 21, 21, 20};
  const char16_t u = c.unicode();
  if (u >= u'a' && u <= u'z') return lower[u - u'a'];
  if (u >= u'A' && u <= u'Z') return upper[u - u'A'];
  return 18;
}

// Font metrics of one canvas's device; the canvas itself is never changed.
struct TextMetrics {
  const QPaintDevice* device;
  int ppi;

  explicit TextMetrics(const TVeskCanvas& canvas)
      : device(canvas.device()), ppi(canvas.pixelsPerInch() > 0 ? canvas.pixelsPerInch() : 96) {}

  double PointSize(const QFont& font) const {
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / ppi : font.pointSizeF();
  }
  std::int32_t Width(const QFont& font, const QString& text) const {
    if (text.isEmpty()) return 0;
    if (DrawnAsOutlineFont(font)) return RoundTextInt(TextAdvance(font, device, text));
    double units = 0;
    for (const QChar c : text) units += TableUnits(c);
    return RoundTextInt(units * std::abs(PointSize(font)) / 8 * ppi / 300);
  }
  std::int32_t Height(const QFont& font) const { return RoundTextInt(QFontMetricsF(font, device).height()); }
  // As font heights are given: negative pixels.
  std::int32_t FontHeight(const QFont& font) const {
    if (font.pixelSize() > 0) return -font.pixelSize();
    return -RoundTextInt(font.pointSizeF() * ppi / 72.0);
  }
  std::int32_t CADTextHeight(const QFont& font) const { return RoundTextInt(0.7 * std::abs(FontHeight(font))); }
};

}  // namespace

std::int32_t GetOutputTextWidth(const TVeskCanvas& canvas, const QString& Text) {
  return TextMetrics(canvas).Width(canvas.font(), Text);
}

std::int32_t GetOutputTextHeight(const TVeskCanvas& canvas, const QString& /*Text*/, const VeskCADDataClass* CADData) {
  const TextMetrics metrics(canvas);
  return CADData ? metrics.CADTextHeight(canvas.font()) : metrics.Height(canvas.font());
}

std::int32_t GetOutputLineHeight(const TVeskCanvas& canvas, const QString& Text, const VeskCADDataClass* CADData,
                                 double factor) {
  if (CADData) return RoundTextInt(factor * 2 * std::abs(TextMetrics(canvas).FontHeight(canvas.font())));
  return RoundTextInt(factor * GetOutputTextHeight(canvas, Text, nullptr));
}

void CopyCanvasSettings(const TVeskCanvas& from, TVeskCanvas& to) {
  to.setBrush(from.brush());
  to.setPen(from.pen());
  to.setPixelsPerInch(from.pixelsPerInch());
  to.setFont(from.font());
  to.setFontColor(from.fontColor());
}

// ---------------------------------------------------------------------------
// Laying out one line

namespace {

enum class LineMode {
  Draw,     // onto the canvas or into CAD output
  Dry,      // the same numbers as Draw, nothing drawn
  Measure,  // the measuring rules of MeasureTextLine
};

struct LineInput {
  QString text;
  QString code;
  QString fontName;
  bool underline = false;
};

LineInput InputOf(const VeskDrawTextClass& item) {
  return LineInput{item.text(), item.alignChr(), item.fontName(), item.underline()};
}

struct LineContext {
  TextMetrics metrics;
  QFont base;
  LineMode mode;
  TVeskCanvas* output = nullptr;    // Draw only
  VeskCADDataClass* cad = nullptr;  // Draw only
};

struct RunsResult {
  std::int32_t advance = 0;
  bool subscript = false;
  bool descender = false;  // of the last subscript piece
};

bool IsAlignmentChar(QChar c) { return c == u'=' || c == u':' || c == u'.'; }

// The character a code aligns on; setting tells whether the code sets its column first.
QChar AlignmentCharOf(const QString& code, bool& setting) {
  setting = false;
  if (code.size() >= 2 && code.at(0) == u'|' && IsAlignmentChar(code.at(1))) {
    setting = true;
    return code.at(1);
  }
  if (code.size() == 1 && IsAlignmentChar(code.at(0))) return code.at(0);
  return QChar();
}

QString WithoutMarks(QString text) {
  text.remove(SuperscriptMark);
  text.remove(SubscriptMark);
  return text;
}

QString WithoutLeadingBlanks(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text.at(i) == u' ') ++i;
  return text.mid(i);
}

QString AlternateFontName(const QString& fontName) { return fontName.isEmpty() ? QStringLiteral("Arial") : fontName; }

// 80% of the font's size: rounded when drawing, cut when measuring.
QFont SmallFont(const QFont& base, bool rounded) {
  QFont f(base);
  if (base.pixelSize() > 0) {
    const double s = 0.8 * base.pixelSize();
    f.setPixelSize(std::max(1, rounded ? RoundTextInt(s) : int(s)));
  } else {
    const double s = 0.8 * base.pointSizeF();
    f.setPointSizeF(std::max(1.0, rounded ? std::nearbyint(s) : std::trunc(s)));
  }
  return f;
}

void Emit(LineContext& ctx, const QFont& font, std::int32_t x, std::int32_t y, const QString& piece) {
  if (ctx.mode != LineMode::Draw || piece.isEmpty()) return;
  ctx.output->setFont(font);
  if (ctx.cad)
    ctx.cad->AddText(*ctx.output, piece, x, y, 0);
  else
    ctx.output->TextOut(x, y, piece);
}

std::int32_t MeasureDrawWidth(const TextMetrics& metrics, const QFont& base, const QString& text,
                              const QString& fontName);

// The text cut at every "^" and "È": a piece between two marks is raised
// when the closing mark is "^" and lowered when it is "È".
RunsResult DrawRuns(LineContext& ctx, std::int32_t x, std::int32_t y, std::int32_t hH, const QString& text) {
  RunsResult r;
  if (!IsNotBlank(text)) return r;
  const bool measuring = ctx.mode == LineMode::Measure;
  const QFont small = SmallFont(ctx.base, !measuring);
  const int gap = measuring ? 0 : 1;
  QString piece;
  bool between = false;
  auto put = [&](QChar closing) {
    if (!between || closing.isNull()) {
      Emit(ctx, ctx.base, x + r.advance, y, piece);
      r.advance += ctx.metrics.Width(ctx.base, piece);
    } else if (closing == SuperscriptMark) {
      r.advance += gap;
      Emit(ctx, small, x + r.advance, y, piece);
      r.advance += ctx.metrics.Width(small, piece) + gap;
    } else {
      r.advance += gap;
      Emit(ctx, small, x + r.advance, y + hH / 2, piece);
      r.advance += ctx.metrics.Width(small, piece) + gap;
      r.subscript = true;
      r.descender = false;
      for (const QChar c : piece)
        if (c == u'g' || c == u'j' || c == u'p' || c == u'q' || c == u'y') r.descender = true;
    }
    piece.clear();
  };
  for (const QChar c : text) {
    if (c == SuperscriptMark || c == SubscriptMark) {
      put(c);
      between = !between;
    } else {
      piece += c;
    }
  }
  put(QChar());  // an unclosed mark leaves the rest normal
  return r;
}

void Merge(RunsResult& into, const RunsResult& r) {
  if (!r.subscript) return;
  into.subscript = true;
  into.descender = r.descender;
}

void LayOutLine(LineContext& ctx, TVeskTextColumns* columns, TVeskRect& rect, const LineInput& in) {
  const QString& text = in.text;
  const QFont& base = ctx.base;
  const bool drawing = ctx.mode == LineMode::Draw;
  const bool toCAD = drawing && ctx.cad;
  const std::int32_t wH = ctx.metrics.Width(base, QStringLiteral("H"));
  const std::int32_t hH = toCAD ? ctx.metrics.CADTextHeight(base) : ctx.metrics.Height(base);
  const bool marked = text.contains(SuperscriptMark) || text.contains(SubscriptMark);
  const std::int32_t tab = rect.p_Tab >= 0 ? rect.p_Tab : Clamp32(-(long long)rect.p_Tab * wH);

  bool setting = false;
  const QChar c = AlignmentCharOf(in.code, setting);
  if (setting && columns) {
    // A text without the character sets the column at the tab alone.
    const qsizetype at = text.indexOf(c);
    const QString prefix = WithoutMarks(at >= 0 ? text.left(at) : QString());
    const std::int32_t w = ctx.mode == LineMode::Measure ? MeasureDrawWidth(ctx.metrics, base, prefix, in.fontName)
                                                         : ctx.metrics.Width(base, prefix);
    columns->Set(c, Clamp32((long long)w + tab));
  }

  std::int32_t drawnWidth = 0;
  std::int32_t lineStart = 0;
  std::int32_t lineEnd = 0;
  RunsResult flags;
  const qsizetype p = c.isNull() ? -1 : text.indexOf(c);
  if (p >= 0 && columns && columns->IsSet(c)) {
    // Aligned: c and the rest start at the column, the part before ends there.
    const std::int32_t col = columns->Column(c);
    const QString right = text.mid(p);
    const QString left = WithoutLeadingBlanks(text.left(p));
    const std::int32_t xr = rect.Left + col;
    std::int32_t rightWidth;
    if (marked) {
      const RunsResult r = DrawRuns(ctx, xr, rect.Top, hH, right);
      rightWidth = r.advance;
      Merge(flags, r);
    } else {
      Emit(ctx, base, xr, rect.Top, right);
      rightWidth = ctx.metrics.Width(base, right);
    }
    drawnWidth = col + rightWidth;
    if (ctx.mode == LineMode::Measure) {
      if (marked) Merge(flags, DrawRuns(ctx, 0, 0, hH, left));
    } else if (marked && IsNotBlank(left)) {
      lineStart = xr - MeasureDrawWidth(ctx.metrics, base, left, in.fontName);
      Merge(flags, DrawRuns(ctx, lineStart, rect.Top, hH, left));
    } else {
      lineStart = xr - ctx.metrics.Width(base, left);
      Emit(ctx, base, lineStart, rect.Top, left);
    }
    lineEnd = xr + rightWidth;
  } else {
    lineStart = rect.Left + tab;
    if (marked) {
      const RunsResult r = DrawRuns(ctx, lineStart, rect.Top, hH, text);
      drawnWidth = r.advance;
      Merge(flags, r);
    } else if (ctx.mode == LineMode::Measure) {
      drawnWidth = MeasureDrawWidth(ctx.metrics, base, text, in.fontName);
    } else {
      Emit(ctx, base, lineStart, rect.Top, text);
      drawnWidth = ctx.metrics.Width(base, text);
    }
    lineEnd = Clamp32((long long)lineStart + drawnWidth);
  }

  // A subscript lowers the next line, more when it reaches below the baseline.
  const std::int32_t allowance = flags.subscript ? ctx.metrics.Height(base) / (flags.descender ? 3 : 5) : 0;
  const std::int32_t lineTop = std::max(rect.Top, rect.Bottom);
  if (drawing && in.underline) {
    // On the canvas only, also for CAD output.
    const std::int32_t y = Clamp32((long long)ctx.metrics.Height(base) + lineTop + allowance);
    ctx.output->setPen(TVeskPen{ctx.output->fontColor(), 1, psSolid, pmCopy});
    ctx.output->MoveTo(lineStart, y);
    ctx.output->LineTo(lineEnd, y);
  }
  // The height of a line does not depend on its characters.
  long long next = (long long)(toCAD ? ctx.metrics.CADTextHeight(base) : ctx.metrics.Height(base)) + lineTop;
  if (toCAD) next += RoundTextInt(0.2 * 2 * std::abs(ctx.metrics.FontHeight(base)));
  next += allowance;
  rect.Top = rect.Bottom = Clamp32(next);
  rect.Right = std::max(rect.Right, Clamp32((long long)rect.Left + drawnWidth + tab));
}

std::int32_t MeasureDrawWidth(const TextMetrics& metrics, const QFont& base, const QString& text,
                              const QString& fontName) {
  const bool symbol = IsSymbolFontName(fontName);
  QFont alternate(base);
  if (!symbol) alternate.setFamily(AlternateFontName(fontName));
  const QStringList parts = text.split(AlternateFontMark);
  long long sum = 0;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i % 2 == 0) {
      // As drawn from a zero cursor without alignment.
      LineContext dry{metrics, base, LineMode::Dry};
      TVeskRect r;
      LayOutLine(dry, nullptr, r, LineInput{parts.at(i), QString(), fontName, false});
      sum += (long long)r.Right - r.Left + 2;
    } else {
      sum += metrics.Width(alternate, symbol ? SymbolFontToUnicode(parts.at(i)) : parts.at(i));
    }
  }
  return Clamp32(sum);
}

// Puts the canvas font, pen and brush back however the line ends.
struct CanvasStateGuard {
  TVeskCanvas& canvas;
  QFont font;
  TVeskPen pen;
  TVeskBrush brush;
  explicit CanvasStateGuard(TVeskCanvas& c) : canvas(c), font(c.font()), pen(c.pen()), brush(c.brush()) {}
  ~CanvasStateGuard() {
    canvas.setFont(font);
    canvas.setPen(pen);
    canvas.setBrush(brush);
  }
  CanvasStateGuard(const CanvasStateGuard&) = delete;
  CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;
};

void DrawLineOn(TVeskCanvas& canvas, TVeskTextColumns* columns, TVeskRect& rect, const LineInput& in,
                VeskCADDataClass* CADData) {
  CanvasStateGuard guard(canvas);
  LineContext ctx{TextMetrics(canvas), canvas.font(), LineMode::Draw, &canvas, CADData};
  LayOutLine(ctx, columns, rect, in);
}

// Splits the item's text into lines at forced breaks and where the estimated
// width reaches maxLength; drawLine gets every line but the last, which is
// returned in lastLine. onWrap is told the count of each wrap before its
// line is drawn. A raised or lowered run cut by a wrap is closed at the end
// of the line and opened again at the start of the next.
int WrapLines(const TextMetrics& metrics, const QFont& font, const VeskDrawTextClass& item,
              const std::function<void(int)>& onWrap, const std::function<void(const QString&)>& drawLine,
              QString& lastLine) {
  QString rest = item.text();
  QString line, inside, outside;
  int wraps = 0;
  auto startLine = [&](const QString& opener) {
    line = opener;
    inside.clear();
    outside.clear();
  };
  qsizetype i = 0;
  while (i < rest.size()) {
    const QChar ch = rest.at(i);
    if (ch == u'\r') {
      drawLine(line);
      qsizetype cut = i + 1;
      if (cut < rest.size() && rest.at(cut) == u'\n') ++cut;
      rest.remove(0, cut);
      i = 0;
      startLine(QString());
      continue;
    }
    line += ch;
    ++i;
    if (ch == SuperscriptMark || ch == SubscriptMark) continue;
    const bool raised = line.count(SuperscriptMark) % 2 != 0 || line.count(SubscriptMark) % 2 != 0;
    (raised ? inside : outside) += ch;
    const std::int32_t limit = item.maxLength();
    if (limit <= 0 || (long long)metrics.Width(font, outside) + metrics.Width(font, inside) < limit) continue;

    ++wraps;
    onWrap(wraps);
    qsizetype keep = line.size();
    if (ch != u' ') {
      const qsizetype blank = line.lastIndexOf(u' ');
      if (blank >= 0) keep = blank + 1;
    }
    const QString drawn = line.left(keep);
    const QString back = line.mid(keep);
    QString opener;
    if (drawn.count(SuperscriptMark) % 2 != 0)
      opener = SuperscriptMark;
    else if (drawn.count(SubscriptMark) % 2 != 0)
      opener = SubscriptMark;
    drawLine(drawn + opener);
    rest = back + rest.mid(i);
    i = 0;
    startLine(opener);
  }
  lastLine = line;
  return wraps;
}

std::int32_t Reduced(std::int32_t value, std::int32_t by) { return Clamp32((long long)value - by); }

void DrawItemAtOrigin(TVeskCanvas& canvas, VeskDrawTextClass& item, const QString& text, VeskCADDataClass* CADData) {
  const TextMetrics metrics(canvas);
  std::int32_t w, h;
  if (CADData) {
    w = metrics.Width(canvas.font(), text);
    h = RoundTextInt(1.05 * metrics.Height(canvas.font()));
  } else {
    w = RoundTextInt(QFontMetricsF(canvas.font(), canvas.device()).horizontalAdvance(text));
    h = metrics.Height(canvas.font());
  }
  const double angle = item.textAngle();
  double along = 0;
  if (item.textAlign() == taRightJustify)
    along = double(item.maxLength()) - w;
  else if (item.textAlign() == taCenter)
    along = double(item.maxLength() / 2) - w / 2;
  const TPoint origin = item.textOrigin();
  // Counter-clockwise on the page, whose y grows downward.
  const std::int32_t x = RoundTextInt(origin.X + along * CosDeg(angle));
  const std::int32_t y = RoundTextInt(origin.Y - along * SinDeg(angle));
  DrawRotatedText(canvas, text, angle, x, y);
  if (CADData) CADData->AddText(canvas, text, x, y, angle);
  item.setTextOrigin(TPoint{RoundTextInt(origin.X + h * SinDeg(angle)), RoundTextInt(origin.Y + h * CosDeg(angle))});
}

}  // namespace

// ---------------------------------------------------------------------------
// Line routines

void DrawTextLine(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& rect, const VeskDrawTextClass& item,
                  VeskCADDataClass* CADData) {
  columns.Bind(canvas, CADData);
  DrawLineOn(canvas, &columns, rect, InputOf(item), CADData);
}

void MeasureTextLine(const TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& rect,
                     const VeskDrawTextClass& item) {
  columns.Bind(canvas, nullptr);
  LineContext ctx{TextMetrics(canvas), canvas.font(), LineMode::Measure};
  LayOutLine(ctx, &columns, rect, InputOf(item));
}

std::int32_t MeasureDrawTextWidth(const TVeskCanvas& canvas, const VeskDrawTextClass& item) {
  return MeasureDrawWidth(TextMetrics(canvas), canvas.font(), item.text(), item.fontName());
}

void DrawTextLineWithFonts(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& rect,
                           const VeskDrawTextClass& item) {
  const QString text = item.text();
  if (!text.contains(AlternateFontMark)) {
    DrawTextLine(canvas, columns, rect, item, nullptr);
    return;
  }
  columns.Bind(canvas, nullptr);
  const TextMetrics metrics(canvas);
  const QFont baseFont = canvas.font();
  const QString baseName = baseFont.family();
  const bool symbol = IsSymbolFontName(item.fontName());
  // Symbol runs are drawn as Unicode in the line's own font.
  const QString alternateName = symbol ? baseName : AlternateFontName(item.fontName());
  const std::int32_t savedRight = rect.Right, savedLeft = rect.Left, savedTab = rect.p_Tab, lineTop = rect.Top;

  bool setting = false;
  const QChar c = AlignmentCharOf(item.alignChr(), setting);
  if (setting) {
    // The column from the line as measured, alternate-font runs included.
    TVeskRect scratch = rect;
    LineContext ctx{metrics, baseFont, LineMode::Measure};
    LayOutLine(ctx, &columns, scratch, InputOf(item));
  }
  rect.Right = 0;
  if (!c.isNull() && columns.IsSet(c)) {
    const qsizetype p = text.indexOf(c);
    if (p >= 0) {
      // The character lands on its column; as in DrawTextLine the line's own
      // tab is part of the column, not added again.
      rect.Left = Clamp32((long long)rect.Left + columns.Column(c) -
                          MeasureDrawWidth(metrics, baseFont, text.left(p), item.fontName()));
      rect.p_Tab = 0;
    }
  }

  CanvasStateGuard guard(canvas);
  const QStringList parts = text.split(AlternateFontMark);
  bool alternate = false;
  bool drew = false;
  std::int32_t lowest = INT_MIN;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      alternate = !alternate;
      QFont f = canvas.font();
      f.setFamily(alternate ? alternateName : baseName);
      canvas.setFont(f);
      if (!alternate) rect.Left += 1;
    }
    if (parts.at(i).isEmpty()) continue;
    const QString piece = alternate && symbol ? SymbolFontToUnicode(parts.at(i)) : parts.at(i);
    DrawLineOn(canvas, nullptr, rect, LineInput{piece, QString(), item.fontName(), item.underline()}, nullptr);
    drew = true;
    rect.p_Tab = 0;
    rect.Left = rect.Right;
    lowest = std::max(lowest, rect.Top);
    rect.Top = lineTop;
    rect.Bottom = 0;
  }
  if (!drew) {
    canvas.setFont(baseFont);
    DrawLineOn(canvas, nullptr, rect, LineInput{}, nullptr);
    lowest = rect.Top;
  }
  rect.Right = std::max(rect.Right, savedRight);
  rect.Left = savedLeft;
  rect.p_Tab = savedTab;
  rect.Top = rect.Bottom = lowest;
}

void DrawWrappedText(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& rect, VeskDrawTextClass& item,
                     VeskCADDataClass* CADData) {
  if (!IsNotBlank(item.text())) return;
  columns.Bind(canvas, CADData);
  QString code = item.alignChr();
  auto drawLine = [&](const QString& line) {
    DrawLineOn(canvas, &columns, rect, LineInput{line, code, item.fontName(), item.underline()}, CADData);
    // The following lines align on the column this one set.
    if (code.startsWith(u'|')) code.remove(0, 1);
  };
  auto onWrap = [&](int n) {
    if (n == 1)
      item.setMaxLength(Reduced(item.maxLength(), item.indent()));
    else if (n == 2)
      rect.Left = Clamp32((long long)rect.Left + item.indent());
  };
  QString last;
  const int wraps = WrapLines(TextMetrics(canvas), canvas.font(), item, onWrap, drawLine, last);
  if (wraps == 1) rect.Left = Clamp32((long long)rect.Left + item.indent());
  drawLine(last);
}

void AdvanceBlankLine(TVeskCanvas& canvas, TVeskRect& rect, std::int32_t size) {
  const QFont saved = canvas.font();
  QFont f(saved);
  if (size > 0) f.setPointSize(size);
  canvas.setFont(f);
  DrawLineOn(canvas, nullptr, rect, LineInput{}, nullptr);
  canvas.setFont(saved);
}

QString PadTextToFieldWidth(const TVeskCanvas& canvas, VeskDrawTextClass& item) {
  const TextMetrics metrics(canvas);
  const QFont base = canvas.font();
  const QString fontName = item.fontName();
  auto width = [&](const QString& t) { return MeasureDrawWidth(metrics, base, t, fontName); };

  QString text = item.text();
  const std::int32_t a = width(text);
  const QString pad = item.padChr();
  // The field as the item's text would hold it.
  const int count = std::clamp<std::int32_t>(item.maxLength(), 0, int(Str1000::MaxLength));
  const QString field = pad.repeated(count).left(qsizetype(Str1000::MaxLength));
  const std::int32_t b = width(field);
  if (pad.isEmpty() || (long long)b - a <= 0) {
    item.setText(text);
    return text;
  }

  auto add = [&](qsizetype position) {
    switch (item.textAlign()) {
      case taLeftJustify: text.append(pad); break;
      case taRightJustify: text.prepend(pad); break;
      case taCenter:
        if (position % 2 != 0)
          text.prepend(pad);
        else
          text.append(pad);
        break;
    }
  };
  const std::int32_t n = RoundTextInt(double((long long)b - a) * count / b);
  for (std::int32_t k = 1; k <= n; ++k) add(k);
  for (std::int32_t w = width(text); w < b;) {
    add(text.size());
    const std::int32_t grown = width(text);
    if (grown <= w) break;  // a pad that draws nothing cannot fill the field
    w = grown;
  }
  item.setText(text);
  return item.text();
}

void DrawTextInCell(TVeskCanvas& canvas, TVeskTextColumns& columns, TVeskRect& rect, const VeskDrawTextClass& item,
                    VeskCADDataClass* CADData) {
  const std::int32_t w = GetOutputTextWidth(canvas, item.text());
  TVeskRect cell = rect;
  if (item.textAlign() == taRightJustify)
    cell.Left = Clamp32((long long)rect.Right - w);
  else if (item.textAlign() == taCenter)
    cell.Left = Clamp32((long long)rect.Left + ((long long)rect.Right - rect.Left) / 2 - w / 2);
  DrawTextLine(canvas, columns, cell, item, CADData);
  rect.Top = cell.Top;
  rect.Bottom = cell.Bottom;
}

// ---------------------------------------------------------------------------
// Rotated note text

void DrawNoteText(TVeskCanvas& canvas, VeskDrawTextClass& item, VeskCADDataClass* CADData) {
  if (!IsNotBlank(item.text())) return;
  auto drawLine = [&](const QString& line) { DrawItemAtOrigin(canvas, item, line, CADData); };
  auto onWrap = [&](int n) {
    if (n == 1) item.setMaxLength(Reduced(item.maxLength(), item.indent()));
  };
  QString last;
  WrapLines(TextMetrics(canvas), canvas.font(), item, onWrap, drawLine, last);
  drawLine(last);
}

void DrawTextItemAtOrigin(TVeskCanvas& canvas, VeskDrawTextClass& item, VeskCADDataClass* CADData) {
  DrawItemAtOrigin(canvas, item, item.text(), CADData);
}

void DrawRotatedText(TVeskCanvas& canvas, const QString& text, double angle, std::int32_t x, std::int32_t y) {
  QPainter* painter = canvas.painter();
  if (!painter) return;
  const TVeskBrush brush = canvas.brush();
  const QTransform transform = painter->worldTransform();
  canvas.setBrush(TVeskBrush{brush.Color, bsClear});
  painter->translate(x, y);
  painter->rotate(-angle);  // Qt turns clockwise on a page whose y grows downward
  painter->translate(-x, -y);
  canvas.TextOut(x, y, text);
  painter->setWorldTransform(transform);
  canvas.setBrush(brush);
}
