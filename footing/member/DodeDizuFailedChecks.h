#pragma once
// The checks a calculated footing fails, as the pages and the schedule name
// them.
#include <QString>

class DodeDizuMemberClass;

// "bearing", "lateral pressure", "uplift" and "sliding" for each check some
// combination of the last calculation fails, joined by ", "; empty when the
// footing was not calculated or fails none.
QString FootingFailedChecksText(const DodeDizuMemberClass& footing);
