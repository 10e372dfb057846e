/*
 * Brings elements of older wind files into the current classes while the XML is being read.
 * Element starts and ends work as a pair through the p_Wrapper stack, so the base reader sees
 * neither the start nor the end of a skipped wrapper. Old element names are looked up in a rule
 * table to find the class to make, and a finished model has its end walls swapped if the file is
 * old enough. These steps depend on the file version and apply only while ModelObject() gives an
 * object.
 */
#include "ViviDaviReadModel.h"

#include "VeskBaseModel.h"
#include "VeskExceptions.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviDirectionData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviModel.h"
#include "ViviDaviRoofData.h"

namespace wind_read_model {
// Files before this version had classes per code of the standard.
constexpr std::int32_t kCodeClassesBefore = 3002;
// Files before this version drew wall B where D is now.
constexpr std::int32_t kEndWallsBefore = 3039;

// Holds the function and not its result, so the class information is asked for only when an
// element name matches.
struct ElementRule {
  const char16_t* element;
  const VeskClassInfo& (*made)();
};
const ElementRule kElementRules[] = {
    {u"ViviDaviDirectionData2002Class", &ViviDaviDirectionDataClass::StaticClassInfo},
    {u"ViviDaviBuildingData2002Class", &ViviDaviBuildingDataClass::StaticClassInfo},
    {u"ViviDaviRoofData2002Class", &ViviDaviRoofDataClass::StaticClassInfo},
    {u"ViviDaviWallData2002Class", &ViviDaviWallDataClass::StaticClassInfo},
    {u"ViviDaviCanopyData1989Class", &ViviDaviCanopyDataClass::StaticClassInfo},
    {u"ViviDaviFreeRoofData1989Class", &ViviDaviFreeRoofDataClass::StaticClassInfo},
    {u"ViviDaviFreeWallData1989Class", &ViviDaviFreeWallDataClass::StaticClassInfo},
};
const char16_t* const kWrappers[] = {u"ViviDaviMemberData1989Class", u"ViviDaviMemberData2002Class",
                                     u"ViviDaviEnclosedData1989Class"};
}  // namespace wind_read_model

void ViviDaviReadModelClass::OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) {
  if (ModelObject()) {
    const std::int32_t version = FileVersion();
    // A version equal to Newest still passes. The check comes before the element is handled, so
    // nothing is made from a file that is too new.
    if (version > ModelVersionTable::Newest) throw EWrongVersionNumberException();
    FModelVersionNumber = version;
    if (version < wind_read_model::kCodeClassesBefore)
      for (const char16_t* wrapper : wind_read_model::kWrappers)
        if (VeskSameText(elementName, wrapper)) {
          // Pushed before leaving, so that the matching end is skipped too.
          p_Wrapper.push_back(true);
          return;
        }
  }
  p_Wrapper.push_back(false);
  VeskReadBaseModelClass::OnStartElement(elementName, attributes);
}

void ViviDaviReadModelClass::OnEndElement(const QString& elementName) {
  // Looked at before the pop. For a wrapper around one child the stack holds true, false: the
  // child's end takes false and goes to the base reader, then the wrapper's end takes true and
  // stops here.
  const bool wrapper = !p_Wrapper.empty() && p_Wrapper.back();
  if (!p_Wrapper.empty()) p_Wrapper.pop_back();
  if (wrapper) {
    ReportParsePosition();
    return;
  }
  VeskReadBaseModelClass::OnEndElement(elementName);
}

std::unique_ptr<VeskObjectClass> ViviDaviReadModelClass::CreateElementObject(const QString& elementName,
                                                                             VeskObjectClass* parent) {
  // A file of version 3001 uses the table; one of 3002 goes straight to the base reader, as does a
  // name without a rule.
  if (ModelObject() && FileVersion() < wind_read_model::kCodeClassesBefore)
    for (const wind_read_model::ElementRule& rule : wind_read_model::kElementRules)
      if (VeskSameText(elementName, rule.element)) return VeskObjectClass::CreateInstance(rule.made(), parent);
  return VeskReadBaseModelClass::CreateElementObject(elementName, parent);
}

void ViviDaviReadModelClass::AfterReadObject(VeskObjectClass* object) {
  VeskReadBaseModelClass::AfterReadObject(object);
  if (!ModelObject() || FileVersion() >= wind_read_model::kEndWallsBefore) return;
  // Version 3038 is swapped, 3039 is not. The cast keeps this to the model, so the objects inside
  // it do not set off further swaps.
  if (auto* model = dynamic_cast<ViviDaviModelClass*>(object)) model->MirrorEndWalls();
}
