/*
 * Tests TWordReader, which reads text or a file line by line. It hands out blank- or tab-separated
 * words as integers, floats or plain words, and throws EInOutError when a word is missing or
 * malformed. ReadLine returns the current raw line if words were already taken from it, otherwise
 * the next whole line. Word reads carry on into following lines. Error messages give the line and
 * item position, separated from the reason by a carriage return; running out of input gives a
 * message without a position.
 */
#include "text/word_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "text/in_out_error.h"

namespace keldor::gui {
namespace {

// Only EInOutError is caught, so any other exception escapes and fails the calling test.
// Capture-free lambdas convert to the function-pointer parameter.
std::string ErrorText(void (*action)(TWordReader&), const std::string& text) {
  TWordReader reader = TWordReader::FromText(text);
  try {
    action(reader);
  } catch (const EInOutError& e) {
    return e.what();
  }
  return "no error";
}

TEST(WordReader, SplitsAtBlanksAndTabsAndKeepsRawLine) {
  // The returned line loses its \r\n ending but keeps its leading and trailing blanks and tabs.
  TWordReader reader = TWordReader::FromText("  1.5\t\t2  \r\nnext line\r\n");
  EXPECT_DOUBLE_EQ(reader.ReadFloat(), 1.5);
  EXPECT_EQ(reader.ReadInteger(), 2);
  EXPECT_EQ(reader.ReadLine(), "  1.5\t\t2  ");  // finishes the current line
  EXPECT_EQ(reader.ReadLine(), "next line");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(WordReader, ReadLineAfterReadLineReturnsNextLineWhole) {
  TWordReader reader = TWordReader::FromText("a b\nc d\ne\n");
  EXPECT_EQ(reader.ReadWord(), "a");
  EXPECT_EQ(reader.ReadLine(), "a b");
  EXPECT_EQ(reader.ReadLine(), "c d");
  EXPECT_EQ(reader.ReadWord(), "e");
}

TEST(WordReader, WordsContinueOnFollowingLines) {
  TWordReader reader = TWordReader::FromText("1 2\n3\n");
  EXPECT_EQ(reader.ReadInteger(), 1);
  EXPECT_EQ(reader.ReadInteger(), 2);
  EXPECT_EQ(reader.ReadInteger(), 3);
  // After the last word has been read, AtEnd stays false until a ReadLine moves past that line.
  EXPECT_TRUE(reader.AtEnd() == false);  // still on the last line until it is passed
}

TEST(WordReader, IntegersAcceptIntegralReals) {
  // 7.0 and 1e3 are integral reals, so they are accepted. Both 32-bit integer limits are accepted
  // too.
  TWordReader reader = TWordReader::FromText("7 7.0 -2147483648 2147483647 1e3");
  EXPECT_EQ(reader.ReadInteger(), 7);
  EXPECT_EQ(reader.ReadInteger(), 7);
  EXPECT_EQ(reader.ReadInteger(), -2147483648);
  EXPECT_EQ(reader.ReadInteger(), 2147483647);
  EXPECT_EQ(reader.ReadInteger(), 1000);
}

TEST(WordReader, ErrorTexts) {
  // Asking for a second word from one-word text reports the incomplete-file message, with no
  // position.
  EXPECT_EQ(ErrorText([](TWordReader& r) { r.ReadInteger(), r.ReadInteger(); }, "3"),
            "This file either invalid or incomplete.");
  EXPECT_EQ(ErrorText([](TWordReader& r) { r.ReadInteger(); }, "7.5"),
            "Error on Line 1 Item 1\rAn integer was expected but not found.");
  // 2147483648 is one above the int maximum and is refused like a non-integer.
  EXPECT_EQ(ErrorText([](TWordReader& r) { r.ReadInteger(); }, "2147483648"),
            "Error on Line 1 Item 1\rAn integer was expected but not found.");
  EXPECT_EQ(ErrorText([](TWordReader& r) { r.ReadLine(), r.ReadLine(), r.ReadLine(), r.ReadInteger(), r.ReadInteger(); },
                      "a\nb\nc\n2 x\n"),
            "Error on Line 4 Item 2\rAn integer was expected but not found.");
  EXPECT_EQ(ErrorText([](TWordReader& r) { r.ReadFloat(), r.ReadFloat(); }, "1.5 abc"),
            "Error on Line 1 Item 2\rA floating point number was expected but not found.");
  EXPECT_EQ(ErrorText([](TWordReader& r) { r.ReadLine(), r.ReadLine(); }, ""),
            "This file either invalid or incomplete.");
  // An empty line is not skipped: it is reported like any other missing word.
  EXPECT_EQ(ErrorText([](TWordReader& r) { r.ReadInteger(), r.ReadInteger(); }, "1\n\n2\n"),
            "Error on Line 2 Item 1\rA word was expected but the line is empty.");
}

// The words a run writes for values that are not finite are read as such
// only where the caller accepts them; plain ReadFloat still refuses them.
TEST(WordReader, NonFiniteWordsWhereAccepted) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* word;
    double value;  // NaN for a NaN
    bool non_finite;
  };
  const Case cases[] = {{"NaN", NAN, true},       {"-nan", NAN, true},      {"nan", NAN, true},
                        {"Infinity", inf, true},  {"-Infinity", -inf, true}, {"inf", inf, true},
                        {"+INF", inf, true},      {"-inf", -inf, true},     {"2.5E+01", 25, false}};
  for (const Case& c : cases) {
    bool non_finite = false;
    const double value = TWordReader::FromText(c.word).ReadFloatOrNonFinite(non_finite);
    EXPECT_EQ(non_finite, c.non_finite) << c.word;
    // NaN never compares equal to itself, so NaN cases are checked with std::isnan.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(value)) << c.word;
    } else {
      EXPECT_EQ(value, c.value) << c.word;
    }
    // Plain ReadFloat must fail on exactly the non-finite words and succeed on 2.5E+01.
    EXPECT_EQ(ErrorText([](TWordReader& r) { r.ReadFloat(); }, c.word) == "no error", !c.non_finite) << c.word;
  }
  // Partial spellings, and a lone sign or letter, are refused even by ReadFloatOrNonFinite.
  for (const char* word : {"nanx", "infinit", "-", "n"}) {
    EXPECT_EQ(ErrorText([](TWordReader& r) { bool f = false; r.ReadFloatOrNonFinite(f); }, word),
              "Error on Line 1 Item 1\rA floating point number was expected but not found.")
        << word;
  }
}

