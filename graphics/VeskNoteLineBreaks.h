#pragma once
// Line breaks of note texts. In memory a note marks its line breaks with the
// six characters "#13#10"; in XML attributes with "@&"; in edit controls they
// are CR LF.
#include <QString>

// The note for an XML attribute: with "#13#10" present every part that is not
// blank followed by "@&" (blank parts are dropped); else, with CR present,
// every line (ended by CR, optionally followed by LF) followed by "@&", the
// last part included; else the text unchanged.
QString EncodeNoteLineBreaks(const QString& text);
// Every "@&" replaced by "#13#10".
QString DecodeNoteLineBreaks(const QString& text);
// Every "#13#10" replaced by CR LF.
QString NoteLineBreaksToCRLF(const QString& text);
