/*
 * Creates the select and paste actions, wires them to the model and to the paste dialogs, and
 * keeps their captions and enabled states current. The copy-from mark, span and support are held
 * by the model, not here: the select handlers write them and Update reads them back. Pasting goes
 * through the functions of CompPasteCommands, which open the dialog and recalculate. Update runs
 * at the end of the constructor and after each selection; the paste handlers do not call it.
 */
#include "CompCopyPasteActions.h"

#include "CompPasteCommands.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"

namespace {

QString Quoted(const QString& text) { return QStringLiteral("'") + text + QStringLiteral("'"); }

// Arguments are evaluated before the call, so callers build the enabled text even when a name in
// it is empty; the disabled text is then the one shown.
void Caption(QAction* a, bool enabled, const QString& on, const QString& off) {
  a->setEnabled(enabled);
  a->setText(enabled ? on : off);
}

}  // namespace

// Actions made by the helper are children of this object, while the sub-menu entries belong to
// their menus. All of them must exist before the closing Update, which dereferences every one.
VeskCompCopyPasteActions::VeskCompCopyPasteActions(TFrameVeskCompInputEditor& editor)
    : QObject(&editor), p_Editor(editor) {
  auto make = [this](const char* name) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromUtf8(name));
    return a;
  };
  ActionSelectMark = make("ActionSelectMarkToCopyFrom");
  ActionPasteMark = make("ActionPastePropertiesFromItem");
  ActionPasteMarkGroup = make("ActionPastePropertiesToGroupFromItem");
  ActionSelectSpan = make("ActionSelectSpanToCopyFrom");
  ActionPasteSpan = make("ActionPastePropertiesFromSpan");
  ActionSelectSupport = make("ActionSelectSupportToCopyFrom");
  ActionPasteSupport = make("ActionPastePropertiesFromSupport");
  // The index doubles as the two paste flags. For i = 1, i & 2 is 0 and i & 1 is 1, so all parts
  // of the current mark are pasted to; i = 2 is the matching part in the group; i = 3 is all parts
  // in the group. Update words the entries by the same index, so the order cannot change in one
  // place only. Texts stay empty until Update fills them.
  for (int i = 0; i < 4; ++i) {
    SpanTo[i] = p_SpanMenu.addAction(QString());
    SupportTo[i] = p_SupportMenu.addAction(QString());
    // i: bit 1 all parts, bit 2 the group.
    connect(SpanTo[i], &QAction::triggered, this,
            [this, i] { PasteCompMemberSpanProperties(p_Editor, (i & 2) != 0, (i & 1) != 0); });
    connect(SupportTo[i], &QAction::triggered, this,
            [this, i] { PasteCompMemberSupportProperties(p_Editor, (i & 2) != 0, (i & 1) != 0); });
  }
  // The two parent actions get no triggered handler here: they only open their sub-menus, and the
  // four entries do the pasting.
  ActionPasteSpan->setMenu(&p_SpanMenu);
  ActionPasteSupport->setMenu(&p_SupportMenu);
  // Choosing a mark sets only the source mark directly; the source span and support have their own
  // handlers below.
  connect(ActionSelectMark, &QAction::triggered, this, [this] {
    if (VeskCompModelClass* m = p_Editor.compModel()) m->setCopyFromMember(p_Editor.currentCompMember());
    Update();
  });
  // The owning mark becomes the source mark along with the span, because the paste caption quotes
  // both and they have to belong together. This also makes the mark the source for the mark
  // pastes.
  connect(ActionSelectSpan, &QAction::triggered, this, [this] {
    VeskCompModelClass* m = p_Editor.compModel();
    VeskCompMemberClass* c = p_Editor.currentCompMember();
    if (!m || !c) return;
    m->setCopyFromMember(c);
    m->copyFromMemberSpan = c->currentMemberSpan();
    Update();
  });
  connect(ActionSelectSupport, &QAction::triggered, this, [this] {
    VeskCompModelClass* m = p_Editor.compModel();
    VeskCompMemberClass* c = p_Editor.currentCompMember();
    if (!m || !c) return;
    m->setCopyFromMember(c);
    // The cast gives null when the current support is of another class, and null is then stored as
    // the source support.
    m->copyFromMemberSupport = dynamic_cast<VeskCompMemberSupportClass*>(CompCurrentParts().currentMemberSupport(*c));
    Update();
  });
  connect(ActionPasteMark, &QAction::triggered, this, [this] { PasteCompMemberProperties(p_Editor, false); });
  connect(ActionPasteMarkGroup, &QAction::triggered, this, [this] { PasteCompMemberProperties(p_Editor, true); });
  Update();
}

QList<QAction*> VeskCompCopyPasteActions::actions() const {
  return {ActionSelectMark, ActionPasteMark,    ActionPasteMarkGroup, ActionSelectSpan,
          ActionPasteSpan,  ActionSelectSupport, ActionPasteSupport};
}

