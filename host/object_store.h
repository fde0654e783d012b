// The host's object store: named objects holding named slots.
//
// Objects are opened by name as scoped handles; a handle releases itself on
// every path. A missing object is no error: the handle's `IsValid()` is false
// and every read on it fails. A failed read leaves the caller's output as it
// was. Slot names are matched without regard to letter case ("INLET STREAM"
// finds "Inlet stream"); a slot keeps the spelling it was first written with.
//
// Reads: an empty slot (one that exists without a value) reads as missing.
// A number read as text gives the host's number text (`compiler_float_to_string`);
// a list read as text gives its items joined by "\n"; a text read as a number
// succeeds only when the whole text (blanks aside) is a number.
//
//   CvkGenericObject block(ctx.project, ctx.simulator_file, "T-101");
//   std::string model;
//   if (block.IsValid() && block.GetValueWithInheritance("ITEM MODEL", model)) { ... }
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/values.h"

// The host session that owns the open files: what `UserInstance()` answers.
class CvkUserInstance;
// Store-side state of one object; only the host knows its shape.
struct CvkObjectData;

// Anything the host hands out as an object: project, simulator case,
// flowsheet area, block, stream.
class CvkBaseObject {
 public:
  virtual ~CvkBaseObject();
  // Non-zero while the object exists in the store.
  virtual int IsValid() const = 0;
  virtual std::string ObjectName() const = 0;
  // The file the object lives in, without and with its path.
  virtual std::string Fn() const = 0;
  virtual std::string FnWithPath() const = 0;
  virtual CvkUserInstance* UserInstance() const = 0;
};

// An object with slots.
class CvkValueObject : public CvkBaseObject {
 public:
  ~CvkValueObject() override;
  CvkValueObject(const CvkValueObject&) = delete;
  CvkValueObject& operator=(const CvkValueObject&) = delete;
  CvkValueObject(CvkValueObject&&) noexcept = default;
  CvkValueObject& operator=(CvkValueObject&&) noexcept = default;

  int IsValid() const override;
  std::string ObjectName() const override;
  std::string Fn() const override;
  std::string FnWithPath() const override;
  CvkUserInstance* UserInstance() const override;
  // Same as IsValid(): the object exists.
  int Exists() const { return IsValid(); }
  // Removes the object from the store; the handle becomes invalid.
  int Delete();
  // Keeps the changes made through this handle (the stand-in writes through).
  int Commit();

  // Reads of the object's own slots; true when the slot has a value.
  bool GetValue(std::string_view slot, std::string& text) const;
  bool GetValue(std::string_view slot, double& number, std::string& units) const;
  bool GetValue(std::string_view slot, double& number) const;
  bool GetValue(std::string_view slot, CvkSlot& value) const;
  // The same, falling back along the object's inheritance chain.
  bool GetValueWithInheritance(std::string_view slot, std::string& text) const;
  bool GetValueWithInheritance(std::string_view slot, double& number, std::string& units) const;
  bool GetValueWithInheritance(std::string_view slot, double& number) const;
  bool GetValueWithInheritance(std::string_view slot, CvkSlot& value) const;
  // True when the slot, read with inheritance, has an entry equal to `entry`
  // ignoring letter case: an item of a list, a text as a whole, a number as
  // its number text without trailing blanks. Looks in place: a long list is
  // neither copied nor scanned.
  bool HasEntryWithInheritance(std::string_view slot, std::string_view entry) const;

  // Writes. `append` 0 replaces the slot's value; 1 adds the text as one
  // further entry of the slot's list (a text or empty slot becomes a list).
  int SetValue(std::string_view slot, std::string_view text, int append = 0);
  int SetValue(std::string_view slot, const char* text, int append = 0) {
    return SetValue(slot, std::string_view(text == nullptr ? "" : text), append);
  }
  int SetValue(std::string_view slot, double number, std::string_view units);
  int SetValue(std::string_view slot, const CStrList& list, int append = 0);
  int SetValue(std::string_view slot, const CvkSlot& value);

