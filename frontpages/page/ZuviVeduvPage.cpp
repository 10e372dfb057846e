/*
 * Holds one printable sheet: its settings record, the page data with the items on it, and two
 * possible borders, one drawn by the page's own border object and one borrowed from another page
 * of the library. UpdateData must run before PrintTo, since it hands over job and settings and
 * chooses the border page that DrawPageBorder uses. Most setters pass through SetModified, which
 * also stamps the edit date; restoring writes the fields directly and printing switches the
 * marking off, so neither counts as an edit.
 */
#include "ZuviVeduvPage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cmath>

#include "VeskExceptions.h"
#include "VeskJobFiles.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvPageBorder.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvSystemData.h"

VESK_CLASS_IMPL(ZuviVeduvPageClass, VeskObjectClass)

namespace {
TDateTime Now() { return QDateTimeToDateTime(QDateTime::currentDateTime()); }
}  // namespace

ZuviVeduvPageClass::ZuviVeduvPageClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  CreateObjects();
  // The other methods use the page data without a null check, so it has to exist from construction
  // on.
  p_PageData = std::make_unique<ZuviVeduvPageDataClass>(this);
}

ZuviVeduvPageClass::~ZuviVeduvPageClass() {
  // The border page belongs to the library collection, so the pointer is dropped and not deleted.
  p_BorderPage = nullptr;
  p_PageBorder.reset();
  p_PageData.reset();
}

void ZuviVeduvPageClass::CreateObjects() {
  VeskObjectClass::CreateObjects();
  // The test lets CreateObjects run again without replacing a border object that callers may hold
  // through pageBorder().
  if (!p_PageBorder) p_PageBorder = std::make_unique<ZuviVeduvPageBorderClass>(this);
}

ZuviVeduvPageCollectionClass* ZuviVeduvPageClass::collection() const {
  // Null when the page stands outside a collection; callers have to test for it.
  return dynamic_cast<ZuviVeduvPageCollectionClass*>(parent());
}

void ZuviVeduvPageClass::SetFlag(bool& field, bool value) {
  // Setting the same value again must not mark the page or move its edit date.
  if (field == value) return;
  field = value;
  SetModified();
}

// A passing choice for the current print: it does not mark the page as modified and is not among
// the XML attributes. The collection keeps a list derived from this flag, which has to be rebuilt
// with each change.
void ZuviVeduvPageClass::setCurrPrintToComps(bool v) {
  if (pageSaveData.CurrPrintToComps == v) return;
  pageSaveData.CurrPrintToComps = v;
  if (ZuviVeduvPageCollectionClass* pages = collection()) pages->UpdatePagesToPrintList();
}

void ZuviVeduvPageClass::setDateCreated(TDateTime v) {
  // TDateTime counts days, so differences up to 1e-6, under a tenth of a second, count as the same
  // time.
  if (std::abs(v - pageSaveData.DateCreated) <= 1e-6) return;
  pageSaveData.DateCreated = v;
  SetModified();
}

void ZuviVeduvPageClass::setDateEdited(TDateTime v) {
  if (std::abs(v - pageSaveData.DateEdited) <= 1e-6) return;
  SetModified();  // first: it stamps the edit with now, which the given time replaces
  pageSaveData.DateEdited = v;
}

void ZuviVeduvPageClass::SetModified() {
  // While modifySelf is off, neither the modified state nor the edit date changes. UpdateData
  // relies on this.
  if (!modifySelf()) return;
  VeskObjectClass::SetModified();
  pageSaveData.DateEdited = Now();
}

// --- old layouts ---------------------------------------------------------------

bool ZuviVeduvPageClass::LoadPageLayout(const QString& fileName) {
  // Resetting also clears what a failed read has already filled in, so a half-read layout does not
  // stay on the page.
  auto empty = [this] {
    p_PageData->Reset();
    p_PageData->Invalidate();
  };
  if (!QFile::exists(fileName)) {
    empty();
    return false;
  }
  auto refuse = [&](const QString& reason) {
    ShowMessageNoDimmer(QStringLiteral("The page layout \"%1\" cannot be read (%2). It is not imported.")
                            .arg(QDir::toNativeSeparators(fileName), reason));
    empty();
    return false;
  };
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
  // Whatever the file holds, the failure is this file's: a newer layout, a
  // damaged one and one that asks for more than it holds alike.
  try {
    ZEZReader reader(file);
    // The value is unused, but it has to be taken from the stream or the page data would start
    // reading at the wrong place.
    reader.ReadInteger();  // the stream's own header, not used
    p_PageData->Read(reader);
  } catch (const EVeskException& e) {
    return refuse(e.message());
  } catch (const std::exception& e) {
    return refuse(QString::fromUtf8(e.what()));
  }
  p_PageData->Invalidate();
  return true;
}

// --- printing ----------------------------------------------------------------

