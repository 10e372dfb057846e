#pragma once
// The PDF file editor's rules that need no window: page ranges as typed,
// the page move increment, which commands a frame offers, the pages the
// window copies from its right frame, and the names a frame refuses.
#include <QList>
#include <QString>

// A page range such as "2-6,4,8": single pages and from-to spans separated
// by commas, spaces ignored. The pages in the order typed (repeats kept)
// for a document of pageCount pages; false with a message naming the text
// and the limits when a page lies outside 1..pageCount or the text is not
// such a range (empty, "3-x", "6-2", "4-").
bool ReadPDFPageRange(const QString& text, int pageCount, QList<int>& pages, QString& message);

// The page move increment as typed: a whole number from 1 to the page
// count; false with the range message otherwise.
bool ReadPDFMoveIncrement(const QString& text, int pageCount, int& increment, QString& message);

struct PDFFrameState {
  bool hasFile = false;  // a file name is set
  int pageCount = 0;     // pages of the working copy; 0 with no document loaded
  int pageNumber = 0;    // current page, 1-based
  int increment = 1;     // page move increment
};

struct PDFFrameEnabling {
  bool save = false, saveAs = false, print = false, first = false, previous = false, next = false, last = false,
       pageBox = false, append = false, insert = false, remove = false, moveTop = false, moveUp = false,
       moveDown = false, moveBottom = false;
};
// New, Open, Search and the zooms are always enabled; page commands need a
// loaded document.
PDFFrameEnabling PDFFrameEnablingOf(const PDFFrameState& state);

// The page a move by the increment lands on (0 when the move is not
// allowed).
int PDFMoveUpTarget(const PDFFrameState& state);
int PDFMoveDownTarget(const PDFFrameState& state);

enum class PDFCopyRange { All, CurrentPage, PageRange };
// The pages of the right frame to copy into the left one.
bool PDFCopyPages(PDFCopyRange range, int sourcePageCount, int sourcePageNumber, const QString& typed,
                  QList<int>& pages, QString& message);

// Two names of one file (folders resolved, letters compared without case).
bool SamePDFFile(const QString& a, const QString& b);

// The refusals of a name the other frame holds.
QString PDFOpenedFileRefusal();    // Open and Save as
QString PDFOverwriteRefusal();     // New
// Why a file's pages cannot all be shown: the pages it holds (as its page
// edits count them) against those the viewer reads, with what the viewer's
// reader refused; empty when they agree.
QString PDFShownPagesRefusal(const QString& fileName, int pages, int shown, const QStringList& complaints);
// Pages can be copied when both frames hold files that exist and differ.
bool PDFPagesCanBeCopied(const QString& leftFile, const QString& rightFile);
