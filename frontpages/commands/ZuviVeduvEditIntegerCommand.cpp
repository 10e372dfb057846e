/*
 * Writes one margin value into the drawing data of a page. Execute passes p_Redo and Reverse
 * p_Undo to the same Apply, and ApplyToPage finds the page by the name stored at construction. If
 * that name is no longer found, nothing changes.
 */
#include "ZuviVeduvEditIntegerCommand.h"

#include "ZuviVeduvEditCommandTarget.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"

using namespace front_edit_command;

ZuviVeduvEditIntegerCommand::ZuviVeduvEditIntegerCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : VeskEditIntegerCommand(model, editType) {
  p_MarkName = CurrentPageName(model);
}

void ZuviVeduvEditIntegerCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }
void ZuviVeduvEditIntegerCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }

void ZuviVeduvEditIntegerCommand::Apply(IVeskJobModel* model, qint32 value) {
  ApplyToPage(model, p_MarkName, [&](ZuviVeduvPageClass& page) {
    ZuviVeduvPageDataClass& data = *page.pageData();
    switch (p_EditType) {
      case uret_FrontPageMarginTop: data.setPageMarginTop(value); return true;
      case uret_FrontPageMarginBottom: data.setPageMarginBottom(value); return true;
      case uret_FrontPageMarginLeft: data.setPageMarginLeft(value); return true;
      case uret_FrontPageMarginRight: data.setPageMarginRight(value); return true;
      // Any other kind reports false, so ApplyToPage does not switch the current page either.
      default: return false;
    }
  });
}
