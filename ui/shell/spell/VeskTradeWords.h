#pragma once
// The words of the building trades the dictionaries lack: framing members,
// their parts and fixings, and the units and grades a designer types in
// descriptions and notes. Every dictionary the spell checker reads takes
// them, as it takes the user's own words.
#include <QStringList>

const QStringList& VeskTradeWords();
