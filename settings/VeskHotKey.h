#pragma once
// Keyboard shortcuts that add, copy or delete a member in the module input
// editors: one hot key per action, each with its key and modifiers.
#include <cstdint>
#include <initializer_list>

#include "VeskObject.h"

// Action of a hot key.
enum HotKeyTypeSet : std::uint8_t { hkt_Add = 0, hkt_Copy = 1, hkt_Delete = 2 };
constexpr int NumberOfHotKeyTypes = 3;

// A set of hot key actions, as a module offers them.
class HotKeyTypes {
 public:
  constexpr HotKeyTypes() = default;
  constexpr HotKeyTypes(std::initializer_list<HotKeyTypeSet> types) {
    for (HotKeyTypeSet t : types) p_Bits |= Bit(t);
  }
  static constexpr HotKeyTypes All() { return {hkt_Add, hkt_Copy, hkt_Delete}; }
  constexpr bool Contains(HotKeyTypeSet t) const { return (p_Bits & Bit(t)) != 0; }
  constexpr bool IsEmpty() const { return p_Bits == 0; }
  constexpr int Count() const {
    int n = 0;
    for (int t = 0; t < NumberOfHotKeyTypes; ++t) n += Contains(HotKeyTypeSet(t)) ? 1 : 0;
    return n;
  }
  friend constexpr bool operator==(HotKeyTypes a, HotKeyTypes b) { return a.p_Bits == b.p_Bits; }

 private:
  static constexpr std::uint8_t Bit(HotKeyTypeSet t) { return std::uint8_t(1u << t); }
  std::uint8_t p_Bits = 0;
};

#pragma pack(push, 4)
struct VeskHotKeySaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Key = 0;  // virtual key code; 0 is no key
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  HotKeyTypeSet KeyType = hkt_Add;
};
#pragma pack(pop)

class VeskHotKeyClass : public VeskObjectClass {
  VESK_CLASS(VeskHotKeyClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  std::int32_t key() const { return hotKeyData.Key; }
  void setKey(std::int32_t value);
  bool shift() const { return hotKeyData.Shift; }
  void setShift(bool value);
  bool ctrl() const { return hotKeyData.Ctrl; }
  void setCtrl(bool value);
  bool alt() const { return hotKeyData.Alt; }
  void setAlt(bool value);
  HotKeyTypeSet keyType() const { return hotKeyData.KeyType; }
  void setKeyType(HotKeyTypeSet value);

  // "SHIFT+", "CTRL+", "ALT+" for the modifiers held, then the key's
  // character; empty when no modifier is held.
  QString hotKey() const;
  // "Add member", "Copy member" or "Delete member".
  QString typeHeader() const;

  // Copies the key and the modifiers; the target keeps its own action.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  // "hkt_Add" .. "hkt_Delete"; -1 for any other name.
  static QString KeyTypeName(HotKeyTypeSet value);
  static std::int32_t KeyTypeFromName(const QString& name);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskHotKeySaveDataType hotKeyData;
};

class VeskHotKeyListClass : public VeskOwningList<VeskHotKeyClass> {};