// Everything is derived again from the model and the editor, so calling it repeatedly does no harm
// to the captions. Without a model the mark, the source and every flag come out null or false, and
// all commands are disabled with their general captions.
void VeskCompCopyPasteActions::Update() {
  VeskCompModelClass* m = p_Editor.compModel();
  VeskCompMemberClass* c = m ? p_Editor.currentCompMember() : nullptr;
  auto* from = m ? dynamic_cast<VeskCompMemberClass*>(m->copyFromMember()) : nullptr;
  VeskCompMemberSpanClass* span = c ? c->currentMemberSpan() : nullptr;
  // The current support must belong to the current mark.
  auto* support = c ? dynamic_cast<VeskCompMemberSupportClass*>(CompCurrentParts().currentMemberSupport(*c)) : nullptr;
  // Not only a display update: the model's current support is replaced here, with null when there
  // is none, before the CanPaste queries below are made.
  if (m) m->currentMemberSupport = support;
  const QString mark = c ? Quoted(c->markName()) : QString();
  const QString source = from ? Quoted(from->markName()) : QString();
  const QString group = c ? Quoted(c->markGroupName()) : QString();
  // A mark counts as having a group when it is an alternative itself or has alternatives. This
  // gates the span and support group entries; the mark's group paste depends on the model's answer
  // alone.
  const bool hasGroup = c && (c->isAlternative() || c->hasAlternative());
  Caption(ActionSelectMark, c, QStringLiteral("Select mark ") + mark + QStringLiteral(" to copy from"),
          QStringLiteral("Select mark to copy from"));
  Caption(ActionPasteMark, m && m->CanPasteMemberProperties(false),
          QStringLiteral("Paste properties from mark ") + source, QStringLiteral("Paste properties from mark "));
  Caption(ActionPasteMarkGroup, m && m->CanPasteMemberProperties(true),
          QStringLiteral("Paste properties to group from mark ") + source,
          QStringLiteral("Paste properties to group from mark "));
  Caption(ActionSelectSpan, span,
          QStringLiteral("Select mark ") + mark + QStringLiteral(" - ") + (span ? Quoted(span->name()) : QString()) +
              QStringLiteral(" to copy from"),
          QStringLiteral("Select mark - span to copy from"));
  Caption(ActionSelectSupport, support,
          QStringLiteral("Select mark ") + mark + QStringLiteral(" - ") +
              (support ? Quoted(support->name()) : QString()) + QStringLiteral(" to copy from"),
          QStringLiteral("Select mark - support to copy from"));
  // One row per sub-menu, so spans and supports share the caption code below. The flag single
  // drives the parent action and entries 0 and 1, inGroup drives entries 2 and 3.
  const struct {
    QAction* paste;
    QAction** to;
    bool single, inGroup;
    const char* kind;     // "span" or "support"
    QString part, sourcePart;
  } families[] = {
      {ActionPasteSpan, SpanTo, m && m->CanPasteMemberSpanProperties(false),
       hasGroup && m && m->CanPasteMemberSpanProperties(true), "span", span ? Quoted(span->name()) : QString(),
       m && m->copyFromMemberSpan ? Quoted(m->copyFromMemberSpan->name()) : QString()},
      {ActionPasteSupport, SupportTo, m && m->CanPasteMemberSupportProperties(false),
       hasGroup && m && m->CanPasteMemberSupportProperties(true), "support",
       support ? Quoted(support->name()) : QString(),
       m && m->copyFromMemberSupport ? Quoted(m->copyFromMemberSupport->name()) : QString()},
  };
  // With source mark 'B7' span 'S1' and current mark 'B1' span 'S2', the parent reads "Paste
  // properties from mark 'B7' - span 'S1'", entry 0 "to mark 'B1' - span 'S2'" and entry 1 "to
  // mark 'B1' - all spans". Entries 2 and 3 name the group in place of the mark.
  for (const auto& f : families) {
    const QString kind = QString::fromUtf8(f.kind);
    const QString kinds = kind + QStringLiteral("s");
    Caption(f.paste, f.single,
            QStringLiteral("Paste properties from mark ") + source + QStringLiteral(" - ") + kind + u' ' + f.sourcePart,
            QStringLiteral("Paste properties from ") + kind + u' ');
    Caption(f.to[0], f.single, QStringLiteral("to mark ") + mark + QStringLiteral(" - ") + kind + u' ' + f.part,
            QStringLiteral("to ") + kind + u' ');
    Caption(f.to[1], f.single, QStringLiteral("to mark ") + mark + QStringLiteral(" - all ") + kinds,
            QStringLiteral("to all ") + kinds + u' ');
    Caption(f.to[2], f.inGroup, QStringLiteral("to group ") + group + QStringLiteral(" - ") + kind + u' ' + f.part,
            QStringLiteral("to group ") + kind);
    Caption(f.to[3], f.inGroup, QStringLiteral("to group ") + group + QStringLiteral(" - all ") + kinds,
            QStringLiteral("to group all ") + kinds);
  }
}
