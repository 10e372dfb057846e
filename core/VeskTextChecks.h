#pragma once
// What a reader checks in a text before it stores it in a fixed text. A
// control character (U+0000 to U+001F) has no place in a name: a zero ends
// the stored text early, so "610UB125\0x" would be stored as "610UB125", the
// name of another size, and the others print as nothing.
#include <QString>
#include <QStringView>

// The position of the first control character, or -1.
qsizetype VeskFirstControlCharacter(QStringView text);

// "the text holds a control character (U+0000) at position 9", or empty
// when it holds none. Line breaks are allowed where lines says so (notes).
QString VeskControlCharacterProblem(QStringView text, bool lines = false);
