// The stored table definitions ("Col" streams): tables, or a stream error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "tables/table_definitions_reader.h"
#include "tables/table_set.h"
#include "text/stream_error.h"

// The whole input, with no control byte, is read as one stream of table definitions into a fresh
// table set.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldor;
  gui::TTableSet set;
  try {
    const auto tables = gui::ReadTableDefinitions(std::string_view(reinterpret_cast<const char*>(data), size), set);
    for (const gui::TNamedTable& named : tables) {
      // Each table returned must be non-null; the row count is read only after that, by
      // short-circuit.
      fuzz::Check(named.table && named.table->RowCount() >= 0, "a table read is whole");
    }
  } catch (const gui::EStreamError& error) {
    // A stream error passes only if its message is not empty.
    fuzz::Check(*error.what() != '\0', "a stream error says what is wrong");
  }
  return 0;
}
