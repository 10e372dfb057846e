#pragma once
// The detailed screen's copy and paste commands of marks, spans and
// supports: choosing what to copy from, and pasting chosen groups of its
// properties onto the current mark, span or support or onto the mark's
// group. Captions name what each command would use.
#include <QAction>
#include <QMenu>
#include <QObject>

class TFrameVeskCompInputEditor;

class VeskCompCopyPasteActions : public QObject {
  Q_OBJECT
 public:
  explicit VeskCompCopyPasteActions(TFrameVeskCompInputEditor& editor);

  // Captions and enabled states from the current and copy-from parts.
  void Update();
  // Every command, the span and support pastes in their sub-menus.
  QList<QAction*> actions() const;

  QAction *ActionSelectMark, *ActionPasteMark, *ActionPasteMarkGroup;
  QAction *ActionSelectSpan, *ActionPasteSpan, *ActionSelectSupport, *ActionPasteSupport;
  // to the part, to all parts, to the group's part, to all the group's parts
  QAction *SpanTo[4], *SupportTo[4];

 private:
  TFrameVeskCompInputEditor& p_Editor;
  QMenu p_SpanMenu, p_SupportMenu;
};
