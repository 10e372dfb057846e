#include "VeskLabel.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// The Symbol face places Greek letters and mathematical signs on Latin code
// points; fonts here are Unicode, so those code points are translated.
QChar SymbolFaceChar(QChar c) {
  static const char16_t upper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
                                     u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
  static const char16_t lower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
                                     u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
  const char16_t u = c.unicode();
  if (u >= u'A' && u <= u'Z') return QChar(upper[u - u'A']);
  if (u >= u'a' && u <= u'z') return QChar(lower[u - u'a']);
  switch (u) {
    case 0xA3: return QChar(u'≤');
    case 0xB3: return QChar(u'≥');
    case 0xB4: return QChar(u'×');
    case 0xB8: return QChar(u'÷');
    case 0xA5: return QChar(u'∞');
    case 0xB9: return QChar(u'≠');
    case 0xBB: return QChar(u'≈');
    case 0xB6: return QChar(u'∂');
    case 0xD6: return QChar(u'√');
    case 0xE5: return QChar(u'∑');
    case 0xD0: return QChar(u'∠');
    default: return c;
  }
}

QString InFace(bool symbols, const QString& text) {
  if (!symbols) return text;
  QString out = text;
  for (QChar& c : out) c = SymbolFaceChar(c);
  return out;
}

void SetSize(QFont& font, int pixels) { font.setPixelSize(std::max(1, pixels)); }

}  // namespace

bool NextSymbolToken(const QString& text, bool wordWrap, int& position, QString& token, bool& isCommand) {
  token.clear();
  isCommand = false;
  const int n = static_cast<int>(text.size());
  if (position < 1 || position > n) return false;
  int i = position - 1;
  bool blankSeen = false;
  while (i < n) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('/') || c == QLatin1Char('\r')) break;
    if (wordWrap) {
      if (c == QLatin1Char(' '))
        blankSeen = true;
      else if (blankSeen)
        break;
    }
    token += c;
    ++i;
  }
  if (!token.isEmpty()) {
    position = i + 1;
    return true;
  }
  isCommand = true;
  if (i + 1 < n) {
    token = text.at(i) == QLatin1Char('\r') && text.at(i + 1) == QLatin1Char('\n') ? QStringLiteral("\r\n")
                                                                                   : QString(text.at(i + 1));
  }
  position = i + 3;
  return true;
}

VeskSymbolLayout LayoutSymbolText(const QFont& font, QPaintDevice* device, const QString& text, const QRect& rect,
                                  int flags) {
  auto metrics = [device](const QFont& f) { return device ? QFontMetrics(f, device) : QFontMetrics(f); };
  const bool wordWrap = flags & dt_WordBreak;
  const int startHeight = QFontInfo(device ? QFont(font, device) : font).pixelSize();
  QFont start = font;
  SetSize(start, startHeight);
  QFont current = start;
  int shift = 0;  // baseline shift, positive downwards
  // "/g": the letters become Greek and signs in the label's own face; a
  // face of the Symbol encoding is missing from a fresh system, whose
  // stand-in drew them blank.
  bool symbols = false;

  struct Placed {
    VeskSymbolRun run;
    int shift;
  };
  VeskSymbolLayout layout;
  QList<QList<Placed>> lineRuns;
  QList<Placed> pending;
  int x = 0, top = 0, bottom = 0;
  bool anyToken = false;

  auto closeLine = [&] {
    if (!anyToken) {
      const QFontMetrics fm = metrics(current);
      top = -fm.ascent();
      bottom = fm.descent();
    }
    layout.lines.append(LineDetailsType{x, bottom - top, -top});
    lineRuns.append(pending);
    pending.clear();
    x = 0;
    anyToken = false;
  };
  auto addText = [&](const QString& token) {
    const QString shown = InFace(symbols, token);
    const QFontMetrics fm = metrics(current);
    const int width = fm.horizontalAdvance(shown);
    if (wordWrap && x > 0 && x + width > rect.width()) closeLine();
    const int tokenTop = shift - fm.ascent(), tokenBottom = shift + fm.descent();
    top = anyToken ? std::min(top, tokenTop) : tokenTop;
    bottom = anyToken ? std::max(bottom, tokenBottom) : tokenBottom;
    anyToken = true;
    VeskSymbolRun run;
    run.text = shown;
    run.font = current;
    run.baseline = QPoint(x, 0);
    run.width = width;
    pending.append(Placed{run, shift});
    x += width;
  };

  int position = 1;
  QString token;
  bool isCommand = false;
  while (NextSymbolToken(text, wordWrap, position, token, isCommand)) {
    if (!isCommand) {
      addText(token);
      continue;
    }
    if (token == QStringLiteral("\r\n")) {
      closeLine();
      continue;
    }
    if (token.isEmpty()) continue;
    switch (token.at(0).unicode()) {
      case u'b':
        shift += startHeight / 5;
        SetSize(current, startHeight * 9 / 10);
        break;
      case u'p':
        shift -= startHeight / 5;
        SetSize(current, startHeight * 9 / 10);
        break;
      case u'n':
        shift = 0;
        SetSize(current, startHeight);
        break;
      case u't':
        current = start;
        symbols = false;
        break;
      case u's':
        SetSize(current, startHeight * 4 / 5);
        break;
      case u'g':
        symbols = true;
        SetSize(current, startHeight * 11 / 10);
        break;
      case u'c':
        current.setFamily(QStringLiteral("Trebuchet MS"));
        symbols = false;
        break;
      case u'd':
        current.setBold(true);
        break;
      case u'i':
        current.setItalic(true);
        break;
      case u'/':
        addText(QStringLiteral("/"));
        break;
      default:
        break;
    }
  }
  closeLine();

  int total = 0, widest = 0;
  for (const LineDetailsType& line : layout.lines) {
    total += line.height;
    widest = std::max(widest, line.width);
  }
  layout.size = QSize(widest, total);
  int extra = 0;
  if (total < rect.height()) {
    if (flags & dt_VCenter)
      extra = (rect.height() - total) / 2;
    else if (flags & dt_Bottom)
      extra = rect.height() - total;
  }
  int lineTop = 0;
  for (qsizetype i = 0; i < layout.lines.size(); ++i) {
    LineDetailsType& line = layout.lines[i];
    line.baseOffset += extra;
    int x0 = 0;
    if (flags & dt_Center)
      x0 = (rect.width() - line.width) / 2;
    else if (flags & dt_Right)
      x0 = rect.width() - line.width - 1;
    for (const Placed& p : lineRuns.at(i)) {
      VeskSymbolRun run = p.run;
      run.line = static_cast<int>(i);
      run.baseline = QPoint(x0 + run.baseline.x(), lineTop + line.baseOffset + p.shift);
      layout.runs.append(run);
    }
    lineTop += line.height;
  }
  return layout;
}

