#pragma once
// What a user sees of the repair box's notes, as the text area is scrolled
// now: a paragraph's text as far as its lines lie wholly on the screen, a
// paragraph at a time (a paragraph wholly shown reads as it was written).
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace missing_data_test {

inline QStringList VisibleNoteLines(const QTextEdit& notes) {
  QStringList paragraphs;
  const QRectF shown(0, notes.verticalScrollBar()->value(), notes.viewport()->width(), notes.viewport()->height());
  const QTextDocument* doc = notes.document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* layout = b.layout();
    const QPointF at = doc->documentLayout()->blockBoundingRect(b).topLeft();
    QString seen;
    bool any = false;
    for (int i = 0; layout && i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      if (!shown.contains(line.rect().translated(at))) continue;
      seen += b.text().mid(line.textStart(), line.textLength());
      any = true;
    }
    if (any || (b.text().isEmpty() && shown.contains(doc->documentLayout()->blockBoundingRect(b)))) paragraphs << seen;
  }
  return paragraphs;
}

}  // namespace missing_data_test
