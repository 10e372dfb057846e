#pragma once
// The beam/column window's settings commands: its options editor, colours
// and fonts, each run modally over the window on the editor's job and
// settings. After the options editor closes with OK, every mark is
// recalculated when a changed setting asks for it.
class QWidget;
class TFrameVeskCompInputEditor;

// True on OK.
bool EditCompSystemOptions(TFrameVeskCompInputEditor& editor, QWidget* owner);
bool EditCompUserColors(TFrameVeskCompInputEditor& editor, QWidget* owner);
bool EditCompUserFonts(TFrameVeskCompInputEditor& editor, QWidget* owner);
