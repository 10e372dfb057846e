#pragma once
// The multi-line rich edit of notes and briefs: misspelt words underlined
// while typing, an attached label, focus and modified colours.
#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QTextEdit>

enum TLabelPosition {
  lpLeftTop,
  lpLeftCenter,
  lpLeftBottom,
  lpTopLeft,
  lpBottomLeft,
  lpLeftTopLeft,
  lpLeftCenterLeft,
  lpLeftBottomLeft,
  lpTopCenter,
  lpBottomCenter,
  lpRightTop,
  lpRightCenter,
  lpRighBottom,
  lpTopRight,
  lpBottomRight
};

// Where the label of size labelSize goes beside an edit with the bounds edit.
QPoint SpellEditLabelPosition(TLabelPosition position, const QRect& edit, const QSize& labelSize, int margin);

class VeskSpellHighlighter;

class TVeskAddictSpellRichEdit : public QTextEdit {
  Q_OBJECT
 public:
  explicit TVeskAddictSpellRichEdit(QWidget* parent = nullptr);
  ~TVeskAddictSpellRichEdit() override;

  QString LabelCaption() const;
  void setLabelCaption(const QString& caption);
  TLabelPosition LabelPosition() const { return p_LabelPosition; }
  void setLabelPosition(TLabelPosition value);
  int LabelMargin() const { return p_LabelMargin; }
  void setLabelMargin(int value);
  bool LabelAlwaysEnabled = false;
  QLabel* EditLabel() const { return p_Label; }

  QColor FocusColor = QColor(Qt::white);
  QColor FocusFontColor = QColor(Qt::black);
  bool FocusLabel = false;
  bool ShowModified = false;
  QColor ModifiedColor = QColor(Qt::red);
  QColor DisabledColor = QColor(0xC0, 0xC0, 0xC0);
  bool CanUndo = false;
  bool modified() const { return p_Modified; }
  void setModified(bool value);
  QString Version() const { return QStringLiteral("3.4.5.4"); }
  // The background while enabled and unfocused.
  QColor normalColor() const { return p_NormalColor; }

  void RecheckSpelling();
  // Spans shown underlined in the whole text (position, length).
  QList<QPair<int, int>> underlined() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceLabel();
  void SetBackground(const QColor& color);
  QPointer<QLabel> p_Label;
  TLabelPosition p_LabelPosition = lpLeftTop;
  int p_LabelMargin = 4;
  QColor p_NormalColor = QColor(Qt::white);
  QColor p_NormalFontColor = QColor(Qt::black);
  QString p_TextOnFocus;
  bool p_Modified = false;
  VeskSpellHighlighter* p_Highlighter = nullptr;
};
