// Column kinds by stream code, both ways: the code a column is written
// under and the constructor that reads a column of a code. Each table
// family keeps its own registry.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace keldor::gui {

class TColumn;
class TGridTable;
class TValueReader;

using TColumnReader = std::unique_ptr<TColumn> (*)(TGridTable& table, TValueReader& reader);

class TColumnTypeRegistry {
 public:
  TColumnTypeRegistry() = default;
  TColumnTypeRegistry(const TColumnTypeRegistry&) = delete;
  TColumnTypeRegistry& operator=(const TColumnTypeRegistry&) = delete;

  void UnregisterStandardKinds();
  void Register(int code, std::type_index kind, TColumnReader reader);
  void Unregister(int code);
  // Raises "Column Type list not empty" when entries remain at program end.
  void CheckEmpty() const;

  int CodeOf(const TColumn& column) const;  // -1 for an unregistered kind
  TColumnReader ReaderOf(int code) const;   // nullptr for an unknown code

 private:
  struct TColumnTypeStorage {
    int code;
    std::type_index kind;
    TColumnReader reader;
  };
  std::vector<TColumnTypeStorage> entries_;
};

}  // namespace keldor::gui
