// How a FROM-TO row of the data file joins its neighbours, from the
// continuation codes of the previous row and this row (KCONT 1 constant,
// 2 continued).
#pragma once

namespace keldor::engine {

enum class FromToCase {
  Constant = 1,     // previous constant, this constant: a segment of its own
  ChainStarts = 2,  // previous constant, this continued: values kept for the next row
  ChainEnds = 3,    // previous continued, this constant: closes the chain
  ChainGoesOn = 4,  // previous continued, this continued: ends one segment, starts the next
};

}  // namespace keldor::engine
