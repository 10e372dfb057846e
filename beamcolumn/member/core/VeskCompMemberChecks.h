#pragma once
// The checks a member's input passes before it is calculated, and the
// member look-ups they and the check-point material share. Each check shows
// its first problem (when asked) in the system's message box and answers
// whether the member passed; none raises.
class QObject;
class QString;
class VeskCompMemberClass;
class VeskCompMemberHoleClass;
class VeskCompMemberNotchClass;
class VeskSystemDataClass;

// Load rows and headings, then materials, then the point-load rigid data,
// then spans, holes, notches and rigid data; the first failure ends it.
bool ValidateCompMemberInput(QObject* owner, VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                             bool showMessages, bool skipRowChecks, bool skipSpanChecks, bool checkSpanTexts,
                             bool allSpans);
// The checks a mark passes before Design calculates it, as the window runs
// them: empty when they pass, else the window's message for the first
// problem (kept, never shown). Every road that designs a mark asks this.
QString CompMemberDesignRefusal(VeskCompMemberClass& member, const VeskSystemDataClass* settings);
// firstProblem, when given, takes the first problem's message.
bool ValidateCompLoadCombinations(QObject* owner, VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                  bool showMessages, bool skipRowChecks, QString* firstProblem = nullptr);
// Does its checks only while the member's ValidateMaterials is set.
bool ValidateCompMemberMaterials(QObject* owner, VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                 bool showMessages, bool allSpans);
bool ValidateSpanStrings(QObject* owner, VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                         bool showMessages, bool skipSpanChecks, bool checkSpanTexts);

// Why the span entry would refuse a stored span text of the member (longer
// than 80 characters, not up to 9 spans that read, or a span past 200000
// mm); empty when it would take it, when the text is empty, and for the
// marks whose spans the entry does not make (frame, draft and ancillary).
QString SpanTextRefusal(const VeskCompMemberClass& member, const QString& text);

// One timber of a notchable kind (LVL, MCL, SST) serves all spans.
bool MemberCanApplyNotch(const VeskCompMemberClass& member);
