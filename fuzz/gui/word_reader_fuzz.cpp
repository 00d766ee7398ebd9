// The word reader: the first bytes are a script of reads (word, real,
// integer, line), the rest the text. Every failure is a read error naming
// line and item, or saying that the text has ended.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "read_outcome_check.h"
#include "text/in_out_error.h"
#include "text/word_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldor;
  constexpr std::size_t kScript = 8;
  if (size < kScript) return 0;
  gui::TWordReader reader = gui::TWordReader::FromText(std::string(reinterpret_cast<const char*>(data) + kScript,
                                                                   size - kScript));
  try {
    for (std::size_t step = 0; !reader.AtEnd(); ++step) {
      const std::size_t words = reader.RemainingWords();
      switch (data[step % kScript] % 4) {
        case 0: reader.ReadWord(); break;
        case 1: reader.ReadFloat(); break;
        case 2: reader.ReadInteger(); break;
        default: reader.ReadLine(); break;
      }
      fuzz::Check(reader.RemainingWords() <= words, "reading never adds words");
    }
  } catch (const gui::EInOutError& error) {
    fuzz::Check(fuzz::IsReadError(error.what()), std::string("a read error names line and item: ") + error.what());
  }
  return 0;
}
