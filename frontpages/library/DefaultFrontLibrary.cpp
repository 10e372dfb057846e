#include "DefaultFrontLibrary.h"

#include <QDir>
#include <QFileInfo>

#include "VeskBaseModel.h"
#include "VeskFileUtils.h"
#include "ZuviVeduvCommonDataCollection.h"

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

}  // namespace

std::unique_ptr<ZuviVeduvCommonDataCollectionClass> BuildDefaultFrontLibrary(VeskObjectClass* parent) {
  auto library = std::make_unique<ZuviVeduvCommonDataCollectionClass>(parent);
  for (const auto& c : kCodes) {
    ZuviVeduvCodeClass* code = library->CreateAndAddCode();
    code->setName(QString::fromLatin1(c.code));
    code->setDescription(QString::fromLatin1(c.title));
  }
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