  // Removes the slot (and its facets). Non-zero when it existed.
  int DeleteSlots(std::string_view slot);
  int DeleteAttribute(std::string_view slot);
  // The object's slot names in order.
  int GetSlots(CStrList& names) const;
  // Adds empty slots of these names (names already present are left alone).
  int AddSlots(const CStrList& names);
  // Slot names and their values as texts, as two parallel lists.
  int LoadAllSlots(CStrList& names, CStrList& values) const;
  // The number of the object's slots; 0 for an object that is not valid.
  int GetSlotCount() const;
  // The names of the slots whose value, read as text as LoadAllSlots gives
  // it, equals `text` ignoring letter case, in slot order. Looks in place: a
  // table asked again and again is not scanned each time.
  int FindSlotsWithText(std::string_view text, CStrList& names) const;
  int SetFacet(std::string_view slot, std::string_view facet, const CvkFacet& value, int flag);

  std::string BaseDisplayName() const;
  int HasBaseDisplayName() const;
  int SetBaseDisplayName(std::string_view name);

  // For the host's own use.
  const std::shared_ptr<CvkObjectData>& Data() const { return data_; }

 protected:
  CvkValueObject() = default;
  explicit CvkValueObject(std::shared_ptr<CvkObjectData> data) : data_(std::move(data)) {}
  void Bind(std::shared_ptr<CvkObjectData> data) { data_ = std::move(data); }

 private:
  std::shared_ptr<CvkObjectData> data_;
};

// The project: parent of the objects opened by name and of the project streams.
class CvkBase : public CvkValueObject {
 public:
  explicit CvkBase(std::shared_ptr<CvkObjectData> data) : CvkValueObject(std::move(data)) {}
};

// The simulator case: its file names identify the simulator data.
class CvkSimCase : public CvkValueObject {
 public:
  explicit CvkSimCase(std::shared_ptr<CvkObjectData> data) : CvkValueObject(std::move(data)) {}
  // The case's own simulator type.
  int SimType() const;
};

// An object opened by name in a file: `CvkGenericObject(project, file, name, 0, 0, 0)`,
// or beside another object with that object's `UserInstance()` and file.
// `create` 1 creates the object when it does not exist.
class CvkGenericObject : public CvkValueObject {
 public:
  CvkGenericObject(const CvkBase* project, std::string_view file, std::string_view name,
                   int create = 0, int reserved1 = 0, int reserved2 = 0);
  CvkGenericObject(CvkUserInstance* user_instance, std::string_view file, std::string_view name,
                   int create = 0, int reserved1 = 0, int reserved2 = 0);
};

// A simulator object under a parent: blocks and unit operations (class code
// 405, parent the flowsheet area) and streams (705, parent the simulator case).
// `create` 1 creates the object when it does not exist, else opens it.
class CvkSimCaseObject : public CvkValueObject {
 public:
  CvkSimCaseObject(std::string_view name, int class_code, const CvkBaseObject* parent, int create);
  explicit CvkSimCaseObject(std::shared_ptr<CvkObjectData> data) : CvkValueObject(std::move(data)) {}
};

// A project stream: `CvkStream(name, 3005, project, 0)`.
class CvkStream : public CvkValueObject {
 public:
  CvkStream(std::string_view name, int class_code, const CvkBase* project, int create);
};

// The simulator database of one file, read by object name.
class CvkODB {
 public:
  CvkODB(CvkUserInstance* user_instance, std::string_view file, int flags);
  ~CvkODB();
  CvkODB(const CvkODB&) = delete;
  CvkODB& operator=(const CvkODB&) = delete;

  int IsValid() const;
  int IsOpen() const;
  int Open(int flags);
  int Close(int flags);
  int ObjectExists(std::string_view object) const;
  bool GetValue(std::string_view object, std::string_view slot, std::string& text, int flags) const;
  bool GetValueWithInheritance(std::string_view object, std::string_view slot, std::string& text) const;
  bool GetValueWithInheritance(std::string_view object, std::string_view slot, double& number,
                               std::string& units) const;
  int LoadAllSlots(std::string_view object, CStrList& names, CStrList& values) const;

 private:
  CvkUserInstance* user_instance_;
  std::string file_;
  bool valid_;
};

// Host library calls about objects.
class CvkZORLib {
 public:
  // The display name of the named object; its name when it has none.
  static int GetSimulatorDisplayName(std::string_view object, std::string& out);
};