void DrawSymbolText(QPainter& canvas, const QString& text, QRect& rect, const QStyleOption* themeDetails, int flags) {
  const VeskSymbolLayout layout = LayoutSymbolText(canvas.font(), canvas.device(), text, rect, flags);
  if (flags & dt_CalcRect) {
    rect.setWidth(layout.size.width() + 1);
    rect.setHeight(layout.size.height() + 1);
    return;
  }
  const QFont startFont = canvas.font();
  for (const VeskSymbolRun& run : layout.runs) {
    canvas.setFont(run.font);
    const QPoint at = rect.topLeft() + run.baseline;
    if (themeDetails) {
      const QFontMetrics fm(run.font, canvas.device());
      const QStyle* style = themeDetails->styleObject && themeDetails->styleObject->isWidgetType()
                                ? static_cast<QWidget*>(themeDetails->styleObject)->style()
                                : QApplication::style();
      style->drawItemText(&canvas, QRect(at.x(), at.y() - fm.ascent(), run.width, fm.height()),
                          Qt::AlignLeft | Qt::AlignTop, themeDetails->palette,
                          themeDetails->state.testFlag(QStyle::State_Enabled), run.text);
    } else {
      canvas.drawText(at, run.text);
    }
  }
  canvas.setFont(startFont);
}

// ---- TVeskLabel ----------------------------------------------------------------

TVeskLabel::TVeskLabel(QWidget* owner) : QLabel(owner) {}

TVeskLabel::TVeskLabel(const QString& text, QWidget* owner) : QLabel(text, owner) { AdjustBounds(); }

void TVeskLabel::setMixedSymbols(bool value) {
  p_MixedSymbols = value;
  AdjustBounds();
  update();
}

void TVeskLabel::setAutoSize(bool value) {
  p_AutoSize = value;
  AdjustBounds();
}

void TVeskLabel::setText(const QString& text) {
  QLabel::setText(text);
  AdjustBounds();
}

int TVeskLabel::DrawFlags() const {
  const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
  int flags = 0;
  if (a & Qt::AlignRight)
    flags = dt_Right;
  else if (a & Qt::AlignHCenter)
    flags = dt_Center;
  if (wordWrap()) flags |= dt_WordBreak;
  return flags;
}

QSize TVeskLabel::sizeHint() const {
  if (!p_MixedSymbols) return QLabel::sizeHint();
  const VeskSymbolLayout layout = LayoutSymbolText(font(), const_cast<TVeskLabel*>(this), text(), QRect(),
                                                   wordWrap() ? dt_WordBreak : 0);
  const QMargins m = contentsMargins();
  return layout.size + QSize(1 + m.left() + m.right(), 1 + m.top() + m.bottom());
}

QSize TVeskLabel::minimumSizeHint() const { return p_MixedSymbols ? sizeHint() : QLabel::minimumSizeHint(); }

void TVeskLabel::AdjustBounds() {
  if (!p_AutoSize) return;
  const QSize size = sizeHint();
  const int oldWidth = width();
  if (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignRight)
    move(x() + oldWidth - size.width(), y());
  resize(size);
}

void TVeskLabel::paintEvent(QPaintEvent* event) {
  if (!p_MixedSymbols) {
    QLabel::paintEvent(event);
    return;
  }
  // The background is filled by the widget itself unless it is transparent.
  QPainter painter(this);
  painter.setFont(font());
  QRect r = contentsRect();
  const int flags = DrawFlags();
  if (p_GrayIfDisabled && !isEnabled()) {
    QRect shifted = r.translated(1, 1);
    painter.setPen(palette().color(QPalette::Light));
    DrawSymbolText(painter, text(), shifted, nullptr, flags);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
  } else {
    painter.setPen(palette().color(QPalette::Active, foregroundRole()));
  }
  DrawSymbolText(painter, text(), r, nullptr, flags);
}

void TVeskLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustBounds();
}
