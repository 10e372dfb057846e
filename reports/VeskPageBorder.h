#pragma once
// Framing report pages: a border form of the front-page library where the
// settings ask for one and one of the paper exists, else the own frame; the
// warning about border forms whose margins do not fit; and the standard
// forms a report item prints before or after its pages.
#include <QString>

#include "VeskGeometryTypes.h"
#include "VeskReportTypes.h"

class IVeskFormPage;
class IVeskFormPageSource;
class QObject;
class TPrinter;
class TVeskCanvas;
class VeskJobClass;
class VeskReportSTDSelectionClass;
class VeskReportSTDSelectionCollectionClass;
class VeskSystemDataClass;
struct TReportRun;

// Frames the current page and gives the drawing area; the canvas's font, pen
// and brush are as they were afterwards. printer none: screen drawing.
void DrawPageBorder(TPrinter* printer, TVeskCanvas& canvas, const TVeskRect& pageRect, TVeskRect& drawingArea,
                    VeskSystemDataClass& settings, const VeskJobClass* job, IVeskFormPageSource* forms);
// Before a print run: at most one warning per run (WarningCount).
void CheckBorderFormMargins(QObject* owner, IVeskFormPageSource* forms, const VeskJobClass* job,
                            VeskSystemDataClass& settings);
// A framed page with one line of text.
void PrintTextPage(TReportRun& run, const QString& text);
// The selections of that report type and side, in list order.
void PrintStandardForms(TReportRun& run, ReportTypeSet reportType, bool before,
                        const VeskReportSTDSelectionCollectionClass* selections);
void PrintStandardForm(TReportRun& run, ReportTypeSet reportType, bool before,
                       const VeskReportSTDSelectionClass& selection);
// One form as the next page of the running job: its paper for the page,
// its variables filled for that page, its contents entry, its pictures
// dropped again afterwards.
void PrintFormPage(TReportRun& run, IVeskFormPage& page);