TEST(WordReader, DecimalCommaIsRefusedWhateverTheLocale) {
  // The locale name is copied into a string because the pointer setlocale returns may be
  // overwritten by the next call.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may be missing; the check holds either way
  EXPECT_EQ(ErrorText([](TWordReader& r) { r.ReadFloat(); }, "1,5"),
            "Error on Line 1 Item 1\rA floating point number was expected but not found.");
  EXPECT_DOUBLE_EQ(TWordReader::FromText("2.25").ReadFloat(), 2.25);
  // Restoring the saved locale keeps later tests in the process parsing numbers as before.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(WordReader, EmptyFileIsOneEmptyLine) {
  TWordReader reader = TWordReader::FromText("");
  // Empty text still holds one empty line, so AtEnd stays false until that line is read.
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(WordReader, ReadsFileAndReportsMissingFile) {
  TWordReader reader(KELDOR_GUI_CORE_FIXTURES_DIR "/two_lines.txt");
  EXPECT_EQ(reader.ReadLine(), "Title line");
  EXPECT_DOUBLE_EQ(reader.ReadFloat(), 3.25);
  // A missing file makes the constructor itself throw.
  EXPECT_THROW(TWordReader("/nonexistent/keldor.kd4d"), EInOutError);
}

}  // namespace
}  // namespace keldor::gui
