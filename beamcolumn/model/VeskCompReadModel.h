#pragma once
// The reader of every beam/column XML file (the model ".3NBM", the common
// library, the default member models). On top of the base model reader it
// brings files of older model versions into the current classes: renamed,
// split and merged classes, renamed attributes and enumerator texts, values
// that moved, and fix-ups once an object is complete. Each rule applies to
// files below the model version of its table row.
#include <QStringList>
#include <array>
#include <unordered_map>
#include <vector>

#include "VeskReadBaseModel.h"

class VeskCompReadModelClass : public VeskReadBaseModelClass {
 public:
  VeskCompReadModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent);

  std::int32_t fileVersion() const { return FileVersion(); }
  void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) override;
  void OnEndElement(const QString& elementName) override;
  void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) override;
  void AfterReadObject(VeskObjectClass* object) override;

  // One old reaction multiplier: the load it belongs to and its value.
  struct ReactionMultiplierType {
    double Multiplier = 1.0;
    int Number = 0;
  };

 protected:
  std::unique_ptr<VeskObjectClass> CreateElementObject(const QString& elementName, VeskObjectClass* parent) override;

 private:
  const VeskClassInfo* Class(const char* name) const;
  bool Is(const VeskObjectClass* object, const char* className) const;
  // The classes the rules name, found once a read (asked of every object):
  // keyed by the rules' own literals.
  mutable std::unordered_map<const char*, const VeskClassInfo*> p_ClassOf;
  // An element that makes no object of its own: its attributes (when kept)
  // go to the enclosing object and its children attach there.
  bool TakeTransparentElement(const QString& elementName, const VeskXMLAttributeList& attributes);
  void SetSupportMaterials(VeskObjectClass* member);
  void SetReactionMultipliers(VeskObjectClass* member);

  // One entry per open element: whether it made no object.
  std::vector<bool> p_Transparent;
  // Support materials of the spans of the member being read (below 3012).
  QStringList p_ListMaterialType, p_ListTimberMaterial, p_ListTimberGrade;
  // Material values of a material data element (below 3026).
  int NumberOf = 1;
  int Spacing = 0;
  bool LaminateHorizontally = true;
  QString p_Str1, p_Str2;
  // Section path, name and size stored on a member (below 3053).
  std::array<QString, 3> p_MemberSection;
  // Grid of a member (below 3036).
  int GridNumberOf = 0;
  int GridSpacing = 0;
  // Occurrences inside one member (below 3048) or combination data (3050).
  int p_LCCollectionIndex = 0, p_LCFactorsCollectionIndex = 0, p_MemberLoadIndex = 0;
  int p_DeflectionIndex = 0, p_McKCombinationIndex = 0;
  // Old reaction multipliers per combination (below 3063).
  std::array<std::vector<ReactionMultiplierType>, 15> p_LCCombinationX, p_LCCombinationY;
  int p_LCCombinationIndex = 0, p_LCIndexX = 0, p_LCIndexY = 0;
};

class VeskProgressClass;
// The root object of a beam/column file, or none when the file cannot be
// found. A file too new shows the file error of newerKind, any other
// failure that of otherKind (the kinds of ShowFileErrorMessage), and the
// exception goes on to the caller.
std::unique_ptr<VeskObjectClass> ReadCompFileRoot(const QString& file, VeskProgressClass* progress,
                                                  VeskObjectClass* parent, int newerKind, int otherKind);
