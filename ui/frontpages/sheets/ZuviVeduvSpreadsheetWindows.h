#pragma once
// The spreadsheet windows as the item properties editor and the windows'
// "Spreadsheet editor..." open them.
class QWidget;
class TFormVeskBaseEmptyEditor;
class VeskSystemDataClass;
class ZuviVeduvPageItemClass;

// A spreadsheet image whose file exists.
bool CanViewSpreadsheetOf(const ZuviVeduvPageItemClass* item);
// "Custom Preview" on the item's file and settings, over the owner's
// dimmer; after OK the item renders its picture again. True after OK.
bool ViewSpreadsheetOf(TFormVeskBaseEmptyEditor* owner, ZuviVeduvPageItemClass* item);

// A spreadsheet image, its file there or not (the editor then makes one).
bool CanEditSpreadsheetOf(const ZuviVeduvPageItemClass* item);
// "Spreadsheet editor" on the item's file, over the owner's dimmer; after
// "Close the editor" the item renders its picture again from the file.
// True after that OK.
bool EditSpreadsheetOf(TFormVeskBaseEmptyEditor* owner, ZuviVeduvPageItemClass* item);
// The editor with no file; a module window's job model feeds "Comp
// results...".
void RunSpreadsheetEditor(QWidget* owner, VeskSystemDataClass* settings);
