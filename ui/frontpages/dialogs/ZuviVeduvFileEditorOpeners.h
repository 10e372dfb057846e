#pragma once
// The file viewers and editors an image item of a page opens from the item
// properties editor, and the suite's and module windows' "PDF editor..."
// and "CAD editor...", which open them with no file. The editors change
// files on disk, never the page: an item shows their work once its picture
// is made again from the saved file.
class QWidget;
class TFormVeskBaseEmptyEditor;
class ZuviVeduvPageImageClass;

// A PDF item has a page viewer; PDF and CAD items have an editor.
bool PageItemHasFileViewer(const ZuviVeduvPageImageClass* item);
bool PageItemHasFileEditor(const ZuviVeduvPageImageClass* item);
// The page viewer on a PDF item's page; true when OK chose a page (the
// item's page number is then the chosen one).
bool OpenPageItemFileViewer(TFormVeskBaseEmptyEditor& owner, ZuviVeduvPageImageClass* item);
// The editor of the item's file.
void OpenPageItemFileEditor(TFormVeskBaseEmptyEditor& owner, ZuviVeduvPageImageClass* item);

void RegisterFrontFileEditors();
