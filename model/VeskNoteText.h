#pragma once
// The text rules shared by member, schedule and revision notes: a line break
// is held as "#13#10" (notes read from files) or as CR / CR LF (typed notes);
// XML attributes carry "@&" after every line.
#include <QString>
#include <QStringList>

// The lines of a note. With "#13#10" present: every piece before a marker
// trimmed when not blank (blank pieces dropped), then the rest when not
// blank. Else, with CR present: every piece (empty ones too) and the rest.
// Else the note is one line.
QStringList SplitNoteLines(const QString& note);
// Lines up to the last that is not blank, joined with CR LF; a blank line
// becomes a single blank. No lines give an empty text.
QString JoinPrintedNoteLines(const QStringList& lines);
// A note attribute as read from a file: "@&" turned into "#13#10" (a blank
// rest after the last one dropped) and cut to Capacity characters.
QString NoteFromAttribute(const QString& decodedValue, int capacity);
// The note as one line: every "#13#10" a blank, a blank rest dropped.
QString NoteAsOneLine(const QString& note);

#include <functional>
// The printed note: Notes cut into lines, every "~name~" replaced by the text
// of the library note of that name (LibraryNote gives empty for none), lines
// joined with CR LF up to the last that is not blank.
QString DecodeNoteReferences(const QString& notes, const std::function<QString(const QString&)>& libraryNote);
