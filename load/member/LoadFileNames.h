#pragma once
// The old load files were written on Windows, whose file names ignore
// letter case: "DEFAULTLOADLIST.DTA" may stand as "DefaultLoadList.dta".
#include <QString>

// The file of that name in Folder (ending in a separator), found ignoring
// letter case; Folder + Name when none is there.
QString FindFileIgnoringCase(const QString& folder, const QString& name);