void ZuviVeduvPageClass::UpdateData(VeskSystemDataClass* settings, VeskJobClass* job, IZuviVeduvFrontPageSource* model,
                                    bool asBorder) {
  // Preparing sets values through methods that may mark the page, so marking is off meanwhile. The
  // former state is put back instead of true, because a caller may have switched it off already.
  const bool was = modifySelf();
  setModifySelf(false);
  p_PageBorder->setVeskJob(job);
  p_PageBorder->setSystemData(settings);
  if (settings) {
    const auto& s = settings->systemData;
    // With printing on both sides, page 4 counts as even and page 5 does not. PrintNewPage rules
    // it out whatever the number.
    p_PageData->setEvenPage(!s.PrintNewPage && settings->printBothSideOfPage() && s.CurrentPageNumber % 2 == 0);
    if (ZuviVeduvSystemDataClass* front = settings->frontSystemData())
      p_PageData->setTableDefaults(front->frontData.RowCount, front->frontData.ColumnCount, front->frontData.RowHeight,
                                   front->frontData.ColumnWidth);
  }
  if (asBorder)
    p_BorderPage = nullptr;  // a border frames others; it is framed by none, which also ends any chain
  else
    UpdateBorderPageData(settings, job, model);
  setModifySelf(was);
}

void ZuviVeduvPageClass::UpdateBorderPageData(VeskSystemDataClass* settings, VeskJobClass* job,
                                              IZuviVeduvFrontPageSource* model) {
  // Cleared first, so that each early return below leaves the page without a border page.
  // RemovePage of the collection passes nulls to get just this effect.
  p_BorderPage = nullptr;
  if (!model || !settings || !settings->systemData.PrintSTDFormAsBorder || p_PageData->pageData.UseAsBorder ||
      !p_PageData->pageData.DrawPrintingBorder)
    return;
  ZuviVeduvPageCollectionClass* library = model->commonDataCollection();
  if (!library) return;
  // The printer sizes are ten times the unit the search uses: 2970 looks for 297. The page itself
  // is skipped, as it would otherwise match its own size.
  p_BorderPage = library->GetPageBySize(p_PageData->pageData.PrinterPageHeight / 10,
                                        p_PageData->pageData.PrinterPageWidth / 10, p_PageData->pageData.PagePortrait,
                                        this, ZuviVeduvPageCollectionClass::BorderTolerance);
  if (!p_BorderPage) return;
  // Passing true keeps the border page from searching for a border of its own, which could lead
  // back to this page.
  p_BorderPage->UpdateData(settings, job, model, true);
  // Library pages are shared, so the root variable and its print data are set anew for each page
  // that borrows one, before the fix-up of its contents.
  p_BorderPage->setRootVariable(model->rootVariable());
  model->UpdateRootVarPrintData(settings, job);
  p_BorderPage->FixUp();
  p_BorderPage->FixUpImages();
}

void ZuviVeduvPageClass::DrawPageBorder(ZuviVeduvDeviceContextClass& dc) {
  // The borrowed page wins over the drawn border. When none was found, DrawBorder alone decides
  // whether the page's own border appears. Printing goes through the page data and not through
  // PrintTo of the border page, so that page's own border is left out.
  if (p_PageData->pageData.DrawPrintingBorder && p_BorderPage) {
    p_BorderPage->pageData()->PrintTo(dc);
  } else if (p_PageData->pageData.DrawBorder) {
    p_PageBorder->Draw(dc, ZEZRect{0, 0, double(p_PageData->drawingPageWidth()),
                                   double(p_PageData->drawingPageHeight())});
  }
}

void ZuviVeduvPageClass::PrintTo(ZuviVeduvDeviceContextClass& dc, int sheet) {
  // The border comes second to lie over the items. It does not depend on the sheet number and is
  // the same on each sheet.
  p_PageData->PrintTo(dc, sheet);
  DrawPageBorder(dc);
}

// --- persistence -------------------------------------------------------------

void ZuviVeduvPageClass::SaveIt(VeskMemoryStream& stream) {
  // RestoreIt reads in this same order, base part and then record; a change to one needs the same
  // change in the other.
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, pageSaveData);
}

void ZuviVeduvPageClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, pageSaveData, "ZuviVeduvPageClass");
}

void ZuviVeduvPageClass::SaveItObjects(VeskMemoryStream& stream) {
  p_PageData->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ZuviVeduvPageClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskObjectClass::SaveXMLAttributes(a);
  // A default record to compare with: flags, index and report type are written when they differ
  // from it. PrintToComps starts as true, so the file mentions it when it is false. Changing a
  // default in the struct changes what existing files mean, as a missing attribute reads as the
  // default.
  const ZuviVeduvPageSaveDataType d;
  a.AddBooleanIfNot(QStringLiteral("PrintAsNewPage"), pageSaveData.PrintAsNewPage, d.PrintAsNewPage);
  a.AddBooleanIfNot(QStringLiteral("PrintToNewPDF"), pageSaveData.PrintToNewPDF, d.PrintToNewPDF);
  a.AddBooleanIfNot(QStringLiteral("PrintAsAssigned"), pageSaveData.PrintAsAssigned, d.PrintAsAssigned);
  a.AddBooleanIfNot(QStringLiteral("PrintToComps"), pageSaveData.PrintToComps, d.PrintToComps);
  a.AddIntegerIfNot(QStringLiteral("InputIndex"), pageSaveData.InputIndex, d.InputIndex);
  // Zero stands for a date that was never set and is left out.
  if (pageSaveData.DateCreated != 0) a.Add(QStringLiteral("DateCreated"), DateTimeToText(pageSaveData.DateCreated));
  if (pageSaveData.DateEdited != 0) a.Add(QStringLiteral("DateEdited"), DateTimeToText(pageSaveData.DateEdited));
  if (pageSaveData.ReportType != d.ReportType)
    a.Add(QStringLiteral("ReportType"), ReportTypeName(pageSaveData.ReportType));
  a.AddBooleanIfNot(QStringLiteral("Locked"), pageSaveData.Locked, d.Locked);
}

void ZuviVeduvPageClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_PageData->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void ZuviVeduvPageClass::RestoreAttribute(const QString& name, const QString& value) {
  struct Flag {
    const char16_t* name;
    bool ZuviVeduvPageSaveDataType::*field;
  };
  // The names must match those written by SaveXMLAttributes. The values go straight into the
  // fields, since the setters would mark the page and stamp today's time as its edit date.
  static const Flag flags[] = {{u"PrintAsNewPage", &ZuviVeduvPageSaveDataType::PrintAsNewPage},
                               {u"PrintToNewPDF", &ZuviVeduvPageSaveDataType::PrintToNewPDF},
                               {u"PrintAsAssigned", &ZuviVeduvPageSaveDataType::PrintAsAssigned},
                               {u"PrintToComps", &ZuviVeduvPageSaveDataType::PrintToComps},
                               {u"Locked", &ZuviVeduvPageSaveDataType::Locked}};
  for (const Flag& f : flags)
    if (VeskSameText(name, f.name)) {
      pageSaveData.*f.field = XMLTextToBoolean(value);
      return;
    }
  if (VeskSameText(name, u"InputIndex"))
    pageSaveData.InputIndex = XMLTextToInteger(value);
  else if (VeskSameText(name, u"DateCreated"))
    pageSaveData.DateCreated = TextToDateTime(value);
  else if (VeskSameText(name, u"DateEdited"))
    pageSaveData.DateEdited = TextToDateTime(value);
  else if (VeskSameText(name, u"ReportType"))
    // An unknown kind keeps the page a standard form.
    pageSaveData.ReportType = XMLTextToReportType(value, rt_STD);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void ZuviVeduvPageClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ZuviVeduvPageDataClass::StaticClassInfo())) {
    // The page data from the constructor is destroyed here, so a pointer taken from pageData()
    // before the read is no longer valid. The new object still has to learn its parent.
    p_PageData = TakeAs<ZuviVeduvPageDataClass>(child);
    p_PageData->setParent(this);
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void ZuviVeduvPageClass::FixUp() {
  VeskObjectClass::FixUp();
  p_PageData->FixUp();
  // Invalidated after the fix-up, which may have changed what is to be drawn.
  p_PageData->Invalidate();
}

void ZuviVeduvPageClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvPageClass*>(target);
  // A target of another class gets the base properties alone.
  if (!t) return;
  // InputIndex, CurrPrintToComps and Expanded are not copied: the target keeps its own place in
  // the input order and its own print choice.
  t->pageSaveData.Include = pageSaveData.Include;
  t->setPrintAsNewPage(pageSaveData.PrintAsNewPage);
  t->setPrintToNewPDF(pageSaveData.PrintToNewPDF);
  t->setPrintAsAssigned(pageSaveData.PrintAsAssigned);
  t->setPrintToComps(pageSaveData.PrintToComps);
  t->setDateCreated(pageSaveData.DateCreated);
  t->setReportType(pageSaveData.ReportType);
  t->setLocked(pageSaveData.Locked);
  p_PageData->PastePropertiesTo(t->p_PageData.get(), copyName);
  // Last: the copies above mark the target edited now.
  t->setDateEdited(pageSaveData.DateEdited);
}

QStringList ZuviVeduvPageClass::PictureFiles() const {
  // Pictures without a file name are skipped; a file used by two pictures is listed twice.
  QStringList files;
  for (const ZuviVeduvPageImageClass* picture : p_PageData->Pictures())
    if (!picture->fileName().trimmed().isEmpty()) files << picture->fileName();
  return files;
}

void ZuviVeduvPageClass::FindMovedPictureFiles(const QString& jobFolder) {
  // The name alone: choosing a picture anew would also set the box's proportions.
  for (ZuviVeduvPageImageClass* picture : p_PageData->Pictures())
    if (const QString moved = MovedJobReadFile(picture->fileName(), jobFolder); !moved.isEmpty())
      picture->imageData.FileName.Assign(moved);
}

void ZuviVeduvPageClass::PastePageTo(IVeskPage* target) {
  auto* t = dynamic_cast<ZuviVeduvPageClass*>(target);
  if (!t) return;
  // The target remains the same page to the user: it takes over contents and settings, but its
  // name and report type are put back afterwards, since the paste overwrites the type.
  const QString keptName = t->name();
  const ReportTypeSet keptType = t->reportType();
  PastePropertiesTo(t, false);
  t->setName(keptName);
  t->setReportType(keptType);
}
