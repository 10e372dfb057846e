#include "DefaultFrontLibrary.h"

#include <QDir>
#include <QFileInfo>

#include "VeskBaseModel.h"
#include "VeskFileUtils.h"
#include "VeskFont.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"

namespace {

// The standards the design modules cite, with the edition where the suite
// is written to one.
const struct {
  const char* code;
  const char* title;
} kCodes[] = {
    {"AS 4100:1998", "Steel structures"},
    {"AS/NZS 4600:2005", "Cold-formed steel structures"},
    {"AS 1720.1:2010", "Timber structures - Design methods"},
    {"AS 1250", "SAA Steel structures code"},
    {"AS 1684.2", "Residential timber-framed construction - Non-cyclonic areas"},
    {"AS 3600", "Concrete structures"},
    {"AS/NZS 1170.0", "Structural design actions - General principles"},
    {"AS/NZS 1170.1", "Structural design actions - Permanent, imposed and other actions"},
    {"AS/NZS 1170.2:2011", "Structural design actions - Wind actions"},
};

// The certificate a first front page prints: the page variables and the
// front model's lists of codes and documents, under the system border with
// the company's title block. Positions in points from the working area's
// corner; the title block takes the top 120.
constexpr double kLeft = 6, kWidth = 512;

void AddText(ZuviVeduvPageLayerClass* layer, double y, double height, const QStringList& lines, int size,
             bool bold = false, HAlignementTypeSet align = ha_Left) {
  auto item = std::make_unique<ZuviVeduvPageTextClass>(layer);
  item->SetText(lines);
  item->SetBounds(0, 0, kWidth, height);
  // The position as the page keeps it: a fix-up puts back the stored
  // translation, which only SetTranslate writes.
  item->node()->SetTranslate(kLeft, y);
  ZuviVeduvSceneTextClass* text = item->text();
  text->font().setSize(size);
  if (bold) text->font().setStyle(VeskFontClass::GetFontStyles(fsBold));
  text->setHAlignement(align);
  item->UpdateHandles();
  layer->AddChild(std::move(item));
}

// A table bound by name to one of the front model's lists; column widths in
// millimetres.
void AddList(ZuviVeduvPageLayerClass* layer, double y, double height, const char* source,
             std::initializer_list<double> widths, bool ruled) {
  auto* item = new ZuviVeduvPageTableClass(layer);
  item->tableData.DataSourceName.Assign(QString::fromLatin1(source));
  item->SetTableSize(1, int(widths.size()));
  int c = 1;
  for (double w : widths) item->table()->GetColumn(c++)->setWidth(w);
  item->SetBounds(0, 0, kWidth, height);
  item->node()->SetTranslate(kLeft, y);
  ZuviVeduvSceneTableClass* table = item->table();
  table->font().setSize(9);
  table->setShowBorder(ruled);
  table->setShowHorLines(ruled);
  table->setShowVerLines(ruled);
  table->UpdateFonts();
  item->UpdateSource();
  layer->AddChild(item);
}

void AddCertificationForm(ZuviVeduvCommonDataCollectionClass& library) {
  ZuviVeduvPageClass* page = library.CreateAndAddPage();
  page->setName(QStringLiteral("Certification"));
  ZuviVeduvPageDataClass* data = page->pageData();
  data->pageData.DrawBorder = true;
  data->pageData.ShowFieldNames = false;
  // The first row of the documents certified is the computations themselves,
  // with their page range.
  data->pageData.ShowPageCount = true;
  page->FixUp();
  ZuviVeduvPageLayerClass* layer = data->activeLayer();
  AddText(layer, 125, 24, {QStringLiteral("STRUCTURAL DESIGN CERTIFICATE")}, 14, true, ha_Center);
  AddText(layer, 155, 60,
          {QStringLiteral("Job: $(Job.Name)"), QStringLiteral("Client: $(Client.Name)"),
           QStringLiteral("Type of computations: $(CompType)"), QStringLiteral("Building surveyor: $(BuildingSurveyor.Name)")},
          10);
  AddText(layer, 225, 16, {QStringLiteral("Codes and standards used")}, 10, true);
  AddList(layer, 242, 160, "CODES", {180}, false);
  AddText(layer, 410, 16, {QStringLiteral("Documents for certification")}, 10, true);
  AddList(layer, 427, 110, "DOCCERT", {93, 50, 37}, true);
  AddText(layer, 545, 16, {QStringLiteral("Documents used to produce the certification")}, 10, true);
  AddList(layer, 562, 100, "DOCUSED", {93, 50, 37}, true);
  AddText(layer, 672, 100,
          {QStringLiteral("Certified by: $(CertifiedBy.Name)"),
           QStringLiteral("Qualifications: $(CertifiedBy.Qualifications)"),
           QStringLiteral("Registration number: $(CertifiedBy.RegistrationNumber)"),
           QStringLiteral("Date of certification: $(CertificationDate)"), QString(),
           QStringLiteral("Signature: ..............................................")},
          10);
  page->FixUp();
}

}  // namespace

std::unique_ptr<ZuviVeduvCommonDataCollectionClass> BuildDefaultFrontLibrary(VeskObjectClass* parent) {
  auto library = std::make_unique<ZuviVeduvCommonDataCollectionClass>(parent);
  for (const auto& c : kCodes) {
    ZuviVeduvCodeClass* code = library->CreateAndAddCode();
    code->setName(QString::fromLatin1(c.code));
    code->setDescription(QString::fromLatin1(c.title));
  }
  AddCertificationForm(*library);
  library->RenumberComponents();
  library->baseModelData.VersionNumber = ModelVersionTable::Newest;
  return library;
}

QStringList CreateDefaultFrontLibraryFile(const QString& folder) {
  const QString path = QDir::cleanPath(folder) + QLatin1Char('/');
  if (QFileInfo::exists(path + FrontLibraryFileName()) ||
      !FindFileIgnoringCase(path, QStringLiteral("ZuviVeduvDataBase.dta")).isEmpty())
    return {};
  BuildDefaultFrontLibrary(nullptr)->SaveToFile(path + FrontLibraryFileName(), nullptr);
  return {FrontLibraryFileName()};
}
