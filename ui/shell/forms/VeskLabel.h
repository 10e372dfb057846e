#pragma once
// Captions with engineering markup: superscripts, subscripts, Greek letters
// and mixed fonts. "mm/p2/n" shows millimetres squared, "Z/bmin/n" a Z with
// the subscript min.
//
// Markup: "/b" lowers the baseline by a fifth of the starting height and
// draws at 9/10 size; "/p" raises it likewise; "/n" returns to the line's
// baseline and the starting size; "/t" returns to the starting font (baseline
// unchanged); "/s" 4/5 size; "/g" the Symbol face at 11/10 size; "/c" the
// Trebuchet MS face; "/d" bold; "/i" italic; "//" a literal "/"; any other
// "/x" is dropped. CR LF breaks the line; a CR before another character acts
// like "/". Sizes always derive from the starting height, so they do not add
// up; baseline shifts do, until "/n".
#include <QFont>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>

class QPaintDevice;
class QPainter;
class QStyleOption;

// Text-drawing flags of DrawSymbolText.
enum VeskDrawTextFlag : int {
  dt_Center = 1,
  dt_Right = 2,
  dt_VCenter = 4,
  dt_Bottom = 8,
  dt_WordBreak = 16,
  dt_CalcRect = 1024,
};

// Reads the next token from position (1-based; moved past the token). In
// word-wrap mode a text token is a word with its trailing blanks. At "/" or CR
// the token is the next character (CR LF: the token CR LF), flagged as a
// command. False past the end of the text.
bool NextSymbolToken(const QString& text, bool wordWrap, int& position, QString& token, bool& isCommand);

// One output line.
struct LineDetailsType {
  int width = 0;
  int height = 0;
  int baseOffset = 0;  // from the line's top to its baseline
};

// One part of text as it is drawn.
struct VeskSymbolRun {
  QString text;
  QFont font;
  int line = 0;
  QPoint baseline;  // relative to the rectangle's top-left corner
  int width = 0;
};

struct VeskSymbolLayout {
  QList<VeskSymbolRun> runs;
  QList<LineDetailsType> lines;
  QSize size;  // largest line width, total height of all lines
};

// Lays out marked-up text in font within rect (only its size matters) by the
// alignment and word-break flags; device gives the metrics (the screen when
// none).
VeskSymbolLayout LayoutSymbolText(const QFont& font, QPaintDevice* device, const QString& text, const QRect& rect,
                                  int flags);

// Draws marked-up text with the painter's font and pen into rect, or with
// dt_CalcRect only sets rect's right edge and bottom to fit it. With a style
// option each part goes through the widget style's text drawing.
void DrawSymbolText(QPainter& canvas, const QString& text, QRect& rect, const QStyleOption* themeDetails, int flags);

// The system's label. With MixedSymbols set it measures and paints its text
// with the markup above; otherwise it is a plain label.
class TVeskLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(bool MixedSymbols READ mixedSymbols WRITE setMixedSymbols)
  Q_PROPERTY(bool GrayIfDisabled READ grayIfDisabled WRITE setGrayIfDisabled)
  Q_PROPERTY(bool AdjustPosition READ adjustPosition WRITE setAdjustPosition)
  Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
 public:
  explicit TVeskLabel(QWidget* owner = nullptr);
  explicit TVeskLabel(const QString& text, QWidget* owner = nullptr);

  bool mixedSymbols() const { return p_MixedSymbols; }
  void setMixedSymbols(bool value);
  // Paint engraved when disabled (markup on).
  bool grayIfDisabled() const { return p_GrayIfDisabled; }
  void setGrayIfDisabled(bool value) { p_GrayIfDisabled = value; }
  // Kept for the forms that move the label when its width changes.
  bool adjustPosition() const { return p_AdjustPosition; }
  void setAdjustPosition(bool value) { p_AdjustPosition = value; }
  // Fit the label to its text whenever text, font or markup change.
  bool autoSize() const { return p_AutoSize; }
  void setAutoSize(bool value);

  // Sets the text and fits the label to it.
  void setText(const QString& text);
  // Fits the size to the text (when AutoSize is set), keeping the left edge,
  // or the right edge of a right-aligned label.
  void AdjustBounds();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int DrawFlags() const;
  bool p_MixedSymbols = false;
  bool p_GrayIfDisabled = false;
  bool p_AdjustPosition = false;
  bool p_AutoSize = true;
};
