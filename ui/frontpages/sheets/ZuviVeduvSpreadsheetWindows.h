#pragma once
// The spreadsheet windows as the item properties editor opens them.
class TFormVeskBaseEmptyEditor;
class ZuviVeduvPageItemClass;

// A spreadsheet image whose file exists.
bool CanViewSpreadsheetOf(const ZuviVeduvPageItemClass* item);
// "Custom Preview" on the item's file and settings, over the owner's
// dimmer; after OK the item renders its picture again. True after OK.
bool ViewSpreadsheetOf(TFormVeskBaseEmptyEditor* owner, ZuviVeduvPageItemClass* item);
